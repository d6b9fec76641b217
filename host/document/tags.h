// The tags of one art: names with string values, a handful per art at most. Kept as a list
// sorted by name, so that giving one art the tags of another reuses the storage the list
// already has (a drag event does it for every copy). Pure data.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

  // The value of `name`, made empty first when the art has no such tag.
  std::string& operator[](std::string_view name) {
    const auto at = lowerBound(entries_, name);
    if (at != entries_.end() && at->first == name) return at->second;
    return entries_.insert(at, Entry{std::string(name), std::string()})->second;
  }
  // The value of `name`; null when the art has no such tag. A short list is scanned, names of
  // another length passed over without reading them: SetTag looks up every copy's tag.
  const std::string* find(std::string_view name) const {
    if (entries_.size() <= kScanned) {
      for (const Entry& entry : entries_) {
        if (entry.first == name) return &entry.second;
      }
      return nullptr;
    }
    const auto at = lowerBound(entries_, name);
    return at != entries_.end() && at->first == name ? &at->second : nullptr;
  }
  std::size_t count(std::string_view name) const { return find(name) != nullptr ? 1 : 0; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }
  // In name order.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const Tags&) const = default;

 private:
  static constexpr std::size_t kScanned = 8;
  std::vector<Entry> entries_;
};

}  // namespace qv::host
