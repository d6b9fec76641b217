// What the renderer process does with a request: SVG text drawn by librsvg through cairo as a
// PNG image, or the extent of what it draws. Runs inside qvrender only; touches nothing but
// the memory it allocates.
#pragma once

#include "io/render/render_protocol.h"

namespace qv::host::io {

RenderReply serveRenderRequest(const RenderRequest& request);

}  // namespace qv::host::io
