// The fake path style, swatch list and random suites behind the styling tests.
#include "fake_suites.h"

#include <cmath>

#include "SuitePointers.hpp"

namespace styling_test {

// One FakeHost for the whole process, built on first use; tests reset it by assigning an empty
// FakeHost.
FakeHost& fake() {
  static FakeHost host;
  return host;
}

// A fixed non-null value used only as an identity to compare against; nothing dereferences it.
AIArtHandle fakePath() { return reinterpret_cast<AIArtHandle>(0x5000); }

namespace {

AIErr getPathStyle(AIArtHandle art, AIPathStyle* style) {
  // Counted before the checks, so failed reads count too; a failure leaves *style untouched.
  ++fake().styleReads;
  if (art != fakePath() || !fake().styleReadable) return kSPBadHandleError;
  *style = fake().style;
  return kNoErr;
}
AIErr setPathStyle(AIArtHandle art, const AIPathStyle* style) {
  if (art != fakePath()) return kSPBadHandleError;
  ++fake().styleWrites;
  fake().style = *style;
  return kNoErr;
}
int32_t countSwatches(AISwatchListRef) { return static_cast<int32_t>(fake().swatches.size()); }
AISwatchRef getNthSwatch(AISwatchListRef, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= fake().swatches.size()) return nullptr;
  // Index plus one, so swatch 0 is not a null ref; getAIColor subtracts the one again.
  return reinterpret_cast<AISwatchRef>(static_cast<uintptr_t>(index + 1));
}
AIErr getAIColor(AISwatchRef swatch, AIColor* color) {
  *color = fake().swatches[reinterpret_cast<uintptr_t>(swatch) - 1];
  return kNoErr;
}
AIReal floatRnd() {
  ++fake().drawsTaken;
  // An empty script answers 0.25; otherwise values come out in the order queued, and every call is
  // counted.
  if (fake().draws.empty()) return 0.25f;
  const AIReal value = fake().draws.front();
  fake().draws.pop_front();
  return value;
}
// The seed is ignored, so only the queued draws decide the values.
void setRndSeed(int32_t) {}

AIReal sine(AIReal a) { return std::sin(a); }
AIReal degreeToRadian(AIReal degree) { return degree * 3.1415927f / 180.0f; }

AIRealMathSuite RealMath() {
  // Value-initialised, so members other than the sine and the degree conversion stay null.
  AIRealMathSuite suite{};
  suite.AIRealSin = sine;
  suite.DegreeToRadian = degreeToRadian;
  return suite;
}

const AIRealMathSuite kRealMath = RealMath();
// Filled by position, in each suite's member order.
const AIPathStyleSuite kPathStyle = {getPathStyle, setPathStyle};
const AISwatchListSuite kSwatchList = {countSwatches, getNthSwatch, getAIColor};
const AIRandomSuite kRandom = {floatRnd, setRndSeed};

}  // namespace
}  // namespace styling_test

const AIPathStyleSuite* sAIPathStyle = &styling_test::kPathStyle;
const AISwatchListSuite* sAISwatchList = &styling_test::kSwatchList;
const AIRandomSuite* sAIRandom = &styling_test::kRandom;
const AIRealMathSuite* sAIRealMath = &styling_test::kRealMath;
