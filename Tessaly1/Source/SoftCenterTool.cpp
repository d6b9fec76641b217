// Copy tool 2, Soft center: a row of copies from every selected object's centre to the pointer
// itself, shortened or lengthened at the pointer end by the initial gap. Copies are only moved.
// Reads and writes the tool's options; makes art only through the copy pipeline.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kSoftCenterTraits{RestyleOrder::RestyleThenTransform, true,
                                   OpacityVariant::Default, &placementvalue_2, &envelopevalue_2};
constexpr AIReal kMaxKeyGap = 100;
constexpr AIReal kPointGapStep = 5;
constexpr AIReal kUnitGapStep = 1;

// The keys: 0x20 with 0x40 steps the copies, 0x20 alone the gap, 0x40 pauses a trail. False
// when the event must end here.
bool ApplyKeys() {
  if (Held(kADMShiftKeyModifier | kADMAltKeyModifier)) {
    StepCount(copiesvalue_2, 1, kMaxKeyCount, 2);
  } else if (Held(kADMShiftKeyModifier)) {
    const AIReal step = measureoptions_2 == 0 ? kPointGapStep : kUnitGapStep;
    StepValue(initialvalue_2, step, kMaxKeyGap, -kMaxKeyGap);
  } else if (Held(kADMAltKeyModifier) && trailvalue_2) {
    return false;
  }
  return true;
}

AIErr ObjectRow(EventContext& context, int32_t k, AIReal unit, int steps) {
  AIArtHandle object = (*matches)[k];
  AIRealPoint c{};
  if (const AIErr error = BoundsCentre(object, c)) return error;
  AIReal dV = endPoint.v - c.v;
  AIReal dH = endPoint.h - c.h;
  if (lockedvalue_2) LockAxis(context, dH, dV);
  // The angle points from the pointer back to the object, so a positive gap stops short.
  const AIReal alpha = sAIRealMath->AIRealPointAngle(&endPoint, &c);
  dV += sAIRealMath->AIRealSin(alpha) * initialvalue_2 * unit;
  dH += sAIRealMath->AIRealCos(alpha) * initialvalue_2 * unit;
  const auto gaps = static_cast<AIReal>(copiesvalue_2 - 1);
  const AIReal sV = dV / gaps;
  const AIReal sH = dH / gaps;
  if (sV == 0 && sH == 0) return kNoErr;

  AIReal tH = 0;
  AIReal tV = 0;
  for (int i = 0; i < copiesvalue_2; ++i, tH += sH, tV += sV) {
    Member member = MemberOf(object, i, k, i, steps);
    const Placement placement = PlaceMember(kSoftCenterTraits, member);
    if (!placement.made) continue;
    AIArtHandle art = nullptr;
    const MemberKind kind = i == 0 ? MemberKind::SourceInPlace : MemberKind::Duplicate;
    if (const AIErr error = ObtainMember(kind, member, placement, art)) return error;
    AIRealMatrix matrix{};
    sAIRealMath->AIRealMatrixSetTranslate(&matrix, tH, tV);
    AppendJitter(matrix, jittervalue_2 * unit);
    if (const AIErr error =
            FinishMember(kSoftCenterTraits, context, member, placement, art, matrix)) {
      return error;
    }
  }
  return kNoErr;
}

}  // namespace

AIErr SoftCenterTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  // The palette keeps two copies at the least; a smaller count makes no row.
  if (copiesvalue_2 < 2) return kNoErr;
  const AIReal unit = UnitFactor(measureoptions_2);
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = ObjectRow(context, k, unit, copiesvalue_2 - 1)) return error;
  }
  return kNoErr;
}

}  // namespace ornix
