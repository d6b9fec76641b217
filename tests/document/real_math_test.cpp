// The AI Real Math Suite as a module calls it: a matrix that turns and scales about a pivot,
// the order appended operations act in, point angles in (-pi, pi], interpolation weighted
// toward the first point, and non-finite arguments leaving the outputs alone.
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "AIRealMath.h"
#include "document_fixture.h"
#include "geometry_assertions.h"

namespace qv::test {
namespace {

// Each test fetches the real math suite through math() and checks what it returns or writes. The
// tests cover a pivot matrix built by translate, rotate, scale and translate again; point angles
// from several directions; interpolation, including a weight outside 0 to 1; three scalar
// functions; and whether non-finite inputs or a null matrix leave outputs alone. No state is
// shared between tests beyond the fixture's document.
constexpr AIReal kNaN = std::numeric_limits<AIReal>::quiet_NaN();
constexpr AIReal kInf = std::numeric_limits<AIReal>::infinity();
constexpr AIReal kPi = std::numbers::pi_v<AIReal>;

class RealMathTest : public DocumentTest {
 protected:
  const AIRealMathSuite& math() {
    return suite<AIRealMathSuite>(kAIRealMathSuite, kAIRealMathSuiteVersion);
  }
};

TEST_F(RealMathTest, TurnsAndScalesAboutAPivot) {
  struct Case {
    AIRealPoint pivot;
    AIReal sh;
    AIReal sv;
  };
  // Worked case with pivot (100, 50) and scale 2: the point (101, 50) translates to (1, 0),
  // rotates to (0, 1), scales to (0, 2) and translates back to (100, 52). After the turn the point
  // lies on the vertical axis, so sh never affects it; only sv does.
  const Case cases[] = {{{0, 0}, 1, 1}, {{100, 50}, 2, 2}, {{-30, 400}, 0.5f, 3}};
  for (const Case& c : cases) {
    AIRealMatrix m{};
    math().AIRealMatrixSetTranslate(&m, -c.pivot.h, -c.pivot.v);
    math().AIRealMatrixConcatRotate(&m, math().DegreeToRadian(90));
    math().AIRealMatrixConcatScale(&m, c.sh, c.sv);
    math().AIRealMatrixConcatTranslate(&m, c.pivot.h, c.pivot.v);
    // The pivot first moves to the origin, which rotation and scaling leave fixed, so it must come
    // back exactly onto itself.
    EXPECT_POINT_NEAR(host::apply(m, c.pivot), c.pivot, 1e-3f) << c.pivot.h;
    // Turned first, then scaled: the point ends up on the vertical axis, scaled by sv.
    const AIRealPoint moved = host::apply(m, {c.pivot.h + 1, c.pivot.v});
    EXPECT_POINT_NEAR(moved, (AIRealPoint{c.pivot.h, c.pivot.v + c.sv}), 1e-3f)
        << moved.h << ", " << moved.v;
  }
}

TEST_F(RealMathTest, PointAngleRunsFromTheFirstPointToTheSecond) {
  struct Case {
    AIRealPoint to;
    AIReal angle;
  };
  // The case with -0.0 as the vertical part must still give pi, not -pi, so a sign-preserving
  // atan2 result would fail here.
  const Case cases[] = {{{1, 0}, 0},        {{0, 1}, kPi / 2},   {{-1, 0}, kPi},
                        {{-1, -0.0f}, kPi}, {{0, -1}, -kPi / 2}, {{-1, -1}, -3 * kPi / 4}};
  const AIRealPoint from{0, 0};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(math().AIRealPointAngle(&from, &c.to), c.angle) << c.to.h << ", " << c.to.v;
  }
  const AIRealPoint a{10, 10};
  const AIRealPoint b{10, 20};
  // Swapping the arguments flips the sign, so the angle is taken from the first point toward the
  // second.
  EXPECT_FLOAT_EQ(math().AIRealPointAngle(&a, &b), kPi / 2);
  EXPECT_FLOAT_EQ(math().AIRealPointAngle(&b, &a), -kPi / 2);
}

TEST_F(RealMathTest, InterpolationWeighsTheFirstPoint) {
  const AIRealPoint edited{10, 20};
  const AIRealPoint original{0, 0};
  // Expected values follow original + t * (edited - original). For t = 0.25 that gives (2.5, 5),
  // and t = 2 extrapolates to (20, 40).
  const std::pair<AIReal, AIRealPoint> cases[] = {
      {1, edited}, {0, original}, {0.25f, {2.5f, 5}}, {2, {20, 40}}};
  for (const auto& [t, expected] : cases) {
    AIRealPoint result{};
    math().AIRealPointInterpolate(&edited, &original, t, &result);
    EXPECT_POINT_NEAR(result, expected, 1e-4) << t;
  }
}

TEST_F(RealMathTest, ScalarsAreTheRealFunctions) {
  EXPECT_FLOAT_EQ(math().DegreeToRadian(180), kPi);
  EXPECT_FLOAT_EQ(math().AIRealSqrt(2), std::sqrt(2.0f));
  EXPECT_NEAR(math().AIRealSin(kPi / 6), 0.5f, 1e-6);
  EXPECT_NEAR(math().AIRealCos(kPi / 3), 0.5f, 1e-6);
}

TEST_F(RealMathTest, NonFiniteArgumentsLeaveTheOutputsUnchanged) {
  // A non-identity start matrix makes any reset or partial write visible.
  const AIRealMatrix start{2, 0, 0, 2, 5, 6};
  struct Case {
    const char* what;
    std::function<void(const AIRealMathSuite&, AIRealMatrix*)> call;
  };
  const Case cases[] = {
      {"set translate NaN",
       [](auto& s, AIRealMatrix* m) { s.AIRealMatrixSetTranslate(m, kNaN, 0); }},
      {"concat translate inf",
       [](auto& s, AIRealMatrix* m) { s.AIRealMatrixConcatTranslate(m, 0, kInf); }},
      {"concat rotate NaN", [](auto& s, AIRealMatrix* m) { s.AIRealMatrixConcatRotate(m, kNaN); }},
      {"concat rotate inf", [](auto& s, AIRealMatrix* m) { s.AIRealMatrixConcatRotate(m, kInf); }},
      {"concat scale NaN", [](auto& s, AIRealMatrix* m) { s.AIRealMatrixConcatScale(m, 1, kNaN); }},
      {"concat scale -inf",
       [](auto& s, AIRealMatrix* m) { s.AIRealMatrixConcatScale(m, -kInf, 1); }},
  };
  for (const Case& c : cases) {
    AIRealMatrix m = start;
    c.call(math(), &m);
    // Exact equality is used because a written NaN compares unequal and fails at once.
    EXPECT_TRUE(m.a == start.a && m.b == start.b && m.c == start.c && m.d == start.d &&
                m.tx == start.tx && m.ty == start.ty)
        << c.what;
    c.call(math(), nullptr);  // no matrix: nothing to write, no crash
  }

  const AIRealPoint a{1, 2};
  const AIRealPoint nan{kNaN, 0};
  // One case pairs an infinite weight with finite points, the other a NaN coordinate with a finite
  // weight. The result is pre-filled with (7, 8) so any write shows.
  for (const auto& [first, t] : {std::pair{a, kInf}, std::pair{nan, AIReal{0.5f}}}) {
    AIRealPoint result{7, 8};
    math().AIRealPointInterpolate(&first, &a, t, &result);
    EXPECT_POINT_NEAR(result, (AIRealPoint{7, 8}), 1e-4);
  }
}

}  // namespace
}  // namespace qv::test
