// The resource table and the blob layout: header 'QVRS', version 1, entry count, then a
// directory of (type, id, offset, size) and each resource's data on a 4-byte boundary. Every
// offset and size read from a blob is checked before it is used.
#include "resource_codec.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

#include "byte_reader.h"

namespace qv::host {
namespace {

// Compared with memcmp against the blob's first four bytes, so these bytes must appear in this
// order whatever order u32 reads them in.
constexpr std::uint8_t kBlobMagic[4] = {'Q', 'V', 'R', 'S'};
constexpr std::uint32_t kBlobVersion = 1;
// Magic, version and entry count, 4 bytes each; 12 is a multiple of 4, so with 16-byte entries the
// directory end is 4-byte aligned too.
constexpr std::size_t kBlobHeaderSize = 12;
constexpr std::size_t kBlobEntrySize = 16;

// True when [offset, offset + size) lies inside [0, total), without overflowing.
constexpr bool fitsIn(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
  // Subtracting instead of adding avoids overflow: offset 8, size 4, total 10 gives 4 <= 2, which
  // is false, while offset 10 with size 0 fits exactly.
  return offset <= total && size <= total - offset;
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

ResourceLoad loadError(std::string message) {
  return ResourceLoad{std::nullopt, std::move(message)};
}

ResourceLoad blobError(const std::string& why) {
  return loadError("resource section is malformed: " + why);
}

std::string entryName(std::uint32_t index, std::uint32_t type, std::int32_t id) {
  return "entry " + std::to_string(index) + " (" + fourCCText(type) + " " + std::to_string(id) +
         ")";
}

// May throw std::bad_alloc while reserving or copying; parseResourceBlob turns that into an error
// result.
ResourceLoad parseResourceBlobUnchecked(std::span<const std::uint8_t> blob) {
  ByteReader reader(blob);
  std::uint32_t magic = 0, version = 0, count = 0;
  if (!reader.u32(magic) || !reader.u32(version) || !reader.u32(count)) {
    return blobError("header is truncated (" + std::to_string(blob.size()) + " bytes)");
  }
  // Reading blob.data() directly stays in bounds because the header read above proved the blob
  // holds at least 12 bytes.
  if (std::memcmp(blob.data(), kBlobMagic, sizeof kBlobMagic) != 0) return blobError("bad magic");
  if (version != kBlobVersion) {
    return blobError("format version " + std::to_string(version) + ", expected 1");
  }
  // Dividing instead of multiplying keeps a huge count from overflowing: 3 entries need 48 bytes
  // after the header, so a 60-byte blob passes and a 59-byte one does not.
  if (count > reader.remaining() / kBlobEntrySize) {
    return blobError("directory of " + std::to_string(count) + " entries does not fit in " +
                     std::to_string(blob.size()) + " bytes");
  }
  const std::uint64_t directoryEnd = kBlobHeaderSize + std::uint64_t{count} * kBlobEntrySize;

  struct Entry {
    std::uint32_t index, type;
    std::int32_t id;
    std::uint32_t offset, size;
  };
  std::vector<Entry> entries;
  entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry e{i, 0, 0, 0, 0};
    reader.u32(e.type);  // Cannot fail: the directory size was checked above.
    reader.i32(e.id);
    reader.u32(e.offset);
    reader.u32(e.size);
    if (!fitsIn(e.offset, e.size, blob.size())) {
      return blobError(entryName(i, e.type, e.id) + " lies outside the data");
    }
    // Applies to empty entries too, so even a zero-size entry must point past the directory.
    if (e.offset < directoryEnd) {
      return blobError(entryName(i, e.type, e.id) + " overlaps the directory");
    }
    if (e.offset % 4 != 0) {
      return blobError(entryName(i, e.type, e.id) + " is not 4-byte aligned");
    }
    entries.push_back(e);
  }

  // Sorting a copy leaves `entries` in directory order, so a duplicate below is reported at its
  // later index.
  std::vector<Entry> byOffset = entries;
  std::sort(byOffset.begin(), byOffset.end(),
            [](const Entry& a, const Entry& b) { return a.offset < b.offset; });
  const Entry* previous = nullptr;
  for (const Entry& e : byOffset) {
    // Empty entries take no bytes and are neither checked nor kept as `previous`, so one may sit
    // inside another entry's data.
    if (e.size == 0) continue;
    // For example, an entry at 64 of size 10 ends at 74, so one at 72 overlaps and one at 76 does
    // not; the sum is taken in 64 bits.
    if (previous != nullptr && std::uint64_t{previous->offset} + previous->size > e.offset) {
      return blobError(entryName(e.index, e.type, e.id) + " overlaps entry " +
                       std::to_string(previous->index));
    }
    previous = &e;
  }

  ResourceTable table;
  for (const Entry& e : entries) {
    // set() would silently replace an entry, so a repeated (type, id) is caught here first.
    if (table.find(e.type, e.id) != nullptr) {
      return blobError(entryName(e.index, e.type, e.id) + " is a duplicate");
    }
    auto data = blob.subspan(e.offset, e.size);
    table.set(e.type, e.id, std::vector<std::uint8_t>(data.begin(), data.end()));
  }
  return ResourceLoad{std::move(table), {}};
}

}  // namespace

std::string fourCCText(std::uint32_t code) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto c = static_cast<unsigned char>(code >> shift);
    // Any byte outside space to '~' turns the whole code into eight hex digits, not just that
    // byte.
    if (c < 0x20 || c > 0x7E) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      std::string hex = "0x";
      for (int nibble = 28; nibble >= 0; nibble -= 4) hex.push_back(kHex[(code >> nibble) & 0xF]);
      return hex;
    }
    text.push_back(static_cast<char>(c));
  }
  return text;
}

// ---- ResourceTable ----

const std::vector<std::uint8_t>* ResourceTable::find(std::uint32_t type, std::int32_t id) const {
  auto it = entries_.find(ResourceKey{type, id});
  return it == entries_.end() ? nullptr : &it->second;
}

void ResourceTable::set(std::uint32_t type, std::int32_t id, std::vector<std::uint8_t> bytes) {
  entries_.insert_or_assign(ResourceKey{type, id}, std::move(bytes));
}

void ResourceTable::erase(std::uint32_t type, std::int32_t id) {
  entries_.erase(ResourceKey{type, id});
}

// The layout is a u32 count, then that many NUL-terminated strings and nothing else; count 2 with
// "ab" and "c" is 4 + 3 + 2 = 9 bytes.
std::optional<std::vector<std::string>> ResourceTable::stringList(std::int32_t id) const {
  const auto* bytes = find(kResourceTypeStringList, id);
  if (bytes == nullptr) return std::nullopt;
  ByteReader reader(*bytes);
  std::uint32_t count = 0;
  // Each string needs at least its NUL byte, so a count above the remaining bytes cannot fit; this
  // check also bounds the reserve.
  if (!reader.u32(count) || count > reader.remaining()) return std::nullopt;
  std::vector<std::string> strings;
  strings.reserve(count);
  std::span<const std::uint8_t> rest(bytes->data() + reader.position(), reader.remaining());
  for (std::uint32_t i = 0; i < count; ++i) {
    auto text = cString(rest);
    if (!text) return std::nullopt;
    // Skips the text and its terminating NUL.
    rest = rest.subspan(text->size() + 1);
    strings.push_back(std::move(*text));
  }
  if (!rest.empty()) return std::nullopt;
  return strings;
}

// Throws before set(), so a rejected list leaves the table unchanged.
void ResourceTable::setStringList(std::int32_t id, const std::vector<std::string>& strings) {
  std::vector<std::uint8_t> bytes;
  putU32(bytes, static_cast<std::uint32_t>(strings.size()));
  for (const auto& s : strings) {
    if (s.find('\0') != std::string::npos) {
      throw std::invalid_argument("a STR# string cannot contain a NUL");
    }
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  set(kResourceTypeStringList, id, std::move(bytes));
}

std::size_t ResourceTable::size() const { return entries_.size(); }

std::vector<ResourceKey> ResourceTable::keys() const {
  std::vector<ResourceKey> result;
  result.reserve(entries_.size());
  for (const auto& entry : entries_) result.push_back(entry.first);
  return result;
}

// ---- Typed decoders ----

std::optional<Cursor> decodeCursor(const std::vector<std::uint8_t>& bytes) {
  // An 8-byte header of four u16s, then exactly width × height pixels: a 2 × 3 cursor is 8 + 6 =
  // 14 bytes.
  ByteReader reader(bytes);
  Cursor cursor{};
  if (!reader.u16(cursor.width) || !reader.u16(cursor.height) || !reader.u16(cursor.hotX) ||
      !reader.u16(cursor.hotY)) {
    return std::nullopt;
  }
  if (cursor.width == 0 || cursor.height == 0) return std::nullopt;
  if (cursor.hotX >= cursor.width || cursor.hotY >= cursor.height) return std::nullopt;
  const std::size_t pixelCount = std::size_t{cursor.width} * cursor.height;
  if (reader.remaining() != pixelCount) return std::nullopt;
  auto pixels = reader.take(pixelCount);
  if (std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p > 2; })) {
    return std::nullopt;
  }
  cursor.pixels.assign(pixels.begin(), pixels.end());
  return cursor;
}

std::string windowsTypeName(std::uint32_t code) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) {
    // Letters and digits are kept; anything else, including bytes above 0x7F, becomes '_'.
    const auto c = static_cast<char>(code >> shift);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    name.push_back(plain ? c : '_');
  }
  return name;
}

ResourceLoad parseResourceBlob(std::span<const std::uint8_t> blob) {
  try {
    return parseResourceBlobUnchecked(blob);
  } catch (const std::bad_alloc&) {
    return blobError("out of memory");
  }
}

// The two passes must agree: the first writes each offset, rounding up to 4 after every entry, and
// the second appends the data with the same padding.
std::vector<std::uint8_t> encodeResourceBlob(const ResourceTable& table) {
  const auto keys = table.keys();
  std::vector<std::uint8_t> blob(std::begin(kBlobMagic), std::end(kBlobMagic));
  putU32(blob, kBlobVersion);
  putU32(blob, static_cast<std::uint32_t>(keys.size()));
  // For example, sizes 5 and 8 give a directory end of 12 + 32 = 44 and offsets 44 and 52; the
  // blob is 60 bytes once the 5-byte entry is padded to 8.
  std::uint64_t offset = kBlobHeaderSize + keys.size() * kBlobEntrySize;
  for (const auto& key : keys) {
    const auto size = table.find(key.type, key.id)->size();
    // Checked before the casts below, which would otherwise truncate the offset or size.
    if (offset + size > UINT32_MAX) throw std::length_error("resource blob exceeds 4 GiB");
    putU32(blob, key.type);
    putU32(blob, static_cast<std::uint32_t>(key.id));
    putU32(blob, static_cast<std::uint32_t>(offset));
    putU32(blob, static_cast<std::uint32_t>(size));
    offset = (offset + size + 3) / 4 * 4;
  }
  for (const auto& key : keys) {
    const auto* data = table.find(key.type, key.id);
    blob.insert(blob.end(), data->begin(), data->end());
    // Zero-pads to a 4-byte boundary, so the last entry may leave up to 3 trailing bytes, which
    // the parser allows.
    blob.resize((blob.size() + 3) / 4 * 4, 0);
  }
  return blob;
}

}  // namespace qv::host
