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
  Art* find(AIArtHandle handle) const;
  // Gives the record back; its handle finds nothing from now on.
  void release(Art& art);

 private:
  static constexpr uint32_t kBlockSize = 256;
  struct Slot {
    uint32_t generation = 0;
    bool live = false;
  };
  Art& record(uint32_t index) const { return blocks_[index / kBlockSize][index % kBlockSize]; }

  std::vector<std::unique_ptr<Art[]>> blocks_;  // kBlockSize records each
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;  // released slots, reused last released first
};

}  // namespace qv::host
