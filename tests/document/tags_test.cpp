// An art's tags: every name set is found with its value, in name order, however many there
// are; names that differ only in length or in their last byte are not confused.
#include "document/tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

using host::Tags;

TEST(Tags, EveryNameSetIsFoundAndNoOtherWhateverTheCount) {
  // Short lists are scanned, long ones searched: counts on both sides of the change.
  for (const int count : {0, 1, 2, 8, 9, 40}) {
    SCOPED_TRACE(count);
    Tags tags;
    std::vector<std::string> names;
    for (int i = count; i-- > 0;) {  // set in reverse, read in name order
      names.push_back("tag" + std::to_string(1000 + i));
      tags[names.back()] = "value " + names.back();
    }
    ASSERT_EQ(tags.size(), static_cast<std::size_t>(count));
    for (const std::string& name : names) {
      const std::string* value = tags.find(name);
      ASSERT_NE(value, nullptr) << name;
      EXPECT_EQ(*value, "value " + name);
    }
    for (const char* missing : {"", "tag", "tag100", "tag10000", "tag0999", "tag2000", "zzz"}) {
      EXPECT_EQ(tags.find(missing), nullptr) << missing;
    }
    std::string previous;
    for (const auto& [name, value] : tags) {
      EXPECT_LT(previous, name) << "in name order";
      previous = name;
    }
  }
}

}  // namespace
}  // namespace qv::test
