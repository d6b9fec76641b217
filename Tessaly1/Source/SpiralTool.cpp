// Copy tool 8, Spiral: members of every selected object on a spiral around its pivot, the drag
// length being the outer radius; each member lies one angular step further on, with a radius
// shrunk by the decay and a size shrunk by the scale. By default the selected objects are
// deleted afterwards. Reads and writes the tool's options; makes art through the copy
// pipeline and deletes the selected objects through the Art suite.
#include "CopyTools.hpp"
#include "Pipeline.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

// Compound paths are transformed before they are restyled, other art after.
const ToolTraits kSpiralTraits{RestyleOrder::CompoundTransformFirst, false, OpacityVariant::Default,
                               &placementvalue_8, &envelopevalue_8};
constexpr int32_t kMaxKeyArms = 30;

// The keys: 0x20 with 0x40 turns further, 0x20 alone steps the copies, 0x40 alone pauses a
// trail, 0x200 steps the arms. False when the event must end here.
bool ApplyKeys() {
  const bool shift = Held(kADMShiftKeyModifier);
  const bool alt = Held(kADMAltKeyModifier);
  if (shift && alt) {
    StepValue(rotatevalue_8, kRotationKeyStep, kFullTurnDegrees, 0);
  } else if (shift) {
    StepCount(copiesvalue_8, 1, kMaxKeyCount, 2);
  } else if (alt) {
    return !trailvalue_8;
  } else if (Held(kADMCtrlKeyModifier)) {
    StepCount(spiralsvalue_8, 1, kMaxKeyArms, 1);
  }
  return true;
}

struct Spiral {
  AIReal radius;
  AIReal phase;  // angle of the first member
  AIReal step;   // angle from one member to the next
  AIReal rho;    // fixed rotation of every member
  int members;   // per object
};

AIErr ObjectSpiral(EventContext& context, const Spiral& spiral, int32_t k) {
  AIArtHandle object = (*matches)[k];
  AIRealPoint centre{};
  if (const AIErr error = BoundsCentre(object, centre)) return error;
  const AIRealPoint p = selectedcentrevalue_8 ? selectedCenter : centre;
  AIReal theta = 0;
  AIReal size = 1;
  AIReal decay = 1;
  for (int i = 0; i < spiral.members; ++i, theta += spiral.step) {
    Member member = MemberOf(object, i, k, i, spiral.members - 1);
    const Placement placement = PlaceMember(kSpiralTraits, member);
    if (!placement.made) continue;
    AIArtHandle art = nullptr;
    if (const AIErr error = ObtainMember(MemberKind::Duplicate, member, placement, art)) {
      return error;
    }
    if (i >= 1) {
      size = LimitGrowth(size * scalevalue_8 / 100);
      decay = LimitGrowth(decay * decayvalue_8 / 100);
    }
    AIRealMatrix matrix{};
    sAIRealMath->AIRealMatrixSetTranslate(&matrix, -p.h, -p.v);
    sAIRealMath->AIRealMatrixConcatRotate(&matrix, (alignvalue_8 ? theta : 0) + spiral.rho);
    sAIRealMath->AIRealMatrixConcatScale(&matrix, size, size);
    member.lineScale = LineScale(size, size, i % 2 == 0);
    sAIRealMath->AIRealMatrixConcatTranslate(&matrix, p.h, p.v);
    // Clockwise with the vertical axis up, unless Reverse.
    const AIReal beta = (reversevalue_8 ? theta : -theta) + spiral.phase;
    const AIReal reach = spiral.radius * decay;
    sAIRealMath->AIRealMatrixConcatTranslate(&matrix, reach * sAIRealMath->AIRealCos(beta),
                                             reach * sAIRealMath->AIRealSin(beta));
    AppendJitter(matrix, jittervalue_8);
    if (const AIErr error = FinishMember(kSpiralTraits, context, member, placement, art, matrix)) {
      return error;
    }
  }
  if (deletepathvalue_8) sAIArt->DisposeArt(object);
  return kNoErr;
}

}  // namespace

AIErr SpiralTool(EventContext& context) {
  if (!ApplyKeys()) return kNoErr;
  const AIReal dV = endPoint.v - startingPoint.v;
  const AIReal dH = endPoint.h - startingPoint.h;
  Spiral spiral{sAIRealMath->AIRealSqrt(dV * dV + dH * dH), 0, 0, 0, 0};
  if (matchvalue_8) {
    const AIRealPoint middle{startingPoint.h + dH / 2, startingPoint.v + dV / 2};
    spiral.phase = sAIRealMath->AIRealPointAngle(&middle, &endPoint);
  }
  // The palette keeps two copies at the least; a turn of none has no angle step.
  if (copiesvalue_8 < 1) return kNoErr;
  spiral.step = kFullTurn / static_cast<AIReal>(copiesvalue_8);
  spiral.rho = sAIRealMath->DegreeToRadian(rotatevalue_8);
  spiral.members = copiesvalue_8 * spiralsvalue_8;
  if (spiral.radius == 0) return kNoErr;
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    if ((*matches)[k] == nullptr) continue;
    if (const AIErr error = ObjectSpiral(context, spiral, k)) return error;
  }
  return kNoErr;
}

}  // namespace ornix
