// Fuzz target: any bytes as a JSON document. Reading never crashes; a document that reads
// dumps to text that reads back to the same dump, and exports to SVG that imports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/svg/svg_export.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace io = qv::host::io;
  const io::ImportResult result =
      io::importJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.ok()) return 0;
  const std::string json = io::dumpJsonText(*result.document);
  const io::ImportResult again = io::importJsonText(json);
  if (!again.ok() || io::dumpJsonText(*again.document) != json) std::abort();
  if (!io::importSvgText(io::exportSvgText(*result.document).text).ok()) std::abort();
  return 0;
}
