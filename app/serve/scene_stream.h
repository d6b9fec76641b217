// The drawing as the page keeps it: a binary stream of scene items that the page applies to its
// own copy of the document. An item is a group (its children are items of their own), a path
// (a compound path with all its subpaths), an envelope as the drawing operations of its warped
// member, or a picture: art the page cannot draw itself (pass-through elements, gradient and
// pattern paint), which the page fetches as the host's own drawing of it (pictureArea). A full
// scene holds every item; a change set holds only the items the document noted as changed since the
// last stream that differ from what the page was last sent of them, and the slots whose art went
// away. The layout is written out in docs/serve.md and read by app/serve/page/wire.js. Reads the
// document and takes its list of changed art; writes nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/document.h"
#include "shape_cache.h"

namespace qv::app {

// What a scene stream holds, in the order the page reads it.
enum class SceneItemKind : uint8_t { Group = 1, Path = 2, Drawing = 3, Picture = 4 };
enum class DrawingOp : uint8_t { Push = 1, Pop = 2, Path = 3 };
enum class PathCommand : uint8_t { Move = 0, Line = 1, Cubic = 2, Close = 3 };

// How much of a drawing the page is sent at most; a larger one is refused when opened.
inline constexpr std::size_t kMaxSceneArt = 1'000'000;
inline constexpr std::size_t kMaxSceneSegments = 4'000'000;

// Where a picture item shows, with room for strokes: x, y, width, height in the document's SVG
// units; all zero when the art covers nothing.
std::array<AIReal, 4> pictureArea(const host::Document& document, const host::Art& art);

class SceneStream {
 public:
  // Starts noting the changes of `document` (and forgets what was noted before).
  void follow(host::Document& document);
  // Every item of the document, the layers, and a new window of noted changes.
  std::string full(host::Document& document);
  // The items noted as changed since the last stream, the slots whose art went away, and the
  // layers when they changed. A full scene instead when the document could not note every
  // change (memory ran out); `isFull` says which.
  std::string changes(host::Document& document, bool& isFull);

 private:
  // The layers the page now holds.
  void rememberLayers(const host::Document& document);
  // Writes `art`'s item unless the page holds it as it is (`always`: whatever it holds);
  // whether it wrote it.
  bool writeItem(const host::Document& document, const host::Art& art, bool always,
                 std::string& out);

  std::vector<AILayerHandle> sentLayers_;
  uint64_t layerRevision_ = 0;
  // A hash of each item the page holds, as it was last sent, by slot: art a gesture touches
  // but leaves as it was (the original a copy tool places again) is not sent again. Art that
  // moved is always sent: what stands next to it may have changed while its record did not.
  std::unordered_map<uint32_t, std::size_t> sent_;
  // Large geometries the page keeps for instances, as it does (page/scene.js).
  ShapeCache shapes_;
  ShapeGeometry pathStorage_;  // one path's commands at a time, the storage kept
};

}  // namespace qv::app
