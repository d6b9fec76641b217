// Values shared between art and its copies: a copy shares the value, a change to one never
// shows in another, and what was never set reads as empty.
#include "document/shared_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "document/shared_value.h"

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

TEST(SharedValue, ACopyIsSharedUntilOneSideChangesIt) {
  using Value = host::SharedValue<std::string>;
  Value original;
  EXPECT_FALSE(original.isSet());
  EXPECT_EQ(original.get(), "") << "never set reads as the default";

  original.edit() = "first";
  Value copy = original;
  EXPECT_TRUE(copy.shares(original));
  EXPECT_EQ(&copy.get(), &original.get());

  copy.edit() += " changed";
  EXPECT_FALSE(copy.shares(original)) << "a change to a shared value copies it first";
  EXPECT_EQ(original.get(), "first");
  EXPECT_EQ(copy.get(), "first changed");

  const std::string* own = &copy.get();
  copy.edit() += " again";
  EXPECT_EQ(&copy.get(), own) << "a value no other copy shares is changed in place";

  Value third = copy;
  copy.reset();
  EXPECT_FALSE(copy.isSet());
  EXPECT_EQ(third.get(), "first changed again") << "resetting one copy leaves the others";
  const Value& same = third;
  third = same;  // assigning a value to itself keeps it
  EXPECT_EQ(third.get(), "first changed again");
}

}  // namespace
}  // namespace qv::test
