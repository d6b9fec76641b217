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

#include "document/shared_value.h"

namespace qv::host {

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) { adopt(std::move(text)); }
  SharedText(std::string_view text) { adopt(std::string(text)); }
  SharedText(const char* text) { adopt(text == nullptr ? std::string() : std::string(text)); }

  const std::string& str() const { return text_.get(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  bool empty() const { return !text_.isSet(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }
  void clear() { text_.reset(); }

  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text) {
    return out << text.str();
  }
  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_.shares(b.text_) || a.str() == b.str();
  }

 private:
  // Empty text is never set, so that it costs nothing and `empty()` is one test.
  void adopt(std::string text) {
    if (!text.empty()) text_.edit() = std::move(text);
  }

  SharedValue<std::string> text_;
};

}  // namespace qv::host
