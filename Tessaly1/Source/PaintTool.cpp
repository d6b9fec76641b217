// Copy tool 10, Paint: the selection as a brush. Every processed drag event stamps one
// duplicate of every selected object at the drag's displacement; from stamp to stamp the brush
// shrinks or grows, fades, intensifies its fill and can turn with the stroke or at random.
// Reads and writes the tool's options and its running state (`count_10`, `scalehvalue_10`,
// `scalevvalue_10`, `fadefillaccvalue_10`, `lastposition_10`); makes art through the copy
// pipeline and restyles fills through the Path Style suite.
#include "ColourModes.hpp"
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

void IntensifyFill(AIArtHandle path);

const ToolTraits kPaintTraits{RestyleOrder::TransformThenRestyle,
                              true,
                              OpacityVariant::FadeAndPressure,
                              &placementvalue_10,
                              &envelopevalue_10,
                              IntensifyFill};
constexpr AIReal kKeyScaleStep = 0.01f;
constexpr AIReal kKeyScaleFloor = 1;
constexpr AIReal kKeyScaleRestart = 100;
constexpr AIReal kJitterKeyStep = 1;
constexpr AIReal kMaxKeyJitter = 30;
constexpr int kStampSteps = 100;

// The fill's colour intensity after this drag's `count_10` stamps.
void IntensifyFill(AIArtHandle path) {
  if (intensityvalue_10 == 0) return;
  AIPathStyle style{};
  if (sAIPathStyle->GetPathStyle(path, &style) != kNoErr) return;
  if (colourmodes::Intensify(style.fill.color, count_10, intensityvalue_10)) {
    sAIPathStyle->SetPathStyle(path, &style);
  }
}

void ShrinkByKey(AIReal& scale) {
  scale -= kKeyScaleStep;
  if (scale < kKeyScaleFloor) scale = kKeyScaleRestart;
  ShowOption(&scale);
}

// The keys: 0x20 lowers both scale options, 0x40 alone pauses (the tool always leaves a
// trail), 0x200 steps the jitter. False when the event must end here.
bool ApplyKeys() {
  if (Held(kADMShiftKeyModifier)) {
    ShrinkByKey(scaledhvalue_10);
    ShrinkByKey(scaledvvalue_10);
  } else if (Held(kADMAltKeyModifier)) {
    return !trailvalue_10;
  } else if (Held(kADMCtrlKeyModifier)) {
    StepValue(jittervalue_10, kJitterKeyStep, kMaxKeyJitter, 0);
  }
  return true;
}

AIErr Stamp(EventContext& context, int32_t k) {
  AIArtHandle object = (*matches)[k];
  Member member = MemberOf(object, 0, k, count_10, kStampSteps);
  member.fade = fadefillaccvalue_10;
  const Placement placement = PlaceMember(kPaintTraits, member);
  AIRealRect bounds{};
  if (const AIErr error = sAIArt->GetArtBounds(object, &bounds)) return error;
  if (!placement.made) return kNoErr;
  AIArtHandle art = nullptr;
  if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
    return error;
  }
  const AIRealPoint p = selectedCenter;
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
  sAIRealMath->AIRealMatrixConcatScale(&matrix, scalehvalue_10, scalevvalue_10);
  member.lineScale = LineScale(scalehvalue_10, scalevvalue_10, count_10 % 2 == 0);
  if (followvalue_10) {
    // The direction from the current point back to the previous stamp.
    sAIRealMath->AIRealMatrixConcatRotate(
        &matrix, sAIRealMath->AIRealPointAngle(&endPoint, &lastposition_10));
  }
  if (anglevalue_10) {
    sAIRealMath->AIRealMatrixConcatRotate(&matrix, sAIRandom->FloatRnd() * kFullTurn);
  }
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
  AppendJitter(matrix, jittervalue_10);
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, endPoint.h - startingPoint.h,
                                           endPoint.v - startingPoint.v);
  return FinishMember(kPaintTraits, context, member, placement, art, matrix);
}

}  // namespace

AIErr PaintTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  ++count_10;
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = Stamp(context, k)) return error;
  }
  scalehvalue_10 = LimitGrowth(scaledhvalue_10 / 100 * scalehvalue_10);
  scalevvalue_10 = LimitGrowth(scaledvvalue_10 / 100 * scalevvalue_10);
  fadefillaccvalue_10 = LimitGrowth(fadefillvalue_10 / 100 * fadefillaccvalue_10);
  lastposition_10 = endPoint;
  return kNoErr;
}

}  // namespace ornix
