// Where the document's art records live, found by handle in constant time: a table of slots
// whose records sit in blocks that never move, each slot holding one record for its whole life
// and handing it out again once it is released, so that a drag event's thousands of copies reuse
// the records (and their segment storage) the previous event gave back, one after another in
// memory. A released record is left as it is: its next user overwrites its content anyway, so
// clearing it would only pass over memory twice. A handle names a slot and the slot's
// generation, so a handle to released art never finds the art that reuses its slot. Host UI
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AITypes.h"

namespace qv::host {

struct Art;

class ArtStore {
 public:
  ArtStore();
  ArtStore(const ArtStore&) = delete;
  ArtStore& operator=(const ArtStore&) = delete;
  ~ArtStore();

  // A record under a new handle, out of the tree, with no journal mark; its content is what its
  // last use left (the caller resets or overwrites it).
  Art& make();
  // The record a handle names; null for a handle of no live record (released, foreign, null).
  // Inline: every suite call that takes art starts here.
  Art* find(AIArtHandle handle) const {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if ((value & kTagMask) != kTag) return nullptr;
    const auto index = static_cast<uint32_t>(value);
    const auto generation = static_cast<uint32_t>(value >> 32) & kGenerationMask;
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.live && slot.generation == generation ? &record(index) : nullptr;
  }
  // The record now in the slot `handle` names, whatever its generation (art that took the slot
  // over from the art the handle named); null when the slot holds none.
  Art* findInSlot(AIArtHandle handle) const {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if ((value & kTagMask) != kTag) return nullptr;
    const uint32_t index = slotOf(handle);
    return index < slots_.size() && slots_[index].live ? &record(index) : nullptr;
  }
  // The slot and the generation an art handle packs: together they name one art for good.
  static uint32_t slotOf(AIArtHandle handle) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
  }
  static uint32_t generationOf(AIArtHandle handle) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle) >> 32) & kGenerationMask;
  }
  // The handle of the art in `slot` of `generation` (find() tells whether it lives).
  static AIArtHandle handleFor(uint32_t slot, uint32_t generation) {
    return handleOf(slot, generation & kGenerationMask);
  }
  // Gives the record back; its handle finds nothing from now on.
  void release(Art& art);
  // Calls `visit` with every live record (in the tree or not), in no particular order.
  template <typename Visit>
  void forEachLive(Visit visit) {
    for (uint32_t index = 0; index < slots_.size(); ++index) {
      if (slots_[index].live) visit(record(index));
    }
  }

 private:
  static_assert(sizeof(uintptr_t) == 8, "art handles pack a slot and a generation in 64 bits");
  // Art handles: this tag, a 30-bit generation, a 32-bit slot. Other host handles come from a
  // small counter and never reach the tag.
  static constexpr uintptr_t kTag = uintptr_t{1} << 62;
  static constexpr uintptr_t kTagMask = uintptr_t{3} << 62;
  static constexpr uint32_t kGenerationMask = (uint32_t{1} << 30) - 1;
  static constexpr uint32_t kBlockSize = 256;
  struct Slot {
    uint32_t generation = 0;
    bool live = false;
  };
  static AIArtHandle handleOf(uint32_t slot, uint32_t generation);
  Art& record(uint32_t index) const { return blocks_[index / kBlockSize][index % kBlockSize]; }

  std::vector<std::unique_ptr<Art[]>> blocks_;  // kBlockSize records each
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;  // released slots, reused last released first
};

}  // namespace qv::host
