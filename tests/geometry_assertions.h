// Near-equality assertions for the boundary's points, rectangles and matrices that print both
// sides and the tolerance when they fail, and gtest printers for those structs. Pure.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "AITypes.h"

// gtest looks for printers of the boundary's C structs in their (global) namespace.
inline void PrintTo(const AIRealPoint& p, std::ostream* os) {
  *os << '(' << p.h << ", " << p.v << ')';
}
// Edges are labelled and printed in the order left, top, right, bottom, so a failure message shows
// which edge is off.
inline void PrintTo(const AIRealRect& r, std::ostream* os) {
  *os << "{left " << r.left << ", top " << r.top << ", right " << r.right << ", bottom " << r.bottom
      << '}';
}
// All six entries are printed, the translation last; for example, the identity moved 3 along h
// prints as [a 1, b 0, c 0, d 1, tx 3, ty 0].
inline void PrintTo(const AIRealMatrix& m, std::ostream* os) {
  *os << "[a " << m.a << ", b " << m.b << ", c " << m.c << ", d " << m.d << ", tx " << m.tx
      << ", ty " << m.ty << ']';
}

namespace qv::test {

namespace detail {
// Only formats the outcome that the caller has already decided; all three assertions share it.
template <typename T>
::testing::AssertionResult nearResult(bool near, const char* actualText, const char* expectedText,
                                      const T& actual, const T& expected, double tolerance) {
  if (near) return ::testing::AssertionSuccess();
  // Shows the failing expression, then both values, for example "p is (1, 2), expected q = (1,
  // 2.5) within 0.1".
  return ::testing::AssertionFailure()
         << actualText << " is " << ::testing::PrintToString(actual) << ", expected "
         << expectedText << " = " << ::testing::PrintToString(expected) << " within " << tolerance;
}
// Whether each (actual, expected) pair is within the tolerance.
inline bool within(std::initializer_list<std::pair<double, double>> pairs, double tolerance) {
  for (const auto& [actual, expected] : pairs) {
    // The comparison is negated so that a NaN on either side counts as not near: a NaN never
    // compares as less than or equal. The first pair out of tolerance ends the check.
    if (!(std::fabs(actual - expected) <= tolerance)) return false;
  }
  return true;
}
}  // namespace detail

// Follows the EXPECT_PRED_FORMAT3 signature. The unnamed parameter is the tolerance's source text,
// which goes unused because the message prints the tolerance's value.
inline ::testing::AssertionResult pointsNear(const char* actualText, const char* expectedText,
                                             const char*, AIRealPoint actual, AIRealPoint expected,
                                             double tolerance) {
  // Each axis is checked on its own rather than by distance. So (0, 0) against (0.1, 0.1) with
  // tolerance 0.1 passes, although the points lie about 0.14 apart.
  const bool near = detail::within({{actual.h, expected.h}, {actual.v, expected.v}}, tolerance);
  return detail::nearResult(near, actualText, expectedText, actual, expected, tolerance);
}

inline ::testing::AssertionResult rectsNear(const char* actualText, const char* expectedText,
                                            const char*, const AIRealRect& actual,
                                            const AIRealRect& expected, double tolerance) {
  // The edges are compared pairwise without normalising, so a rectangle with left and right
  // swapped fails even though it covers the same area.
  const bool near = detail::within({{actual.left, expected.left},
                                    {actual.top, expected.top},
                                    {actual.right, expected.right},
                                    {actual.bottom, expected.bottom}},
                                   tolerance);
  return detail::nearResult(near, actualText, expectedText, actual, expected, tolerance);
}

inline ::testing::AssertionResult matricesNear(const char* actualText, const char* expectedText,
                                               const char*, const AIRealMatrix& actual,
                                               const AIRealMatrix& expected, double tolerance) {
  // One absolute tolerance covers both the four linear entries and the translation.
  const bool near = detail::within({{actual.a, expected.a},
                                    {actual.b, expected.b},
                                    {actual.c, expected.c},
                                    {actual.d, expected.d},
                                    {actual.tx, expected.tx},
                                    {actual.ty, expected.ty}},
                                   tolerance);
  return detail::nearResult(near, actualText, expectedText, actual, expected, tolerance);
}

}  // namespace qv::test

// A braced expected value goes in parentheses: EXPECT_POINT_NEAR(p, (AIRealPoint{1, 2}), 1e-4).
#define EXPECT_POINT_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::qv::test::pointsNear, actual, expected, tolerance)
// Braced rectangles and matrices also need parentheses, because the preprocessor splits macro
// arguments at the commas inside braces.
#define EXPECT_RECT_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::qv::test::rectsNear, actual, expected, tolerance)
// These checks are non-fatal; the test goes on after a failure.
#define EXPECT_MATRIX_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::qv::test::matricesNear, actual, expected, tolerance)
