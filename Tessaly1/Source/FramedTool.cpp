// Copy tool 3, Framed: for every selected object, the outline of a grid of copies from the
// object to the drag distance (first and last rows and columns only), turned per side by the
// edge option, scaled and rotated; by default the object itself is deleted once its frame
// stands. Reads and writes the tool's options; makes art through the copy pipeline and deletes
// the selected objects through the Art suite.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kFramedTraits{RestyleOrder::RestyleThenTransform, false, OpacityVariant::Default,
                               &placementvalue_3, &envelopevalue_3};
constexpr AIReal kJitterKeyStep = 5;
constexpr AIReal kMaxKeyJitter = 200;

enum EdgeMode { kEdgeDefault, kEdgeTurn1, kEdgeTurn2, kEdgeFlip, kEdgeRandomized };

// The keys: 0x20 with 0x40 turns further, 0x20 alone grows columns and rows, 0x200 grows the
// jitter, 0x40 pauses a trail. False when the event must end here.
bool ApplyKeys() {
  if (Held(kADMShiftKeyModifier | kADMAltKeyModifier)) {
    StepValue(rotateanglevalue_3, kRotationKeyStep, kFullTurnDegrees, 0);
  } else if (Held(kADMShiftKeyModifier)) {
    StepCount(horizontalcopiesvalue_3, 1, kMaxKeyCount, 2);
    StepCount(verticalcopiesvalue_3, 1, kMaxKeyCount, 2);
  } else if (Held(kADMCtrlKeyModifier)) {
    StepValue(jittervalue_3, kJitterKeyStep, kMaxKeyJitter, 0);
  } else if (Held(kADMAltKeyModifier) && trailvalue_3) {
    return false;
  }
  return true;
}

// The extra turn of frame cell (r, q) under the edge option; false when it has none. The row
// rules come before the column rules, so corners follow their row. The random mode draws.
bool EdgeTurn(int r, int q, AIReal& angle) {
  const bool firstRow = r == 0;
  const bool lastRow = r == verticalcopiesvalue_3 - 1;
  const bool firstColumn = q == 0;
  const bool onRow = firstRow || lastRow;
  switch (edgeoptions_3) {
    case kEdgeTurn1:
      angle = onRow ? kQuarterTurn : -kQuarterTurn;
      return true;
    case kEdgeTurn2:
      if (onRow) {
        angle = -kQuarterTurn;
        return firstRow;
      }
      angle = kQuarterTurn;
      return firstColumn;
    case kEdgeFlip:
      angle = -kQuarterTurn;
      return (onRow ? q : r) % 2 == 0;
    case kEdgeRandomized:
      angle = sAIRandom->FloatRnd() * kFullTurn;
      return true;
    default:
      return false;
  }
}

struct Frame {
  AIReal sH, sV;  // spacing of the columns and rows
  AIReal theta;   // rotation of every copy
  AIReal scale;
  int steps;
};

bool OnFrame(int r, int q) {
  return r == 0 || q == 0 || r == verticalcopiesvalue_3 - 1 || q == horizontalcopiesvalue_3 - 1;
}

AIErr ObjectFrame(EventContext& context, const Frame& frame, int32_t k) {
  AIArtHandle object = (*matches)[k];
  AIRealPoint c{};
  if (const AIErr error = BoundsCentre(object, c)) return error;
  const AIRealPoint p = selectedcentrevalue_3 ? selectedCenter : c;
  AIReal oV = 0;
  for (int r = 0; r < verticalcopiesvalue_3; ++r, oV += frame.sV) {
    AIReal oH = 0;
    for (int q = 0; q < horizontalcopiesvalue_3; ++q, oH += frame.sH) {
      Member member = CellOf(object, r, q, k, r * q, frame.steps);
      const Placement placement = PlaceMember(kFramedTraits, member);
      if (!placement.made || !OnFrame(r, q)) continue;
      AIArtHandle art = nullptr;
      if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
        return error;
      }
      AIRealMatrix matrix{};
      sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
      sAIRealMath->AIRealMatrixConcatRotate(&matrix, frame.theta);
      AIReal turn = 0;
      if (EdgeTurn(r, q, turn)) sAIRealMath->AIRealMatrixConcatRotate(&matrix, turn);
      if (frame.scale != 1) {
        sAIRealMath->AIRealMatrixConcatScale(&matrix, frame.scale, frame.scale);
        member.lineScale = LineScale(frame.scale, frame.scale, r % 2 == 0 && q % 2 == 0);
      }
      AppendJitter(matrix, jittervalue_3);
      sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
      sAIRealMath->AIRealMatrixConcatTranslate(&matrix, oH, oV);
      if (const AIErr error =
              FinishMember(kFramedTraits, context, member, placement, art, matrix)) {
        return error;
      }
    }
  }
  if (deletepathvalue_3) sAIArt->DisposeArt(object);
  return kNoErr;
}

}  // namespace

AIErr FramedTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  const AIReal dH = endPoint.h - startingPoint.h;
  const AIReal dV = lockedvalue_3 ? dH : endPoint.v - startingPoint.v;
  Frame frame{Spacing(dH, horizontalcopiesvalue_3), Spacing(dV, verticalcopiesvalue_3),
              sAIRealMath->DegreeToRadian(rotateanglevalue_3), scalevalue_3 / 100,
              (horizontalcopiesvalue_3 - 1) * (verticalcopiesvalue_3 - 1)};
  if (frame.sV == 0 && frame.sH == 0) return kNoErr;
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = ObjectFrame(context, frame, k)) return error;
  }
  return kNoErr;
}

}  // namespace ornix
