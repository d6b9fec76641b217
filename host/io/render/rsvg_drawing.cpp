// Drawing onto a cairo image surface written out as PNG, and measuring with librsvg's
// geometry of the whole document.
#include "io/render/rsvg_drawing.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "io/render/rsvg_document.h"

namespace qv::host::io {

namespace {

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

RenderReply failed(std::string reason) { return {false, std::move(reason)}; }

// Takes ownership of `failure` and frees it, so callers pass librsvg's GError straight through.
RenderReply failed(const char* what, GError* failure) {
  RenderReply reply = failed(std::string(what) + ": " +
                             (failure != nullptr ? failure->message : "librsvg gave no reason"));
  if (failure != nullptr) g_error_free(failure);
  return reply;
}

RenderReply drawPng(const RsvgDocument& drawing, const RenderRequest& request) {
  // Fractional sizes round up to whole pixels, so 10.2 by 5 gives an 11 by 5 surface. The viewport
  // below keeps 10.2, so the drawing is not stretched into the extra column. A size cairo refuses
  // becomes the failure reason.
  const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(request.width)),
                                 static_cast<int>(std::ceil(request.height))));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return failed(cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  {
    const std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    // An ARGB32 surface starts fully transparent; white is painted only when asked, before the
    // drawing.
    if (request.whiteBackground) {
      cairo_set_source_rgb(context.get(), 1, 1, 1);
      cairo_paint(context.get());
    }
    const RsvgRectangle viewport{0, 0, request.width, request.height};
    GError* failure = nullptr;
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &failure)) {
      // Returning here releases the context and surface through their unique_ptrs.
      return failed("librsvg cannot draw it", failure);
    }
  }
  cairo_surface_flush(surface.get());
  RenderReply reply{true, {}};
  const cairo_status_t status = cairo_surface_write_to_png_stream(
      surface.get(),
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &reply.payload);
  // On a write failure the partly written payload is dropped along with the reply.
  if (status != CAIRO_STATUS_SUCCESS) return failed(cairo_status_to_string(status));
  return reply;
}

// The ink extent, or the logical one when there is no ink (as for an image without data).
RenderReply measureInk(const RsvgDocument& drawing, const RenderRequest& request) {
  const RsvgRectangle viewport{0, 0, request.width, request.height};
  RsvgRectangle ink{}, logical{};
  GError* failure = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(drawing.get(), nullptr, &viewport, &ink, &logical,
                                          &failure)) {
    return failed("librsvg cannot measure it", failure);
  }
  // Ink counts as present when either side is positive, so a horizontal line (ink height 0) still
  // reports its ink.
  const RsvgRectangle& r = ink.width > 0 || ink.height > 0 ? ink : logical;
  return {true, encodeExtent(r.x, r.y, r.width, r.height)};
}

}  // namespace

RenderReply serveRenderRequest(const RenderRequest& request) {
  std::string error;
  const RsvgDocument drawing = loadRsvg(request.svg, error);
  if (!drawing) return failed("librsvg cannot read the drawing: " + error);
  // Every kind other than Png is measured.
  return request.kind == RenderKind::Png ? drawPng(drawing, request) : measureInk(drawing, request);
}

}  // namespace qv::host::io
