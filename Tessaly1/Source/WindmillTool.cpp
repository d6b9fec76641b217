// Copy tool 5, Windmill: rings of copies around every selected object, the drag distance being
// the first ring's radius; copies turn with the ring, follow a scale pattern, push out on
// even positions, shrink or grow from ring to ring (and event to event) and the ring can be
// squeezed, sheared or rippled. By default the selected objects are deleted afterwards. Reads
// and writes the tool's options and `resizeaccvalue_5`; makes art through the copy pipeline
// and deletes the selected objects through the Art suite.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "Shaping.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

const ToolTraits kWindmillTraits{RestyleOrder::TransformThenRestyle, false, OpacityVariant::Default,
                                 &placementvalue_5, &envelopevalue_5};
constexpr AIReal kMaxKeyOffset = 200;
constexpr AIReal kMaxKeyShare = 200;
constexpr AIReal kKeyShareRestart = -100;

// The keys: 0x20 turns further (with 0x40) or steps the copies, 0x200 steps the Alt offset
// (with 0x40) or the share of the turn, 0x40 pauses a trail. False when the event must end.
bool ApplyKeys() {
  if (Held(kADMShiftKeyModifier)) {
    if (Held(kADMAltKeyModifier)) {
      StepValue(rotatevalue_5, kRotationKeyStep, kFullTurnDegrees, 0);
    } else {
      StepCount(copiesvalue_5, 1, kMaxKeyCount, 2);
    }
  } else if (Held(kADMCtrlKeyModifier)) {
    if (Held(kADMAltKeyModifier)) {
      StepValue(offsetvalue_5, 1, kMaxKeyOffset, 0);
    } else {
      StepValue(gapvvalue_5, 1, kMaxKeyShare, kKeyShareRestart);
    }
  } else if (Held(kADMAltKeyModifier) && trailvalue_5) {
    return false;
  }
  return true;
}

// What every copy of one ring shares.
struct Ring {
  int index;
  AIReal radius;
  AIReal start;  // angle of copy 0 on the ring
  AIReal theta;  // rotation added to every copy
  AIReal scale;  // scale of every copy, before the pattern and the running re-scale
  AIReal unit;
  int steps;
};

// Copy i of object k at angle phi on the ring.
AIErr RingCopy(EventContext& context, const Ring& ring, int32_t k, int i, AIReal phi) {
  AIArtHandle object = (*matches)[k];
  AIRealPoint centre{};
  if (const AIErr error = BoundsCentre(object, centre)) return error;
  AIReal a = 0, b = 0, c = 0, d = 0;
  turn_function(turnoptions_5, turnvalue_5, k, i, ring.index, objectcount, copiesvalue_5,
                circlesvalue_5, &a, &b, &c, &d);
  Member member = MemberOf(object, i, k, i, ring.steps);
  const Placement placement = PlaceMember(kWindmillTraits, member);
  if (!placement.made) return kNoErr;
  AIArtHandle art = nullptr;
  if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
    return error;
  }
  AIReal sx = 1, sy = 1;
  windmill_scaling(windmilloptions_5, 1.0f, 1.0f, i, k, &sx, &sy);
  const AIReal scaleH = sx * ring.scale * resizeaccvalue_5 / 100;
  const AIReal scaleV = sy * ring.scale * resizeaccvalue_5 / 100;
  member.lineScale = LineScale(scaleH, scaleV, i % 2 == 0);

  const AIRealPoint p = selectedcentrevalue_5 ? selectedCenter : centre;
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
  sAIRealMath->AIRealMatrixConcatRotate(&matrix, (alignvalue_5 ? phi : 0) + ring.theta);
  sAIRealMath->AIRealMatrixConcatScale(&matrix, scaleH, scaleV);
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
  AppendJitter(matrix, jittervalue_5 * ring.unit);
  const AIReal alt = i % 2 == 0 ? offsetvalue_5 * ring.unit : 0;
  sAIRealMath->AIRealMatrixConcatTranslate(
      &matrix, (a + ring.radius + alt) * sAIRealMath->AIRealCos(phi + ring.start + b),
      (c + ring.radius + alt) * sAIRealMath->AIRealSin(phi + ring.start + d));
  return FinishMember(kWindmillTraits, context, member, placement, art, matrix);
}

// One ring of copies of every object: object by object, or copy by copy across the objects
// with "Object/copies". Either way copy i sits at angle i times the step.
AIErr MakeRing(EventContext& context, const Ring& ring, AIReal step) {
  if (processvalue_5) {
    AIReal phi = 0;
    for (int i = 0; i < copiesvalue_5; ++i, phi += step) {
      for (int32_t k = objectcount - 1; k >= 0; --k) {
        if ((*matches)[k] == nullptr) continue;
        if (const AIErr error = RingCopy(context, ring, k, i, phi)) return error;
      }
    }
    return kNoErr;
  }
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    AIReal phi = 0;
    for (int i = 0; i < copiesvalue_5; ++i, phi += step) {
      if (const AIErr error = RingCopy(context, ring, k, i, phi)) return error;
    }
  }
  return kNoErr;
}

}  // namespace

AIErr WindmillTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  // The palette keeps two copies at the least; a ring of none has no angle step.
  if (copiesvalue_5 < 1) return kNoErr;
  const AIReal dH = endPoint.h - startingPoint.h;
  const AIReal dV = endPoint.v - startingPoint.v;
  const AIReal unit = UnitFactor(measureoptions_5);
  for (int ci = 0; ci < circlesvalue_5; ++ci) {
    Ring ring{ci, 0, 0, 0, 0, unit, copiesvalue_5 - 1};
    ring.radius =
        sAIRealMath->AIRealSqrt(dH * dH + dV * dV) + static_cast<AIReal>(ci) * circlesradiusvalue_5;
    // The initial radius is compared before the unit applies; it is never negative, so a
    // ring whose radius the spacing takes below 0 is made as none.
    if (initialvalue_5 > ring.radius) ring.radius = 0;
    ring.radius *= unit;
    if (ring.radius != 0) {
      ring.start = matchvalue_5 ? sAIRealMath->AIRealPointAngle(&startingPoint, &endPoint) : 0;
      const AIReal step = (kFullTurn / static_cast<AIReal>(copiesvalue_5)) * gapvvalue_5 / 100;
      ring.theta = sAIRealMath->DegreeToRadian(rotatevalue_5);
      ring.scale = scalevalue_5 / 100;
      if (const AIErr error = MakeRing(context, ring, step)) return error;
    }
    // A percentage: the running re-scale stops growing where LimitGrowth stops a factor.
    const AIReal next = resizevalue_5 * resizeaccvalue_5 / 100;
    resizeaccvalue_5 = next > kMaxGrowth * 100 ? kMaxGrowth * 100 : next;
  }
  if (deletepathvalue_5) {
    for (int32_t k = objectcount - 1; k >= 0; --k) {
      if ((*matches)[k] != nullptr) sAIArt->DisposeArt((*matches)[k]);
    }
  }
  return kNoErr;
}

}  // namespace ornix
