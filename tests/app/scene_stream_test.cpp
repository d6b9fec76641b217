// The scene stream the page keeps its drawing by: a full scene holds every item in its place;
// a change set holds exactly the items that changed (art inside a path or envelope shows as
// the item that draws it), the slots whose art went away, and layers when they changed, also
// when an undo or redo brought art back without touching it.
#include "serve/scene_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "art_builders.h"
#include "scene_reader.h"

namespace qv::test {
namespace {

using app::SceneItemKind;
using app::SceneStream;
using host::Art;
using host::ArtStore;

// Records are matched to art by the ArtStore slot of the art's handle. The below and parent fields
// of a record hold that slot plus one, as the checks further down show.
uint32_t slot(const Art& art) { return ArtStore::slotOf(art.handle); }

class SceneStreamTest : public ::testing::Test {
 protected:
  // The stream follows the document before any art is made. An unfollowed document notes no
  // changed art, so without this, changes() would see nothing.
  SceneStreamTest() { stream_.follow(doc_); }
  SceneRead full() { return readScene(stream_.full(doc_)); }
  // The stream reports through isFull whether it sent a whole scene. The check ties that flag to
  // the full bit that readScene takes from the stream's first word.
  SceneRead changes() {
    bool isFull = false;
    SceneRead read = readScene(stream_.changes(doc_, isFull));
    EXPECT_EQ(read.full, isFull);
    return read;
  }

  // The document is 400 by 300 units. Its height of 300 is what y is flipped against in SVG units:
  // y becomes 300 - y.
  host::Document doc_{400, 300};
  SceneStream stream_;
};

TEST_F(SceneStreamTest, AFullSceneHoldsEveryItemInItsPlace) {
  Art& square = addSquare(doc_, 10, 10, 20);
  Art& group = doc_.create(kGroupArt);
  Art& inner = addSquare(doc_, 50, 50, 10, {nullptr, &group});
  Art& compound = addCompound(doc_, {100, 130}, 10, 20);
  Art& member = addSquare(doc_, 200, 10, 40);
  Art& envelope = doc_.makeEnvelope(member, addSquare(doc_, 200, 10, 40));
  // Giving the envelope a warp is what has it sent as a Drawing whose single op is the warped
  // member.
  doc_.edit(envelope).extras.edit().warp = {1, 0.5f, 0, 0, false};
  Art& placed = doc_.create(kPlacedArt);
  placed.extras.edit().element = R"(<circle cx="5" cy="5" r="4" fill="#123456"/>)";
  placed.extras.edit().elementBounds = {1, 9, 9, 1};
  doc_.edit(square).opacity = 0.5f;
  doc_.edit(square).blendMode = 1;

  // Six items are expected, not nine, because the compound path's two squares and the envelope's
  // member have no records of their own.
  const SceneRead scene = full();
  EXPECT_TRUE(scene.full);
  ASSERT_TRUE(scene.layers.has_value());
  EXPECT_EQ(scene.layers->size(), 1u);
  ASSERT_EQ(scene.items.size(), 6u) << "square, group, its square, compound, envelope, placed";
  const SceneRecord* s = scene.find(slot(square));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->kind, SceneItemKind::Path);
  EXPECT_EQ(s->below, 0u) << "at the bottom of its layer";
  EXPECT_FLOAT_EQ(s->opacity, 0.5f);
  EXPECT_EQ(s->blend, 1);
  EXPECT_EQ(s->paint & 1, 1) << "filled";
  // y flipped into SVG units: the square's lower-left corner (10, 10) is (10, 290).
  ASSERT_GE(s->coordinates.size(), 2u);
  // The y flip at work: the corner (10, 10) becomes (10, 300 - 10), which is (10, 290).
  EXPECT_FLOAT_EQ(s->coordinates[0], 10);
  EXPECT_FLOAT_EQ(s->coordinates[1], 290);
  EXPECT_EQ(scene.find(slot(group))->kind, SceneItemKind::Group);
  // The group was made right after the square, so its below field is the square's slot plus one,
  // meaning the square lies directly under it.
  EXPECT_EQ(scene.find(slot(group))->below, slot(square) + 1);
  EXPECT_EQ(scene.find(slot(inner))->parent, slot(group) + 1);
  const SceneRecord* c = scene.find(slot(compound));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(std::count(c->commands.begin(), c->commands.end(),
                       static_cast<uint8_t>(app::PathCommand::Move)),
            2)
      << "the compound path draws both its squares as subpaths";
  for (const Art* child : compound.children) EXPECT_EQ(scene.find(slot(*child)), nullptr);
  const SceneRecord* e = scene.find(slot(envelope));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, SceneItemKind::Drawing);
  EXPECT_EQ(e->ops, std::vector<app::DrawingOp>{app::DrawingOp::Path}) << "the warped member";
  EXPECT_EQ(scene.find(slot(member)), nullptr);
  const SceneRecord* p = scene.find(slot(placed));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->kind, SceneItemKind::Picture);
  // The element's bounds (1, 1)-(9, 9), y flipped, with two units of room around them.
  EXPECT_EQ(p->area, (std::array<float, 4>{-1, 289, 12, 12}));
  doc_.edit(placed).extras.edit().elementBounds = {1.5f, 9, 9.25f, 1};
  const SceneRead moved = changes();
  ASSERT_NE(moved.find(slot(placed)), nullptr);
  // With the bounds {1.5, 9, 9.25, 1}, x = -0.5 rounds down to -1 and the right edge 11.25 rounds
  // up to 12. That gives a width of 13, while y and the height stay unchanged.
  EXPECT_EQ(moved.find(slot(placed))->area, (std::array<float, 4>{-1, 289, 13, 12}))
      << "whole units, so that the picture's pixels fall on the page's";
}

TEST_F(SceneStreamTest, AChangeSetHoldsOnlyWhatChanged) {
  Art& kept = addSquare(doc_, 10, 10, 20);
  Art& group = doc_.create(kGroupArt);
  Art& inner = addSquare(doc_, 50, 50, 10, {nullptr, &group});
  Art& compound = addCompound(doc_, {100, 130}, 10, 20);
  Art& doomed = addSquare(doc_, 300, 10, 20);
  // The full scene taken here sets the starting point, so the first case's changes() reports only
  // edits made after it.
  full();

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<const Art*> items;
    std::vector<uint32_t> removed;
  };
  // The cases run in order on the same document, and each call to changes() consumes what was
  // noted. So each case sees only its own edit, and later cases depend on the state earlier ones
  // left.
  const Case cases[] = {
      {"nothing", [] {}, {}, {}},
      {"a path's colour",
       [&] { doc_.edit(kept).style.fill.color = host::grayColor(0.5f); },
       {&kept},
       {}},
      {"a path inside a group", [&] { doc_.edit(inner).opacity = 0.25f; }, {&inner}, {}},
      {"a subpath of a compound path: the compound path, the subpath's own slot cleared",
       [&] { doc_.edit(*compound.children.front()).closed = false; },
       {&compound},
       {slot(*compound.children.front())}},
      {"art moved to the top", [&] { doc_.reorder(kept, kPlaceAboveAll, nullptr); }, {&kept}, {}},
      {"art disposed", [&] { doc_.dispose(doomed); }, {}, {slot(doomed)}},
  };
  for (const Case& c : cases) {
    c.change();
    const SceneRead read = changes();
    EXPECT_FALSE(read.full) << c.what;
    // A change set carries layers only when they changed, and none of these edits touches a layer.
    EXPECT_FALSE(read.layers.has_value()) << c.what;
    std::vector<uint32_t> items;
    for (const SceneRecord& r : read.items) items.push_back(r.slot);
    std::vector<uint32_t> expected;
    for (const Art* art : c.items) expected.push_back(slot(*art));
    // Both lists are sorted, so only the set of slots is compared, not the order in which items
    // are sent.
    std::sort(items.begin(), items.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected) << c.what;
    EXPECT_EQ(read.removed, c.removed) << c.what;
  }
  // Moved to the top: the item names what is now below it.
  doc_.reorder(group, kPlaceAboveAll, nullptr);
  const SceneRead moved = changes();
  ASSERT_NE(moved.find(slot(group)), nullptr);
  // The "moved to the top" case left the kept square topmost, so the group now sits directly above
  // it.
  EXPECT_EQ(moved.find(slot(group))->below, slot(kept) + 1);
}

TEST_F(SceneStreamTest, LayersThatComeBackBringTheirArt) {
  addSquare(doc_, 10, 10, 20);
  full();
  // The layer and the square on it are made inside one gesture, so the undo below takes them back
  // together.
  doc_.beginGesture();
  const AILayerHandle layer = doc_.insertLayer(nullptr, kPlaceAboveAll);
  Art& onLayer = addSquare(doc_, 50, 50, 20);
  doc_.endGesture();
  SceneRead read = changes();
  ASSERT_TRUE(read.layers.has_value());
  EXPECT_EQ(read.layers->size(), 2u);
  ASSERT_NE(read.find(slot(onLayer)), nullptr);
  // A record's layer field holds the layer handle's pointer value cut to 32 bits.
  EXPECT_EQ(read.find(slot(onLayer))->layer,
            static_cast<uint32_t>(reinterpret_cast<uintptr_t>(layer)));

  ASSERT_TRUE(doc_.undoLastStep());
  read = changes();
  ASSERT_TRUE(read.layers.has_value());
  EXPECT_EQ(read.layers->size(), 1u);

  ASSERT_TRUE(doc_.redoLastStep());
  read = changes();
  ASSERT_TRUE(read.layers.has_value());
  EXPECT_EQ(read.layers->size(), 2u);
  EXPECT_NE(read.find(slot(onLayer)), nullptr) << "the layer's art comes back with it";
}

// Each event of the gesture reverts the copies made by the previous event and makes four new ones.
// New copies may take over slots the reverted ones held.
TEST_F(SceneStreamTest, ADragEventsRevertedCopiesAreSentAsTheyEnd) {
  Art& source = addSquare(doc_, 10, 10, 20);
  full();
  doc_.beginGesture();
  std::vector<uint32_t> slots;
  for (int event = 0; event < 3; ++event) {
    doc_.beginEvent();
    doc_.revertGesture();
    slots.clear();
    for (int i = 0; i < 4; ++i) {
      Art* copy = doc_.duplicate(source, kPlaceAboveAll, nullptr);
      ASSERT_NE(copy, nullptr);
      // The x offset 30 * (i + 1) + event differs per event: for example, copy 0 is moved 30 units
      // in event 0 and 31 units in event 1. So every event's copies really change.
      doc_.transform(*copy, {1, 0, 0, 1, static_cast<AIReal>(30 * (i + 1) + event), 0}, 1, 0);
      slots.push_back(slot(*copy));
    }
    doc_.endEvent();
    const SceneRead read = changes();
    for (const uint32_t s : slots) {
      const SceneRecord* item = read.find(s);
      ASSERT_NE(item, nullptr) << "copy in slot " << s << " of event " << event;
      // These copies come from a small square, so each one is sent with its own path geometry.
      ASSERT_FALSE(item->coordinates.empty());
    }
    // The previous event's copies went: each either left or took a slot over.
    for (const uint32_t s : read.removed) EXPECT_EQ(read.find(s), nullptr);
    EXPECT_EQ(read.find(slot(source)), nullptr) << "the source did not change";
  }
  doc_.endGesture();
}

TEST_F(SceneStreamTest, CopiesOfALargePathAreSentAsItsShapeUnderAMatrix) {
  std::vector<Point3> points;
  for (int i = 0; i < 400; ++i) {
    // The y value (i * 37) % 50 zigzags, giving a 400-anchor shape large enough for the stream to
    // keep it.
    const AIRealPoint p{static_cast<AIReal>(i), static_cast<AIReal>((i * 37) % 50)};
    points.push_back({p, p, p});
  }
  Art& large = addPath(doc_, points);
  const SceneRead first = full();
  ASSERT_EQ(first.items.size(), 1u);
  EXPECT_EQ(first.items.front().paint & 16, 16) << "the page keeps the large shape";

  struct Case {
    const char* what;
    AIRealMatrix matrix;
    bool stroked;
    bool instance;
  };
  // In the last case the copy is scaled and stroked. A matrix applied to the kept shape would
  // scale the stroke width too, so the copy must be sent with its own geometry.
  const Case cases[] = {
      {"moved", {1, 0, 0, 1, 30, -20}, false, true},
      {"turned and scaled", {0, 2, -2, 0, 5, 5}, false, true},
      {"moved, with a stroke", {1, 0, 0, 1, 30, -20}, true, true},
      {"scaled, with a stroke, which the matrix would scale too", {2, 0, 0, 2, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    Art* copy = doc_.duplicate(large, kPlaceAboveAll, nullptr);
    ASSERT_NE(copy, nullptr);
    doc_.edit(*copy).style.strokePaint = c.stroked;
    doc_.edit(*copy).style.stroke.color = host::grayColor(1);
    doc_.transform(*copy, c.matrix, 1, 0);
    const SceneRead read = changes();
    const SceneRecord* item = read.find(slot(*copy));
    ASSERT_NE(item, nullptr) << c.what;
    EXPECT_EQ((item->paint & 8) != 0, c.instance) << c.what;
    if (c.instance) {
      EXPECT_EQ(item->sourceSlot, slot(large)) << c.what;
      // The matrix, in SVG units (y down), takes the original's anchors onto the copy's.
      const auto [a, b, cc, d, e, f] = item->matrix;
      for (const std::size_t i : {std::size_t{0}, std::size_t{137}, std::size_t{399}}) {
        const AIRealPoint from = large.segments[i].p;
        const AIRealPoint to = copy->segments[i].p;
        const float x = from.h, y = 300 - from.v;
        EXPECT_NEAR(a * x + cc * y + e, to.h, 1e-2) << c.what << " anchor " << i;
        EXPECT_NEAR(b * x + d * y + f, 300 - to.v, 1e-2) << c.what << " anchor " << i;
      }
    } else {
      EXPECT_EQ(item->commands.size(), 400u) << c.what << ": its own geometry";
    }
    // Disposing the copy and consuming its change set leaves each case starting with only the
    // large path.
    doc_.dispose(*copy);
    changes();
  }
  // The original gone, nothing refers to its shape any more.
  Art* copy = doc_.duplicate(large, kPlaceAboveAll, nullptr);
  doc_.dispose(large);
  const SceneRead read = changes();
  ASSERT_NE(read.find(slot(*copy)), nullptr);
  EXPECT_EQ(read.find(slot(*copy))->paint & 8, 0);
}

TEST_F(SceneStreamTest, ArtIsNotedOnlyWhileFollowedAndOnceAWindow) {
  host::Document unfollowed(100, 100);
  addSquare(unfollowed, 0, 0, 10);
  // Changed art is noted only in a document the stream follows, so the unfollowed document's list
  // stays empty.
  EXPECT_TRUE(unfollowed.takeChangedArt().handles.empty()) << "nothing is noted unless asked";

  Art& square = addSquare(doc_, 10, 10, 20);
  const SceneRead first = full();
  EXPECT_EQ(first.items.size(), 1u);
  doc_.edit(square).opacity = 0.5f;
  doc_.edit(square).opacity = 0.25f;
  const SceneRead read = changes();
  // Two edits in one window produce one record, which holds the last value.
  EXPECT_EQ(read.items.size(), 1u) << "art changed twice is sent once";
  EXPECT_FLOAT_EQ(read.items.front().opacity, 0.25f);

  doc_.edit(square).opacity = 0.5f;
  doc_.edit(square).opacity = 0.25f;
  // Setting the opacity back to 0.25, the value the page already holds, sends nothing. The stream
  // compares against what it last sent, not against the edit count.
  EXPECT_TRUE(changes().items.empty()) << "art changed back to what the page holds is not sent";
  doc_.edit(square).opacity = 1;
  EXPECT_EQ(changes().items.size(), 1u);
}

}  // namespace
}  // namespace qv::test
