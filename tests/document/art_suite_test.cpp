// The AI Art Suite as a module calls it: paint orders in the current layer and in a new one,
// what a duplicate copies, the walk of a compound path, exact bounds, and bad handles,
// arguments and injected failures answered with codes that leave the document as it was.
#include "AIArt.h"
#include "AILayer.h"
#include "document_fixture.h"
#include "fault_injection.h"
#include "geometry_assertions.h"
#include "pica/call_sites.h"

namespace qv::test {
namespace {

// Fixture for the Art Suite tests: each test works in the document DocumentTest provides, and
// suites fetched through suite() stay acquired until TearDown releases them.
class ArtSuiteTest : public DocumentTest {
 protected:
  // The first call acquires the suite through SP Basic. Later calls in the same test return the
  // table cached in the fixture's map, so the suite is acquired only once per test.
  const AIArtSuite& art() { return suite<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion); }
  // Reads doc().currentLayer() on every call, so once InsertLayer makes a new layer current, this
  // returns the new layer's list, bottom first.
  const host::ArtList& current() { return doc().layer(doc().currentLayer())->art; }
};

TEST_F(ArtSuiteTest, PaintOrdersFiveAndSixPlaceAtTopAndBottomOfTheCurrentLayer) {
  host::Art& lower = square(0, 0, 10);
  host::Art& upper = square(20, 0, 10);
  AIArtHandle top = nullptr;
  AIArtHandle bottom = nullptr;
  // The prep is the source itself, yet the copy lands at the very top of the current layer, so
  // with kPlaceAboveAll and kPlaceBelowAll the prep does not choose the place.
  ASSERT_EQ(art().DuplicateArt(lower.handle, kPlaceAboveAll, lower.handle, &top), kNoErr);
  ASSERT_EQ(art().DuplicateArt(upper.handle, kPlaceBelowAll, upper.handle, &bottom), kNoErr);
  // Lists are bottom first. The below-all copy of upper sits under lower, and the above-all copy
  // of lower sits over upper.
  EXPECT_EQ(handles(current()),
            (std::vector<AIArtHandle>{bottom, lower.handle, upper.handle, top}));

  AILayerHandle added = nullptr;
  const auto& layers = suite<AILayerSuite>(kAILayerSuite, kAILayerSuiteVersion);
  // With a null prep and kPlaceAboveAll, the new layer goes to the top of the stack. The next two
  // checks show it also becomes current and is last in layers().
  ASSERT_EQ(layers.InsertLayer(nullptr, kPlaceAboveAll, &added), kNoErr);
  ASSERT_EQ(doc().currentLayer(), added);
  EXPECT_EQ(doc().layers().back().handle, added) << "the new layer is above all";
  AIArtHandle inNew = nullptr;
  // The source lives in the first layer, but with kPlaceAboveAll the copy goes into the new
  // current layer, not the source's layer.
  ASSERT_EQ(art().DuplicateArt(lower.handle, kPlaceAboveAll, lower.handle, &inNew), kNoErr);
  // Reordering with a null prep moves existing art across layers too: upper leaves the first layer
  // for the bottom of the new one.
  ASSERT_EQ(art().ReorderArt(upper.handle, kPlaceBelowAll, nullptr), kNoErr);
  EXPECT_EQ(handles(current()), (std::vector<AIArtHandle>{upper.handle, inNew}));
  // The first layer keeps everything except upper, in its old order.
  EXPECT_EQ(handles(doc().layers().front().art),
            (std::vector<AIArtHandle>{bottom, lower.handle, top}));
}

TEST_F(ArtSuiteTest, DuplicateCopiesContentButNotSelection) {
  host::Art& source = square(5, 5, 20);
  // Giving segment 1 an out handle away from its anchor makes the copy prove it carries handles
  // and not only anchors.
  source.segments[1].out = {9, 40};
  source.style.stroke.width = 3;
  source.style.strokePaint = true;
  source.opacity = 0.4f;
  source.blendMode = 7;
  source.tags["tessaly"] = "tessaly";
  // The source is selected so the test can show the copy leaves selection out while the source
  // keeps it.
  doc().select(source, true);

  AIArtHandle copy = nullptr;
  ASSERT_EQ(art().DuplicateArt(source.handle, kPlaceAboveAll, source.handle, &copy), kNoErr);
  const host::Art* made = doc().find(copy);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->segments.size(), source.segments.size());
  for (std::size_t i = 0; i < made->segments.size(); ++i) {
    EXPECT_POINT_NEAR(made->segments[i].p, source.segments[i].p, 1e-4) << i;
    EXPECT_POINT_NEAR(made->segments[i].out, source.segments[i].out, 1e-4) << i;
    // The copy's per-segment selection is cleared even though the source is selected as a whole.
    EXPECT_EQ(made->segmentSelected(i), kSegmentNotSelected) << i;
  }
  EXPECT_TRUE(made->closed);
  EXPECT_EQ(made->style.stroke.width, 3);
  EXPECT_TRUE(made->style.strokePaint);
  EXPECT_EQ(made->opacity, 0.4f);
  EXPECT_EQ(made->blendMode, 7);
  // Tags are compared as whole maps, so every key and value must come across.
  EXPECT_EQ(made->tags, source.tags);
  EXPECT_FALSE(made->selected);
  EXPECT_TRUE(source.selected) << "the user's selection stays";
}

TEST_F(ArtSuiteTest, DuplicateOfACompoundPathCopiesItsPaths) {
  host::Art& source = compound(3);
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art().DuplicateArt(source.handle, kPlaceAboveAll, source.handle, &copy), kNoErr);
  const host::Art* made = doc().find(copy);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->children.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Each child gets a new handle, so the copy is deep and not a second parent over the same
    // paths.
    EXPECT_NE(made->children[i]->handle, source.children[i]->handle);
    EXPECT_EQ(made->children[i]->segments.size(), 4u);
    // Each copied child's container points to the new compound, so walking up from a child reaches
    // the copy, not the source.
    EXPECT_EQ(made->children[i]->container.art, made);
  }
}

TEST_F(ArtSuiteTest, ChildrenAreWalkedFromTheTopDown) {
  host::Art& parent = compound(3);
  int16_t type = 0;
  ASSERT_EQ(art().GetArtType(parent.handle, &type), kNoErr);
  EXPECT_EQ(type, kCompoundPathArt);

  std::vector<AIArtHandle> walked;
  AIArtHandle child = nullptr;
  // The walk asks for the first child, then follows GetArtSibling until it writes null.
  ASSERT_EQ(art().GetArtFirstChild(parent.handle, &child), kNoErr);
  while (child != nullptr) {
    walked.push_back(child);
    ASSERT_EQ(art().GetArtSibling(child, &child), kNoErr);
  }
  // children is stored bottom first, so a top-down walk visits it in reverse: 2, 1, 0.
  EXPECT_EQ(walked,
            (std::vector<AIArtHandle>{parent.children[2]->handle, parent.children[1]->handle,
                                      parent.children[0]->handle}));

  // Starting from a non-null value shows the call writes null for a childless path instead of
  // leaving the output alone.
  AIArtHandle none = foreignArt();
  ASSERT_EQ(art().GetArtFirstChild(parent.children[0]->handle, &none), kNoErr);
  EXPECT_EQ(none, nullptr) << "a path has no child";
}

TEST_F(ArtSuiteTest, BoundsAreTheCurveExtremaNotTheControlPoints) {
  // One cubic from (0, 0) to (100, 0) with both handles at v = 100: it peaks at v = 75.
  host::Art& arch = doc().create(kPathArt);
  // Segments are {anchor, in, out, corner}, so the curve's controls are (0,0), (0,100), (100,100),
  // (100,0). That gives v(t) = 300·t·(1−t), which peaks at t = 0.5 with 300 × 0.25 = 75, while the
  // control points reach 100.
  arch.segments = {{{0, 0}, {0, 0}, {0, 100}, false}, {{100, 0}, {100, 100}, {100, 0}, false}};
  AIRealRect bounds{};
  ASSERT_EQ(art().GetArtBounds(arch.handle, &bounds), kNoErr);
  // AIRealRect is left, top, right, bottom. A box around the control points would give top 100 and
  // fail here.
  EXPECT_RECT_NEAR(bounds, (AIRealRect{0, 75, 100, 0}), 1e-3);

  // A compound's bounds are the union of its children: left from the first square, right from the
  // second, top 10 from both.
  host::Art& parent = compound(2);  // squares at h 0..10 and 20..30
  ASSERT_EQ(art().GetArtBounds(parent.handle, &bounds), kNoErr);
  EXPECT_FLOAT_EQ(bounds.left, 0);
  EXPECT_FLOAT_EQ(bounds.right, 30);
  EXPECT_FLOAT_EQ(bounds.top, 10);
}

TEST_F(ArtSuiteTest, DisposeRemovesArtOnceEvenWhenLocked) {
  host::Art& locked = square(0, 0, 10);
  // Locking does not stop DisposeArt.
  locked.locked = true;
  const AIArtHandle handle = locked.handle;
  EXPECT_EQ(art().DisposeArt(handle), kNoErr);
  EXPECT_EQ(doc().find(handle), nullptr);
  // The locked square was the only art, so nothing remains in the walk.
  EXPECT_TRUE(walk().empty());
  // A second dispose of the same handle is refused with the bad-handle code rather than acting
  // twice.
  EXPECT_EQ(art().DisposeArt(handle), kSPBadHandleError);
}

// Released records are used again for new art; the handles of what they held stay dead.
TEST_F(ArtSuiteTest, AStaleHandleNeverFindsTheArtThatReusesItsRecord) {
  std::vector<AIArtHandle> gone;
  // Each pass frees its record before the next is made, so the fresh art below may land in a
  // record the loop released.
  for (int i = 0; i < 3; ++i) {
    host::Art& made = square(0, 0, 10);
    // The tag leaves data that a reused record would still show if it were not cleared.
    made.tags["n"] = std::to_string(i);
    gone.push_back(made.handle);
    ASSERT_EQ(art().DisposeArt(made.handle), kNoErr);
  }
  host::Art& fresh = square(5, 5, 10);
  for (const AIArtHandle handle : gone) {
    EXPECT_EQ(doc().find(handle), nullptr);
    // Even if the record is reused, the fresh art's handle differs from every freed one, and the
    // freed handles still fail find() and DisposeArt().
    EXPECT_NE(handle, fresh.handle);
    EXPECT_EQ(art().DisposeArt(handle), kSPBadHandleError);
  }
  EXPECT_TRUE(fresh.tags.empty()) << "a reused record starts empty";
  EXPECT_EQ(fresh.segments.size(), 4u) << "and holds only what its art was given";
  // The selection list is sized to the four segments, matching segments.
  EXPECT_EQ(fresh.segmentSelection.size(), 4u);
  EXPECT_EQ(doc().find(fresh.handle), &fresh);
  const AILayerHandle layer = doc().currentLayer();
  // Handles no art was given: null, a layer handle cast to an art handle, the value foreignArt()
  // returns, and all bits set. find() must answer null for each.
  for (const AIArtHandle foreign :
       {AIArtHandle{}, reinterpret_cast<AIArtHandle>(layer), reinterpret_cast<AIArtHandle>(0x1234),
        reinterpret_cast<AIArtHandle>(~uintptr_t{0})}) {
    EXPECT_EQ(doc().find(foreign), nullptr);
  }
}

TEST_F(ArtSuiteTest, BadHandlesAndArgumentsLeaveTheDocumentAsItWas) {
  host::Art& parent = compound(2);
  host::Art& path = square(0, 0, 10);
  host::Art& gone = square(50, 50, 10);
  const AIArtHandle stale = gone.handle;
  // Disposed directly through the document, so the handle is stale before any suite call.
  doc().dispose(gone);
  const AIArtHandle child = parent.children[0]->handle;
  // Snapshot of the full walk; every refused call below must leave it equal.
  const std::vector<AIArtHandle> before = walk();

  AIArtHandle out = nullptr;
  int16_t type = 0;
  AIRealRect bounds{};
  struct Case {
    const char* what;
    AIErr got;
    AIErr expected;
  };
  // Elements of a braced list are evaluated in order, so all the calls run top to bottom before
  // any check. They all share out, so any call that wrote a handle would show at the end.
  const Case cases[] = {
      {"duplicate a stale handle", art().DuplicateArt(stale, kPlaceAboveAll, nullptr, &out),
       kSPBadHandleError},
      {"duplicate a foreign handle",
       art().DuplicateArt(foreignArt(), kPlaceAboveAll, nullptr, &out), kSPBadHandleError},
      {"duplicate by a stale prep", art().DuplicateArt(path.handle, kPlaceAbove, stale, &out),
       kSPBadHandleError},
      {"duplicate with no output",
       art().DuplicateArt(path.handle, kPlaceAboveAll, nullptr, nullptr), kSPBadParameterError},
      {"paint order 0", art().DuplicateArt(path.handle, 0, nullptr, &out), kSPBadParameterError},
      {"paint order 7", art().DuplicateArt(path.handle, 7, nullptr, &out), kSPBadParameterError},
      {"above with no prep", art().DuplicateArt(path.handle, kPlaceAbove, nullptr, &out),
       kSPBadParameterError},
      {"inside a path", art().DuplicateArt(path.handle, kPlaceInsideOnTop, path.handle, &out),
       kSPBadParameterError},
      {"a copy inside itself",
       art().DuplicateArt(parent.handle, kPlaceInsideOnTop, parent.handle, &out),
       kSPBadParameterError},
      {"a copy beside its own child", art().DuplicateArt(parent.handle, kPlaceAbove, child, &out),
       kSPBadParameterError},
      {"reorder into its own child", art().ReorderArt(parent.handle, kPlaceAbove, child),
       kSPBadParameterError},
      {"reorder a stale handle", art().ReorderArt(stale, kPlaceAboveAll, nullptr),
       kSPBadHandleError},
      {"reorder by paint order 9", art().ReorderArt(path.handle, 9, nullptr), kSPBadParameterError},
      {"dispose a stale handle", art().DisposeArt(stale), kSPBadHandleError},
      {"type of a stale handle", art().GetArtType(stale, &type), kSPBadHandleError},
      {"type with no output", art().GetArtType(path.handle, nullptr), kSPBadParameterError},
      {"child of a stale handle", art().GetArtFirstChild(stale, &out), kSPBadHandleError},
      {"sibling of a foreign handle", art().GetArtSibling(foreignArt(), &out), kSPBadHandleError},
      {"sibling with no output", art().GetArtSibling(path.handle, nullptr), kSPBadParameterError},
      {"bounds of a stale handle", art().GetArtBounds(stale, &bounds), kSPBadHandleError},
      {"bounds with no output", art().GetArtBounds(path.handle, nullptr), kSPBadParameterError},
  };
  // Each result is checked with its label, so a mismatch names its case.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // Checked once after every case, so it holds only if no refused call wrote out.
  EXPECT_EQ(out, nullptr) << "a failed call leaves no handle";
  EXPECT_EQ(walk(), before);
}

TEST_F(ArtSuiteTest, TheNthCallFailsByFaultInjection) {
  host::Art& source = square(0, 0, 10);
  // The arguments name the suite, the function, the code to return and which call fails. As the
  // expected codes show, call 2 counts from zero and is the third call.
  const InjectedFailure failure(kAIArtSuite, "DuplicateArt", kSPOutOfMemoryError, 2);
  std::vector<AIErr> codes;
  for (int call = 0; call < 4; ++call) {
    AIArtHandle copy = nullptr;
    // Each pass duplicates the same source, so each success adds one copy.
    codes.push_back(art().DuplicateArt(source.handle, kPlaceAboveAll, source.handle, &copy));
  }
  EXPECT_EQ(codes, (std::vector<AIErr>{kNoErr, kNoErr, kSPOutOfMemoryError, kNoErr}));
  // The source plus the three copies that succeeded: 1 + 3 = 4.
  EXPECT_EQ(walk().size(), 4u) << "the failed call made nothing";
  // The failed call is counted too, so all four reached DuplicateArt.
  EXPECT_EQ(failure.calls(), 4u);
}

}  // namespace
}  // namespace qv::test
