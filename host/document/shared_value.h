// A value shared between its copies until one of them changes it (copy on write): a copy costs a
// count, a change to one copy never shows in another, and a value never set costs a null
// pointer and reads as T{}. The count is not atomic: a document and its values belong to one
// thread at a time.
#pragma once

#include <cstddef>
#include <utility>

namespace qv::host {

template <typename T>
class SharedValue {
 public:
  SharedValue() = default;
  SharedValue(const SharedValue& other) : block_(other.block_) {
    if (block_ != nullptr) ++block_->owners;
  }
  SharedValue(SharedValue&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SharedValue& operator=(SharedValue other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~SharedValue() { drop(); }

  const T& get() const { return block_ != nullptr ? block_->value : unset(); }
  bool isSet() const { return block_ != nullptr; }
  bool shares(const SharedValue& other) const { return block_ == other.block_; }
  // The value to change: this copy's own, made from the shared one first when others share it.
  T& edit() {
    if (block_ == nullptr) {
      block_ = new Block{1, T{}};
    } else if (block_->owners > 1) {
      Block* own = new Block{1, block_->value};
      --block_->owners;
      block_ = own;
    }
    return block_->value;
  }
  // Back to never set.
  void reset() {
    drop();
    block_ = nullptr;
  }

 private:
  struct Block {
    std::size_t owners;
    T value;
  };
  static const T& unset() {
    static const T value{};
    return value;
  }
  void drop() {
    if (block_ != nullptr && --block_->owners == 0) delete block_;
  }

  Block* block_ = nullptr;
};

}  // namespace qv::host
