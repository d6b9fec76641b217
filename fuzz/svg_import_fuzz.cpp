// Fuzz target: any bytes as an SVG file. Import never crashes or hangs; what imports exports to
// SVG that imports again, and to a JSON dump that reads back to the same dump.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/svg/svg_export.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace io = qv::host::io;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const io::ImportResult result = io::importSvgText(text);
  if (!result.ok()) return 0;
  const io::ImportResult again = io::importSvgText(io::exportSvgText(*result.document).text);
  if (!again.ok()) std::abort();
  const std::string json = io::dumpJsonText(*again.document);
  const io::ImportResult fromJson = io::importJsonText(json);
  if (!fromJson.ok() || io::dumpJsonText(*fromJson.document) != json) std::abort();
  return 0;
}
