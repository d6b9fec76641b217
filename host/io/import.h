// Opening SVG as the host does: the SVG reader with pass-through art measured by the renderer
// PNG export draws with, so that such art has the bounds it shows. Reads the file; creates a
// new Document and touches nothing else.
#pragma once

#include <filesystem>
#include <string_view>

#include "io/io_result.h"

namespace qv::host::io {

// A missing or unreadable file, malformed XML or a root that is not <svg> is an error that
// names the file (and line); an element that cannot be converted is a warning.
ImportResult importSvg(const std::filesystem::path& file);
// The same for SVG text; relative references in it stay as they are.
ImportResult importSvgText(std::string_view text);

}  // namespace qv::host::io
