// Draws the SVG text of the document onto a cairo image surface and writes it as PNG.
#include "io/png/png_export.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "io/png/rsvg_document.h"
#include "io/svg/svg_export.h"
#include "pica/atomic_file.h"

namespace qv::host::io {

namespace {
struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// cairo's largest image side.
constexpr double kMaxSide = 32767;
}  // namespace

PngImage renderPng(const Document& document, const PngOptions& options) {
  SvgText svg = exportSvgText(document);
  PngImage image = renderSvgPng(svg.text, document.width() * options.scale,
                                document.height() * options.scale, options.whiteBackground);
  image.warnings = std::move(svg.warnings);
  return image;
}

PngImage renderArtPng(const Document& document, const Art& art, const std::array<AIReal, 4>& area,
                      double scale) {
  return renderSvgPng(exportArtSvgText(document, art, area), area[2] * scale, area[3] * scale,
                      false);
}

PngImage renderSvgPng(std::string_view svg, double width, double height, bool whiteBackground) {
  PngImage image;
  if (!(width >= 1 && height >= 1) || width > kMaxSide || height > kMaxSide) {
    image.error = "an image of " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels cannot be made";
    return image;
  }
  std::string error;
  const RsvgDocument drawing = loadRsvg(svg, error);
  if (!drawing) {
    image.error = "librsvg cannot read the drawing: " + error;
    return image;
  }
  const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                 static_cast<int>(std::ceil(height))));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    image.error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return image;
  }
  {
    const std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    if (whiteBackground) {
      cairo_set_source_rgb(context.get(), 1, 1, 1);
      cairo_paint(context.get());
    }
    const RsvgRectangle viewport{0, 0, width, height};
    GError* failure = nullptr;
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &failure)) {
      image.error = "librsvg cannot draw it: " +
                    std::string(failure != nullptr ? failure->message : "drawing failed");
      if (failure != nullptr) g_error_free(failure);
      return image;
    }
  }
  cairo_surface_flush(surface.get());
  const cairo_status_t status = cairo_surface_write_to_png_stream(
      surface.get(),
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &image.bytes);
  if (status != CAIRO_STATUS_SUCCESS) {
    image.bytes.clear();
    image.error = cairo_status_to_string(status);
  }
  return image;
}

IoResult exportPng(const Document& document, const std::filesystem::path& file,
                   const PngOptions& options) {
  PngImage image = renderPng(document, options);
  IoResult result;
  result.warnings = std::move(image.warnings);
  if (!image.error.empty()) {
    result.error = "cannot write '" + file.string() + "': " + image.error;
    return result;
  }
  result.error = writeWholeFile(file, image.bytes);
  return result;
}

}  // namespace qv::host::io
