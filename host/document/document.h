// The vector document the modules work on: layers of art (paths, compound paths, groups,
// envelopes and pass-through kinds), styles, opacity, blending, tags, selection, swatches and
// the artboard; and its undo: a journal of the changes since mouse down that UndoChanges
// reverts (a failed drag event is rolled back on its own), and a history of whole gestures a
// user can undo. Every change goes through this class so that the journal sees it. Host UI
// thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AIPath.h"
#include "AITransformArt.h"
#include "AITypes.h"
#include "document/art_store.h"
#include "document/geometry.h"
#include "document/shared_text.h"
#include "document/shared_value.h"
#include "document/tags.h"

namespace qv::host {

// A warp that an envelope applies to its member: style 1..15 (0 none), bend and the two
// distortions as fractions in -1..1.
struct Warp {
  int32_t style = 0;
  AIReal bend = 0;
  AIReal horizontal = 0;
  AIReal vertical = 0;
  bool rotate = false;
};

struct Art;

// The art of a layer or of a container art, in paint order, bottom first: a list through links
// in the art itself, so that art goes in or out at any place in constant time however long
// the list is. Moves with its layer; copying would share the links, so it cannot be copied.
class ArtList {
 public:
  class Iterator {
   public:
    using value_type = Art*;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(Art* at) : at_(at) {}
    Art* operator*() const { return at_; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const Iterator&) const = default;

   private:
    Art* at_ = nullptr;
  };

  ArtList() = default;
  ArtList(const ArtList&) = delete;
  ArtList& operator=(const ArtList&) = delete;
  ArtList(ArtList&& other) noexcept { *this = std::move(other); }
  ArtList& operator=(ArtList&& other) noexcept;

  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(); }
  Art* front() const { return first_; }
  Art* back() const { return last_; }
  bool empty() const { return first_ == nullptr; }
  std::size_t size() const { return size_; }
  // The art at `index` from the bottom, walking there; for tests and short lists.
  Art* operator[](std::size_t index) const;

  // Puts `art` directly above `below`, which is in this list (at the bottom when null).
  void insertAbove(Art& art, Art* below);
  // Takes `art`, which is in this list, out of it.
  void remove(Art& art);

 private:
  // Gives newly inserted `art` a number (Art::order) between its neighbours' numbers.
  static void number(Art& art);
  // Spaces out the numbers around `art` when its neighbours leave none between them.
  static void renumberAround(Art& art);

  Art* first_ = nullptr;
  Art* last_ = nullptr;
  std::size_t size_ = 0;
};

// Where art lives: the top-level list of a layer, or the children of a container art.
struct Container {
  AILayerHandle layer = nullptr;
  Art* art = nullptr;
  bool operator==(const Container&) const = default;
};

// Whether an art is selected: reads as a bool anywhere; only the document sets it, as it keeps
// an index of the selected art.
class SelectedState {
 public:
  operator bool() const { return on_; }

 private:
  friend class Document;
  SelectedState& operator=(bool on) {
    on_ = on;
    return *this;
  }
  bool on_ = false;
};

// The part of an art's content that most art never sets: paint the host does not model, the
// element of pass-through art, the warp of an envelope.
struct ArtExtras {
  // SVG paint kept as it came for fills and strokes the host does not model (gradients,
  // patterns); used instead of the colour when not empty.
  SharedText fillPaint;
  SharedText strokePaint;

  // Placed, raster, symbol and other pass-through art: the SVG element as text, its bounds in
  // document coordinates, and a matrix the host applied on top.
  SharedText element;
  AIRealRect elementBounds{0, 0, 0, 0};
  AIRealMatrix matrix = kIdentity;

  Warp warp;  // envelopes
};

// What an art is, apart from where it is: everything a change of its own can touch, copied as
// one value (by duplication and by the undo journal), so that a new field cannot escape undo.
// What every path uses comes first; what only some art has is shared, not copied.
struct ArtContent {
  int16_t type = kPathArt;
  bool closed = false;
  SelectedState selected;
  bool locked = false;
  bool hidden = false;
  // Envelopes (kPluginArt): children are the member (first) and the shape (second).
  bool envelope = false;
  AIReal opacity = 1;
  int32_t blendMode = 0;

  // Paths: segments with one selection state each.
  std::vector<AIPathSegment> segments;
  std::vector<int16_t> segmentSelection;
  AIPathStyle style{};
  Tags tags;

  SharedText id;  // the SVG id it came with, "" when none
  // What only some art has, shared with its copies and the journal until one of them changes
  // it: `extras.get()` reads, `extras.edit()` changes.
  SharedValue<ArtExtras> extras;

  // Back to the default state, keeping the storage of segments and selection for reuse.
  void reset();
  // Selection state of segment `index`: its own entry, or the whole path's state when the
  // selection list is shorter than the segments.
  int16_t segmentSelected(std::size_t index) const;
};

// Who an art is and where: its handle, its place in the tree and the document's bookkeeping;
// together at the start of the record, so that taking art out of the tree and releasing it
// reads one cache line or two.
struct ArtNode {
  AIArtHandle handle = nullptr;

  // Tree links: where it is, its neighbours there (below and above), its children.
  Container container;
  Art* below = nullptr;
  Art* above = nullptr;
  ArtList children;

  bool disposed = false;  // out of the tree; the handle stays reserved for undo
  // The document's journal that already holds this art's earlier state (it was created or
  // changed since that journal opened); 0 for none. Set by the document only.
  uint32_t journalMark = 0;
  // The window of change tracking that already noted this art (Document::takeChangedArt); 0
  // for none. Set by the document only.
  uint32_t changeMark = 0;
  // The same for a change of its place (Document::ChangedArt::moved).
  uint32_t moveMark = 0;
  // Its place in its list as a number, greater above: two art of one list compare in paint
  // order without walking the list. Set by ArtList only.
  uint64_t order = 0;
};

struct alignas(64) Art : ArtNode, ArtContent {};

inline ArtList::Iterator& ArtList::Iterator::operator++() {
  at_ = at_->above;
  return *this;
}

// Whether `art` is `ancestor` itself or lies anywhere inside it.
bool isWithin(const Art& art, const Art& ancestor);

struct Layer {
  AILayerHandle handle = nullptr;
  std::string name;
  bool visible = true;
  ArtList art;  // paint order, bottom first
};

struct Swatch {
  std::string name;
  AIColor color{};
};

// A default style: black fill, no stroke, width 1.
AIPathStyle defaultPathStyle();
AIColor grayColor(AIReal gray);
AIColor rgbColor(AIReal red, AIReal green, AIReal blue);
AIColor cmykColor(AIReal cyan, AIReal magenta, AIReal yellow, AIReal black);
AIColor noColor();

class Document {
 public:
  Document(AIReal width, AIReal height);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  AIReal width() const { return width_; }
  AIReal height() const { return height_; }

  // Art by handle, to read; null for an unknown, foreign or disposed one.
  const Art* find(AIArtHandle handle) const { return live(handle); }
  // The same art, to pass to the operations below or to edit(): the one way to art that may
  // change, so that a change outside them stands out.
  Art* findForChange(AIArtHandle handle) { return live(handle); }
  const std::vector<Layer>& layers() const { return layers_; }  // bottom first
  Layer* layer(AILayerHandle handle);
  const Layer* layer(AILayerHandle handle) const;
  AILayerHandle currentLayer() const { return current_; }
  void setCurrentLayer(AILayerHandle layer) { current_ = layer; }

  // New art at the top of `where` (the current layer when empty).
  Art& create(int16_t type, Container where = {});
  // A copy of `source` and its children (geometry, style, opacity, blending, tags; not
  // selected), placed by paint order relative to `prep`: 5 top and 6 bottom of the current
  // layer, 1 above and 2 below prep, 3 and 4 inside prep on top and bottom.
  // Null when the paint order or prep is not usable.
  Art* duplicate(const Art& source, int16_t paintOrder, const Art* prep);
  bool reorder(Art& art, int16_t paintOrder, const Art* prep);
  void dispose(Art& art);
  // Replaces segments from `first` on (growing the path when they run past its end) and keeps
  // the selection list as long as the segments; the caller checks the range.
  void setSegments(Art& path, std::size_t first, std::span<const AIPathSegment> segments);
  // Wraps `member` in a new envelope (kPluginArt) at the member's place; the member and then
  // the shape become its children. The caller checks that neither lies inside the other.
  Art& makeEnvelope(Art& member, Art& shape);
  // The art just below `art` in its layer or container; null at the bottom.
  Art* below(const Art& art) const;
  // Returns `art` for a change of its own content (not its place); the journal keeps what it
  // was before the first change since the last mark.
  Art& edit(Art& art);
  // Gives `art` the tag `name` with `value` (a change of its content). Art tagged alike one
  // after another, as a drag event tags its copies, shares one list of tags.
  void setTag(Art& art, std::string_view name, std::string_view value);
  AILayerHandle insertLayer(AILayerHandle reference, int16_t paintOrder);

  // Pre-order walk of all live art, layers bottom first, each container before its children.
  template <typename Visit>
  void forEach(Visit visit) const {
    for (const Layer& layer : layers_) {
      for (Art* art : layer.art) walk(*art, visit);
    }
  }
  // How many live art objects the document holds, children included.
  std::size_t artCount() const {
    std::size_t count = 0;
    forEach([&count](const Art&) { ++count; });
    return count;
  }
  // Exact geometric bounds (stroke not included); a container is the union of its children,
  // an envelope the bounds of its warped member.
  Bounds bounds(const Art& art) const;
  // Maps anchors and handles (or the pass-through matrix) through m; with kScaleLines the
  // stroke width is multiplied by lineScale. Recurses into containers. False, and the art
  // unchanged, when a result would not be finite (it overflows near the limits of single
  // precision).
  bool transform(Art& art, const AIRealMatrix& m, AIReal lineScale, int32_t flags);
  // Selects or deselects art with everything inside it (and every segment of its paths).
  void select(Art& art, bool selected);
  void deselectAll();
  // Sets whether the art itself is selected, leaving its segments and children as they are.
  void setSelected(Art& art, bool selected);
  // The selected art in the tree, in the order forEach visits it. The time it takes grows with
  // the art selected since the last call (and the containers holding it), not with the
  // document.
  std::vector<const Art*> selection();

  std::vector<Swatch>& swatches() { return swatches_; }
  const std::vector<Swatch>& swatches() const { return swatches_; }

  // Undo. A gesture opens the journal at mouse down; revertGesture brings the artwork back to
  // that state (created art removed, changed art restored, disposed art revived under its
  // handle); endGesture closes it and keeps what it changed as one history step.
  // beginGesture makes room for that step first (std::bad_alloc: no gesture begun), so that
  // endGesture, like revertGesture's undoing and a rollback, allocates nothing.
  void beginGesture();
  void revertGesture();
  void endGesture();
  bool inGesture() const { return journaling_; }
  // One drag event inside the gesture. A failed event is rolled back to the artwork at
  // beginEvent, also when it reverted the gesture (revertGesture during an event is itself
  // journaled so that it can be taken back); endEvent keeps the event and drops what such a
  // revert made obsolete. Outside a gesture these do nothing.
  void beginEvent();
  void rollbackEvent();
  void endEvent();
  // Moving or disposing art, wrapping it in an envelope or adding a layer outside a gesture
  // forgets the history: its steps could no longer be undone exactly.
  // Undoes the last history step and keeps it for redoLastStep; false when there is none.
  bool undoLastStep();
  // Does again the step undone last; false when there is none. A new gesture forgets the
  // undone steps.
  bool redoLastStep();
  std::size_t historySize() const { return history_.size(); }
  std::size_t redoSize() const { return redo_.size(); }

  // Change tracking, for a front end that keeps its own copy of the drawing and wants only
  // what changed. While on, every art whose content or place changes, and the container whose
  // list it joins or leaves, is noted once until takeChangedArt(). Off by default: scripts and
  // the command line pay nothing for it.
  void trackChanges(bool on);
  struct ChangedArt {
    // Each noted art's handle once; it may have been released since, and its slot taken by
    // other art (ArtStore::findInSlot).
    std::vector<AIArtHandle> handles;
    // Those of them that left or joined a list: what stands next to them may differ too.
    std::vector<AIArtHandle> moved;
    // False when memory ran out while noting: art may be missing, so take everything.
    bool complete = true;
  };
  // What was noted since the last call; starts a new window.
  ChangedArt takeChangedArt();
  // The art now in the slot `handle` names, live and in the tree; null when there is none.
  const Art* findInSlot(AIArtHandle handle) const {
    const Art* art = art_.findInSlot(handle);
    return art == nullptr || art->disposed ? nullptr : art;
  }
  // Counts every change of the layer list (added, taken away by undo, back by redo).
  uint64_t layerRevision() const { return layerRevision_; }

 private:
  // A place in the tree: directly above `below` in `container` (at its bottom when null).
  struct Place {
    Container container;
    Art* below = nullptr;
  };
  // One change, kept so that it can be toggled: undoing it puts the art back as it was and
  // keeps what it had become in the entry; redoing it swaps back. So a revert needs no new
  // entries, and an undone history step is its own redo step.
  struct Entry {
    enum Kind : uint8_t {
      Created,
      Changed,
      Moved,
      Disposed,
      LayerCreated,
      // Entries first..last of the journal undone by a revert during a drag event; undoing
      // it redoes them. Only in the open journal, before `obsolete_`.
      Reverted
    } kind = Created;
    Art* art = nullptr;
    // Created: where the art stands while undone; Moved: the other place; Disposed: where it
    // stands while not disposed.
    Place place;
    std::unique_ptr<ArtContent> content;  // Changed: the content it takes at the next toggle
    // LayerCreated, Reverted: rare, kept apart so that entries stay small.
    struct Detail {
      AILayerHandle layer = nullptr;
      AILayerHandle current = nullptr;  // the current layer at the next toggle
      std::size_t index = 0;            // where the layer stands while it exists
      std::optional<Layer> removed;     // the layer while undone
      std::size_t first = 0;
      std::size_t last = 0;
    };
    std::unique_ptr<Detail> detail;
  };
  using Journal = std::vector<Entry>;

  template <typename Visit>
  static void walk(const Art& art, Visit& visit) {
    visit(art);
    for (const Art* child : art.children) walk(*child, visit);
  }
  ArtList& list(const Container& where);
  const ArtList& list(const Container& where) const;
  void attach(Art& art, const Place& place);
  // Takes art out of its list; where it was.
  Place detach(Art& art);
  std::optional<Place> place(int16_t paintOrder, const Art* prep);
  // A new art record under a new handle, outside the tree.
  Art& newArt();
  Art& copyTree(const Art& source, const Place& place);
  void destroy(Art& art);
  // Marks art and everything inside it as out of the tree, or back in.
  void setDisposed(Art& art, bool disposed);
  // Makes room in the open journal for `count` more entries. An operation calls it before it
  // changes anything, so that running out of memory leaves the document as it was and the
  // entries recorded after the change cannot fail. Inline: every copy a drag event makes
  // passes here.
  void reserveEntries(std::size_t count) {
    if (journaling_ && journal_.capacity() - journal_.size() < count) growJournal(count);
  }
  void growJournal(std::size_t count);
  // Adds an entry when the journal is open (null when it is not).
  Entry* record(Entry::Kind kind, Art* art) { return record(kind, art, Place{}); }
  Entry* record(Entry::Kind kind, Art* art, Place place);
  void undo(Entry& entry);
  void redo(Entry& entry);
  // Undoes entries first..last, last first.
  void undoRange(Journal& journal, std::size_t first, std::size_t last);
  // Undoes entries from `first` on, last first, and drops them: what they created goes.
  void revertAndDrop(Journal& journal, std::size_t first);
  // Drops entries first..last, all undone: the art they created goes for good.
  void dropUndone(Journal& journal, std::size_t first, std::size_t last);
  // Destroys the art only the undone steps kept (what they created, now out of the tree).
  void forgetRedo();
  // Before a change to the tree outside a gesture (no journal sees it): the history's steps
  // name places such a change can take away (art moved or disposed, layers counted from the
  // bottom), so undoing them afterwards could link art into the wrong list. They are forgotten,
  // with the art only they kept.
  void forgetHistoryOutsideGesture();
  // transform() of a path without children in one pass; of anything, once it is known to
  // stay finite.
  bool transformPath(Art& path, const AIRealMatrix& m, AIReal lineScale, int32_t flags);
  void transformTree(Art& art, const AIRealMatrix& m, AIReal lineScale, int32_t flags);
  bool transformStaysFinite(const Art& art, const AIRealMatrix& m, AIReal lineScale,
                            int32_t flags) const;
  // What find and findForChange give: the art of a live handle, unless disposed.
  Art* live(AIArtHandle handle) const {
    Art* art = art_.find(handle);
    return art == nullptr || art->disposed ? nullptr : art;
  }
  // Adds selected art to the selection index.
  void indexSelected(const Art& art);
  // Drops from the index what is listed twice, no longer selected or released.
  void pruneSelectedIndex();
  // Notes a change of `art` for takeChangedArt(). Never throws: when memory runs out the window
  // is marked incomplete instead.
  void noteChange(Art& art) noexcept {
    if (tracking_ && art.changeMark != changeMark_) noteNewChange(art);
  }
  void noteNewChange(Art& art) noexcept;
  // Notes that `art` leaves or joins a list (and that the list's container changes).
  void noteMove(Art& art) noexcept;
  // A new journal mark (Art::journalMark); when the counter wraps, every art's mark is cleared
  // first, so an old mark never passes for a new one.
  void nextJournalMark();

  AIReal width_;
  AIReal height_;
  std::vector<Layer> layers_;
  AILayerHandle current_ = nullptr;
  ArtStore art_;
  std::vector<AIPathSegment> transformed_;  // transformPath's results, storage kept
  std::vector<Swatch> swatches_;
  // Every art selected, perhaps no longer selected or gone since the index was last pruned
  // (by selection(), and when it grows past twice its pruned size). Sorted and without
  // repeats up to prunedIndexSize_; what was selected since follows.
  std::vector<AIArtHandle> selectedIndex_;
  std::size_t prunedIndexSize_ = 0;
  bool selectedIndexLost_ = false;  // memory ran out while indexing: rebuild before use
  // The last setTag: art with the tags `before`, given `name` = `value`, has the tags `after`.
  struct Tagging {
    Tags before;
    std::string name;
    std::string value;
    Tags after;
  };
  Tagging lastTagging_;

  bool tracking_ = false;
  uint32_t changeMark_ = 1;
  ChangedArt changed_;
  uint64_t layerRevision_ = 0;

  bool journaling_ = false;
  Journal journal_;
  // The open journal's mark (Art::journalMark); a new one at every open, revert and close.
  uint32_t journalMark_ = 1;
  std::vector<Journal> history_;
  std::vector<Journal> redo_;  // undone steps, the last undone at the back
  // The open drag event: where its entries start, and the entries before `obsolete_`, undone by
  // a revert during the event (with the Reverted entries that can redo them).
  bool inEvent_ = false;
  std::size_t eventStart_ = 0;
  std::size_t obsolete_ = 0;
};

}  // namespace qv::host
