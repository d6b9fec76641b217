// The AI Tag, AI Blend Style, AI Transform Art, AI Shape Construction and AI Random Suites as
// a module calls them: string tags, blending modes and opacity in range, transforms with and
// without line scaling, new rectangles, and the host's random source.
#include <cmath>
#include <limits>
#include <numbers>

#include "AIBlendStyle.h"
#include "AIRandom.h"
#include "AIShapeConstruction.h"
#include "AITag.h"
#include "AITransformArt.h"
#include "document_fixture.h"
#include "geometry_assertions.h"
#include "io/json/json_dump.h"

namespace qv::test {
namespace {

// Non-finite inputs that the suites must refuse.
constexpr AIReal kNaN = std::numeric_limits<AIReal>::quiet_NaN();
constexpr AIReal kInf = std::numeric_limits<AIReal>::infinity();

// Each accessor fetches a suite from the host by name and version through the DocumentTest
// fixture, the same way a module would.
class ArtAttributeSuitesTest : public DocumentTest {
 protected:
  const AITagSuite& tags() { return suite<AITagSuite>(kAITagSuite, kAITagSuiteVersion); }
  const AIBlendStyleSuite& blend() {
    return suite<AIBlendStyleSuite>(kAIBlendStyleSuite, kAIBlendStyleSuiteVersion);
  }
  const AITransformArtSuite& transform() {
    return suite<AITransformArtSuite>(kAITransformArtSuite, kAITransformArtSuiteVersion);
  }
  const AIShapeConstructionSuite& shapes() {
    return suite<AIShapeConstructionSuite>(kAIShapeConstructionSuite,
                                           kAIShapeConstructionSuiteVersion);
  }
  const AIRandomSuite& random() {
    return suite<AIRandomSuite>(kAIRandomSuite, kAIRandomSuiteVersion);
  }
};

TEST_F(ArtAttributeSuitesTest, StringTagsAreSetAndRead) {
  host::Art& path = square(0, 0, 10);
  ASSERT_EQ(tags().SetTag(path.handle, "tessaly", "string", "tessaly"), kNoErr);
  // A second SetTag with the same name replaces the value instead of adding a tag.
  ASSERT_EQ(tags().SetTag(path.handle, "tessaly", "string", "again"), kNoErr);
  EXPECT_EQ(path.tags, (host::Tags{{"tessaly", "again"}}));
  const char* value = nullptr;
  ASSERT_EQ(tags().GetTag(path.handle, "tessaly", "string", &value), kNoErr);
  EXPECT_STREQ(value, "again");

  // A missing tag gives kSPNotFoundError and clears the out pointer to null.
  EXPECT_EQ(tags().GetTag(path.handle, "other", "string", &value), kSPNotFoundError);
  EXPECT_EQ(value, nullptr);
  // Only the "string" type is accepted. An empty name, a null value and art outside this document
  // are all refused, and none of these failures adds a tag, so only one remains.
  EXPECT_EQ(tags().SetTag(path.handle, "n", "integer", "1"), kSPBadParameterError);
  EXPECT_EQ(tags().SetTag(path.handle, "", "string", "1"), kSPBadParameterError);
  EXPECT_EQ(tags().SetTag(path.handle, "n", "string", nullptr), kSPBadParameterError);
  EXPECT_EQ(tags().SetTag(foreignArt(), "n", "string", "1"), kSPBadHandleError);
  EXPECT_EQ(path.tags.size(), 1u);
}

// A drag event tags every copy alike: the copies share one list of tags, and a change to one
// art's tags, the undo of it, or a value read from the art's own tags, leave the others as
// they were.
TEST_F(ArtAttributeSuitesTest, ArtTaggedAlikeSharesOneListAndEachChangesApart) {
  host::Art& first = square(0, 0, 10);
  host::Art& second = square(20, 0, 10);
  host::Art& third = square(40, 0, 10);
  for (const host::Art* art : {&first, &second, &third}) {
    ASSERT_EQ(tags().SetTag(art->handle, "tessaly", "string", "copy"), kNoErr);
  }
  // The same tag written to three art leaves them sharing one list.
  EXPECT_TRUE(first.tags.shares(second.tags));
  EXPECT_TRUE(second.tags.shares(third.tags));

  // The changes below happen inside a gesture, so revertGesture restores all three lists,
  // including the tag added to the third art.
  doc().beginGesture();
  ASSERT_EQ(tags().SetTag(second.handle, "tessaly", "string", "other"), kNoErr);
  ASSERT_EQ(tags().SetTag(third.handle, "more", "string", "x"), kNoErr);
  EXPECT_EQ(first.tags, (host::Tags{{"tessaly", "copy"}}));
  // A change to one art's tags splits that art off and leaves the others on the shared list.
  EXPECT_EQ(second.tags, (host::Tags{{"tessaly", "other"}}));
  EXPECT_EQ(third.tags, (host::Tags{{"more", "x"}, {"tessaly", "copy"}}));
  doc().revertGesture();
  doc().endGesture();
  for (const host::Art* art : {&first, &second, &third}) {
    EXPECT_EQ(art->tags, (host::Tags{{"tessaly", "copy"}}));
  }

  // The value given is the art's own tag, read back: the art's list changes under it.
  const char* own = nullptr;
  ASSERT_EQ(tags().GetTag(first.handle, "tessaly", "string", &own), kNoErr);
  // `own` points into first's tag list, which this call changes. The stored value must still be
  // "copy", and second must keep its own list.
  ASSERT_EQ(tags().SetTag(first.handle, "echo", "string", own), kNoErr);
  EXPECT_EQ(first.tags, (host::Tags{{"echo", "copy"}, {"tessaly", "copy"}}));
  EXPECT_EQ(second.tags, (host::Tags{{"tessaly", "copy"}}));
}

// Module text is in the platform's encoding: a tag that is not UTF-8 is kept as Latin-1 read
// into UTF-8, so that every file written from the document is valid.
TEST_F(ArtAttributeSuitesTest, TagsThatAreNotUtf8AreKeptAsLatin1) {
  host::Art& path = square(0, 0, 10);
  // 0xE9 and 0xEF are not valid UTF-8 on their own. Read as Latin-1, they are stored as the
  // two-byte UTF-8 forms C3 A9 and C3 AF.
  ASSERT_EQ(tags().SetTag(path.handle, "caf\xE9", "string", "na\xEFve"), kNoErr);
  EXPECT_EQ(path.tags, (host::Tags{{"caf\xC3\xA9", "na\xC3\xAFve"}}));
  const char* value = nullptr;
  // The lookup converts the given name the same way, so the Latin-1 name still finds the tag.
  ASSERT_EQ(tags().GetTag(path.handle, "caf\xE9", "string", &value), kNoErr)
      << "read back by the name the module gave";
  EXPECT_STREQ(value, "na\xC3\xAFve");
}

TEST_F(ArtAttributeSuitesTest, BlendingModesAndOpacityStayInRange) {
  host::Art& path = square(0, 0, 10);
  // Every mode from 0 to 15 is accepted and read back.
  for (int32_t mode = 0; mode <= 15; ++mode) {
    ASSERT_EQ(blend().SetBlendingMode(path.handle, mode), kNoErr) << mode;
    EXPECT_EQ(blend().GetBlendingMode(path.handle), mode);
  }
  EXPECT_EQ(blend().SetBlendingMode(path.handle, 16), kSPBadParameterError);
  EXPECT_EQ(blend().SetBlendingMode(path.handle, -1), kSPBadParameterError);
  // The refused modes 16 and -1 leave the last accepted mode, 15.
  EXPECT_EQ(path.blendMode, 15);

  for (const AIReal opacity : {0.0f, 0.5f, 1.0f}) {
    ASSERT_EQ(blend().SetOpacity(path.handle, opacity), kNoErr) << opacity;
    EXPECT_EQ(blend().GetOpacity(path.handle), opacity);
  }
  // Opacity outside 0..1, NaN or infinity is refused, leaving the 1 set last in the loop above.
  for (const AIReal bad : {-0.01f, 1.01f, kNaN, kInf}) {
    EXPECT_EQ(blend().SetOpacity(path.handle, bad), kSPBadParameterError) << bad;
  }
  EXPECT_EQ(path.opacity, 1);
  // Reading from art outside the document gives 1, while writing to it is refused with a bad
  // handle error.
  EXPECT_EQ(blend().GetOpacity(foreignArt()), 1);
  EXPECT_EQ(blend().SetOpacity(foreignArt(), 0.5f), kSPBadHandleError);
}

TEST_F(ArtAttributeSuitesTest, LineScaleAppliesOnlyWithTheScaleLinesFlag) {
  struct Case {
    int32_t flags;
    AIReal width;
  };
  // The stroke starts at 2 and the line scale is 3. Where the scale applies the width becomes 2 x
  // 3 = 6; with kTransformObjects alone it stays 2.
  const Case cases[] = {{0x13, 6}, {kTransformObjects, 2}, {0x11, 6}};
  for (const Case& c : cases) {
    // A new compound is built for each case so that widths and positions from earlier cases do not
    // build up.
    host::Art& parent = compound(1);
    host::Art& path = *parent.children[0];
    path.style.stroke.width = 2;
    // A pure translation by (5, 7). The child's first corner starts at (0, 0) with its handles on
    // it, so the point and its in handle both land on (5, 7).
    const AIRealMatrix move{1, 0, 0, 1, 5, 7};
    ASSERT_EQ(transform().TransformArt(parent.handle, &move, 3, c.flags), kNoErr);
    EXPECT_EQ(path.style.stroke.width, c.width) << c.flags;
    EXPECT_POINT_NEAR(path.segments[0].p, (AIRealPoint{5, 7}), 1e-4)
        << "children move with the container";
    EXPECT_POINT_NEAR(path.segments[0].in, (AIRealPoint{5, 7}), 1e-4);
  }
}

TEST_F(ArtAttributeSuitesTest, NonFiniteTransformsLeaveTheArtUnchanged) {
  host::Art& path = square(0, 0, 10);
  // A bad value in the matrix or in the line scale is refused.
  for (const AIReal bad : {kNaN, kInf}) {
    AIRealMatrix m{1, 0, 0, 1, 0, 0};
    m.c = bad;
    EXPECT_EQ(transform().TransformArt(path.handle, &m, 1, 0x13), kSPBadParameterError);
    const AIRealMatrix identity{1, 0, 0, 1, 0, 0};
    EXPECT_EQ(transform().TransformArt(path.handle, &identity, bad, 0x13), kSPBadParameterError);
  }
  EXPECT_EQ(transform().TransformArt(path.handle, nullptr, 1, 0x13), kSPBadParameterError);
  // The square's second corner, the upper-left, is still at (0, 10), and the stroke keeps its
  // width of 1.
  EXPECT_POINT_NEAR(path.segments[1].p, (AIRealPoint{0, 10}), 1e-4);
  EXPECT_EQ(path.style.stroke.width, 1);
}

// Finite matrices whose results overflow single precision: refused, the art exactly as it was.
TEST_F(ArtAttributeSuitesTest, TransformsThatOverflowLeaveTheArtUnchanged) {
  struct Case {
    const char* what;
    bool compound;
    AIRealMatrix m;
    AIReal lineScale;
  };
  // Each case would overflow single precision. On the 10-wide square, 10 x 1e38 = 1e39, and the
  // stroke width of 10 x 1e38 gives 1e39 as well.
  const Case cases[] = {
      {"a path scaled past the limit", false, {1e38f, 0, 0, 1e38f, 0, 0}, 1},
      {"a path sheared past the limit", false, {1, 0, 1e38f, 1, 0, 0}, 1},
      {"a path's stroke width scaled past the limit", false, {1, 0, 0, 1, 0, 0}, 1e38f},
      {"a compound path scaled past the limit", true, {1e38f, 0, 0, 1e38f, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::Art& art = c.compound ? compound(1) : square(0, 0, 10);
    art.style.stroke.width = 10;
    // The whole document is dumped before and after, so any partial change to the art or its
    // children would show.
    const std::string before = host::io::dumpJsonText(doc());
    EXPECT_EQ(transform().TransformArt(art.handle, &c.m, c.lineScale, 0x13), kSPBadParameterError);
    EXPECT_EQ(host::io::dumpJsonText(doc()), before);
  }
}

// Twice the signed area: positive when the corners run counter-clockwise (v up).
AIReal signedArea(const host::Art& path) {
  // Shoelace sum of a.h * b.v - b.h * a.v over each edge, with the last corner wrapping to the
  // first by modulo. Only anchor points are used, so handles are ignored.
  AIReal sum = 0;
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    const AIRealPoint a = path.segments[i].p;
    const AIRealPoint b = path.segments[(i + 1) % path.segments.size()].p;
    sum += a.h * b.v - b.h * a.v;
  }
  return sum;
}

TEST_F(ArtAttributeSuitesTest, NewRectIsAClosedCornerPathOnTop) {
  host::Art& below = square(0, 0, 5);
  AIArtHandle forward = nullptr;
  AIArtHandle backward = nullptr;
  // The arguments are top, left, bottom and right, as the bounds checks show: top 40, left 10,
  // bottom 20, right 30. Each new rectangle goes on top of the layer's art.
  ASSERT_EQ(shapes().NewRect(40, 10, 20, 30, false, &forward), kNoErr);
  ASSERT_EQ(shapes().NewRect(40, 10, 20, 30, true, &backward), kNoErr);
  EXPECT_EQ(handles(doc().layers().front().art),
            (std::vector<AIArtHandle>{below.handle, forward, backward}));
  const host::Art& rect = *doc().find(forward);
  ASSERT_EQ(rect.segments.size(), 4u);
  EXPECT_TRUE(rect.closed);
  for (const AIPathSegment& segment : rect.segments) {
    EXPECT_TRUE(segment.corner);
    EXPECT_POINT_NEAR(segment.in, segment.p, 1e-4);
    EXPECT_POINT_NEAR(segment.out, segment.p, 1e-4);
  }
  const AIRealRect bounds = doc().bounds(rect).rect;
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.top, 40);
  EXPECT_EQ(bounds.right, 30);
  EXPECT_EQ(bounds.bottom, 20);
  // The reversed flag runs the same corners the other way, so the signed areas are equal and
  // opposite, and nonzero for this 20 x 20 rectangle.
  EXPECT_EQ(signedArea(rect), -signedArea(*doc().find(backward)));
  EXPECT_NE(signedArea(rect), 0);

  // The out handle starts non-null so the test can see a failed NewRect clear it.
  AIArtHandle none = foreignArt();
  EXPECT_EQ(shapes().NewRect(kNaN, 0, 0, 1, false, &none), kSPBadParameterError);
  EXPECT_EQ(shapes().NewRect(1, 0, 0, kInf, false, &none), kSPBadParameterError);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(shapes().NewRect(1, 0, 0, 1, false, nullptr), kSPBadParameterError);
  // Only the square and the two rectangles exist; the failed calls added nothing.
  EXPECT_EQ(walk().size(), 3u);
}

TEST_F(ArtAttributeSuitesTest, RandomDrawsComeFromTheHostsSource) {
  // Queued values are returned first, in order, before the seeded source is used.
  host().scriptRandom({0.25f, 0.75f});
  EXPECT_EQ(random().FloatRnd(), 0.25f);
  EXPECT_EQ(random().FloatRnd(), 0.75f);

  // Reseeding with the same value repeats the same three draws, each in [0, 1).
  random().SetRndSeed(5);
  const std::vector<AIReal> first{random().FloatRnd(), random().FloatRnd(), random().FloatRnd()};
  random().SetRndSeed(5);
  const std::vector<AIReal> again{random().FloatRnd(), random().FloatRnd(), random().FloatRnd()};
  EXPECT_EQ(first, again);
  for (const AIReal draw : first) {
    EXPECT_GE(draw, 0);
    EXPECT_LT(draw, 1);
  }
  // 2 queued draws plus 6 seeded draws make 8.
  EXPECT_EQ(host().randomDraws(), 8u);
}

}  // namespace
}  // namespace qv::test
