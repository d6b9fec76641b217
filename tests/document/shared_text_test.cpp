// Text shared between art and its copies: a copy shares the characters, a change to one never
// shows in another, and no text is empty.
#include "document/shared_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qv::test {
namespace {

using host::SharedText;

TEST(SharedText, CopiesShareTheTextAndChangeApart) {
  SharedText original(std::string(1000, 'x'));
  SharedText copy = original;
  EXPECT_EQ(copy.c_str(), original.c_str()) << "a copy shares the characters";

  copy = "other";
  EXPECT_EQ(copy, "other");
  EXPECT_EQ(original.size(), 1000u) << "the original keeps its text";

  SharedText moved = std::move(original);
  EXPECT_EQ(moved.size(), 1000u);
  const SharedText& same = moved;
  moved = same;  // assigning text to itself keeps it
  EXPECT_EQ(moved.size(), 1000u);

  moved.clear();
  copy = std::string();
  for (const SharedText* none : {&moved, &copy}) {
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(*none, "");
    EXPECT_STREQ(none->c_str(), "");
  }
}

}  // namespace
}  // namespace qv::test
