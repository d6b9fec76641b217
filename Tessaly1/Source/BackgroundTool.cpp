// Copy tool 12, Background: scatters duplicates of the selection at random places inside the
// dragged rectangle (or a band along its edges), randomly scaled and turned; by default the
// selected objects are deleted afterwards. With "Selected" the objects move together. Reads and
// writes the tool's options; makes art through the copy pipeline, moves and deletes the
// selected objects through the Art, Tag and Transform Art suites.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kBackgroundTraits{RestyleOrder::RestyleThenTransform, false,
                                   OpacityVariant::Default, nullptr, &envelopevalue_12};
constexpr AIReal kWholeRectangle = 50;
// The turn constant the tool uses (a little short of a full turn).
constexpr AIReal kRandomTurn = 6.283f;

bool Coin() { return sAIRandom->FloatRnd() > 0.5f; }

// The keys: 0x20 steps the copies, 0x40 alone pauses a trail, 0x200 drags a trail's selection
// along (which leaves no rectangle). `proceed` is false when the event must end here.
AIErr ApplyKeys(const EventContext& context, bool& proceed) {
  proceed = true;
  if (Held(kADMShiftKeyModifier)) {
    StepCount(copiesvalue_12, 1, kMaxKeyCount, 2);
  } else if (Held(kADMAltKeyModifier)) {
    proceed = !trailvalue_12;
  } else if (Held(kADMCtrlKeyModifier) && trailvalue_12) {
    return MoveSelection(context);
  }
  return kNoErr;
}

AIReal RandomScale() {
  const AIReal scale = sAIRandom->FloatRnd() * scalemaxvalue_12;
  return scale < scaleminvalue_12 ? scaleminvalue_12 : scale;
}

// A place in the rectangle (dH, dV), or with a frame below 50 % in the band of that share of
// the extent along one of the four edges.
AIRealPoint RandomOffset(AIReal dH, AIReal dV) {
  if (framevalue_12 == kWholeRectangle) {
    const AIReal oH = sAIRandom->FloatRnd() * dH;
    return {oH, sAIRandom->FloatRnd() * dV};
  }
  const AIReal fH = sAIRandom->FloatRnd() * dH * framevalue_12 / 100;
  const AIReal fV = sAIRandom->FloatRnd() * dV * framevalue_12 / 100;
  if (Coin()) {
    const AIReal oH = Coin() ? fH : dH - fH;
    return {oH, sAIRandom->FloatRnd() * dV};
  }
  const AIReal oV = Coin() ? fV : dV - fV;
  return {sAIRandom->FloatRnd() * dH, oV};
}

// One random placement about `p` for copy index i: the matrix, and the line scale it implies.
AIReal RandomPlacement(AIRealPoint p, AIReal dH, AIReal dV, int i, AIRealMatrix& matrix) {
  AIReal sH = RandomScale();
  const AIReal sV = RandomScale();
  if (linkedvalue_12) sH = sV;
  const AIRealPoint offset = RandomOffset(dH, dV);
  AIReal lineScale = 1.0f;
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
  if (applyrotatevalue_12) {
    sAIRealMath->AIRealMatrixConcatRotate(&matrix, sAIRandom->FloatRnd() * kRandomTurn);
  }
  if (applyscalevalue_12) {
    sAIRealMath->AIRealMatrixConcatScale(&matrix, sH / 100, sV / 100);
    lineScale = LineScale(sH / 100, sV / 100, i % 2 == 0);
  }
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, offset.h, offset.v);
  return lineScale;
}

// "Selected": per copy index one placement decision (object index -1) and one random place
// about the selection's centre for all objects, which keep their arrangement.
AIErr SharedScatter(EventContext& context, AIReal dH, AIReal dV) {
  for (int i = 0; i < copiesvalue_12; ++i) {
    Member shared;
    shared.copyIndex = i;
    shared.objectIndex = -1;
    const Placement placement = PlaceMember(kBackgroundTraits, shared);
    AIRealMatrix matrix{};
    const AIReal lineScale = RandomPlacement(selectedCenter, dH, dV, i, matrix);
    for (int32_t k = objectcount - 1; k >= 0; --k) {
      if ((*matches)[k] == nullptr) continue;
      Member member = MemberOf((*matches)[k], i, k, i, copiesvalue_12 - 1);
      member.lineScale = lineScale;
      AIArtHandle art = nullptr;
      if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
        return error;
      }
      if (const AIErr error =
              FinishMember(kBackgroundTraits, context, member, placement, art, matrix)) {
        return error;
      }
    }
  }
  return kNoErr;
}

AIErr ObjectScatter(EventContext& context, AIReal dH, AIReal dV) {
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    AIRealPoint centre{};
    if (const AIErr error = BoundsCentre((*matches)[k], centre)) return error;
    for (int i = 0; i < copiesvalue_12; ++i) {
      Member member = MemberOf((*matches)[k], i, k, i, copiesvalue_12 - 1);
      const Placement placement = PlaceMember(kBackgroundTraits, member);
      AIArtHandle art = nullptr;
      if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
        return error;
      }
      AIRealMatrix matrix{};
      member.lineScale = RandomPlacement(centre, dH, dV, i, matrix);
      if (const AIErr error =
              FinishMember(kBackgroundTraits, context, member, placement, art, matrix)) {
        return error;
      }
    }
  }
  return kNoErr;
}

}  // namespace

AIErr BackgroundTool(EventContext& context) {
  bool proceed = true;
  if (const AIErr error = ApplyKeys(context, proceed)) return error;
  if (!proceed) return kNoErr;
  const AIReal dV = endPoint.v - startingPoint.v;
  const AIReal dH = endPoint.h - startingPoint.h;
  if (dH != 0 || dV != 0) {
    const AIErr error =
        selectedcentrevalue_12 ? SharedScatter(context, dH, dV) : ObjectScatter(context, dH, dV);
    if (error != kNoErr) return error;
  }
  if (deletepathvalue_12) {
    for (int32_t k = objectcount - 1; k >= 0; --k) {
      if ((*matches)[k] != nullptr) sAIArt->DisposeArt((*matches)[k]);
    }
  }
  return kNoErr;
}

}  // namespace ornix
