// The sweep program's operator new and delete (failing_allocation.h): malloc and free, with a
// per-thread count of the allocations made inside CountedAllocations scopes and one armed
// failure. The modules the program loads allocate through these too.
#include "failing_allocation.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace qv::test {

namespace {

// Constant-initialised, so that allocations made before main see them ready.
thread_local int scopes = 0;
// Index the next counted allocation on this thread will get; it only grows while a scope is open,
// and failAllocation measures from it.
thread_local uint64_t counted = 0;
thread_local bool armed = false;
thread_local uint64_t failing = 0;  // the count at which the armed failure happens
thread_local bool fired = false;

// Counts each allocation made with a scope open and fails the one whose index equals `failing`,
// once. Example: with counted at 5, failAllocation(2) sets failing to 7; allocations 5 and 6
// succeed, 7 fails and clears `armed`, and 8 onward succeed.
bool failsNow() {
  if (scopes == 0) return false;
  const uint64_t index = counted++;
  if (!armed || index != failing) return false;
  armed = false;
  fired = true;
  return true;
}

void* allocate(std::size_t size) noexcept {
  if (failsNow()) return nullptr;
  // malloc(0) may return null, which the throwing forms would turn into bad_alloc, so a zero size
  // asks for one byte.
  return std::malloc(size != 0 ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  if (failsNow()) return nullptr;
  // Alignment from operator new is a power of two, as aligned_alloc requires.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  // Example: size 20 at alignment 16 rounds to 32; size 0 rounds to 0 and asks for one alignment's
  // worth instead.
  return std::aligned_alloc(align, rounded != 0 ? rounded : align);
}

}  // namespace

// A count rather than a flag, so scopes can nest and closing an inner one keeps counting for the
// outer.
CountedAllocations::CountedAllocations() { ++scopes; }
CountedAllocations::~CountedAllocations() { --scopes; }

uint64_t countedAllocations() { return counted; }

void failAllocation(uint64_t later) {
  armed = true;
  fired = false;
  // `later` counts from now, so 0 fails the very next counted allocation.
  failing = counted + later;
}

bool allocationFailureArmed() { return armed; }

bool disarmAllocationFailure() {
  // `fired` survives this and is only reset by the next failAllocation.
  armed = false;
  return fired;
}

}  // namespace qv::test

// The throwing forms turn a null result into std::bad_alloc; the nothrow forms below pass the null
// through.
void* operator new(std::size_t size) {
  if (void* p = qv::test::allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = qv::test::allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return qv::test::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return qv::test::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = qv::test::allocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* p = qv::test::allocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return qv::test::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return qv::test::allocateAligned(size, alignment);
}

// Every form frees with std::free, which releases blocks from both malloc and aligned_alloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
