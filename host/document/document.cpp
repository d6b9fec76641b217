// The document's tree operations, bounds, transforms and selection (its undo journal is in
// journal.cpp).
#include "document/document.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <new>
#include <utility>

#include "document/warp.h"
#include "pica/handle_table.h"

namespace qv::host {

AIColor grayColor(AIReal gray) {
  AIColor color{};
  color.kind = kGrayColor;
  color.c.g.gray = gray;
  return color;
}
AIColor rgbColor(AIReal red, AIReal green, AIReal blue) {
  AIColor color{};
  color.kind = kThreeColor;
  color.c.rgb = {red, green, blue};
  return color;
}
AIColor cmykColor(AIReal cyan, AIReal magenta, AIReal yellow, AIReal black) {
  AIColor color{};
  color.kind = kFourColor;
  color.c.f = {cyan, magenta, yellow, black};
  return color;
}
AIColor noColor() {
  AIColor color{};
  color.kind = kNoneColor;
  return color;
}

AIPathStyle defaultPathStyle() {
  AIPathStyle style{};
  style.fillPaint = true;
  style.fill.color = grayColor(1);
  style.strokePaint = false;
  style.stroke.color = noColor();
  style.stroke.width = 1;
  style.stroke.miterLimit = 4;
  return style;
}

namespace {
std::vector<Swatch> defaultSwatches() {
  Swatch registration{"[Registration]", cmykColor(1, 1, 1, 1)};
  return {
      {"[None]", noColor()},
      registration,
      {"White", grayColor(0)},
      {"Black", grayColor(1)},
      {"Gray 25%", grayColor(0.25f)},
      {"Gray 50%", grayColor(0.5f)},
      {"Gray 75%", grayColor(0.75f)},
      {"Red", rgbColor(1, 0, 0)},
      {"Orange", rgbColor(1, 0.5f, 0)},
      {"Yellow", rgbColor(1, 0.9f, 0)},
      {"Green", rgbColor(0, 0.6f, 0.2f)},
      {"Teal", rgbColor(0, 0.5f, 0.5f)},
      {"Blue", rgbColor(0.1f, 0.3f, 0.9f)},
      {"Violet", rgbColor(0.5f, 0.2f, 0.8f)},
      {"Cyan", cmykColor(1, 0, 0, 0)},
      {"Magenta", cmykColor(0, 1, 0, 0)},
      {"Process Yellow", cmykColor(0, 0, 1, 0)},
      {"Brown", cmykColor(0.3f, 0.6f, 0.9f, 0.3f)},
  };
}
}  // namespace

Document::Document(AIReal width, AIReal height)
    : width_(width), height_(height), swatches_(defaultSwatches()) {
  Layer first;
  first.handle = reinterpret_cast<AILayerHandle>(nextHandleValue());
  first.name = "Layer 1";
  current_ = first.handle;
  layers_.push_back(std::move(first));
}

Document::~Document() = default;

void ArtContent::reset() {
  std::vector<AIPathSegment> keptSegments = std::move(segments);
  std::vector<int16_t> keptSelection = std::move(segmentSelection);
  keptSegments.clear();
  keptSelection.clear();
  *this = ArtContent{};
  segments = std::move(keptSegments);
  segmentSelection = std::move(keptSelection);
}

int16_t ArtContent::segmentSelected(std::size_t index) const {
  if (index < segmentSelection.size()) return segmentSelection[index];
  return selected ? kSegmentPointSelected : kSegmentNotSelected;
}

bool isWithin(const Art& art, const Art& ancestor) {
  for (const Art* at = &art; at != nullptr; at = at->container.art) {
    if (at == &ancestor) return true;
  }
  return false;
}

void Document::setDisposed(Art& art, bool disposed) {
  noteChange(art);
  art.disposed = disposed;
  for (Art* child : art.children) setDisposed(*child, disposed);
}

namespace {
// Whether placing art at `where` would put it inside itself.
bool landsInside(const Container& where, const Art& art) {
  return where.art != nullptr && isWithin(*where.art, art);
}
}  // namespace

const Layer* Document::layer(AILayerHandle handle) const {
  for (const Layer& layer : layers_) {
    if (layer.handle == handle) return &layer;
  }
  return nullptr;
}

Layer* Document::layer(AILayerHandle handle) {
  return const_cast<Layer*>(std::as_const(*this).layer(handle));
}

ArtList& ArtList::operator=(ArtList&& other) noexcept {
  first_ = std::exchange(other.first_, nullptr);
  last_ = std::exchange(other.last_, nullptr);
  size_ = std::exchange(other.size_, 0);
  return *this;
}

Art* ArtList::operator[](std::size_t index) const {
  Art* at = first_;
  for (; at != nullptr && index > 0; --index) at = at->above;
  return at;
}

namespace {
// Numbers run strictly between 0 and the largest value, both excluded; art put at either end
// of a list steps this far past the end's number, so that lists built by adding at one end
// (the usual case) are never renumbered.
constexpr uint64_t kOrderStep = uint64_t{1} << 32;
constexpr uint64_t kOrderLimit = std::numeric_limits<uint64_t>::max();
}  // namespace

// Inline into insertAbove: every copy a drag event makes passes here.
inline void ArtList::number(Art& art) {
  const uint64_t low = art.below != nullptr ? art.below->order : 0;
  const uint64_t high = art.above != nullptr ? art.above->order : kOrderLimit;
  if (art.below == nullptr && art.above == nullptr) {
    art.order = kOrderLimit / 2;
  } else if (art.above == nullptr && high - low > kOrderStep) {
    art.order = low + kOrderStep;
  } else if (art.below == nullptr && high - low > kOrderStep) {
    art.order = high - kOrderStep;
  } else if (high - low >= 2) {
    art.order = low + (high - low) / 2;
  } else {
    renumberAround(art);
  }
}

void ArtList::insertAbove(Art& art, Art* below) {
  Art* above = below != nullptr ? below->above : first_;
  art.below = below;
  art.above = above;
  (below != nullptr ? below->above : first_) = &art;
  (above != nullptr ? above->below : last_) = &art;
  ++size_;
  number(art);
}

void ArtList::renumberAround(Art& art) {
  // The window of art from `first` to `last` grows, doubling, until the numbers just outside it
  // leave a gap of more than `count` between consecutive art once spaced evenly; then the
  // window is spaced evenly. A wide gap takes many insertions at one place to use up, so the
  // renumbering costs O(log n) per insertion over time. The whole list always fits: its count
  // is far below the square root of the number range.
  Art* first = &art;
  Art* last = &art;
  uint64_t count = 1;
  for (;;) {
    const uint64_t low = first->below != nullptr ? first->below->order : 0;
    const uint64_t high = last->above != nullptr ? last->above->order : kOrderLimit;
    const uint64_t step = (high - low) / (count + 1);
    const bool whole = first->below == nullptr && last->above == nullptr;
    if (step > count || (whole && step > 0)) {
      uint64_t number = low;
      for (Art* at = first;; at = at->above) {
        number += step;
        at->order = number;
        if (at == last) return;
      }
    }
    const uint64_t grow = count;
    for (uint64_t i = 0; i < grow && first->below != nullptr; ++i, ++count) first = first->below;
    for (uint64_t i = 0; i < grow && last->above != nullptr; ++i, ++count) last = last->above;
  }
}

void ArtList::remove(Art& art) {
  (art.below != nullptr ? art.below->above : first_) = art.above;
  (art.above != nullptr ? art.above->below : last_) = art.below;
  art.below = art.above = nullptr;
  --size_;
}

const ArtList& Document::list(const Container& where) const {
  if (where.art != nullptr) return where.art->children;
  return layer(where.layer)->art;
}

ArtList& Document::list(const Container& where) {
  return const_cast<ArtList&>(std::as_const(*this).list(where));
}

void Document::attach(Art& art, const Place& place) {
  list(place.container).insertAbove(art, place.below);
  art.container = place.container;
  noteMove(art);
}

Document::Place Document::detach(Art& art) {
  noteMove(art);
  const Place was{art.container, art.below};
  list(art.container).remove(art);
  return was;
}

std::optional<Document::Place> Document::place(int16_t paintOrder, const Art* prep) {
  const Container current{current_, nullptr};
  switch (paintOrder) {
    case kPlaceAboveAll:
      return Place{current, list(current).back()};
    case kPlaceBelowAll:
      return Place{current, nullptr};
    default:
      break;
  }
  if (prep == nullptr || prep->disposed) return std::nullopt;
  Art* const inside = const_cast<Art*>(prep);
  const bool container =
      !prep->children.empty() || prep->type == kGroupArt || prep->type == kCompoundPathArt;
  switch (paintOrder) {
    case kPlaceAbove:
      return Place{prep->container, inside};
    case kPlaceBelow:
      return Place{prep->container, prep->below};
    case kPlaceInsideOnTop:
      if (!container) break;
      return Place{Container{nullptr, inside}, prep->children.back()};
    case kPlaceInsideOnBottom:
      if (!container) break;
      return Place{Container{nullptr, inside}, nullptr};
    default:
      break;
  }
  return std::nullopt;
}

Art& Document::newArt() {
  Art& art = art_.make();
  // What the open journal creates needs no Changed entry.
  if (journaling_) art.journalMark = journalMark_;
  return art;
}

Art& Document::create(int16_t type, Container where) {
  if (where.layer == nullptr && where.art == nullptr) where.layer = current_;
  reserveEntries(1);
  Art& art = newArt();
  art.reset();
  art.type = type;
  art.style = defaultPathStyle();
  attach(art, Place{where, list(where).back()});
  record(Entry::Created, &art);
  return art;
}

Art& Document::copyTree(const Art& source, const Place& place) {
  // All or nothing: when memory runs out, what was made so far goes again.
  Art& copy = newArt();
  try {
    static_cast<ArtContent&>(copy) = source;
  } catch (...) {
    art_.release(copy);
    throw;
  }
  // Not selected, nor any segment (an empty list reads as the whole path's state); no id, as
  // an id names one element.
  copy.selected = false;
  copy.segmentSelection.clear();
  copy.id.clear();
  attach(copy, place);
  try {
    for (const Art* child : source.children) {
      copyTree(*child, Place{Container{nullptr, &copy}, copy.children.back()});
    }
  } catch (...) {
    destroy(copy);
    throw;
  }
  return copy;
}

Art* Document::duplicate(const Art& source, int16_t paintOrder, const Art* prep) {
  const auto where = place(paintOrder, prep);
  if (!where || landsInside(where->container, source)) return nullptr;
  reserveEntries(1);
  Art& copy = copyTree(source, *where);
  record(Entry::Created, &copy);
  return &copy;
}

bool Document::reorder(Art& art, int16_t paintOrder, const Art* prep) {
  if (prep == &art) return false;
  reserveEntries(1);
  const Place from = detach(art);
  const auto where = place(paintOrder, prep);
  if (!where || landsInside(where->container, art)) {
    attach(art, from);
    return false;
  }
  forgetHistoryOutsideGesture();
  attach(art, *where);
  record(Entry::Moved, &art, from);
  return true;
}

void Document::dispose(Art& art) {
  forgetHistoryOutsideGesture();
  reserveEntries(1);
  const Place from = detach(art);
  setDisposed(art, true);
  if (journaling_) {
    record(Entry::Disposed, &art, from);
  } else {
    destroy(art);
  }
}

void Document::setSegments(Art& path, std::size_t first, std::span<const AIPathSegment> segments) {
  edit(path);
  const std::size_t end = first + segments.size();
  if (end > path.segments.size()) path.segments.resize(end);
  std::copy(segments.begin(), segments.end(),
            path.segments.begin() + static_cast<std::ptrdiff_t>(first));
  // Segments past the old selection list take the state of the whole path.
  path.segmentSelection.resize(path.segments.size(),
                               path.segmentSelected(path.segmentSelection.size()));
}

Art& Document::makeEnvelope(Art& member, Art& shape) {
  forgetHistoryOutsideGesture();
  reserveEntries(3);
  const Container where = member.container;
  Art& envelope = create(kPluginArt, where);
  envelope.envelope = true;
  // Its creation is undone wherever it stands, so moving it needs no journal entry.
  detach(envelope);
  attach(envelope, Place{where, member.below});
  for (Art* child : {&member, &shape}) {
    const Place from = detach(*child);
    attach(*child, Place{Container{nullptr, &envelope}, envelope.children.back()});
    record(Entry::Moved, child, from);
  }
  return envelope;
}

Art* Document::below(const Art& art) const { return art.below; }

void Document::destroy(Art& art) {
  // Children first, each out of this art's list: disposed with their container, they are still
  // in it.
  while (!art.children.empty()) {
    Art& child = *art.children.back();
    art.children.remove(child);
    child.disposed = true;
    destroy(child);
  }
  if (!art.disposed) detach(art);
  art_.release(art);
}

void Document::setTag(Art& art, std::string_view name, std::string_view value) {
  Tagging& last = lastTagging_;
  if (!art.tags.shares(last.before) || last.name != name || last.value != value) {
    Tags after = art.tags;
    after[name] = value;
    last = Tagging{art.tags, std::string(name), std::string(value), std::move(after)};
  }
  edit(art).tags = last.after;
}

AILayerHandle Document::insertLayer(AILayerHandle reference, int16_t paintOrder) {
  std::size_t index = layers_.size();
  if (paintOrder == kPlaceBelowAll) {
    index = 0;
  } else if (paintOrder == kPlaceAbove || paintOrder == kPlaceBelow) {
    const auto it = std::find_if(layers_.begin(), layers_.end(),
                                 [reference](const Layer& l) { return l.handle == reference; });
    if (it == layers_.end()) return nullptr;
    index = static_cast<std::size_t>(it - layers_.begin()) + (paintOrder == kPlaceAbove ? 1 : 0);
  } else if (paintOrder != kPlaceAboveAll) {
    return nullptr;
  }
  forgetHistoryOutsideGesture();
  ++layerRevision_;
  Layer added;
  added.handle = reinterpret_cast<AILayerHandle>(nextHandleValue());
  added.name = "Layer " + std::to_string(layers_.size() + 1);
  const AILayerHandle handle = added.handle;
  // The entry's needs first: when memory runs out, no layer was added.
  auto detail = journaling_ ? std::make_unique<Entry::Detail>() : nullptr;
  reserveEntries(1);
  layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(added));
  if (Entry* entry = record(Entry::LayerCreated, nullptr)) {
    entry->detail = std::move(detail);
    entry->detail->layer = handle;
    entry->detail->current = current_;
  }
  current_ = handle;
  return handle;
}

Bounds Document::bounds(const Art& art) const {
  Bounds result;
  if (art.envelope && !art.children.empty()) {
    for (const WarpedPath& path : warpedMember(*this, art)) {
      result.add(pathBounds(path.segments, path.path->closed));
    }
    // A member without paths (pass-through art) is not warped.
    return result.empty ? bounds(*art.children.front()) : result;
  }
  if (!art.children.empty()) {
    for (const Art* child : art.children) result.add(bounds(*child));
    return result;
  }
  if (!art.extras.get().element.empty()) {
    const AIRealRect& r = art.extras.get().elementBounds;
    for (const AIRealPoint corner :
         {AIRealPoint{r.left, r.top}, AIRealPoint{r.right, r.top}, AIRealPoint{r.left, r.bottom},
          AIRealPoint{r.right, r.bottom}}) {
      result.add(apply(art.extras.get().matrix, corner));
    }
    return result;
  }
  return pathBounds(art.segments, art.closed);
}

bool Document::transform(Art& art, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  if (art.children.empty() && art.extras.get().element.empty())
    return transformPath(art, m, lineScale, flags);
  if (!transformStaysFinite(art, m, lineScale, flags)) return false;
  transformTree(art, m, lineScale, flags);
  return true;
}

bool Document::transformPath(Art& path, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  const bool scaleLines = (flags & kScaleLines) != 0;
  if (scaleLines && !finite(path.style.stroke.width * lineScale)) return false;
  // The results go to a list of their own, checked as they are made; the path takes that list
  // (and gives its own for the next call) only when every result is finite.
  transformed_.resize(path.segments.size());
  if (!transformSegments(path.segments, transformed_.data(), m)) return false;
  edit(path);
  path.segments.swap(transformed_);
  if (scaleLines) path.style.stroke.width *= lineScale;
  return true;
}

void Document::transformTree(Art& art, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  edit(art);
  transformSegments(art.segments, art.segments.data(), m);
  if (!art.extras.get().element.empty())
    art.extras.edit().matrix = concat(art.extras.get().matrix, m);
  if ((flags & kScaleLines) != 0) art.style.stroke.width *= lineScale;
  for (Art* child : art.children) transformTree(*child, m, lineScale, flags);
}

namespace {
// Whether m keeps every point of the segments finite. The largest coordinate bounds every
// result, so one pass of reads settles the usual case; near the limit each point is computed.
bool segmentsStayFinite(std::span<const AIPathSegment> segments, const AIRealMatrix& m) {
  // One running maximum per coordinate, so that no maximum waits for the one before it.
  AIReal ph = 0, pv = 0, ih = 0, iv = 0, oh = 0, ov = 0;
  for (const AIPathSegment& s : segments) {
    ph = std::max(ph, std::fabs(s.p.h));
    pv = std::max(pv, std::fabs(s.p.v));
    ih = std::max(ih, std::fabs(s.in.h));
    iv = std::max(iv, std::fabs(s.in.v));
    oh = std::max(oh, std::fabs(s.out.h));
    ov = std::max(ov, std::fabs(s.out.v));
  }
  const AIReal largest = std::max({ph, pv, ih, iv, oh, ov});
  const double h = (std::fabs(double{m.a}) + std::fabs(double{m.c})) * largest + std::fabs(m.tx);
  const double v = (std::fabs(double{m.b}) + std::fabs(double{m.d})) * largest + std::fabs(m.ty);
  constexpr double kLimit = std::numeric_limits<AIReal>::max() / 2;  // room for rounding
  if (h < kLimit && v < kLimit) return true;
  return std::all_of(segments.begin(), segments.end(), [&m](const AIPathSegment& s) {
    return finite(apply(m, s.p)) && finite(apply(m, s.in)) && finite(apply(m, s.out));
  });
}
}  // namespace

bool Document::transformStaysFinite(const Art& art, const AIRealMatrix& m, AIReal lineScale,
                                    int32_t flags) const {
  if (!segmentsStayFinite(art.segments, m)) return false;
  if (!art.extras.get().element.empty() && !finite(concat(art.extras.get().matrix, m)))
    return false;
  if ((flags & kScaleLines) != 0 && !finite(art.style.stroke.width * lineScale)) return false;
  for (const Art* child : art.children) {
    if (!transformStaysFinite(*child, m, lineScale, flags)) return false;
  }
  return true;
}

void Document::select(Art& art, bool selected) {
  setSelected(art, selected);
  std::fill(art.segmentSelection.begin(), art.segmentSelection.end(),
            selected ? int16_t{kSegmentPointSelected} : int16_t{kSegmentNotSelected});
  for (Art* child : art.children) select(*child, selected);
}

void Document::deselectAll() {
  for (Layer& layer : layers_) {
    for (Art* art : layer.art) select(*art, false);
  }
}

void Document::setSelected(Art& art, bool selected) {
  art.selected = selected;
  indexSelected(art);
}

void Document::indexSelected(const Art& art) {
  if (!art.selected || selectedIndexLost_) return;
  try {
    selectedIndex_.push_back(art.handle);
  } catch (const std::bad_alloc&) {
    // Undo and rollback call this and must not fail: without memory for the index, it is
    // made again from the art when the selection is next asked for.
    selectedIndexLost_ = true;
    return;
  }
  // Deselected and released art leaves its handle behind; pruning keeps the index within twice
  // the art that is still selected.
  if (selectedIndex_.size() > 2 * prunedIndexSize_ + 64) pruneSelectedIndex();
}

void Document::pruneSelectedIndex() {
  if (selectedIndexLost_) {
    std::vector<AIArtHandle> selected;
    art_.forEachLive([&selected](const Art& art) {
      if (art.selected) selected.push_back(art.handle);
    });
    std::sort(selected.begin(), selected.end());
    selectedIndex_ = std::move(selected);
    prunedIndexSize_ = selectedIndex_.size();
    selectedIndexLost_ = false;
    return;
  }
  // The index is sorted up to its pruned size; only what was added since needs sorting.
  const auto added = selectedIndex_.begin() + static_cast<std::ptrdiff_t>(prunedIndexSize_);
  std::sort(added, selectedIndex_.end());
  std::inplace_merge(selectedIndex_.begin(), added, selectedIndex_.end());
  selectedIndex_.erase(std::unique(selectedIndex_.begin(), selectedIndex_.end()),
                       selectedIndex_.end());
  // Kept: art still selected, also while it is out of the tree (undo can bring it back).
  std::erase_if(selectedIndex_, [this](AIArtHandle handle) {
    const Art* art = art_.find(handle);
    return art == nullptr || !art->selected;
  });
  prunedIndexSize_ = selectedIndex_.size();
}

std::vector<const Art*> Document::selection() {
  pruneSelectedIndex();
  // The outermost container of each selected art (or the art itself), by layer and place in
  // it: walking each once, in that order, meets the selected art in the order forEach does.
  struct Top {
    std::size_t layer;
    uint64_t order;
    const Art* art;
  };
  std::vector<Top> tops;
  tops.reserve(selectedIndex_.size());
  for (const AIArtHandle handle : selectedIndex_) {
    const Art* art = find(handle);
    if (art == nullptr) continue;
    const Art* const selected = art;
    while (art->container.art != nullptr) art = art->container.art;
    // A selected container is in the index itself (the usual case: a selected compound path or
    // group and everything in it).
    if (art != selected && art->selected) continue;
    const auto layer = std::find_if(layers_.begin(), layers_.end(), [art](const Layer& l) {
      return l.handle == art->container.layer;
    });
    tops.push_back({static_cast<std::size_t>(layer - layers_.begin()), art->order, art});
  }
  // Art usually lies in the order it was made, which is the order of its handles: then the
  // tops come sorted already.
  const auto before = [](const Top& a, const Top& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  };
  if (!std::is_sorted(tops.begin(), tops.end(), before)) {
    std::sort(tops.begin(), tops.end(), before);
  }
  tops.erase(std::unique(tops.begin(), tops.end(),
                         [](const Top& a, const Top& b) { return a.art == b.art; }),
             tops.end());
  std::vector<const Art*> result;
  result.reserve(selectedIndex_.size());
  const auto visit = [&result](const Art& art) {
    if (art.selected) result.push_back(&art);
  };
  for (const Top& top : tops) walk(*top.art, visit);
  return result;
}

}  // namespace qv::host
