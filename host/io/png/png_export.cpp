// The exported SVG text drawn by the renderer process and written as PNG.
#include "io/png/png_export.h"

#include <string>

#include "io/render/renderer_process.h"
#include "io/svg/svg_export.h"
#include "pica/atomic_file.h"

namespace qv::host::io {

namespace {
// cairo's largest image side.
constexpr double kMaxSide = 32767;
}  // namespace

// The pixel size is the artboard times the scale; for example, 612 by 792 points at scale 2 gives
// 1224 by 1584. Warnings from the SVG export are passed through.
PngImage renderPng(const Document& document, const PngOptions& options) {
  SvgText svg = exportSvgText(document);
  PngImage image = renderSvgPng(svg.text, document.width() * options.scale,
                                document.height() * options.scale, options.whiteBackground);
  image.warnings = std::move(svg.warnings);
  return image;
}

PngImage renderArtPng(const Document& document, const Art& art, const std::array<AIReal, 4>& area,
                      double scale) {
  // The image covers only the area's width and height times the scale, always over a transparent
  // background.
  return renderSvgPng(exportArtSvgText(document, art, area), area[2] * scale, area[3] * scale,
                      false);
}

PngImage renderSvgPng(std::string_view svg, double width, double height, bool whiteBackground) {
  PngImage image;
  // Checked before contacting the renderer. The negated form also rejects NaN, and sides above
  // cairo's 32767 pixels are refused.
  if (!(width >= 1 && height >= 1) || width > kMaxSide || height > kMaxSide) {
    image.error = "an image of " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels cannot be made";
    return image;
  }
  RenderReply reply =
      askRenderer({RenderKind::Png, width, height, whiteBackground, std::string(svg)});
  (reply.ok ? image.bytes : image.error) = std::move(reply.payload);
  return image;
}

IoResult exportPng(const Document& document, const std::filesystem::path& file,
                   const PngOptions& options) {
  PngImage image = renderPng(document, options);
  IoResult result;
  result.warnings = std::move(image.warnings);
  // Warnings are kept even when there is no image.
  if (!image.error.empty()) {
    result.error = "cannot write '" + file.string() + "': " + image.error;
    return result;
  }
  result.error = writeWholeFile(file, image.bytes);
  return result;
}

}  // namespace qv::host::io
