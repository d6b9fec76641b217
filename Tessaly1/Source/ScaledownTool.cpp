// Copy tool 6, Scaledown: a row of members of every selected object along the drag, each
// further member scaled by a running factor, turned by a fixed angle and by whole twists,
// faded in opacity and reshaped by an Apply mode. Reads and writes the tool's options; makes
// art only through the copy pipeline.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "Shaping.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kScaledownTraits{RestyleOrder::RestyleThenTransform, true, OpacityVariant::Fade,
                                  &placementvalue_6, &envelopevalue_6};
constexpr int32_t kMaxKeyTwists = 20;
constexpr AIReal kKeyScaleFloor = 30;
constexpr AIReal kKeyScaleRestart = 100;

void ShrinkByKey(AIReal& scale) {
  scale -= 1;
  if (scale < kKeyScaleFloor) scale = kKeyScaleRestart;
  ShowOption(&scale);
}

// The keys: 0x20 with 0x40 lowers both scales, 0x20 alone steps the copies, 0x40 alone pauses
// a trail, 0x200 steps the twists. False when the event must end here.
bool ApplyKeys() {
  const bool shift = Held(kADMShiftKeyModifier);
  const bool alt = Held(kADMAltKeyModifier);
  if (shift && alt) {
    ShrinkByKey(scalehvalue_6);
    ShrinkByKey(scalevvalue_6);
  } else if (shift) {
    StepCount(copiesvalue_6, 1, kMaxKeyCount, 2);
  } else if (alt) {
    return !trailvalue_6;
  } else if (Held(kADMCtrlKeyModifier)) {
    StepCount(twistvalue_6, 1, kMaxKeyTwists, 0);
  }
  return true;
}

// What the members of one event share.
struct Row {
  AIReal sH, sV;  // step along the drag
  AIReal turn;    // radians per member index
  AIReal twist;   // radians per member index from the twists
  int steps;
};

// The running values of a row: offset, scale accumulators, fade and the Apply counter.
struct Running {
  AIReal tH = 0, tV = 0;
  AIReal aH = 1, aV = 1, fade = 1;
  AIReal counter = 0;
};

// Member (i, k) of an object whose bounds centre was read as `centre`. `advances` says whether
// a made duplicate moves the accumulators on.
AIErr MakeMember(EventContext& context, const Row& row, Running& run, int32_t k, int i,
                 AIRealPoint centre, bool advances) {
  AIArtHandle object = (*matches)[k];
  Member member = MemberOf(object, i, k, i, row.steps);
  const Placement placement = PlaceMember(kScaledownTraits, member);
  if (!placement.made) return kNoErr;
  AIArtHandle art = nullptr;
  const MemberKind kind = i == 0 ? MemberKind::SourceReordered : MemberKind::Duplicate;
  if (const AIErr error = ObtainMember(kind, member, placement, art)) return error;
  if (i >= 1 && advances) {
    run.aH = LimitGrowth(run.aH * scalehvalue_6 / 100);
    run.aV = LimitGrowth(run.aV * scalevvalue_6 / 100);
    run.fade = LimitGrowth(run.fade * fadefillvalue_6 / 100);
  }
  AIReal sx = 1, sy = 1;
  scaledown_scaling(scaleoptions_6, run.aH, run.aV, i, k, &sx, &sy, &run.counter);

  const AIRealPoint p = selectedcentrevalue_6 ? selectedCenter : centre;
  const auto index = static_cast<AIReal>(i);
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
  if (twistvalue_6 != 0) sAIRealMath->AIRealMatrixConcatRotate(&matrix, index * row.twist);
  if (turnvalue_6 != 0) sAIRealMath->AIRealMatrixConcatRotate(&matrix, index * row.turn);
  sAIRealMath->AIRealMatrixConcatScale(&matrix, sx, sy);
  member.lineScale = LineScale(sx, sy, i % 2 == 0);
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, run.tH, run.tV);
  AppendJitter(matrix, jittervalue_6);
  member.fade = run.fade;
  return FinishMember(kScaledownTraits, context, member, placement, art, matrix);
}

// Object by object: every object's row starts from full size.
AIErr ObjectsFirst(EventContext& context, const Row& row) {
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    Running run;
    AIRealPoint centre{};
    if (const AIErr error = BoundsCentre((*matches)[k], centre)) return error;
    for (int i = 0; i < copiesvalue_6; ++i, run.tH += row.sH, run.tV += row.sV) {
      if (const AIErr error = MakeMember(context, row, run, k, i, centre, true)) return error;
    }
  }
  return kNoErr;
}

// Copy index by copy index: the objects of one index share the factors, which only the first
// object handled for that index moves on.
AIErr CopiesFirst(EventContext& context, const Row& row) {
  Running run;
  for (int i = 0; i < copiesvalue_6; ++i, run.tH += row.sH, run.tV += row.sV) {
    bool first = true;
    for (int32_t k = objectcount - 1; k >= 0; --k) {
      if ((*matches)[k] == nullptr) continue;
      AIRealPoint centre{};
      if (const AIErr error = BoundsCentre((*matches)[k], centre)) return error;
      if (const AIErr error = MakeMember(context, row, run, k, i, centre, first)) return error;
      first = false;
    }
  }
  return kNoErr;
}

}  // namespace

AIErr ScaledownTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  AIReal dV = endPoint.v - startingPoint.v;
  AIReal dH = endPoint.h - startingPoint.h;
  if (lockedvalue_6) LockAxis(context, dH, dV);
  // The palette keeps two copies at the least; a smaller count makes no row.
  if (copiesvalue_6 < 2) return kNoErr;
  const auto gaps = static_cast<AIReal>(copiesvalue_6 - 1);
  Row row{dH / gaps, dV / gaps, sAIRealMath->DegreeToRadian(turnvalue_6), 0, copiesvalue_6 - 1};
  if (twistvalue_6 != 0) row.twist = static_cast<AIReal>(twistvalue_6) * kFullTurn / gaps;
  if (row.sV == 0 && row.sH == 0) return kNoErr;
  return processvalue_6 ? CopiesFirst(context, row) : ObjectsFirst(context, row);
}

}  // namespace ornix
