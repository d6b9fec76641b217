// The art table: slots, generations and records reused with their storage.
#include "document/art_store.h"

#include <utility>

#include "document/document.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace qv::host {

namespace {

static_assert(sizeof(uintptr_t) == 8, "art handles pack a slot and a generation in 64 bits");

// Art handles: this tag, a 30-bit generation, a 32-bit slot. Other host handles come from a
// small counter and never reach the tag.
constexpr uintptr_t kTag = uintptr_t{1} << 62;
constexpr uintptr_t kTagMask = uintptr_t{3} << 62;
constexpr uint32_t kGenerationMask = (uint32_t{1} << 30) - 1;

// Under AddressSanitizer a released record is emptied, poisoned and never reused, so that any
// use of it is reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseRecords = false;
void poison(Art& art) {
  static_cast<ArtContent&>(art) = ArtContent{};
  ASAN_POISON_MEMORY_REGION(&art, sizeof(Art));
}
void unpoison(Art* records, std::size_t count) {
  ASAN_UNPOISON_MEMORY_REGION(records, count * sizeof(Art));
}
#else
constexpr bool kReuseRecords = true;
void poison(Art&) {}
void unpoison(Art*, std::size_t) {}
#endif

AIArtHandle handleOf(uint32_t slot, uint32_t generation) {
  return reinterpret_cast<AIArtHandle>(kTag | (uintptr_t{generation} << 32) | slot);
}

}  // namespace

ArtStore::ArtStore() = default;

ArtStore::~ArtStore() {
  for (const std::unique_ptr<Art[]>& block : blocks_) unpoison(block.get(), kBlockSize);
}

Art& ArtStore::make() {
  uint32_t index = 0;
  if (free_.empty()) {
    index = static_cast<uint32_t>(slots_.size());
    if (index % kBlockSize == 0) blocks_.push_back(std::make_unique<Art[]>(kBlockSize));
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& slot = slots_[index];
  slot.generation = (slot.generation + 1) & kGenerationMask;
  slot.live = true;
  Art& art = record(index);
  art.handle = handleOf(index, slot.generation);
  art.container = {};
  art.below = art.above = nullptr;
  art.disposed = false;
  art.journalMark = 0;
  return art;
}

Art* ArtStore::find(AIArtHandle handle) const {
  const auto value = reinterpret_cast<uintptr_t>(handle);
  if ((value & kTagMask) != kTag) return nullptr;
  const auto index = static_cast<uint32_t>(value);
  const auto generation = static_cast<uint32_t>(value >> 32) & kGenerationMask;
  if (index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[index];
  return slot.live && slot.generation == generation ? &record(index) : nullptr;
}

void ArtStore::release(Art& art) {
  const auto index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(art.handle));
  slots_[index].live = false;
  if (kReuseRecords) {
    free_.push_back(index);
  } else {
    poison(art);
  }
}

}  // namespace qv::host
