// The Windmill and Scaledown shaping functions as plain functions: every Windmill scale pattern
// (1 to 42 against the Grid's apply patterns, 43 to 55 by table), the eight ring distortions,
// and the 32 Scaledown Apply modes with their counter, over both parities and negative indexes.
#include "Shaping.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GridPatterns.hpp"
#include "Options.hpp"
#include "fake_suites.h"

namespace {

using styling_test::fake;

struct Pair {
  AIReal h, v;
};

// Runs windmill_scaling on base factors h and v for copy i of object k and returns the pair it
// writes; with the default bases of 1 the pair is the pattern's own factor.
Pair Windmill(int mode, int i, int k, AIReal h = 1, AIReal v = 1) {
  Pair out{};
  ornix::windmill_scaling(mode, h, v, i, k, &out.h, &out.v);
  return out;
}

TEST(WindmillScalingTest, ModesOneToFortyTwoAreTheGridApplyPatterns) {
  // Modes 0 to 42 must equal the bases 2 and 3 times the Grid's apply factor for the same mode and
  // copy, with the scripted draw of 0.375 passed in only where that pattern uses randomness.
  for (int mode = 0; mode <= 42; ++mode) {
    for (int i = 0; i < 13; ++i) {
      // Reset per call so drawsTaken counts this call alone and the single queued draw is fresh.
      fake() = {};
      fake().draws = {0.375f};
      const Pair got = Windmill(mode, i, 3, 2.0f, 3.0f);
      const bool random = gridpatterns::ApplyUsesRandom(mode);
      const gridpatterns::Factor want = gridpatterns::ApplyFactor(mode, i, random ? 0.375f : 0);
      EXPECT_FLOAT_EQ(got.h, 2.0f * want.h) << "mode " << mode << " copy " << i;
      EXPECT_FLOAT_EQ(got.v, 3.0f * want.v) << "mode " << mode << " copy " << i;
      // A random mode other than 0 takes exactly one draw; mode 0 and the fixed modes take none.
      EXPECT_EQ(fake().drawsTaken, random && mode != 0 ? 1 : 0) << "mode " << mode;
    }
  }
}

TEST(WindmillScalingTest, MirrorModesByCopyAndObjectParity) {
  // Factors for (i, k) = (0, 0), (1, 0), (0, 1), (1, 1), (-1, 0), (-2, 1).
  const std::vector<std::pair<int, int>> indexes = {{0, 0}, {1, 0},  {0, 1},
                                                    {1, 1}, {-1, 0}, {-2, 1}};
  struct Row {
    int mode;
    std::vector<Pair> factors;
  };
  const AIReal h = 0.5f;
  // Modes 43 to 48 follow the copy's parity only: (0, 1) and (-2, 1) match (0, 0), and (1, 1) and
  // (-1, 0) match (1, 0). Modes 49 to 55 use the object's parity too, with (1, 1) matching (0, 0);
  // in 49, an odd copy of an even object flips h and an even copy of an odd object flips v.
  const Row rows[] = {
      {43, {{1, 1}, {-1, 1}, {1, 1}, {-1, 1}, {-1, 1}, {1, 1}}},
      {44, {{1, 1}, {1, -1}, {1, 1}, {1, -1}, {1, -1}, {1, 1}}},
      {45, {{1, 1}, {-1, -1}, {1, 1}, {-1, -1}, {-1, -1}, {1, 1}}},
      {46, {{h, h}, {-1, -1}, {h, h}, {-1, -1}, {-1, -1}, {h, h}}},
      {47, {{-1, 1}, {1, -1}, {-1, 1}, {1, -1}, {1, -1}, {-1, 1}}},
      {48, {{1, -1}, {-1, 1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}}},
      {49, {{1, 1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 1}, {1, -1}}},
      {50, {{1, 1}, {-1, -1}, {-1, -1}, {1, 1}, {-1, -1}, {-1, -1}}},
      {51, {{1, 1}, {1, -1}, {1, -1}, {1, 1}, {1, -1}, {1, -1}}},
      {52, {{1, 1}, {1, -1}, {1, -1}, {1, 1}, {1, -1}, {1, -1}}},
      {53, {{h, h}, {-1, -1}, {-1, -1}, {h, h}, {-1, -1}, {-1, -1}}},
      {54, {{1, -h}, {-h, 1}, {-h, 1}, {1, -h}, {-h, 1}, {-h, 1}}},
      {55, {{-1, h}, {h, -1}, {h, -1}, {-1, h}, {h, -1}, {h, -1}}},
  };
  for (const Row& row : rows) {
    for (std::size_t n = 0; n < indexes.size(); ++n) {
      const auto [i, k] = indexes[n];
      const Pair got = Windmill(row.mode, i, k, 4.0f, 8.0f);
      EXPECT_FLOAT_EQ(got.h, 4.0f * row.factors[n].h)
          << "mode " << row.mode << " i " << i << " k " << k;
      EXPECT_FLOAT_EQ(got.v, 8.0f * row.factors[n].v)
          << "mode " << row.mode << " i " << i << " k " << k;
    }
  }
}

TEST(TurnFunctionTest, EachDistortionSetsItsOutputs) {
  struct Row {
    int mode;
    int copy;
    AIReal a, b, c, d;
  };
  const AIReal v = 20;
  // 20 sin(pi/2) is 20, so here the quarter-ring value of modes 5 and 6 equals v.
  const AIReal r = 20 * std::sin(3.1415927f / 2);  // a quarter of the ring with four copies
  const Row rows[] = {
      {0, 2, 0, 0, v, 0}, {1, 2, v, 0, 0, 0},  {2, 2, 0, v, 0, 0}, {3, 2, 0, 0, 0, v},
      {4, 2, v, v, 0, 0}, {5, 0, 0, 0, r, 0},  {5, 1, 0, 0, 0, 0}, {5, 2, 0, 0, -r, 0},
      {5, 3, 0, 0, 0, 0}, {6, 0, 0, 0, r, 0},  {6, 1, 0, 0, 0, 0}, {7, 0, 0, 0, v, 0},
      {7, 1, 0, 0, 0, 0}, {7, 2, 0, 0, -v, 0}, {7, 3, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    // Every output starts at 9, so an expected 0 shows the function wrote that output.
    AIReal a = 9, b = 9, c = 9, d = 9;
    // The seventh argument is the ring's copy count, 4; modes 0 to 4 put v into c, a, b, d, and
    // both a and b, and modes 5 and 7 give c values of r, 0, -r and 0 for copies 0 to 3.
    EXPECT_EQ(ornix::turn_function(row.mode, v, 5, row.copy, 1, 7, 4, 3, &a, &b, &c, &d), 0);
    EXPECT_NEAR(a, row.a, 1e-4) << "mode " << row.mode << " copy " << row.copy;
    EXPECT_NEAR(b, row.b, 1e-4) << "mode " << row.mode << " copy " << row.copy;
    EXPECT_NEAR(c, row.c, 1e-4) << "mode " << row.mode << " copy " << row.copy;
    EXPECT_NEAR(d, row.d, 1e-4) << "mode " << row.mode << " copy " << row.copy;
  }
}

TEST(TurnFunctionTest, RippleThreeRepeatsEveryFourCopiesWhateverTheRingSize) {
  // Mode 7 gives 20, 0, -20, 0 by copy index modulo 4 whatever the ring holds, so a ring of 40
  // repeats that cycle ten times rather than spreading one wave around it.
  for (const int copies : {4, 8, 12, 40}) {
    const AIReal want[] = {20, 0, -20, 0};
    for (int i = 0; i < copies; ++i) {
      AIReal a, b, c, d;
      ornix::turn_function(7, 20, 0, i, 0, 1, copies, 1, &a, &b, &c, &d);
      EXPECT_NEAR(c, want[i % 4], 1e-3) << copies << " copies, copy " << i;
    }
  }
}

struct Scaled {
  AIReal h, v, counter;
};

// h and v start at 0 and the counter goes in and comes back through the same pointer, so the
// returned counter shows whether the mode changed it.
Scaled Scaledown(int mode, AIReal a, AIReal b, int c, int d, AIReal counter = 0) {
  Scaled out{0, 0, counter};
  ornix::scaledown_scaling(mode, a, b, c, d, &out.h, &out.v, &out.counter);
  return out;
}

TEST(ScaledownScalingTest, ApplyModesByIndex) {
  // Modes 11 and 12 replace a low factor with these values as fractions, 0.8 and 0.6; they are
  // globals, so each test sets them itself.
  ornix::scalehvalue_6 = 80;
  ornix::scalevvalue_6 = 60;
  const AIReal a = 0.4f, b = 0.8f;
  // (c, d) pairs: even/even, odd/even, even/odd, odd/odd, and negative copy indexes.
  const std::vector<std::pair<int, int>> indexes = {{0, 0},   {1, 0}, {2, 1}, {3, 1}, {-1, 0},
                                                    {-3, -2}, {4, 0}, {6, 0}, {5, 0}, {12, 0}};
  struct Row {
    int mode;
    std::vector<Pair> results;
  };
  const AIReal ha = a / 2, hb = b / 2;
  // Mode 1 halves both factors for an odd c, including -1 and -3, and modes 4 and 5 divide by 4
  // and 8 there; mode 8 divides by c + 1, so c = -3 gives -a/2; mode 9 lifts 0.4 to 0.5, mode 11
  // lifts it to 0.8, and mode 12 leaves both since neither is below 0.2; modes 17 to 21 swap or
  // negate on an odd c, and 25 to 28 read d's parity too.
  const Row rows[] = {
      {0, {{a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}}},
      {1,
       {{a, b}, {ha, hb}, {a, b}, {ha, hb}, {ha, hb}, {ha, hb}, {a, b}, {a, b}, {ha, hb}, {a, b}}},
      {2,
       {{a, b}, {ha, hb}, {ha, hb}, {a, b}, {ha, hb}, {a, b}, {ha, hb}, {a, b}, {ha, hb}, {a, b}}},
      {3,
       {{a, b},
        {ha, hb},
        {ha, hb},
        {ha, hb},
        {ha, hb},
        {ha, hb},
        {a, b},
        {ha, hb},
        {ha, hb},
        {a, b}}},
      {4,
       {{a, b},
        {a / 4, b / 4},
        {a, b},
        {a / 4, b / 4},
        {a / 4, b / 4},
        {a / 4, b / 4},
        {a, b},
        {a, b},
        {a / 4, b / 4},
        {a, b}}},
      {5,
       {{a, b},
        {a / 8, b / 8},
        {a, b},
        {a / 8, b / 8},
        {a / 8, b / 8},
        {a / 8, b / 8},
        {a, b},
        {a, b},
        {a / 8, b / 8},
        {a, b}}},
      {6,
       {{a, b}, {ha, hb}, {a, b}, {ha, hb}, {ha, hb}, {ha, hb}, {a, b}, {a, b}, {ha, hb}, {a, b}}},
      {7,
       {{a, b}, {ha, hb}, {ha, hb}, {a, b}, {ha, hb}, {a, b}, {ha, hb}, {a, b}, {ha, hb}, {a, b}}},
      {8,
       {{a, b},
        {ha, hb},
        {a / 3, b / 3},
        {a / 4, b / 4},
        {a / 0.0f, b / 0.0f},
        {-ha, -hb},
        {a / 5, b / 5},
        {a / 7, b / 7},
        {a / 6, b / 6},
        {a / 13, b / 13}}},
      {9,
       {{0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b},
        {0.5f, b}}},
      {11,
       {{0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b},
        {0.8f, b}}},
      {12, {{a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}, {a, b}}},
      {15,
       {{a, b},
        {a / 4, b / 6},
        {a / 4, b / 6},
        {a / 4, b / 6},
        {a / 4, b / 6},
        {a / 4, b / 6},
        {a / 3, b / 4},
        {a / 4, b / 6},
        {a / 4, b / 6},
        {a, b}}},
      {16,
       {{a, b},
        {a / 3, b / 2},
        {a / 3, b / 2},
        {a / 3, b / 2},
        {a / 3, b / 2},
        {a / 3, b / 2},
        {a / 3, b / 2},
        {a / 3, b / 2},
        {a / 5, b / 2},
        {a / 3, b / 2}}},
      {17, {{a, b}, {b, a}, {a, b}, {b, a}, {b, a}, {b, a}, {a, b}, {a, b}, {b, a}, {a, b}}},
      {18, {{a, b}, {b, a}, {b, a}, {a, b}, {b, a}, {a, b}, {b, a}, {a, b}, {b, a}, {a, b}}},
      {19, {{a, b}, {-a, b}, {a, b}, {-a, b}, {-a, b}, {-a, b}, {a, b}, {a, b}, {-a, b}, {a, b}}},
      {20, {{a, b}, {a, -b}, {a, b}, {a, -b}, {a, -b}, {a, -b}, {a, b}, {a, b}, {a, -b}, {a, b}}},
      {21,
       {{a, b}, {-a, -b}, {a, b}, {-a, -b}, {-a, -b}, {-a, -b}, {a, b}, {a, b}, {-a, -b}, {a, b}}},
      {22,
       {{ha, hb},
        {-a, -b},
        {ha, hb},
        {-a, -b},
        {-a, -b},
        {-a, -b},
        {ha, hb},
        {ha, hb},
        {-a, -b},
        {ha, hb}}},
      {23,
       {{-a, b}, {a, -b}, {-a, b}, {a, -b}, {a, -b}, {a, -b}, {-a, b}, {-a, b}, {a, -b}, {-a, b}}},
      {24,
       {{a, -b}, {-a, b}, {a, -b}, {-a, b}, {-a, b}, {-a, b}, {a, -b}, {a, -b}, {-a, b}, {a, -b}}},
      {25, {{a, b}, {-a, b}, {a, -b}, {a, b}, {-a, b}, {-a, b}, {a, b}, {a, b}, {-a, b}, {a, b}}},
      {26,
       {{a, b}, {-a, -b}, {-a, -b}, {a, b}, {-a, -b}, {-a, -b}, {a, b}, {a, b}, {-a, -b}, {a, b}}},
      {27, {{a, b}, {a, -b}, {a, -b}, {a, b}, {a, -b}, {a, -b}, {a, b}, {a, b}, {a, -b}, {a, b}}},
      {28, {{a, b}, {a, -b}, {a, -b}, {a, b}, {a, -b}, {a, -b}, {a, b}, {a, b}, {a, -b}, {a, b}}},
      {29,
       {{ha, hb},
        {-a, -b},
        {-a, -b},
        {ha, hb},
        {-a, -b},
        {-a, -b},
        {ha, hb},
        {ha, hb},
        {-a, -b},
        {ha, hb}}},
      {30,
       {{a, -hb},
        {-ha, b},
        {-ha, b},
        {a, -hb},
        {-ha, b},
        {-ha, b},
        {a, -hb},
        {a, -hb},
        {-ha, b},
        {a, -hb}}},
      {31,
       {{-a, hb},
        {ha, -b},
        {ha, -b},
        {-a, hb},
        {ha, -b},
        {ha, -b},
        {-a, hb},
        {-a, hb},
        {ha, -b},
        {-a, hb}}},
  };
  for (const Row& row : rows) {
    for (std::size_t n = 0; n < indexes.size(); ++n) {
      const auto [c, d] = indexes[n];
      if (row.mode == 8 && c == -1) continue;  // 1 / (c + 1) has no value there
      // A counter of 1.5 goes in, and every mode in this table must hand it back unchanged.
      const Scaled got = Scaledown(row.mode, a, b, c, d, 1.5f);
      EXPECT_FLOAT_EQ(got.h, row.results[n].h) << "mode " << row.mode << " c " << c << " d " << d;
      EXPECT_FLOAT_EQ(got.v, row.results[n].v) << "mode " << row.mode << " c " << c << " d " << d;
      EXPECT_FLOAT_EQ(got.counter, 1.5f) << "mode " << row.mode << " leaves the counter";
    }
  }
}

TEST(ScaledownScalingTest, ThresholdsCompareStrictly) {
  ornix::scalehvalue_6 = 80;
  ornix::scalevvalue_6 = 60;
  struct Row {
    int mode;
    AIReal a, b;
    Pair want;
  };
  // A factor equal to the threshold is left alone: in mode 9, h of 0.5 stays while v of 0.49 rises
  // to 0.5; mode 11 raises only what is below 0.5, to 0.8 or 0.6; in mode 12, a of 0.2 stays and
  // 0.19 becomes 0.6.
  const Row rows[] = {{9, 0.5f, 0.49f, {0.5f, 0.5f}},
                      {11, 0.5f, 0.49f, {0.5f, 0.6f}},
                      {12, 0.2f, 0.19f, {0.2f, 0.6f}},
                      {11, 0.49f, 0.5f, {0.8f, 0.5f}}};
  for (const Row& row : rows) {
    const Scaled got = Scaledown(row.mode, row.a, row.b, 1, 0);
    EXPECT_FLOAT_EQ(got.h, row.want.h) << "mode " << row.mode;
    EXPECT_FLOAT_EQ(got.v, row.want.v) << "mode " << row.mode;
  }
}

TEST(ScaledownScalingTest, ModeTenRaisesBothFactorsToTheDrawAndKeepsIt) {
  fake() = {};
  fake().draws = {0.6f};
  // The draw of 0.6 replaces h of 0.5, leaves v of 0.9 and is kept in the counter; exactly one
  // draw is taken.
  const Scaled got = Scaledown(10, 0.5f, 0.9f, 3, 0);
  EXPECT_FLOAT_EQ(got.h, 0.6f);
  EXPECT_FLOAT_EQ(got.v, 0.9f);
  EXPECT_FLOAT_EQ(got.counter, 0.6f);
  EXPECT_EQ(fake().drawsTaken, 1);
}

TEST(ScaledownScalingTest, ModesThirteenAndFourteenRestartEveryFewMembers) {
  ornix::scalehvalue_6 = 80;
  ornix::scalevvalue_6 = 60;
  struct Case {
    int mode;
    std::vector<int> restarts;  // members (counting from 1) whose factors restart
  };
  const Case cases[] = {{13, {5, 9, 13, 17}}, {14, {7, 13, 19}}};
  for (const Case& c : cases) {
    // One counter carries across the twenty calls, so members are fed in order from a zero start.
    AIReal counter = 0;
    std::vector<int> restarts;
    // member - 1 is the copy index; mode 13 restarts every fourth member after member 1, at 5, 9,
    // 13 and 17, and mode 14 every sixth, at 7, 13 and 19.
    for (int member = 1; member <= 20; ++member) {
      AIReal h = 0, v = 0;
      ornix::scaledown_scaling(c.mode, 0.1f, 0.2f, member - 1, 0, &h, &v, &counter);
      // A restart shows as the scalehvalue_6 and scalevvalue_6 fractions, 0.8 and 0.6; every other
      // member keeps 0.1 and 0.2.
      if (h == 0.8f && v == 0.6f)
        restarts.push_back(member);
      else
        EXPECT_TRUE(h == 0.1f && v == 0.2f) << "member " << member;
    }
    EXPECT_EQ(restarts, c.restarts) << "mode " << c.mode;
  }
}

}  // namespace
