// The art table: slots, generations and records reused with their storage.
#include "document/art_store.h"

#include <algorithm>

#include "document/document.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace qv::host {

AIArtHandle ArtStore::handleOf(uint32_t slot, uint32_t generation) {
  return reinterpret_cast<AIArtHandle>(kTag | (uintptr_t{generation} << 32) | slot);
}

ArtStore::ArtStore() = default;

ArtStore::~ArtStore() {
#if defined(__SANITIZE_ADDRESS__)
  // Released records were poisoned; the blocks' destructors read every record.
  for (const std::unique_ptr<Art[]>& block : blocks_) {
    ASAN_UNPOISON_MEMORY_REGION(block.get(), kBlockSize * sizeof(Art));
  }
#endif
}

namespace {
// Room for `needed` elements, growing geometrically.
template <typename T>
void reserveFor(std::vector<T>& list, std::size_t needed) {
  if (list.capacity() < needed) list.reserve(std::max(needed, 2 * list.capacity()));
}
}  // namespace

Art& ArtStore::make() {
  uint32_t index = 0;
  if (free_.empty()) {
    // Everything that allocates comes first, so that running out of memory changes nothing;
    // the list of free slots keeps room for every slot, so that release() never allocates.
    index = static_cast<uint32_t>(slots_.size());
    std::unique_ptr<Art[]> block;
    if (index % kBlockSize == 0) {
      block = std::make_unique<Art[]>(kBlockSize);
      reserveFor(blocks_, blocks_.size() + 1);
      reserveFor(slots_, slots_.size() + kBlockSize);
      reserveFor(free_, slots_.capacity());
      blocks_.push_back(std::move(block));
    }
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

void ArtStore::release(Art& art) {
  const auto index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(art.handle));
  slots_[index].live = false;
#if defined(__SANITIZE_ADDRESS__)
  // Never reused: emptied and poisoned, so that any use of released art is reported.
  static_cast<ArtContent&>(art) = ArtContent{};
  ASAN_POISON_MEMORY_REGION(&art, sizeof(Art));
#else
  free_.push_back(index);
#endif
}

}  // namespace qv::host
