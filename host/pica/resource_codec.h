// The resources a module carries, as one format shared by the host and the resource compiler:
// four-character type codes, the resource table keyed by (type, id), the blob layout that holds
// a table in a module file, and the typed resources (string lists, cursors). Pure data and
// byte decoding; depends on no other project header.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::host {

struct ResourceKey {
  std::uint32_t type;
  std::int32_t id;
  auto operator<=>(const ResourceKey&) const = default;
};

// 'PIPL' -> 0x5049504C: the first character lands in the most significant byte.
constexpr std::uint32_t fourCC(const char (&s)[5]) {
  return (std::uint32_t{static_cast<unsigned char>(s[0])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(s[1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(s[2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(s[3])};
}

// 0x5049504C -> "PIPL". A code with any byte outside printable ASCII comes back as hex
// ("0x0000000A") so that it can be put into a one-line message as it is.
std::string fourCCText(std::uint32_t code);

// The name of a custom resource type in a Windows module: the code with every character other
// than a letter or digit written as '_' ("STR#" -> "STR_"), which the resource language accepts.
std::string windowsTypeName(std::uint32_t code);

// The resources of one module, keyed by (type, id). Owns copies of the bytes.
class ResourceTable {
 public:
  // Null when there is no such resource. The pointer stays valid until the entry is replaced or
  // erased.
  const std::vector<std::uint8_t>* find(std::uint32_t type, std::int32_t id) const;
  // Adds the resource or replaces the one with the same type and id.
  void set(std::uint32_t type, std::int32_t id, std::vector<std::uint8_t> bytes);
  void erase(std::uint32_t type, std::int32_t id);

  // The STR# resource `id` decoded; nullopt when it is absent or malformed.
  std::optional<std::vector<std::string>> stringList(std::int32_t id) const;
  // Stores `strings` as STR# resource `id`. Throws std::invalid_argument for a string holding a
  // NUL, which the encoding cannot represent.
  void setStringList(std::int32_t id, const std::vector<std::string>& strings);

  std::size_t size() const;
  // Every key, in ascending order.
  std::vector<ResourceKey> keys() const;

 private:
  std::map<ResourceKey, std::vector<std::uint8_t>> entries_;
};

// A CURS resource: width * height pixels, row-major, 0 transparent, 1 black, 2 white.
struct Cursor {
  std::uint16_t width;
  std::uint16_t height;
  std::uint16_t hotX;
  std::uint16_t hotY;
  std::vector<std::uint8_t> pixels;
};
// nullopt unless the data is exactly one well-formed cursor: non-zero size, hot spot inside it,
// every pixel 0, 1 or 2.
std::optional<Cursor> decodeCursor(const std::vector<std::uint8_t>& bytes);

// Result of reading resources: either a table or a one-line human-readable error.
struct ResourceLoad {
  std::optional<ResourceTable> table;
  std::string error;
};

// Decodes a resource blob (the contents of a .qvrsrc section). Bytes after the last entry's data
// are allowed (section padding). Never throws.
ResourceLoad parseResourceBlob(std::span<const std::uint8_t> blob);

// Encodes `table` in the blob layout parseResourceBlob reads, entries in key order.
std::vector<std::uint8_t> encodeResourceBlob(const ResourceTable& table);

inline constexpr std::uint32_t kResourceTypePipl = fourCC("PIPL");
inline constexpr std::uint32_t kResourceTypeStringList = fourCC("STR#");
inline constexpr std::uint32_t kResourceTypeIcon = fourCC("PNGI");
inline constexpr std::uint32_t kResourceTypeCursor = fourCC("CURS");
inline constexpr std::uint32_t kResourceTypeDialog = fourCC("DLOG");
inline constexpr std::int32_t kPiplResourceId = 16000;

}  // namespace qv::host
