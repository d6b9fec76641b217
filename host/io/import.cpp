// Joins the SVG reader (svg/) to the renderer's measure (png/); the one place the two meet.
#include "io/import.h"

#include "io/png/element_bounds.h"
#include "io/svg/svg_import.h"

namespace qv::host::io {

ImportResult importSvg(const std::filesystem::path& file) {
  return readSvgFile(file, measureFragment);
}

ImportResult importSvgText(std::string_view text) { return readSvgText(text, measureFragment); }

}  // namespace qv::host::io
