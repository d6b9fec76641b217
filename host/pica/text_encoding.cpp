// UTF-8 validation and the XML declaration's encoding.
#include "pica/text_encoding.h"

#include <cctype>

namespace qv::host {

bool validUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned int code = 0;
    // The lead byte's high bits give the length: 110xxxxx starts 2 bytes, 1110xxxx 3, 11110xxx 4.
    // A stray continuation byte or a lead of 0xF8 and above is refused. For example, 0xC3 & 0xE0
    // == 0xC0 gives length 2 and starting bits 0x03.
    if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is invalid, and no byte past the end is read.
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length, these are the smallest code points that need that many bytes. C0 80
    // decodes to 0, which is below 0x80, so that overlong form is refused.
    static constexpr unsigned int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string utf8OrLatin1(std::string_view text) {
  if (validUtf8(text)) return std::string(text);
  std::string utf8;
  // Each byte becomes at most two bytes of UTF-8, so twice the size is always enough.
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // Bytes 0x80 to 0xFF become U+0080 to U+00FF. For example, 0xE9 becomes C3 A9, since
      // 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string declaredEncoding(std::string_view text) {
  if (text.rfind("<?xml", 0) != 0) return "";
  const std::size_t end = text.find("?>");
  // Without "?>", end is npos and substr keeps all of the text, so the search runs to its end.
  const std::string_view declaration = text.substr(0, end);
  const std::size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return "";
  const std::size_t open = declaration.find_first_of("\"'", key);
  if (open == std::string_view::npos) return "";
  // The closing quote must be the same character as the opening one. So encoding="UTF-8" gives
  // "utf-8", and a value with mismatched quotes reads on to a later matching quote or gives "".
  const std::size_t close = declaration.find(declaration[open], open + 1);
  if (close == std::string_view::npos) return "";
  std::string name(declaration.substr(open + 1, close - open - 1));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace qv::host
