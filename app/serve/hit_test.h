// What lies under the pointer, for the page's selection tools: art is hit where cairo fills or
// strokes it (holes of compound paths and even-odd fills miss), pass-through art within its
// bounds; anchor points of selected paths within a distance. Coordinates are the document's.
// Reads the document only.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "document/document.h"

namespace qv::app {

// The top-level art (a layer's direct child) drawn topmost at `point`; `tolerance` widens
// strokes so that thin lines and open paths can be picked. Hidden or locked art and hidden
// layers are passed over. Null when nothing is there.
host::Art* topArtAt(const host::Document& document, AIRealPoint point, double tolerance);

// Top-level art whose bounds meet `rect` (a marquee), bottom first.
std::vector<host::Art*> topArtMeeting(const host::Document& document, const AIRealRect& rect);

struct AnchorRef {
  host::Art* path = nullptr;
  std::size_t index = 0;
};

// The anchor of a selected path nearest to `point`, within `tolerance`.
std::optional<AnchorRef> anchorAt(const host::Document& document, AIRealPoint point,
                                  double tolerance);

// Every anchor of a selected path inside `rect`.
std::vector<AnchorRef> anchorsIn(const host::Document& document, const AIRealRect& rect);

// Paths of the document that show anchors to the direct selection tool: selected, visible,
// unlocked paths, inside groups and compound paths too (not the members of envelopes).
template <typename Visit>
void forEachSelectedPath(const host::Document& document, Visit visit) {
  document.forEach([&visit](const host::Art& art) {
    if (art.type == kPathArt && art.selected && !art.hidden && !art.locked &&
        !(art.container.art != nullptr && art.container.art->envelope)) {
      visit(const_cast<host::Art&>(art));
    }
  });
}

}  // namespace qv::app
