// Documents into PNG images: the exported SVG drawn by librsvg through cairo in the renderer
// process, so that what the PNG shows is what a browser shows of the SVG (pass-through art,
// all sixteen blending modes) and a renderer that fails costs an error, not the host. Reads
// the document; writes only the target file, whole or not at all.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "io/io_result.h"

namespace qv::host::io {

struct PngOptions {
  double scale = 1;              // pixels per point; the image is the artboard times this
  bool whiteBackground = false;  // else transparent
};

struct PngImage {
  std::string bytes;                  // the PNG file's bytes; empty on error
  std::vector<std::string> warnings;  // art the SVG could not keep as it is
  std::string error;                  // why there is no image
};
PngImage renderPng(const Document& document, const PngOptions& options = {});
// SVG text drawn by librsvg on an image of `width` x `height` pixels (its viewBox fills it).
PngImage renderSvgPng(std::string_view svg, double width, double height, bool whiteBackground);
// One art alone over `area` (x, y, width, height in the document's SVG units) at `scale` pixels
// per unit, without its own opacity and blending: the host's drawing of art that a front end
// drawing the document itself cannot draw.
PngImage renderArtPng(const Document& document, const Art& art, const std::array<AIReal, 4>& area,
                      double scale);

IoResult exportPng(const Document& document, const std::filesystem::path& file,
                   const PngOptions& options = {});

}  // namespace qv::host::io
