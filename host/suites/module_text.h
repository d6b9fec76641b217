// Text a module hands the host (tags, names, labels, titles, about text), as the host keeps it.
// Module text is in the platform's encoding: text that is not valid UTF-8 is read as Latin-1,
// so everything the host holds, shows and writes is UTF-8. Pure.
#pragma once

#include <string>
#include <string_view>

#include "pica/text_encoding.h"

namespace qv::host {

// "" for null.
inline std::string moduleText(const char* text) {
  return text == nullptr ? std::string() : utf8OrLatin1(text);
}

// The same text without a copy when it is UTF-8 already (the usual case): a view of `text`, or
// of its Latin-1 reading kept in `converted`. "" for null.
inline std::string_view moduleTextView(const char* text, std::string& converted) {
  if (text == nullptr) return {};
  const std::string_view view(text);
  if (validUtf8(view)) return view;
  converted = utf8OrLatin1(view);
  return converted;
}

}  // namespace qv::host
