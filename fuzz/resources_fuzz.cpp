// Fuzz target: any bytes as a module's resource section. Decoding never crashes; a table that
// decodes encodes to a blob that decodes to the same table, and its property list and cursors
// are checked without crashing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pica/pipl_check.h"
#include "pica/resource_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace host = qv::host;
  const host::ResourceLoad load = host::parseResourceBlob(std::span<const uint8_t>(data, size));
  if (!load.table) return 0;
  const std::vector<uint8_t> blob = host::encodeResourceBlob(*load.table);
  const host::ResourceLoad again = host::parseResourceBlob(blob);
  if (!again.table || host::encodeResourceBlob(*again.table) != blob) std::abort();
  host::readPluginProperties(*load.table);
  return 0;
}
