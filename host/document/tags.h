// The tags of one art: names with string values, a handful per art at most, in name order.
// The list is shared between art until one of them changes it (copy on write): a copy of
// tagged art, and every copy a drag event tags alike, costs a count, not a list. Pure data.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/shared_value.h"

namespace qv::host {

class Tags {
 public:
  using Entry = std::pair<std::string, std::string>;

 private:
  // The first entry whose name is not before `name`, in `entries` (const or not).
  template <typename List>
  static auto lowerBound(List& entries, std::string_view name) {
    return std::lower_bound(
        entries.begin(), entries.end(), name,
        [](const Entry& e, std::string_view n) { return e.first.compare(n) < 0; });
  }

 public:
  Tags() = default;
  Tags(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  // The value of `name`, made empty first when the art has no such tag. The list becomes this
  // art's own first.
  std::string& operator[](std::string_view name) {
    std::vector<Entry>& entries = entries_.edit();
    const auto at = lowerBound(entries, name);
    if (at != entries.end() && at->first == name) return at->second;
    return entries.insert(at, Entry{std::string(name), std::string()})->second;
  }
  // The value of `name`; null when the art has no such tag. A short list is scanned, names of
  // another length passed over without reading them: SetTag looks up every copy's tag.
  const std::string* find(std::string_view name) const {
    const std::vector<Entry>& entries = entries_.get();
    if (entries.size() <= kScanned) {
      for (const Entry& entry : entries) {
        if (entry.first == name) return &entry.second;
      }
      return nullptr;
    }
    const auto at = lowerBound(entries, name);
    return at != entries.end() && at->first == name ? &at->second : nullptr;
  }
  std::size_t count(std::string_view name) const { return find(name) != nullptr ? 1 : 0; }
  bool empty() const { return entries_.get().empty(); }
  std::size_t size() const { return entries_.get().size(); }
  void clear() { entries_.reset(); }
  // In name order.
  auto begin() const { return entries_.get().begin(); }
  auto end() const { return entries_.get().end(); }
  // Whether both are one shared list (or both never set): then they are equal without a look.
  bool shares(const Tags& other) const { return entries_.shares(other.entries_); }
  bool operator==(const Tags& other) const {
    return shares(other) || entries_.get() == other.entries_.get();
  }

 private:
  static constexpr std::size_t kScanned = 8;
  SharedValue<std::vector<Entry>> entries_;
};

}  // namespace qv::host
