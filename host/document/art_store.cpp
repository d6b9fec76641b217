// The art table: slots, generations and records reused with their storage.
#include "document/art_store.h"

#include <utility>

#include "document/document.h"

namespace qv::host {

namespace {

static_assert(sizeof(uintptr_t) == 8, "art handles pack a slot and a generation in 64 bits");

// Art handles: this tag, a 30-bit generation, a 32-bit slot. Other host handles come from a
// small counter and never reach the tag.
constexpr uintptr_t kTag = uintptr_t{1} << 62;
constexpr uintptr_t kTagMask = uintptr_t{3} << 62;
constexpr uint32_t kGenerationMask = (uint32_t{1} << 30) - 1;

// Under AddressSanitizer every record is new, so that a use of a released one is reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseRecords = false;
#else
constexpr bool kReuseRecords = true;
#endif

AIArtHandle handleOf(uint32_t slot, uint32_t generation) {
  return reinterpret_cast<AIArtHandle>(kTag | (uintptr_t{generation} << 32) | slot);
}

}  // namespace

ArtStore::ArtStore() = default;
ArtStore::~ArtStore() = default;

Art& ArtStore::make() {
  uint32_t index = 0;
  if (free_.empty()) {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& slot = slots_[index];
  slot.generation = (slot.generation + 1) & kGenerationMask;
  slot.live = true;
  if (!kReuseRecords || slot.art == nullptr) slot.art = std::make_unique<Art>();
  Art& art = *slot.art;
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
  return slot.live && slot.generation == generation ? slot.art.get() : nullptr;
}

void ArtStore::release(Art& art) {
  const auto index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(art.handle));
  Slot& slot = slots_[index];
  slot.live = false;
  if (!kReuseRecords) slot.art.reset();
  free_.push_back(index);
}

}  // namespace qv::host
