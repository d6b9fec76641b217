// Text a module hands the host (tags, names, labels, titles, about text), as the host keeps it.
// Module text is in the platform's encoding: text that is not valid UTF-8 is read as Latin-1,
// so everything the host holds, shows and writes is UTF-8. Pure.
#pragma once

#include <string>

#include "pica/text_encoding.h"

namespace qv::host {

// "" for null.
inline std::string moduleText(const char* text) {
  return text == nullptr ? std::string() : utf8OrLatin1(text);
}

}  // namespace qv::host
