// SVG text loaded into librsvg, inside the renderer process only. The handle has no base
// file, so librsvg loads nothing but data: URIs (it refuses every other reference without a
// base), and no XML limits: the process's own memory and time limits bound the work. Owns
// the librsvg handle; touches nothing else.
#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <string>
#include <string_view>

namespace qv::host::io {

struct RsvgHandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using RsvgDocument = std::unique_ptr<RsvgHandle, RsvgHandleRelease>;

// Null with `error` set when librsvg cannot read the text.
RsvgDocument loadRsvg(std::string_view svg, std::string& error);

}  // namespace qv::host::io
