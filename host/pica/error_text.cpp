// Error codes as text.
#include "pica/error_text.h"

#include <cctype>
#include <cstdio>

namespace qv::host {

// Takes the code's bytes from the most significant down: if all four are printable, 0x41424344
// gives 'ABCD' (0x41424344); if any byte is unprintable, the result is std::to_string(error)
// instead.
std::string describeError(SPErr error) {
  const auto code = static_cast<uint32_t>(error);
  std::string chars;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = static_cast<unsigned char>((code >> shift) & 0xFF);
    if (!std::isprint(byte)) return std::to_string(error);
    chars += static_cast<char>(byte);
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", code);
  return "'" + chars + "' (" + hex + ")";
}

}  // namespace qv::host
