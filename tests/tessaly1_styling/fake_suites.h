// Stand-ins for the host suites the copy styling and shaping functions call, so that their
// arithmetic can be tested as plain functions: one path style, a swatch list, a scripted random
// source, and the sine and degree conversion of the real-number service.
#pragma once

#include <deque>
#include <vector>

#include "AITypes.h"

namespace styling_test {

struct FakeHost {
  AIPathStyle style{};
  bool styleReadable = true;
  int styleReads = 0;
  int styleWrites = 0;
  std::vector<AIColor> swatches;
  std::deque<AIReal> draws;
  int drawsTaken = 0;
};

// The fake the suites answer from; reset by each test.
FakeHost& fake();
// The path handle the fake knows.
AIArtHandle fakePath();

}  // namespace styling_test
