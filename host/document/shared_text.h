// Text that art holds and copies with it but rarely changes (SVG ids, paint fragments, the
// elements of pass-through art): immutable and shared, so that a copy of the art shares the
// text instead of copying it, and no text costs a null pointer. Reads as a const std::string.
// The count is not atomic: a document and its text belong to one thread at a time.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace qv::host {

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) { adopt(std::move(text)); }
  SharedText(std::string_view text) { adopt(std::string(text)); }
  SharedText(const char* text) { adopt(text == nullptr ? std::string() : std::string(text)); }
  SharedText(const SharedText& other) : block_(other.block_) {
    if (block_ != nullptr) ++block_->owners;
  }
  SharedText(SharedText&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SharedText& operator=(SharedText other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~SharedText() { drop(); }

  const std::string& str() const { return block_ != nullptr ? block_->text : noText(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  bool empty() const { return block_ == nullptr; }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }
  void clear() {
    drop();
    block_ = nullptr;
  }

  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text) {
    return out << text.str();
  }
  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.block_ == b.block_ || a.str() == b.str();
  }

 private:
  struct Block {
    std::size_t owners;
    std::string text;
  };
  static const std::string& noText() {
    static const std::string none;
    return none;
  }
  void adopt(std::string text) {
    if (!text.empty()) block_ = new Block{1, std::move(text)};
  }
  void drop() {
    if (block_ != nullptr && --block_->owners == 0) delete block_;
  }

  Block* block_ = nullptr;
};

}  // namespace qv::host
