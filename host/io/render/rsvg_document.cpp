// Loading through a memory stream without a base file.
#include "io/render/rsvg_document.h"

namespace qv::host::io {

// The memory stream reads `svg` in place and copies nothing, so its bytes must stay alive while
// librsvg reads them.
RsvgDocument loadRsvg(std::string_view svg, std::string& error) {
  GInputStream* stream =
      g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
  GError* failure = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED,
                                                        nullptr, &failure);
  // The stream is released whether or not loading worked; librsvg has read it through by then.
  g_object_unref(stream);
  if (handle == nullptr) {
    // librsvg may fail without giving a GError, so a plain reason stands in.
    error = failure != nullptr ? failure->message : "librsvg could not read the SVG";
    if (failure != nullptr) g_error_free(failure);
    return nullptr;
  }
  return RsvgDocument(handle);
}

}  // namespace qv::host::io
