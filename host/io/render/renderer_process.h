// The host's side of the renderer process: every drawing and measuring with librsvg goes to a
// qvrender process, so that a renderer that aborts, panics, hangs or runs out of memory ends
// that process and never the host. Starts, reuses and stops those processes; touches nothing
// else.
#pragma once

#include "io/render/render_protocol.h"

namespace qv::host::io {

// What one renderer process may spend: QVHOST_RENDER_MEMORY megabytes of address space
// (default 2048) and QVHOST_RENDER_SECONDS per request (default 60). QVHOST_RENDERER names
// the program (default: qvrender beside the running executable).
struct RendererLimits {
  long long memoryMb = 2048;
  double seconds = 60;
};
// The limits the environment sets; `error` names a variable that is not a positive number.
RendererLimits rendererLimits(std::string& error);

// Sends the request to a renderer process and waits for its reply within the limits. A
// renderer that ends or takes too long is stopped, and the reply says so (not ok); the next
// request starts a fresh process.
RenderReply askRenderer(const RenderRequest& request);

}  // namespace qv::host::io
