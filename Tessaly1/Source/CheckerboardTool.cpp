// Copy tool 9, Checkerboard: fills the rectangle of the drag with members of every selected
// object on the "black" squares of a checkerboard, odd rows shifted by one cell. The object
// itself is the first member, turned and optionally fitted to one cell; the others are moved
// duplicates of it. Reads and writes the tool's options; makes art only through the copy
// pipeline.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kCheckerboardTraits{RestyleOrder::TransformThenRestyle, true,
                                     OpacityVariant::Default, &placementvalue_9, &envelopevalue_9};

// The keys: 0x20 with 0x40 steps the columns, 0x20 alone the rows, 0x200 turns further.
void ApplyKeys() {
  if (Held(kADMShiftKeyModifier | kADMAltKeyModifier)) {
    StepCount(horizontalcopiesvalue_9, 1, kMaxKeyCount, 2);
  } else if (Held(kADMShiftKeyModifier)) {
    StepCount(verticalcopiesvalue_9, 1, kMaxKeyCount, 2);
  } else if (Held(kADMCtrlKeyModifier)) {
    StepValue(rotatevalue_9, kRotationKeyStep, kFullTurnDegrees, 0);
  }
}

struct Board {
  AIReal cellH, cellV;
  AIReal rho;
  int steps;
};

// Touch: the factor that fits `size` into one cell; 1 for art of no extent, which no factor
// fits.
AIReal FitFactor(AIReal cell, AIReal size) { return size != 0 ? cell / size : 1; }

// The first member: the object itself, turned (and fitted) about the pivot, in its own place.
void FirstMemberMatrix(const Board& board, AIRealPoint centre, AIRealPoint fit, bool even,
                       Member& member, AIRealMatrix& matrix) {
  auto fitToCell = [&] {
    if (!scaledvalue_9) return;
    sAIRealMath->AIRealMatrixConcatScale(&matrix, fit.h, fit.v);
    member.lineScale = LineScale(fit.h, fit.v, even);
  };
  const AIRealPoint p = selectedcentrevalue_9 ? selectedCenter : centre;
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
  if (selectedcentrevalue_9) {
    sAIRealMath->AIRealMatrixConcatRotate(&matrix, board.rho);
    fitToCell();
  } else {
    fitToCell();
    sAIRealMath->AIRealMatrixConcatRotate(&matrix, board.rho);
  }
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
}

AIErr ObjectBoard(EventContext& context, const Board& board, int32_t k) {
  AIArtHandle object = (*matches)[k];
  AIRealRect bounds{};
  if (const AIErr error = sAIArt->GetArtBounds(object, &bounds)) return error;
  const AIRealPoint centre{bounds.left + (bounds.right - bounds.left) / 2,
                           bounds.bottom + (bounds.top - bounds.bottom) / 2};
  const AIRealPoint fit{FitFactor(board.cellH, bounds.right - bounds.left),
                        FitFactor(board.cellV, bounds.top - bounds.bottom)};
  bool first = false;
  AIReal y = 0;
  const int rows = 2 * verticalcopiesvalue_9;
  const int lastColumn = 2 * horizontalcopiesvalue_9 - 1;
  for (int j = 0; j < rows; ++j, y += board.cellV) {
    AIReal x = 0;
    int c = 0;
    if (j % 2 != 0) {
      c = -1;
      x += board.cellH;
    }
    for (; c < lastColumn; c += 2, x += 2 * board.cellH) {
      Member member = CellOf(object, j, c, k, j * c, board.steps);
      const Placement placement = PlaceMember(kCheckerboardTraits, member);
      if (!placement.made) continue;
      AIArtHandle art = nullptr;
      AIRealMatrix matrix{};
      const MemberKind kind = first ? MemberKind::Duplicate : MemberKind::SourceInPlace;
      if (const AIErr error = ObtainMember(kind, member, placement, art)) return error;
      if (first) {
        sAIRealMath->AIRealMatrixSetTranslate(&matrix, x, y);
      } else {
        FirstMemberMatrix(board, centre, fit, j % 2 == 0 && c % 2 == 0, member, matrix);
      }
      first = true;
      AppendJitter(matrix, jittervalue_9);
      if (const AIErr error =
              FinishMember(kCheckerboardTraits, context, member, placement, art, matrix)) {
        return error;
      }
    }
  }
  return kNoErr;
}

}  // namespace

AIErr CheckerboardTool(EventContext& context) {
  ApplyKeys();
  const AIReal dH = endPoint.h - startingPoint.h;
  const AIReal dV = lockedvalue_9 ? dH : endPoint.v - startingPoint.v;
  const int columns = horizontalcopiesvalue_9;
  const int rows = verticalcopiesvalue_9;
  // The palette keeps two columns and rows at the least; a board of none has no cells.
  if (columns < 1 || rows < 1) return kNoErr;
  Board board{dH / static_cast<AIReal>(2 * columns - 1), dV / static_cast<AIReal>(2 * rows - 1), 0,
              (columns - 1) * (rows - 1) * 4 - 1};
  if (board.cellV == 0 && board.cellH == 0) return kNoErr;
  board.rho = sAIRealMath->DegreeToRadian(rotatevalue_9);
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = ObjectBoard(context, board, k)) return error;
  }
  return kNoErr;
}

}  // namespace ornix
