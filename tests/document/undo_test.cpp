// The AI Undo Suite within a gesture: during a drag it brings back the artwork of mouse down
// (created art gone, changed art restored, disposed art revived under its handle and in its
// place); at mouse up or outside a gesture it keeps the artwork, and the host keeps the whole
// gesture as one step of its history.
#include <functional>

#include "AIArt.h"
#include "AILayer.h"
#include "AITransformArt.h"
#include "AIUndo.h"
#include "art_builders.h"
#include "document_fixture.h"
#include "geometry_assertions.h"
#include "io/json/json_dump.h"

namespace qv::test {
namespace {

using host::GesturePhase;

class UndoTest : public DocumentTest {
 protected:
  const AIUndoSuite& undo() { return suite<AIUndoSuite>(kAIUndoSuite, kAIUndoSuiteVersion); }
  const AIArtSuite& art() { return suite<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion); }

  void SetUp() override {
    kept_ = &square(0, 0, 10);
    doomed_ = &square(20, 0, 10);
    square(40, 0, 10);
    before_ = walk();
  }
  void beginGesture(GesturePhase phase) {
    doc().beginGesture();
    host().setGesturePhase(phase);
  }
  // What a drag event does: a duplicate, a transform, a disposal and a new layer.
  AIArtHandle change() {
    AIArtHandle copy = nullptr;
    EXPECT_EQ(art().DuplicateArt(kept_->handle, kPlaceAboveAll, kept_->handle, &copy), kNoErr);
    const AIRealMatrix move{1, 0, 0, 1, 100, 0};
    EXPECT_EQ(suite<AITransformArtSuite>(kAITransformArtSuite, kAITransformArtSuiteVersion)
                  .TransformArt(kept_->handle, &move, 2, 0x13),
              kNoErr);
    EXPECT_EQ(art().DisposeArt(doomed_->handle), kNoErr);
    AILayerHandle layer = nullptr;
    EXPECT_EQ(suite<AILayerSuite>(kAILayerSuite, kAILayerSuiteVersion)
                  .InsertLayer(nullptr, kPlaceAboveAll, &layer),
              kNoErr);
    return copy;
  }
  void expectAsAtMouseDown() {
    EXPECT_EQ(walk(), before_);
    EXPECT_EQ(doc().layers().size(), 1u);
    EXPECT_EQ(doc().currentLayer(), doc().layers().front().handle);
    EXPECT_POINT_NEAR(kept_->segments[0].p, (AIRealPoint{0, 0}), 1e-4);
    EXPECT_EQ(kept_->style.stroke.width, 1);
    EXPECT_EQ(doc().find(doomed_->handle), doomed_) << "revived under the same handle";
  }

  host::Art* kept_ = nullptr;
  host::Art* doomed_ = nullptr;
  std::vector<AIArtHandle> before_;
};

TEST_F(UndoTest, DuringADragTheArtworkOfMouseDownComesBack) {
  for (const GesturePhase phase : {GesturePhase::Drag, GesturePhase::MouseDown}) {
    beginGesture(phase);
    const AIArtHandle copy = change();
    ASSERT_EQ(undo().UndoChanges(), kNoErr);
    expectAsAtMouseDown();
    EXPECT_EQ(doc().find(copy), nullptr) << "created art is gone";
    doc().endGesture();
    host().setGesturePhase(GesturePhase::None);
  }
}

TEST_F(UndoTest, EachDragEventStartsAgainFromMouseDown) {
  beginGesture(GesturePhase::Drag);
  change();
  ASSERT_EQ(undo().UndoChanges(), kNoErr);
  change();
  ASSERT_EQ(undo().UndoChanges(), kNoErr);
  expectAsAtMouseDown();
}

TEST_F(UndoTest, AtMouseUpTheArtworkIsKeptAsOneHistoryStep) {
  beginGesture(GesturePhase::Drag);
  change();
  host().setGesturePhase(GesturePhase::MouseUp);
  const std::vector<AIArtHandle> result = walk();
  ASSERT_EQ(undo().UndoChanges(), kNoErr);
  EXPECT_EQ(walk(), result);
  EXPECT_POINT_NEAR(kept_->segments[0].p, (AIRealPoint{100, 0}), 1e-4);
  doc().endGesture();
  host().setGesturePhase(GesturePhase::None);

  EXPECT_EQ(doc().historySize(), 1u);
  ASSERT_TRUE(doc().undoLastStep());
  expectAsAtMouseDown();
  EXPECT_FALSE(doc().undoLastStep());
}

// A whole gesture as the host keeps it: one history step.
TEST_F(UndoTest, RedoDoesAgainWhatUndoTookBackUntilTheNextGesture) {
  const auto gesture = [this] {
    beginGesture(GesturePhase::Drag);
    const AIArtHandle copy = change();
    // Art made inside art the same gesture made: undone child first, forgotten child first.
    const AIArtHandle group = doc().create(kGroupArt).handle;
    AIArtHandle inner = nullptr;
    EXPECT_EQ(art().DuplicateArt(copy, kPlaceInsideOnTop, group, &inner), kNoErr);
    doc().endGesture();
    host().setGesturePhase(GesturePhase::None);
    return host::io::dumpJsonText(doc());
  };
  const std::string start = host::io::dumpJsonText(doc());
  const std::string first = gesture();
  doomed_ = kept_;  // the second gesture disposes the first one's moved square
  const std::string second = gesture();
  ASSERT_NE(first, second);

  ASSERT_TRUE(doc().undoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), first);
  ASSERT_TRUE(doc().undoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), start);
  EXPECT_FALSE(doc().undoLastStep());
  ASSERT_EQ(doc().redoSize(), 2u);

  ASSERT_TRUE(doc().redoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), first);
  ASSERT_TRUE(doc().redoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), second);
  EXPECT_FALSE(doc().redoLastStep());
  // Undo and redo again: the steps stay exact however often they are taken back.
  ASSERT_TRUE(doc().undoLastStep());
  ASSERT_TRUE(doc().undoLastStep());
  ASSERT_TRUE(doc().redoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), first);

  // A new gesture forgets the step still undone; the history keeps the one redone.
  gesture();
  EXPECT_EQ(doc().redoSize(), 0u);
  EXPECT_FALSE(doc().redoLastStep());
  EXPECT_EQ(doc().historySize(), 2u);
  ASSERT_TRUE(doc().undoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), first);
}

// A drag event whose UndoChanges takes back the copies the event before made, as every copy tool
// without Trail does: copies with children (a compound path) go for good at the event's end.
TEST_F(UndoTest, CopiesWithChildrenThatANewEventTakesBackAreDroppedWhole) {
  host::Art& compound = addCompound(doc(), {0, 20}, 50, 10);
  const std::string start = host::io::dumpJsonText(doc());
  beginGesture(GesturePhase::Drag);
  for (int event = 0; event < 3; ++event) {
    doc().beginEvent();
    ASSERT_EQ(undo().UndoChanges(), kNoErr);
    AIArtHandle copy = nullptr;
    ASSERT_EQ(art().DuplicateArt(compound.handle, kPlaceAboveAll, nullptr, &copy), kNoErr);
    doc().endEvent();
  }
  doc().beginEvent();
  ASSERT_EQ(undo().UndoChanges(), kNoErr);
  doc().rollbackEvent();  // a failed event brings the last copy back
  doc().endGesture();
  host().setGesturePhase(GesturePhase::None);
  ASSERT_TRUE(doc().undoLastStep());
  EXPECT_EQ(host::io::dumpJsonText(doc()), start);
}

// A drag event that takes the gesture back twice with changes between (copies, a transform, a
// disposal, a new layer each time): when it fails, the artwork before it comes back exactly
// (the previous event's copies included); when it ends, its own changes stay. Either way the
// gesture then undoes to mouse down and redoes to its end.
TEST_F(UndoTest, AnEventThatTakesTheGestureBackTwiceFailsOrEndsExactly) {
  const std::string start = host::io::dumpJsonText(doc());
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "the event fails" : "the event ends");
    beginGesture(GesturePhase::Drag);
    doc().beginEvent();
    change();
    doc().endEvent();
    const std::string afterFirst = host::io::dumpJsonText(doc());

    doc().beginEvent();
    for (int revert = 0; revert < 2; ++revert) {
      ASSERT_EQ(undo().UndoChanges(), kNoErr);
      EXPECT_EQ(host::io::dumpJsonText(doc()), start);
      change();
    }
    const std::string afterSecond = host::io::dumpJsonText(doc());
    if (fails) {
      doc().rollbackEvent();
      EXPECT_EQ(host::io::dumpJsonText(doc()), afterFirst);
    } else {
      doc().endEvent();
      EXPECT_EQ(host::io::dumpJsonText(doc()), afterSecond);
    }
    const std::string end = host::io::dumpJsonText(doc());
    doc().endGesture();
    host().setGesturePhase(GesturePhase::None);
    ASSERT_TRUE(doc().undoLastStep());
    EXPECT_EQ(host::io::dumpJsonText(doc()), start);
    ASSERT_TRUE(doc().redoLastStep());
    EXPECT_EQ(host::io::dumpJsonText(doc()), end);
    ASSERT_TRUE(doc().undoLastStep());
  }
}

TEST_F(UndoTest, OutsideAGestureNothingChanges) {
  const AIRealMatrix move{1, 0, 0, 1, 100, 0};
  ASSERT_TRUE(doc().transform(*kept_, move, 1, kTransformObjects));
  ASSERT_EQ(undo().UndoChanges(), kNoErr);
  EXPECT_POINT_NEAR(kept_->segments[0].p, (AIRealPoint{100, 0}), 1e-4);
  EXPECT_EQ(walk(), before_);
}

TEST_F(UndoTest, ExtrasSharedWithCopiesAndTheJournalChangeApart) {
  // Pass-through art's element, bounds and matrix are shared by its copy and by the journal's
  // record of it; transforming the art changes its own matrix only, and undo brings it back.
  host::Art& placed = doc().create(kPlacedArt);
  placed.extras.edit().element = R"(<image width="10" height="10"/>)";
  placed.extras.edit().elementBounds = {0, 10, 10, 0};
  doc().beginGesture();
  host::Art* copy = doc().duplicate(placed, kPlaceAboveAll, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->extras.shares(placed.extras)) << "a copy shares them";
  ASSERT_TRUE(doc().transform(placed, {1, 0, 0, 1, 100, 0}, 1, kTransformObjects));
  EXPECT_EQ(placed.extras.get().matrix.tx, 100);
  EXPECT_EQ(copy->extras.get().matrix.tx, 0) << "the copy keeps its matrix";
  EXPECT_EQ(copy->extras.get().element, placed.extras.get().element);
  doc().revertGesture();
  EXPECT_EQ(placed.extras.get().matrix.tx, 0) << "undo brings the matrix back";
  EXPECT_EQ(placed.extras.get().element, R"(<image width="10" height="10"/>)");
  EXPECT_EQ(placed.extras.get().elementBounds.right, 10);
  doc().endGesture();
}

TEST_F(UndoTest, TreeChangesOutsideAGestureForgetTheHistory) {
  // A step that moves, changes and disposes art, then a change outside any gesture. Undoing
  // the step after a move or disposal outside it would link art into lists it is no longer in.
  struct Case {
    const char* what;
    std::function<void(host::Art& moved, host::Art& other)> change;
    bool forgets;
  };
  const Case cases[] = {
      {"the moved art disposed", [this](host::Art& moved, host::Art&) { doc().dispose(moved); },
       true},
      {"the moved art moved again",
       [this](host::Art& moved, host::Art&) { doc().reorder(moved, kPlaceBelowAll, nullptr); },
       true},
      {"an envelope made",
       [this](host::Art& moved, host::Art& other) { doc().makeEnvelope(moved, other); }, true},
      {"a layer added",
       [this](host::Art&, host::Art&) { doc().insertLayer(nullptr, kPlaceBelowAll); }, true},
      {"art made and copied",
       [this](host::Art& moved, host::Art&) {
         square(60, 0, 10);
         doc().duplicate(moved, kPlaceAboveAll, nullptr);
       },
       false},
      {"art transformed",
       [this](host::Art& moved, host::Art&) {
         doc().transform(moved, {1, 0, 0, 1, 5, 5}, 1, kTransformObjects);
       },
       false},
  };
  for (const Case& c : cases) {
    freshDocument();
    host::Art& moved = square(0, 0, 10);
    host::Art& other = square(20, 0, 10);
    host::Art& gone = square(40, 0, 10);
    doc().beginGesture();
    doc().reorder(moved, kPlaceAboveAll, nullptr);
    doc().transform(other, {1, 0, 0, 1, 0, 5}, 1, kTransformObjects);
    doc().dispose(gone);
    doc().endGesture();
    ASSERT_EQ(doc().historySize(), 1u);

    c.change(moved, other);
    EXPECT_EQ(doc().historySize(), c.forgets ? 0u : 1u) << c.what;
    EXPECT_EQ(doc().undoLastStep(), !c.forgets) << c.what;
    // Every list still links up: each art's neighbours point back at it, and a walk of the
    // list meets as many art as it holds.
    for (const host::Layer& layer : doc().layers()) {
      std::size_t count = 0;
      const host::Art* below = nullptr;
      for (const host::Art* art : layer.art) {
        EXPECT_EQ(art->below, below) << c.what;
        below = art;
        ++count;
      }
      EXPECT_EQ(layer.art.back(), below) << c.what;
      EXPECT_EQ(count, layer.art.size()) << c.what;
    }
  }
}

}  // namespace
}  // namespace qv::test
