// Reads PIPL 16000 property by property and names the first thing that does not match the
// accepted layout. Pure.
#include "pipl_check.h"

#include <map>
#include <span>
#include <utility>

#include "byte_reader.h"

namespace qv::host {
namespace {

// Wraps fourCCText in single quotes, so an unprintable code reads as '0x...' in a message.
std::string quoted(std::uint32_t code) {
  std::string text = fourCCText(code);
  text.insert(text.begin(), '\'');
  text.push_back('\'');
  return text;
}

constexpr std::uint32_t kVendor = fourCC("ADBE");
constexpr std::uint32_t kKeyKind = fourCC("kind");
constexpr std::uint32_t kKeyInterfaceVersion = fourCC("ivrs");
constexpr std::uint32_t kKeyEntryPoint = fourCC("wx86");
constexpr std::uint32_t kKeyName = fourCC("pinm");
constexpr std::uint32_t kExpectedKind = fourCC("SPEA");
constexpr std::int32_t kExpectedInterfaceVersion = 2;
constexpr std::int32_t kExpectedPropertyCount = 4;

PiplResult piplError(std::string message) { return PiplResult{std::nullopt, std::move(message)}; }

}  // namespace

// Checks run in the order the bytes are read, and the first failure returns, so an error names
// only the earliest problem.
PiplResult readPluginProperties(const ResourceTable& table) {
  const auto* bytes = table.find(kResourceTypePipl, kPiplResourceId);
  if (bytes == nullptr) return piplError("no PIPL " + std::to_string(kPiplResourceId));

  ByteReader reader(*bytes);
  std::uint16_t leading = 0;
  std::int32_t listVersion = 0, count = 0;
  // The header is 10 bytes: a u16 and two i32s. A PIPL whose kind, ivrs, wx86 and pinm values are
  // 4, 4, 8 and 8 bytes long is 10 + 4 × 16 + 24 = 98 bytes.
  if (!reader.u16(leading) || !reader.i32(listVersion) || !reader.i32(count)) {
    return piplError("PIPL is truncated (" + std::to_string(bytes->size()) + " bytes)");
  }
  if (leading != 1)
    return piplError("PIPL starts with " + std::to_string(leading) + ", expected 1");
  if (listVersion != 0) {
    return piplError("PIPL list version is " + std::to_string(listVersion) + ", expected 0");
  }
  if (count != kExpectedPropertyCount) {
    return piplError("PIPL property count is " + std::to_string(count) + ", expected 4");
  }

  // The spans point into the table's stored bytes, so they stay valid only while `table` is
  // unchanged.
  std::map<std::uint32_t, std::span<const std::uint8_t>> values;
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint32_t vendor = 0, key = 0;
    std::int32_t propertyId = 0, length = 0;
    if (!reader.u32(vendor) || !reader.u32(key) || !reader.i32(propertyId) || !reader.i32(length)) {
      return piplError("PIPL property " + std::to_string(i) + " is truncated");
    }
    // The key names the property in every later message, even before its vendor is checked.
    const std::string what = "PIPL property " + quoted(key);
    if (vendor != kVendor) {
      return piplError(what + " has vendor " + quoted(vendor) + ", expected 'ADBE'");
    }
    if (propertyId != 0) {
      return piplError(what + " has property ID " + std::to_string(propertyId) + ", expected 0");
    }
    // Rejecting negatives before the size_t cast keeps a length such as -4 from turning into a
    // huge unsigned length.
    if (length < 0) return piplError(what + " has negative length " + std::to_string(length));
    if (length % 4 != 0) {
      return piplError(what + " length " + std::to_string(length) + " is not a multiple of 4");
    }
    // Checked against what is left, so take() never reads past the data.
    if (static_cast<std::size_t>(length) > reader.remaining()) {
      return piplError(what + " runs past the end of the data");
    }
    auto value = reader.take(static_cast<std::size_t>(length));
    // emplace returns false for a key already seen; the whole read then fails.
    if (!values.emplace(key, value).second) return piplError(what + " appears more than once");
  }
  // Trailing bytes fail the check even when all four properties read cleanly.
  if (reader.remaining() != 0) {
    return piplError("PIPL has " + std::to_string(reader.remaining()) +
                     " bytes after its last property");
  }
  // With exactly four properties and no duplicates, any unknown key leaves one of these missing,
  // and this loop reports it.
  for (std::uint32_t key : {kKeyKind, kKeyInterfaceVersion, kKeyEntryPoint, kKeyName}) {
    if (!values.contains(key)) return piplError("PIPL has no " + quoted(key) + " property");
  }

  PluginProperties properties;
  // operator[] cannot insert here, since the loop above proved every key is present.
  ByteReader kindReader(values[kKeyKind]);
  std::uint32_t kind = 0;
  if (!kindReader.u32(kind) || kindReader.remaining() != 0) {
    return piplError("PIPL kind has length " + std::to_string(values[kKeyKind].size()) +
                     ", expected 4");
  }
  if (kind != kExpectedKind) {
    return piplError("PIPL kind is " + quoted(kind) + ", expected 'SPEA'");
  }
  properties.kind = fourCCText(kind);

  ByteReader versionReader(values[kKeyInterfaceVersion]);
  // Reads straight into the result; the value must be exactly 4 bytes.
  if (!versionReader.i32(properties.interfaceVersion) || versionReader.remaining() != 0) {
    return piplError("PIPL interface version has length " +
                     std::to_string(values[kKeyInterfaceVersion].size()) + ", expected 4");
  }
  if (properties.interfaceVersion != kExpectedInterfaceVersion) {
    return piplError("PIPL interface version is " + std::to_string(properties.interfaceVersion) +
                     ", expected 2");
  }

  // A nullopt from cString is reported as a missing NUL; an empty text is refused separately.
  auto entryPoint = cString(values[kKeyEntryPoint]);
  if (!entryPoint) return piplError("PIPL entry point is not NUL-terminated");
  if (entryPoint->empty()) return piplError("PIPL entry point is empty");
  properties.entryPoint = std::move(*entryPoint);

  auto name = cString(values[kKeyName]);
  if (!name) return piplError("PIPL plug-in name is not NUL-terminated");
  if (name->empty()) return piplError("PIPL plug-in name is empty");
  properties.name = std::move(*name);

  return PiplResult{std::move(properties), {}};
}

}  // namespace qv::host
