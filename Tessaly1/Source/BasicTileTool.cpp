// Copy tool 11, Basic tile: every selected object becomes a 2 x 2 mirror tile, the object
// itself and three duplicates mirrored horizontally, vertically and both ways about the
// selection's centre after the move by the drag. Writes the tool's two work variables; makes
// art only through the copy pipeline.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

// No random omission, no warp; stroke widths never scale.
const ToolTraits kBasicTileTraits{RestyleOrder::TransformThenRestyle, true, OpacityVariant::Default,
                                  nullptr, nullptr};
constexpr int kTileSteps = 2;

// The mirror of the n-th duplicate: horizontal, vertical, both.
struct Mirror {
  AIReal h, v;
};
constexpr Mirror kMirrors[] = {{-1, 1}, {1, -1}, {-1, -1}};

AIErr ObjectTile(EventContext& context, AIReal cellH, AIReal cellV, int32_t k) {
  AIArtHandle object = (*matches)[k];
  AIRealRect bounds{};
  if (const AIErr error = sAIArt->GetArtBounds(object, &bounds)) return error;
  const AIRealPoint s = selectedCenter;
  int made = 0;
  AIReal y = 0;
  for (int j = 0; static_cast<AIReal>(j) != verticalcopiesvalue_11; ++j, y += cellV) {
    AIReal x = 0;
    for (int c = 0; static_cast<AIReal>(c) != horizontalcopiesvalue_11; ++c, x += cellH) {
      Member member = CellOf(object, j, c, k, j + c, kTileSteps);
      const Placement placement = PlaceMember(kBasicTileTraits, member);
      AIArtHandle art = nullptr;
      AIRealMatrix matrix{};
      if (made == 0) {
        if (const AIErr error = ObtainMember(MemberKind::SourceInPlace, member, placement, art)) {
          return error;
        }
        sAIRealMath->AIRealMatrixSetTranslate(&matrix, -s.h, -s.v);
        sAIRealMath->AIRealMatrixConcatTranslate(&matrix, s.h, s.v);
      } else {
        if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
          return error;
        }
        const Mirror mirror = kMirrors[(made - 1) % 3];
        sAIRealMath->AIRealMatrixSetTranslate(&matrix, x, y);
        sAIRealMath->AIRealMatrixConcatTranslate(&matrix, -s.h, -s.v);
        sAIRealMath->AIRealMatrixConcatScale(&matrix, mirror.h, mirror.v);
        sAIRealMath->AIRealMatrixConcatTranslate(&matrix, s.h, s.v);
      }
      ++made;
      AppendJitter(matrix, jittervalue_11);
      if (const AIErr error =
              FinishMember(kBasicTileTraits, context, member, placement, art, matrix)) {
        return error;
      }
    }
  }
  return kNoErr;
}

}  // namespace

AIErr BasicTileTool(EventContext& context) {
  horizontalcopiesvalue_11 = verticalcopiesvalue_11 = 2.0f;
  const AIReal dH = endPoint.h - startingPoint.h;
  const AIReal dV = lockedvalue_11 ? dH : endPoint.v - startingPoint.v;
  const AIReal cellH = dH / (horizontalcopiesvalue_11 - 1);
  const AIReal cellV = dV / (verticalcopiesvalue_11 - 1);
  if (cellV == 0 && cellH == 0) return kNoErr;
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = ObjectTile(context, cellH, cellV, k)) return error;
  }
  return kNoErr;
}

}  // namespace ornix
