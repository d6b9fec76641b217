// The ink extent the renderer reports for the whole standalone fragment (its logical extent
// when there is no ink, as for an image without data).
#include "io/png/element_bounds.h"

#include <cmath>
#include <limits>

#include "io/render/renderer_process.h"
#include "io/svg/fragment_svg.h"

namespace qv::host::io {

MeasuredFragment measureFragment(std::string_view fragment, AIReal width, AIReal height) {
  MeasuredFragment measured;
  auto svg = standaloneSvg(fragment, width, height);
  if (!svg) return measured;
  const RenderReply reply = askRenderer({RenderKind::Ink, width, height, false, std::move(*svg)});
  if (!reply.ok) {
    measured.failure = reply.payload;
    return measured;
  }
  const auto r = decodeExtent(reply.payload);
  const double largest = std::numeric_limits<AIReal>::max();
  if (!r || ((*r)[2] <= 0 && (*r)[3] <= 0) || !(std::fabs((*r)[0]) + (*r)[2] < largest) ||
      !(std::fabs((*r)[1]) + (*r)[3] < largest)) {
    return measured;
  }
  const auto [x, y, w, h] = *r;
  measured.bounds.add(AIRealPoint{static_cast<AIReal>(x), static_cast<AIReal>(y)});
  measured.bounds.add(AIRealPoint{static_cast<AIReal>(x + w), static_cast<AIReal>(y + h)});
  return measured;
}

}  // namespace qv::host::io
