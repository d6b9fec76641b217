// What a pass-through fragment draws, measured by the renderer PNG export uses (in its own
// process), so that pass-through art has the bounds it shows. Builds a small SVG per call;
// changes nothing.
#pragma once

#include <string_view>

#include "io/svg/svg_resolve.h"

namespace qv::host::io {

// In SVG root coordinates of an artboard of the given size; empty bounds when the fragment
// draws nothing, and the reason as well when it cannot be read or the renderer failed.
MeasuredFragment measureFragment(std::string_view fragment, AIReal width, AIReal height);

}  // namespace qv::host::io
