// The fixture of the copy tool's host-driven tests: the started module, its options palette as
// the dialog manager holds it, changes made as a person makes them, gestures with the tool, a
// new plug-in object in the same load (whose palette shows the option variables as they are),
// selected squares and compound paths in the document, and what the document holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "art_builders.h"
#include "copy_tool_items.h"
#include "geometry_assertions.h"
#include "tool_fixture.h"

namespace qv::test {

// How a copy of a test square is turned: where its first anchor (the lower-left corner of the
// original) ended up.
enum Turn { kNone, kClockwise, kAnticlockwise, kHalf };

class Tessaly1Test : public ToolTest {
 protected:
  Tessaly1Test() : ToolTest(kTessaly1) {}
  host::PluginModule& tessaly1() { return module(); }

  static constexpr int32_t kToolPopup = 19;
  static constexpr int32_t kResetButton = 3;
  void pickTool(int32_t tool) { change(kToolPopup, static_cast<double>(tool)); }
  // restart() with every option at its default and the tool selected.
  void restartWithTool(host::HostOptions options = {}) {
    restart(options);
    ASSERT_EQ(selectTool(), kNoErr);
  }
  // A new empty document of the default size.
  void newDocument() { host().setDocument(std::make_unique<host::Document>(612, 792)); }
  // The Grid tool's columns and rows.
  void gridSize(int columns, int rows) {
    change(items::kColumns, static_cast<double>(columns));
    change(items::kRows, static_cast<double>(rows));
  }

  // A new plug-in object in the same load of the code: the option variables stay, and the
  // palette made at its first selection is built from them.
  void rebuild() {
    EXPECT_EQ(host().shutdown(tessaly1()), kNoErr);
    EXPECT_EQ(host().startup(tessaly1()), kNoErr);
    EXPECT_EQ(selectTool(), kNoErr);
  }

  static uint64_t undoCalls() { return calls("AI Undo Suite", "UndoChanges"); }

  host::DragEvent at(AIReal h, AIReal v, AIToolPressure pressure = 0) {
    return host::DragEvent{AIRealPoint{h, v}, 0, pressure};
  }
  // Mouse down, `drags` drag events, mouse up; each drag must succeed.
  void gesture(int drags, AIToolPressure pressure = 0) {
    EXPECT_EQ(host().mouseDown(tessaly1(), at(100, 100)), kNoErr);
    for (int i = 1; i <= drags; ++i) {
      EXPECT_EQ(host().mouseDrag(tessaly1(), at(100 + 10.0f * i, 100, pressure)), kNoErr);
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), at(100 + 10.0f * drags, 100)), kNoErr);
  }

  // A selected closed square path in the current layer.
  host::Art& selectedSquare(AIReal left, AIReal bottom, AIReal size) {
    host::Art& art = addSquare(host().document(), left, bottom, size);
    host().document().select(art, true);
    return art;
  }
  std::size_t artCount() {
    std::size_t count = 0;
    host().document().forEach([&count](const host::Art&) { ++count; });
    return count;
  }

  // One gesture: mouse down at `from`, one drag event to `to`, mouse up there; the drag
  // event's result.
  SPErr drag(AIRealPoint from, AIRealPoint to, int32_t modifiers = 0, AIToolPressure pressure = 0) {
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{from, modifiers, pressure}), kNoErr);
    const SPErr error = host().mouseDrag(tessaly1(), host::DragEvent{to, modifiers, pressure});
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{to, modifiers, pressure}), kNoErr);
    return error;
  }
  // Mouse down at `from`, one drag event to each point of `to` with `keys` held, mouse up at the
  // last point; every event must succeed.
  void stroke(AIRealPoint from, const std::vector<AIRealPoint>& to, int32_t keys = 0) {
    EXPECT_EQ(host().mouseDown(tessaly1(), host::DragEvent{from, keys}), kNoErr);
    for (const AIRealPoint point : to) {
      EXPECT_EQ(host().mouseDrag(tessaly1(), host::DragEvent{point, keys}), kNoErr);
    }
    EXPECT_EQ(host().mouseUp(tessaly1(), host::DragEvent{to.empty() ? from : to.back(), keys}),
              kNoErr);
  }

  // A selected compound path of two squares of `size` side by side, `gap` apart.
  host::Art& selectedCompound(AIReal left, AIReal bottom, AIReal size, AIReal gap) {
    host::Art& compound = addCompound(host().document(), {left, left + size + gap}, bottom, size);
    host().document().select(compound, true);
    return compound;
  }

  // The top-level art of the current layer, bottom first.
  std::vector<const host::Art*> stack() {
    const host::Layer* layer = host().document().layer(host().document().currentLayer());
    return layer == nullptr ? std::vector<const host::Art*>{}
                            : std::vector<const host::Art*>(layer->art.begin(), layer->art.end());
  }
  // Every path of the document in paint order (children of compound paths included).
  std::vector<const host::Art*> paths() {
    std::vector<const host::Art*> found;
    host().document().forEach([&found](const host::Art& art) {
      if (art.type == kPathArt) found.push_back(&art);
    });
    return found;
  }
  AIRealRect bounds(const host::Art& art) { return host().document().bounds(art).rect; }
  AIRealPoint centre(const host::Art& art) {
    const AIRealRect r = bounds(art);
    return {(r.left + r.right) / 2, (r.bottom + r.top) / 2};
  }
  // The lower-left corner of an art's bounds.
  AIRealPoint corner(const host::Art& art) {
    const AIRealRect r = bounds(art);
    return {r.left, r.bottom};
  }

  // The bounds centre of every path, in paint order.
  std::vector<AIRealPoint> centres() {
    std::vector<AIRealPoint> found;
    for (const host::Art* path : paths()) found.push_back(centre(*path));
    return found;
  }
  Turn turnOf(const host::Art& path) {
    const AIRealPoint c = centre(path);
    const AIRealPoint first = path.segments[0].p;
    const bool left = first.h < c.h;
    const bool low = first.v < c.v;
    if (left && low) return kNone;
    if (left) return kClockwise;
    return low ? kAnticlockwise : kHalf;
  }
  // The bounds width of every path, in paint order.
  std::vector<AIReal> widths() {
    std::vector<AIReal> found;
    for (const host::Art* path : paths()) found.push_back(widthOf(*path));
    return found;
  }
  // The point at `degrees` (anticlockwise from the horizontal) and `radius` from `centre`.
  static AIRealPoint onCircle(AIRealPoint centre, double degrees, double radius) {
    const double angle = degrees * 3.14159265358979 / 180;
    return {static_cast<AIReal>(centre.h + radius * std::cos(angle)),
            static_cast<AIReal>(centre.v + radius * std::sin(angle))};
  }
  AIReal widthOf(const host::Art& art) { return bounds(art).right - bounds(art).left; }
  AIReal heightOf(const host::Art& art) { return bounds(art).top - bounds(art).bottom; }
  static std::vector<AIRealPoint> sorted(std::vector<AIRealPoint> points) {
    // Coordinates within rounding of each other count as equal, so near points sort alike.
    std::sort(points.begin(), points.end(), [](AIRealPoint a, AIRealPoint b) {
      return !host::near(a.h, b.h, 1e-3f) ? a.h < b.h : a.v < b.v;
    });
    return points;
  }
  // The points, one by one, within `tolerance` of the expected ones.
  static void expectPoints(const std::vector<AIRealPoint>& got,
                           const std::vector<AIRealPoint>& want, const std::string& what,
                           AIReal tolerance = 1e-3f) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_POINT_NEAR(got[i], want[i], tolerance)
          << what << ", point " << i << ": " << got[i].h << ", " << got[i].v << " for " << want[i].h
          << ", " << want[i].v;
    }
  }

  // Everything the document holds, as text: layers, and per art its handle, kind, place,
  // geometry, style, opacity, blending, tags and warp. Equal texts mean equal documents.
  std::string dump() {
    std::ostringstream out;
    host::Document& doc = host().document();
    for (const host::Layer& layer : doc.layers()) out << "layer " << layer.name << "\n";
    doc.forEach([&out](const host::Art& art) {
      out << art.handle << " type " << art.type << " in " << art.container.art << " sel "
          << art.selected << " op " << art.opacity << " blend " << art.blendMode << " width "
          << art.style.stroke.width << " fill " << art.style.fillPaint << " warp "
          << art.extras.get().warp.style << " " << art.extras.get().warp.bend << " m";
      for (const AIReal value :
           {art.extras.get().matrix.a, art.extras.get().matrix.b, art.extras.get().matrix.c,
            art.extras.get().matrix.d, art.extras.get().matrix.tx, art.extras.get().matrix.ty}) {
        out << " " << value;
      }
      for (const AIPathSegment& s : art.segments) out << " (" << s.p.h << "," << s.p.v << ")";
      for (const auto& [name, value] : art.tags) out << " " << name << "=" << value;
      out << "\n";
    });
    return out.str();
  }

  // dump() without handles and addresses: equal for documents made alike in different hosts.
  std::string contents() { return std::regex_replace(dump(), std::regex("0x[0-9a-f]+"), "#"); }

  // Fails for every number of the document that is not finite: anchors and handles, the
  // pass-through matrix, opacity, stroke width, warp values and bounds.
  void expectFinite(const std::string& what) {
    std::size_t bad = 0;
    host::Document& doc = host().document();
    doc.forEach([&](const host::Art& art) {
      bool ok = host::finite(art.extras.get().matrix) && host::finite(art.opacity) &&
                host::finite(art.style.stroke.width) && host::finite(art.extras.get().warp.bend) &&
                host::finite(art.extras.get().warp.horizontal) &&
                host::finite(art.extras.get().warp.vertical);
      for (const AIPathSegment& s : art.segments) {
        ok = ok && host::finite(s.p) && host::finite(s.in) && host::finite(s.out);
      }
      const AIRealRect r = doc.bounds(art).rect;
      ok = ok && host::finite(r.left) && host::finite(r.top) && host::finite(r.right) &&
           host::finite(r.bottom);
      if (!ok) ++bad;
    });
    EXPECT_EQ(bad, 0u) << what << ": art with numbers that are not finite";
  }
};

}  // namespace qv::test
