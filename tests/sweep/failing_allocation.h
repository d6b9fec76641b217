// Memory running out at one chosen allocation: the sweep program replaces operator new (every
// form) with one that counts the allocations its thread makes while a CountedAllocations scope
// is open, and fails the one a test arms (std::bad_alloc, or null from the nothrow forms).
// Outside such a scope, and on other threads, allocation is plain malloc.
#pragma once

#include <cstdint>

namespace qv::test {

// Allocations made on this thread while one is alive are counted (and may fail).
class CountedAllocations {
 public:
  CountedAllocations();
  ~CountedAllocations();
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;
};

// How many allocations were counted so far on this thread.
uint64_t countedAllocations();
// The counted allocation `later` allocations from now fails, once.
void failAllocation(uint64_t later);
// Whether an armed failure is still waiting for its allocation.
bool allocationFailureArmed();
// Disarms; says whether the armed allocation failed.
bool disarmAllocationFailure();

}  // namespace qv::test
