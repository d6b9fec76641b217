// Steps several copy tools share: the modifier keys, the axis lock, lengths in a chosen unit,
// grid spacing, and tagging and moving whole objects (compound paths child by child). Calls the
// host's ADM Tracker, Real Math, Art, Tag and Transform Art suites; writes `startingPoint` when
// the selection moves.
#include <cmath>

#include "CopyTools.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {
// The tag's name and its string value are the same text, so every path this file transforms
// carries it under one key.
constexpr char kTag[] = "tessaly";
// Points per unit, indexed by the measure option; index 0 is the point itself, hence a factor of
// 1.
constexpr AIReal kPointsPerUnit[] = {1.0f, 28.347f, 71.9467f};

// Tags the path before transforming it, with a line scale of 1 passed to the Transform Art suite.
AIErr TagAndTransform(AIArtHandle path, const AIRealMatrix& matrix, int32_t flags) {
  sAITag->SetTag(path, kTag, "string", kTag);
  return sAITransformArt->TransformArt(path, &matrix, 1.0f, flags);
}
}  // namespace

int32_t Modifiers() { return sADMTracker->GetModifiers(nullptr); }

// Every bit in `keys` must be down, and extra held keys don't matter: Held(Shift | Alt) is true
// only while both are held, even with Ctrl too.
bool Held(int32_t keys) { return (Modifiers() & keys) == keys; }

// Wraps rather than clamps: with last 20 and restart 2, a value of 20 steps to 21, which is past
// last, so it becomes 2 before it is shown.
void StepCount(int32_t& value, int32_t step, int32_t last, int32_t restart) {
  value += step;
  if (value > last) value = restart;
  ShowOption(&value);
}

void StepValue(AIReal& value, AIReal step, AIReal last, AIReal restart) {
  value += step;
  if (value > last) value = restart;
  ShowOption(&value);
}

// The absolute angle lies in 0..pi. A steep drag between pi/4 and 3pi/4 (straight up or down gives
// pi/2) keeps only the vertical part; any other drag keeps only the horizontal part.
void LockAxis(const EventContext& context, AIReal& dH, AIReal& dV) {
  const AIReal angle = std::fabs(sAIRealMath->AIRealPointAngle(&endPoint, &startingPoint));
  if (angle >= context.pi / 4 && angle <= 3 * context.pi / 4) {
    dH = 0;
  } else {
    dV = 0;
  }
}

// Any option outside 0..2 counts as points.
AIReal UnitFactor(int32_t measureOption) {
  const bool known = measureOption >= 0 && measureOption < 3;
  return known ? kPointsPerUnit[measureOption] : 1.0f;
}

// An extent of 100 over 5 members gives a spacing of 25; with one member or none there are no
// gaps, so the spacing is 0.
AIReal Spacing(AIReal extent, int32_t members) {
  return members > 1 ? extent / static_cast<AIReal>(members - 1) : 0;
}

// Bounds the factor to -kMaxGrowth..kMaxGrowth on both sides.
AIReal LimitGrowth(AIReal factor) {
  if (factor > kMaxGrowth) return kMaxGrowth;
  if (factor < -kMaxGrowth) return -kMaxGrowth;
  return factor;
}

// A compound path's children are tagged and transformed one by one, not the compound itself; the
// first failing child ends the walk with its error.
AIErr TagAndTransformObject(AIArtHandle art, const AIRealMatrix& matrix, int32_t flags) {
  int16_t type = kUnknownArt;
  sAIArt->GetArtType(art, &type);
  if (type != kCompoundPathArt) return TagAndTransform(art, matrix, flags);
  AIArtHandle child = nullptr;
  if (const AIErr error = sAIArt->GetArtFirstChild(art, &child)) return error;
  while (child != nullptr) {
    if (const AIErr error = TagAndTransform(child, matrix, flags)) return error;
    AIArtHandle next = nullptr;
    if (const AIErr error = sAIArt->GetArtSibling(child, &next)) return error;
    child = next;
  }
  return kNoErr;
}

AIErr MoveSelection(const EventContext& context) {
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, endPoint.h - startingPoint.h,
                                        endPoint.v - startingPoint.v);
  for (int32_t k = objectcount - 1; k >= 0; --k) {
    AIArtHandle object = (*matches)[k];
    if (object == nullptr) continue;
    AIRealRect bounds{};
    if (const AIErr error = sAIArt->GetArtBounds(object, &bounds)) return error;
    if (const AIErr error = TagAndTransformObject(object, matrix, context.transformFlags)) {
      return error;
    }
  }
  // Later events move the selection only by the distance dragged since this one.
  startingPoint = endPoint;
  return kNoErr;
}

}  // namespace ornix
