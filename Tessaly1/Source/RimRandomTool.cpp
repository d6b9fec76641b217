// Copy tool 4, Rim random: scatters copies of the selection, each moved by a random fraction of
// half the drag, scaled by a random percentage with a floor and optionally turned at random.
// With "Selected" the i-th copies of all objects share one transform about the selection's
// centre. Reads and writes the tool's options; makes art through the copy pipeline and moves
// the selection through the Art, Tag and Transform Art suites.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kRimRandomTraits{RestyleOrder::RestyleThenTransform, false,
                                  OpacityVariant::Default, nullptr, &envelopevalue_4};
// The turn constant the tool uses (a little short of a full turn).
constexpr AIReal kRandomTurn = 6.283f;

// The keys: 0x20 steps the copies, 0x40 pauses a trail, 0x200 drags a trail's selection along
// (which leaves no drag to copy along). `proceed` is false when the event must end here.
AIErr ApplyKeys(const EventContext& context, bool& proceed) {
  proceed = true;
  if (Held(kADMShiftKeyModifier)) {
    StepCount(copiesvalue_4, 1, kMaxKeyCount, 2);
  } else if (Held(kADMAltKeyModifier)) {
    proceed = !trailvalue_4;
  } else if (Held(kADMCtrlKeyModifier) && trailvalue_4) {
    return MoveSelection(context);
  }
  return kNoErr;
}

// The random scale of one axis: the draw times the maximum, raised to the minimum.
AIReal RandomScale() {
  const AIReal scale = sAIRandom->FloatRnd() * scalemaxvalue_4;
  return scaleminvalue_4 > scale ? scaleminvalue_4 : scale;
}

// One draw set: the matrix about `p` and the line scale it implies for copy index i.
AIReal RandomTransform(AIRealPoint p, AIRealPoint half, int i, AIRealMatrix& matrix) {
  AIReal sH = RandomScale();
  const AIReal sV = RandomScale();
  if (linkedvalue_4) sH = sV;
  const AIReal turn = applyrotatevalue_4 ? sAIRandom->FloatRnd() * kRandomTurn : 0;
  const AIReal uV = sAIRandom->FloatRnd();
  const AIReal uH = sAIRandom->FloatRnd();
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
  if (applyrotatevalue_4) sAIRealMath->AIRealMatrixConcatRotate(&matrix, turn);
  AIReal lineScale = 1.0f;
  if (applyscalevalue_4) {
    sAIRealMath->AIRealMatrixConcatScale(&matrix, sH / 100, sV / 100);
    lineScale = LineScale(sH / 100, sV / 100, i % 2 == 0);
  }
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, uH * half.h, uV * half.v);
  AppendJitter(matrix, jittervalue_4);
  return lineScale;
}

AIErr MakeMember(EventContext& context, Member& member, const Placement& placement,
                 const AIRealMatrix& matrix) {
  AIArtHandle art = nullptr;
  const MemberKind kind = member.copyIndex == 0 ? MemberKind::SourceInPlace : MemberKind::Duplicate;
  if (const AIErr error = ObtainMember(kind, member, placement, art)) return error;
  return FinishMember(kRimRandomTraits, context, member, placement, art, matrix);
}

// "Selected": one placement and one draw set per copy index for the whole selection. The
// placement has no object of its own and is made with object index -1.
AIErr GroupScatter(EventContext& context, AIRealPoint half, int steps) {
  for (int i = 0; i < copiesvalue_4; ++i) {
    Member shared;
    shared.copyIndex = i;
    shared.objectIndex = -1;
    const Placement placement = PlaceMember(kRimRandomTraits, shared);
    AIRealMatrix matrix{};
    const AIReal lineScale = RandomTransform(selectedCenter, half, i, matrix);
    for (int32_t k = objectcount - 1; k >= 0; --k) {
      if ((*matches)[k] == nullptr) continue;
      Member member = MemberOf((*matches)[k], i, k, i, steps);
      member.lineScale = lineScale;
      if (const AIErr error = MakeMember(context, member, placement, matrix)) return error;
    }
  }
  return kNoErr;
}

AIErr ObjectScatter(EventContext& context, AIRealPoint half, int steps) {
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    AIRealPoint centre{};
    if (const AIErr error = BoundsCentre((*matches)[k], centre)) return error;
    for (int i = 0; i < copiesvalue_4; ++i) {
      Member member = MemberOf((*matches)[k], i, k, i, steps);
      const Placement placement = PlaceMember(kRimRandomTraits, member);
      AIRealMatrix matrix{};
      member.lineScale = RandomTransform(centre, half, i, matrix);
      if (const AIErr error = MakeMember(context, member, placement, matrix)) return error;
    }
  }
  return kNoErr;
}

}  // namespace

AIErr RimRandomTool(EventContext& context) {
  bool proceed = true;
  if (const AIErr error = ApplyKeys(context, proceed)) return error;
  if (!proceed) return kNoErr;
  const AIRealPoint half{(endPoint.h - startingPoint.h) / 2, (endPoint.v - startingPoint.v) / 2};
  if (half.v == 0 && half.h == 0) return kNoErr;
  const int steps = copiesvalue_4 - 1;
  return selectedcentrevalue_4 ? GroupScatter(context, half, steps)
                               : ObjectScatter(context, half, steps);
}

}  // namespace ornix
