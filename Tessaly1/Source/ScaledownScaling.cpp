// The Scaledown tool's 32 Apply modes: halving, mirroring, swapping or resetting a member's
// scale by its copy and object index. Calls the host's Random suite (mode 10) and reads the
// tool's two scale options (modes 11 to 14).
#include "Options.hpp"
#include "Shaping.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

struct Scale {
  AIReal h, v;
};

bool Odd(int i) { return i % 2 != 0; }
bool DividedBy(int i, int n) { return i % n == 0; }
AIReal AtLeast(AIReal value, AIReal floor) { return value < floor ? floor : value; }

// Modes 11 and 12: a factor below the threshold starts again at the option's value.
Scale ResetBelow(Scale s, AIReal threshold) {
  return {s.h < threshold ? scalehvalue_6 / 100 : s.h, s.v < threshold ? scalevvalue_6 / 100 : s.v};
}

// Modes 13 and 14: every `period` members the factors start again at the options' values.
Scale ResetEvery(Scale s, AIReal after, AIReal& counter) {
  if (counter > after) {
    s = {scalehvalue_6 / 100, scalevvalue_6 / 100};
    counter = 0;
  }
  counter += 1;
  return s;
}

Scale Apply(int mode, Scale s, int c, int d, AIReal& counter) {
  const Scale half{s.h / 2, s.v / 2};
  // P: the copy and object indexes differ in parity.
  const bool mixed = Odd(c) != Odd(d);
  switch (mode) {
    case 1:
    case 6:
      return Odd(c) ? half : s;
    case 2:
    case 7:
      return DividedBy(c, 3) ? s : half;
    case 3:
      return DividedBy(c, 4) ? s : half;
    case 4:
      return Odd(c) ? Scale{s.h / 4, s.v / 4} : s;
    case 5:
      return Odd(c) ? Scale{s.h / 8, s.v / 8} : s;
    case 8:
      return {s.h / static_cast<AIReal>(c + 1), s.v / static_cast<AIReal>(c + 1)};
    case 9:
      return {AtLeast(s.h, 0.5f), AtLeast(s.v, 0.5f)};
    case 10: {
      const AIReal r = sAIRandom->FloatRnd();
      counter = r;
      return {AtLeast(s.h, r), AtLeast(s.v, r)};
    }
    case 11:
      return ResetBelow(s, 0.5f);
    case 12:
      return ResetBelow(s, 0.2f);
    case 13:
      return ResetEvery(s, 3, counter);
    case 14:
      return ResetEvery(s, 5, counter);
    case 15:
      if (!DividedBy(c, 4)) return {s.h / 4, s.v / 6};
      if (!DividedBy(c, 3)) return {s.h / 3, s.v / 4};
      return s;
    case 16:
      if (!DividedBy(c, 5)) return {s.h / 3, s.v / 2};
      if (Odd(c)) return {s.h / 5, s.v / 2};
      if (!DividedBy(c, 3)) return {s.h / 4, s.v / 3};
      return s;
    case 17:
      return Odd(c) ? Scale{s.v, s.h} : s;
    case 18:
      return DividedBy(c, 3) ? s : Scale{s.v, s.h};
    case 19:
      return Odd(c) ? Scale{-s.h, s.v} : s;
    case 20:
      return Odd(c) ? Scale{s.h, -s.v} : s;
    case 21:
      return Odd(c) ? Scale{-s.h, -s.v} : s;
    case 22:
      return Odd(c) ? Scale{-s.h, -s.v} : half;
    case 23:
      return Odd(c) ? Scale{s.h, -s.v} : Scale{-s.h, s.v};
    case 24:
      return Odd(c) ? Scale{-s.h, s.v} : Scale{s.h, -s.v};
    case 25:
      if (!Odd(c) && Odd(d)) return {s.h, -s.v};
      if (Odd(c) && !Odd(d)) return {-s.h, s.v};
      return s;
    case 26:
      return mixed ? Scale{-s.h, -s.v} : s;
    case 27:
    case 28:
      return mixed ? Scale{s.h, -s.v} : s;
    case 29:
      return mixed ? Scale{-s.h, -s.v} : half;
    case 30:
      return mixed ? Scale{-s.h / 2, s.v} : Scale{s.h, -s.v / 2};
    case 31:
      return mixed ? Scale{s.h / 2, -s.v} : Scale{-s.h, s.v / 2};
    default:
      return s;
  }
}

}  // namespace

void scaledown_scaling(int mode, AIReal a, AIReal b, int copy, int object, AIReal* sx, AIReal* sy,
                       AIReal* counter) {
  const Scale result = Apply(mode, {a, b}, copy, object, *counter);
  *sx = result.h;
  *sy = result.v;
}

}  // namespace ornix
