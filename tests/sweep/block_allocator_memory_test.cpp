// The host's counted memory when the host's own memory runs out: a block the host cannot
// count is not handed out (nor kept), and growing a block never loses it.
#include <gtest/gtest.h>

#include "failing_allocation.h"
#include "pica/block_allocator.h"

namespace qv::test {
namespace {

TEST(BlockAllocatorMemory, ABlockThatCannotBeCountedIsNotHandedOut) {
  host::BlockAllocator allocator;
  void* block = &allocator;
  {
    const CountedAllocations counted;
    failAllocation(0);  // the record of the block
    EXPECT_EQ(allocator.allocate(nullptr, 64, &block), kSPOutOfMemoryError);
  }
  EXPECT_TRUE(disarmAllocationFailure());
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(allocator.blocks(nullptr), 0u);  // and, under LeakSanitizer, nothing leaked
  ASSERT_EQ(allocator.allocate(nullptr, 64, &block), kNoErr);
  EXPECT_EQ(allocator.free(block), kNoErr);
}

TEST(BlockAllocatorMemory, GrowingABlockAllocatesNothingButTheBlock) {
  host::BlockAllocator allocator;
  void* block = nullptr;
  ASSERT_EQ(allocator.allocate(nullptr, 16, &block), kNoErr);
  static_cast<char*>(block)[15] = 'x';
  void* grown = nullptr;
  const uint64_t before = countedAllocations();
  {
    const CountedAllocations counted;
    ASSERT_EQ(allocator.reallocate(block, 1 << 20, &grown), kNoErr);
  }
  EXPECT_EQ(countedAllocations(), before);
  EXPECT_EQ(static_cast<char*>(grown)[15], 'x');
  EXPECT_EQ(allocator.blocks(nullptr), 1u);
  EXPECT_EQ(allocator.bytes(nullptr), std::size_t{1} << 20);
  EXPECT_EQ(allocator.free(grown), kNoErr);
}

}  // namespace
}  // namespace qv::test
