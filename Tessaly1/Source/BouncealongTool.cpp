// Copy tool 7, Bouncealong: cycles of members of every selected object along the drag, each
// cycle shrinking member by member and, past its middle, growing back (only shrinking with
// Crunch). Reads and writes the tool's options; makes art only through the copy pipeline.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kBouncealongTraits{RestyleOrder::TransformThenRestyle, true,
                                    OpacityVariant::Default, &placementvalue_7, &envelopevalue_7};
constexpr int32_t kMaxKeyBounces = 20;
constexpr AIReal kKeyScaleFloor = 30;
constexpr AIReal kKeyScaleRestart = 100;

// The keys: 0x20 with 0x40 lowers the scale, 0x20 alone steps the copies, 0x40 alone pauses a
// trail, 0x200 steps the cycles. False when the event must end here.
bool ApplyKeys() {
  const bool shift = Held(kADMShiftKeyModifier);
  const bool alt = Held(kADMAltKeyModifier);
  if (shift && alt) {
    scalevalue_7 -= 1;
    if (scalevalue_7 < kKeyScaleFloor) scalevalue_7 = kKeyScaleRestart;
    ShowOption(&scalevalue_7);
  } else if (shift) {
    StepCount(copiesvalue_7, 1, kMaxKeyCount, 2);
  } else if (alt) {
    return !trailvalue_7;
  } else if (Held(kADMCtrlKeyModifier)) {
    StepCount(bouncevalue_7, 1, kMaxKeyBounces, 1);
  }
  return true;
}

struct Row {
  AIReal sH, sV;
  int steps;
};

// The size of the next duplicate of a cycle: shrinking, or past the middle growing back.
AIReal NextSize(AIReal g, int i) {
  const AIReal s = scalevalue_7;
  if (!crunchvalue_7 && i > (copiesvalue_7 - 1) / 2) return LimitGrowth(g * 100 / s);
  return g * s / 100;
}

AIErr ObjectRow(EventContext& context, const Row& row, int32_t k) {
  AIArtHandle object = (*matches)[k];
  AIRealPoint centre{};
  if (const AIErr error = BoundsCentre(object, centre)) return error;
  const AIRealPoint p = selectedcentrevalue_7 ? selectedCenter : centre;
  bool first = false;
  AIReal tH = 0;
  AIReal tV = 0;
  for (int j = 0; j < bouncevalue_7; ++j) {
    AIReal g = 1;
    for (int i = 0; i < copiesvalue_7; ++i, tH += row.sH, tV += row.sV) {
      Member member = CellOf(object, i, j, k, i * j, row.steps);
      const Placement placement = PlaceMember(kBouncealongTraits, member);
      if (!placement.made) continue;
      AIArtHandle art = nullptr;
      const MemberKind kind = first ? MemberKind::Duplicate : MemberKind::SourceInPlace;
      if (const AIErr error = ObtainMember(kind, member, placement, art)) return error;
      if (first) g = NextSize(g, i);
      first = true;
      AIRealMatrix matrix{};
      sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
      sAIRealMath->AIRealMatrixConcatScale(&matrix, g, g);
      member.lineScale = LineScale(g, g, i % 2 == 0);
      sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
      sAIRealMath->AIRealMatrixConcatTranslate(&matrix, tH, tV);
      AppendJitter(matrix, jittervalue_7);
      if (const AIErr error =
              FinishMember(kBouncealongTraits, context, member, placement, art, matrix)) {
        return error;
      }
    }
  }
  return kNoErr;
}

}  // namespace

AIErr BouncealongTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  AIReal dV = endPoint.v - startingPoint.v;
  AIReal dH = endPoint.h - startingPoint.h;
  if (lockedvalue_7) LockAxis(context, dH, dV);
  const int n = copiesvalue_7;
  const int m = bouncevalue_7;
  // No cycle, or no copy in one, makes no member; a single member has no step to go.
  if (n < 1 || m < 1) return kNoErr;
  const int gaps = n * m - 1;
  const Row row{Spacing(dH, gaps + 1), Spacing(dV, gaps + 1), (n - 1) * (m - 1)};
  if (row.sV == 0 && row.sH == 0) return kNoErr;
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = ObjectRow(context, row, k)) return error;
  }
  return kNoErr;
}

}  // namespace ornix
