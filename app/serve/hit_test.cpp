// Hit testing with cairo: each art's outline goes into a cairo path on a tiny scratch surface,
// and cairo_in_fill / cairo_in_stroke answer whether the point lies on it.
#include "hit_test.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/warp.h"

namespace qv::app {

namespace {

// A 1×1 alpha-only surface. Only its context's path and hit queries are used, and nothing is drawn
// on it. The unique_ptr deleters release the context and the surface.
struct Cairo {
  Cairo()
      : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy),
        context(cairo_create(surface.get()), cairo_destroy) {}
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

// Adds one subpath of cubic curves, each running from a segment's out handle to the next segment's
// in handle. A closed path wraps through i % count back to the start; an open path stops at its
// last segment. Example: 3 closed segments give the curves 0→1, 1→2 and 2→0.
void addSegments(cairo_t* cr, const std::vector<AIPathSegment>& segments, bool closed) {
  if (segments.empty()) return;
  cairo_move_to(cr, segments[0].p.h, segments[0].p.v);
  const std::size_t count = segments.size();
  for (std::size_t i = 1; i <= count; ++i) {
    if (i == count && !closed) break;
    const AIPathSegment& from = segments[i - 1];
    const AIPathSegment& to = segments[i % count];
    cairo_curve_to(cr, from.out.h, from.out.v, to.in.h, to.in.v, to.p.h, to.p.v);
  }
  if (closed) cairo_close_path(cr);
}

// In document rectangles the top lies above the bottom, so v must fall between bottom and top.
// Points on an edge count as inside.
bool inRect(AIRealPoint p, const AIRealRect& r) {
  return p.h >= r.left && p.h <= r.right && p.v >= r.bottom && p.v <= r.top;
}

// Overlap on both axes; rectangles that only touch at an edge still meet.
bool meets(const AIRealRect& a, const AIRealRect& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

class Picker {
 public:
  Picker(const host::Document& document, AIRealPoint point, double tolerance)
      : document_(document), point_(point), tolerance_(tolerance) {}

  // Paths and compound paths test their outline, and groups recurse so that any member hit counts.
  // Other art with an envelope tests its warped members; any remaining type is hit anywhere inside
  // its non-empty bounds.
  bool hits(const host::Art& art) {
    if (art.hidden) return false;
    switch (art.type) {
      case kPathArt:
        return hitsOutline(art.style,
                           [&art](cairo_t* cr) { addSegments(cr, art.segments, art.closed); });
      case kCompoundPathArt: {
        // One outline of every member, filled with the first member's rule.
        const host::Art* first = nullptr;
        // The first member path supplies the fill rule and the paints for the whole compound. A
        // compound with no path member is never hit.
        for (const host::Art* child : art.children) {
          if (child->type == kPathArt) {
            first = child;
            break;
          }
        }
        if (first == nullptr) return false;
        return hitsOutline(first->style, [&art](cairo_t* cr) {
          for (const host::Art* child : art.children) {
            if (child->type == kPathArt) addSegments(cr, child->segments, child->closed);
          }
        });
      }
      case kGroupArt:
        // Each child passes through hits, so a hidden member of a group is skipped on its own
        // account.
        return std::any_of(art.children.begin(), art.children.end(),
                           [this](const host::Art* child) { return hits(*child); });
      default:
        break;
    }
    if (art.envelope) {
      // Each warped member is tested with the style and closedness of its own path, using the
      // warped segments.
      for (const host::WarpedPath& warped : host::warpedMember(document_, art)) {
        if (hitsOutline(warped.path->style, [&warped](cairo_t* cr) {
              addSegments(cr, warped.segments, warped.path->closed);
            })) {
          return true;
        }
      }
      return false;
    }
    const host::Bounds bounds = document_.bounds(art);
    return !bounds.empty && inRect(point_, bounds.rect);
  }

 private:
  // Rebuilds the outline on the shared context each time. The fill is tested only when the style
  // has a fill paint. The stroke band is then the stroke width, clamped to at least 0, plus the
  // tolerance on each side. Example: width 1 and tolerance 4 give a band 9 wide, so a point 4.5
  // from the line still hits. Art without a stroke still gets a band 2×tolerance wide.
  template <typename Outline>
  bool hitsOutline(const AIPathStyle& style, Outline outline) {
    cairo_t* cr = cairo_.context.get();
    cairo_new_path(cr);
    outline(cr);
    cairo_set_fill_rule(cr, style.evenodd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (style.fillPaint && cairo_in_fill(cr, point_.h, point_.v)) return true;
    const double width = style.strokePaint ? std::max<double>(style.stroke.width, 0) : 0;
    cairo_set_line_width(cr, width + 2 * tolerance_);
    return cairo_in_stroke(cr, point_.h, point_.v);
  }

  const host::Document& document_;
  AIRealPoint point_;
  double tolerance_;
  Cairo cairo_;
};

}  // namespace

// Walks the layers from last to first, and each layer from its back element through the `below`
// links. It returns the first unlocked art that is hit.
host::Art* topArtAt(const host::Document& document, AIRealPoint point, double tolerance) {
  Picker picker(document, point, tolerance);
  const auto& layers = document.layers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (!layer->visible) continue;
    // Topmost first: from the top of the layer down its links.
    for (host::Art* art = layer->art.back(); art != nullptr; art = art->below) {
      if (!art->locked && picker.hits(*art)) return art;
    }
  }
  return nullptr;
}

// Layers and their art are walked in stored order, which is why the result comes bottom first.
// Only bounds are compared, never outlines.
std::vector<host::Art*> topArtMeeting(const host::Document& document, const AIRealRect& rect) {
  std::vector<host::Art*> found;
  for (const host::Layer& layer : document.layers()) {
    if (!layer.visible) continue;
    for (host::Art* art : layer.art) {
      if (art->hidden || art->locked) continue;
      const host::Bounds bounds = document.bounds(*art);
      if (!bounds.empty && meets(bounds.rect, rect)) found.push_back(art);
    }
  }
  return found;
}

std::optional<AnchorRef> anchorAt(const host::Document& document, AIRealPoint point,
                                  double tolerance) {
  std::optional<AnchorRef> nearest;
  // best starts at the tolerance and shrinks with each closer anchor. Because <= is used, a tie
  // goes to the anchor found later. Example: with tolerance 4 and anchors at distances 3 and 2,
  // the one at 2 is chosen.
  double best = tolerance;
  forEachSelectedPath(document, [&](host::Art& path) {
    for (std::size_t i = 0; i < path.segments.size(); ++i) {
      const double distance =
          std::hypot(path.segments[i].p.h - point.h, path.segments[i].p.v - point.v);
      if (distance <= best) {
        best = distance;
        nearest = AnchorRef{&path, i};
      }
    }
  });
  return nearest;
}

std::vector<AnchorRef> anchorsIn(const host::Document& document, const AIRealRect& rect) {
  std::vector<AnchorRef> found;
  forEachSelectedPath(document, [&](host::Art& path) {
    for (std::size_t i = 0; i < path.segments.size(); ++i) {
      if (inRect(path.segments[i].p, rect)) found.push_back({&path, i});
    }
  });
  return found;
}

}  // namespace qv::app
