// What pass-through SVG may hold wherever it is kept, written or drawn: nothing that makes
// the host read another file (images only from data: URIs; XInclude, references into other
// files and style sheets that import them are left out), and nothing that would make the
// renderer spend without bound or fail (noise octaves, convolution kernels, markers on huge
// paths, text sizes past what its font engine takes). Pure: changes the XML it is given and says what it left out.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace qv::host::io {

// The largest text size drawn, in units of the file's root (the renderer's font engine fails
// far above it), and the largest size in the text's own units.
constexpr double kMaxTextSize = 20000;
constexpr double kMaxOwnTextSize = 1e6;
// Octaves of noise past this one change no 8-bit pixel (each halves the one before).
constexpr int kMaxNoiseOctaves = 10;
// The largest convolution kernel side the renderer takes (it fails on larger ones).
constexpr int kMaxKernelOrder = 20;
// Paths with more vertices than this are drawn without their mid markers.
constexpr std::size_t kMaxMidMarkers = 10000;

struct RenderPolicyReport {
  std::vector<std::string> changes;  // what was left out or lowered, one sentence each
  bool firstLeftOut = false;         // the first top-level element itself was left out
};

// Applies the policy to every element under `top` (a fragment's document node). `outerScale`
// is how much whatever draws the fragment enlarges it (1 in the file's root coordinates).
RenderPolicyReport applyRenderPolicy(pugi::xml_node top, double outerScale = 1);

// Whether an href or url() target is part of the drawing: "#id" or a data: URI.
bool isInternalReference(std::string_view reference);

}  // namespace qv::host::io
