// Near-equality assertions for the boundary's points, rectangles and matrices that print both
// sides and the tolerance when they fail, and gtest printers for those structs. Pure.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "AITypes.h"

// gtest looks for printers of the boundary's C structs in their (global) namespace.
inline void PrintTo(const AIRealPoint& p, std::ostream* os) {
  *os << '(' << p.h << ", " << p.v << ')';
}
inline void PrintTo(const AIRealRect& r, std::ostream* os) {
  *os << "{left " << r.left << ", top " << r.top << ", right " << r.right << ", bottom " << r.bottom
      << '}';
}
inline void PrintTo(const AIRealMatrix& m, std::ostream* os) {
  *os << "[a " << m.a << ", b " << m.b << ", c " << m.c << ", d " << m.d << ", tx " << m.tx
      << ", ty " << m.ty << ']';
}

namespace qv::test {

namespace detail {
template <typename T>
::testing::AssertionResult nearResult(bool near, const char* actualText, const char* expectedText,
                                      const T& actual, const T& expected, double tolerance) {
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actualText << " is " << ::testing::PrintToString(actual) << ", expected "
         << expectedText << " = " << ::testing::PrintToString(expected) << " within " << tolerance;
}
inline bool within(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }
}  // namespace detail

inline ::testing::AssertionResult pointsNear(const char* actualText, const char* expectedText,
                                             const char*, AIRealPoint actual, AIRealPoint expected,
                                             double tolerance) {
  const bool near = detail::within(actual.h, expected.h, tolerance) &&
                    detail::within(actual.v, expected.v, tolerance);
  return detail::nearResult(near, actualText, expectedText, actual, expected, tolerance);
}

inline ::testing::AssertionResult rectsNear(const char* actualText, const char* expectedText,
                                            const char*, const AIRealRect& actual,
                                            const AIRealRect& expected, double tolerance) {
  const bool near = detail::within(actual.left, expected.left, tolerance) &&
                    detail::within(actual.top, expected.top, tolerance) &&
                    detail::within(actual.right, expected.right, tolerance) &&
                    detail::within(actual.bottom, expected.bottom, tolerance);
  return detail::nearResult(near, actualText, expectedText, actual, expected, tolerance);
}

inline ::testing::AssertionResult matricesNear(const char* actualText, const char* expectedText,
                                               const char*, const AIRealMatrix& actual,
                                               const AIRealMatrix& expected, double tolerance) {
  const bool near = detail::within(actual.a, expected.a, tolerance) &&
                    detail::within(actual.b, expected.b, tolerance) &&
                    detail::within(actual.c, expected.c, tolerance) &&
                    detail::within(actual.d, expected.d, tolerance) &&
                    detail::within(actual.tx, expected.tx, tolerance) &&
                    detail::within(actual.ty, expected.ty, tolerance);
  return detail::nearResult(near, actualText, expectedText, actual, expected, tolerance);
}

}  // namespace qv::test

// A braced expected value goes in parentheses: EXPECT_POINT_NEAR(p, (AIRealPoint{1, 2}), 1e-4).
#define EXPECT_POINT_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::qv::test::pointsNear, actual, expected, tolerance)
#define EXPECT_RECT_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::qv::test::rectsNear, actual, expected, tolerance)
#define EXPECT_MATRIX_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::qv::test::matricesNear, actual, expected, tolerance)
