// AI Unicode String Suite: host strings made, copied and given back by modules.
#include "AIUnicodeString.h"
#include "pica/suite_entry.h"
#include "pica/text_encoding.h"
#include "shell/host.h"
#include "suites/all_suites.h"

namespace qv::host {

namespace {

// Only the platform and UTF-8 encodings are taken, and null text is allowed only with length zero,
// which gives an empty string. The new string belongs to the current module in the host's string
// table, and *string stays null on every failure.
AIErr initialize(AIUnicodeStringRef* string, const char* text, size_t byteLength,
                 int32_t encoding) {
  if (string == nullptr || (text == nullptr && byteLength != 0)) return kSPBadParameterError;
  *string = nullptr;
  if (encoding != kAIPlatformCharacterEncoding && encoding != kAIUTF8CharacterEncoding) {
    return kSPBadParameterError;
  }
  // Exactly byteLength bytes are viewed, with no search for a terminator; null text becomes an
  // empty view.
  const std::string_view bytes(text == nullptr ? "" : text, byteLength);
  // Text said to be UTF-8 must be; platform text that is not is read as Latin-1.
  if (encoding == kAIUTF8CharacterEncoding && !validUtf8(bytes)) return kSPBadParameterError;
  Host& host = Host::active();
  *string = host.strings().add(host.current(), utf8OrLatin1(bytes));
  return kNoErr;
}

// With *destination null a new string owned by the current module is made; otherwise the existing
// destination keeps its handle and only its text is replaced.
AIErr copy(AIUnicodeStringRef* destination, AIUnicodeStringRef source) {
  if (destination == nullptr) return kSPBadParameterError;
  Host& host = Host::active();
  const HostString* from = host.strings().find(source);
  if (from == nullptr) return kSPBadHandleError;
  if (*destination == nullptr) {
    *destination = host.strings().add(host.current(), from->utf8);
    return kNoErr;
  }
  HostString* to = host.strings().find(*destination);
  if (to == nullptr) return kSPBadHandleError;
  to->utf8 = from->utf8;
  return kNoErr;
}

// Erasing a handle the table does not hold (unknown, null or already destroyed) is reported
// through host.misuse and returns kSPBadHandleError.
AIErr destroy(AIUnicodeStringRef string) {
  Host& host = Host::active();
  if (!host.strings().erase(string)) {
    host.misuse("disposed of a string that does not exist");
    return kSPBadHandleError;
  }
  return kNoErr;
}

// The returned pointer points into the host string's own storage and is NUL-terminated by c_str,
// so it is valid only until that string is changed or destroyed.
AIErr getUTF8(AIUnicodeStringRef string, const char** text, size_t* byteLength) {
  if (text == nullptr || byteLength == nullptr) return kSPBadParameterError;
  *text = nullptr;
  *byteLength = 0;
  const HostString* found = Host::active().strings().find(string);
  if (found == nullptr) return kSPBadHandleError;
  *text = found->utf8.c_str();
  *byteLength = found->utf8.size();
  return kNoErr;
}

const AIUnicodeStringSuite kUnicodeString = {
    .Initialize = QV_ENTRY(kAIUnicodeStringSuite, Initialize, initialize),
    .Copy = QV_ENTRY(kAIUnicodeStringSuite, Copy, copy),
    .Destroy = QV_ENTRY(kAIUnicodeStringSuite, Destroy, destroy),
    .GetUTF8 = QV_ENTRY(kAIUnicodeStringSuite, GetUTF8, getUTF8),
};

}  // namespace

// Registers the suite table under its name and version.
void registerUnicodeStringSuite(SuiteRegistry& registry) {
  registry.add(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &kUnicodeString);
}

}  // namespace qv::host
