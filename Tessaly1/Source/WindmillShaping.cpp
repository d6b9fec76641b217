// The Windmill tool's scale pattern and ring distortion. Calls the host's Random suite (apply
// patterns 27 and 28) and Real Math suite (degrees to radians, sine).
#include "GridPatterns.hpp"
#include "Shaping.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

// Modes 1 to 42 go to the grid apply patterns; every other mode goes to MirrorFactor.
constexpr int kLastApplyPattern = 42;
constexpr AIReal kHalf = 0.5f;

bool Odd(int i) { return i % 2 != 0; }

// `i` is the copy index and `k` the object index. `mixed` holds when their parities differ, since
// then i + k is odd: i = 2 and k = 3 give mixed. Modes outside 43 to 55, 0 among them, give {1,
// 1}.
gridpatterns::Factor MirrorFactor(int mode, int i, int k) {
  const bool iOdd = Odd(i);
  const bool mixed = Odd(i + k);
  switch (mode) {
    case 43:
      return iOdd ? gridpatterns::Factor{-1, 1} : gridpatterns::Factor{1, 1};
    case 44:
      return iOdd ? gridpatterns::Factor{1, -1} : gridpatterns::Factor{1, 1};
    case 45:
      return iOdd ? gridpatterns::Factor{-1, -1} : gridpatterns::Factor{1, 1};
    case 46:
      // Odd copies are mirrored on both axes, and even copies are halved.
      return iOdd ? gridpatterns::Factor{-1, -1} : gridpatterns::Factor{kHalf, kHalf};
    case 47:
      return iOdd ? gridpatterns::Factor{1, -1} : gridpatterns::Factor{-1, 1};
    case 48:
      return iOdd ? gridpatterns::Factor{-1, 1} : gridpatterns::Factor{1, -1};
    case 49:
      if (!iOdd && Odd(k)) return {1, -1};
      if (iOdd && !Odd(k)) return {-1, 1};
      return {1, 1};
    case 50:
      return mixed ? gridpatterns::Factor{-1, -1} : gridpatterns::Factor{1, 1};
    case 51:
    // Modes 51 and 52 give the same factors.
    case 52:
      return mixed ? gridpatterns::Factor{1, -1} : gridpatterns::Factor{1, 1};
    case 53:
      return mixed ? gridpatterns::Factor{-1, -1} : gridpatterns::Factor{kHalf, kHalf};
    case 54:
      // For copy 1 and object 0, mixed holds, giving {-0.5, 1}: halved and mirrored horizontally.
      return mixed ? gridpatterns::Factor{-kHalf, 1} : gridpatterns::Factor{1, -kHalf};
    case 55:
      return mixed ? gridpatterns::Factor{kHalf, -1} : gridpatterns::Factor{-1, kHalf};
    default:
      return {1, 1};
  }
}

}  // namespace

void windmill_scaling(int mode, AIReal h, AIReal v, int copy, int object, AIReal* outH,
                      AIReal* outV) {
  gridpatterns::Factor factor;
  if (mode >= 1 && mode <= kLastApplyPattern) {
    // A random value is drawn only for the patterns that ask for one; the rest receive 0.
    const AIReal u = gridpatterns::ApplyUsesRandom(mode) ? sAIRandom->FloatRnd() : 0;
    factor = gridpatterns::ApplyFactor(mode, copy, u);
  } else {
    factor = MirrorFactor(mode, copy, object);
  }
  *outH = h * factor.h;
  *outV = v * factor.v;
}

// All four outputs start at 0, and each mode sets one or two of them.
AIErr turn_function(int mode, AIReal value, int /*object*/, int copy, int /*ring*/,
                    int /*objectCount*/, int copies, int /*rings*/, AIReal* a, AIReal* b, AIReal* c,
                    AIReal* d) {
  *a = *b = *c = *d = 0;
  // The copy's place on the ring, one step past its index; a ring of no copies has none.
  const AIReal step = copies > 0 ? sAIRealMath->DegreeToRadian(static_cast<AIReal>(copy + 1) *
                                                               360.0f / static_cast<AIReal>(copies))
                                 : 0;
  // With 4 copies, copy 0 gets a step of (0 + 1) * 360 / 4 = 90 degrees, that is pi/2 radians.
  switch (mode) {
    case 0:
      *c = value;
      break;
    case 1:
      *a = value;
      break;
    case 2:
      *b = value;
      break;
    case 3:
      *d = value;
      break;
    case 4:
      *a = value;
      *b = value;
      break;
    case 5:
      *c = value * sAIRealMath->AIRealSin(step);
      break;
    case 6:
      *c = value * sAIRealMath->AIRealSin(5 * step);
      break;
    // step * copies / 4 equals (copy + 1) * pi/2 for any copy count, so the sine runs 1, 0, -1, 0
    // over copies 0 to 3.
    case 7:
      *c = value * sAIRealMath->AIRealSin(step * static_cast<AIReal>(copies) / 4);
      break;
    default:
      break;
  }
  // There is no failing case, so the result is always kNoErr.
  return kNoErr;
}

}  // namespace ornix
