// Whether text is valid UTF-8, reading text that is not as Latin-1, and what encoding an XML
// declaration names. Pure.
#pragma once

#include <string>
#include <string_view>

namespace qv::host {

// True when every byte sequence is well-formed UTF-8 (no overlong forms, no surrogates, at
// most U+10FFFF).
bool validUtf8(std::string_view text);

// `text` as it is when valid UTF-8; otherwise each byte read as the Latin-1 character of that
// code, the way a file that declares no encoding and is not UTF-8 is read.
std::string utf8OrLatin1(std::string_view text);

// The encoding an XML declaration at the start of `text` names, lower-cased; "" when there is
// no declaration or it names none.
std::string declaredEncoding(std::string_view text);

}  // namespace qv::host
