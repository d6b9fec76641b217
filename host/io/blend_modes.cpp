// The blending mode names.
#include "io/blend_modes.h"

namespace qv::host::io {

// One name per blend mode, found by the mode's position in the list; the names are the CSS
// mix-blend-mode keywords.
const char* const kBlendModeNames[kBlendModeCount] = {
    "normal",      "multiply",   "screen",     "overlay",    "darken",     "lighten",
    "color-dodge", "color-burn", "hard-light", "soft-light", "difference", "exclusion",
    "hue",         "saturation", "color",      "luminosity"};

}  // namespace qv::host::io
