// The AI Envelope Suite as a module calls it: an envelope takes the member's place and holds
// the member and the shape, its warp is checked and kept, its bounds are those of the warped
// member, and a drag's undo takes it apart again.
#include <limits>

#include "AIArt.h"
#include "AIEnvelope.h"
#include "AIUndo.h"
#include "document_fixture.h"
#include "geometry_assertions.h"

namespace qv::test {
namespace {

// NaN for warp arguments that must be refused.
constexpr AIReal kNaN = std::numeric_limits<AIReal>::quiet_NaN();

// Fixture whose SetUp gives every envelope test the same three squares and shape.
class EnvelopeTest : public DocumentTest {
 protected:
  const AIEnvelopeSuite& envelopes() {
    return suite<AIEnvelopeSuite>(kAIEnvelopeSuite, kAIEnvelopeSuiteVersion);
  }
  // These tests use only the first layer, where SetUp placed all four squares.
  const host::ArtList& layerArt() { return doc().layers().front().art; }

  // Each square goes on top of the previous one, so the layer reads below, member, above, shape.
  // The envelope must take the member's slot between its neighbours.
  void SetUp() override {
    below_ = &square(-50, 0, 10);
    member_ = &square(0, 0, 100);
    above_ = &square(200, 0, 10);
    shape_ = &square(0, 0, 100);  // on top, as a duplicate of the member would be
  }
  // Wraps the member; returns the envelope's handle.
  AIArtHandle wrap() {
    // MakeEnvelope reads the members from this array and writes the envelope's handle back into
    // it.
    AIArtHandle art = member_->handle;
    AIArtHandle envelope = nullptr;
    const AIEnvelopeOptions options{0, 50};
    EXPECT_EQ(envelopes().MakeEnvelope(&art, 1, shape_->handle, &options, &envelope), kNoErr);
    EXPECT_EQ(art, envelope) << "the member's handle is replaced by the envelope";
    return envelope;
  }

  host::Art* below_ = nullptr;
  host::Art* member_ = nullptr;
  host::Art* above_ = nullptr;
  host::Art* shape_ = nullptr;
};

TEST_F(EnvelopeTest, TheEnvelopeTakesTheMembersPlaceAndHoldsMemberAndShape) {
  const AIArtHandle handle = wrap();
  const host::Art* envelope = doc().find(handle);
  ASSERT_NE(envelope, nullptr);
  EXPECT_EQ(envelope->type, kPluginArt);
  EXPECT_TRUE(envelope->envelope);
  // The shape is gone from the layer, and the envelope sits exactly where the member was.
  EXPECT_EQ(handles(layerArt()),
            (std::vector<AIArtHandle>{below_->handle, handle, above_->handle}));
  // Member first, then shape, bottom first as lists are here.
  EXPECT_EQ(handles(envelope->children),
            (std::vector<AIArtHandle>{member_->handle, shape_->handle}));
  // The member's container now names the envelope instead of the layer.
  EXPECT_EQ(member_->container.art, envelope);
}

TEST_F(EnvelopeTest, BadRequestsLeaveTheDocumentAsItWas) {
  host::Art& parent = compound(2);
  const AIArtHandle child = parent.children[0]->handle;
  // Taken after compound(), so the extra art is part of the expected state.
  const std::vector<AIArtHandle> before = walk();
  struct Case {
    const char* what;
    AIArtHandle member;
    int16_t count;
    AIArtHandle shape;
  };
  // Each case has one fault: a null or foreign handle, member and shape the same, one inside the
  // other, or a count other than one.
  const Case cases[] = {
      {"no member", nullptr, 1, shape_->handle},
      {"a foreign member", foreignArt(), 1, shape_->handle},
      {"a foreign shape", member_->handle, 1, foreignArt()},
      {"the member as its own shape", member_->handle, 1, member_->handle},
      {"a shape inside the member", parent.handle, 1, child},
      {"a member inside the shape", child, 1, parent.handle},
      {"no art", member_->handle, 0, shape_->handle},
      {"two members", member_->handle, 2, shape_->handle},
  };
  for (const Case& c : cases) {
    AIArtHandle art = c.member;
    // Preset to a non-null value so the check below sees the call clear it to null.
    AIArtHandle envelope = foreignArt();
    EXPECT_NE(envelopes().MakeEnvelope(&art, c.count, c.shape, nullptr, &envelope), kNoErr)
        << c.what;
    EXPECT_EQ(envelope, nullptr) << c.what;
    // The member array is written only on success.
    EXPECT_EQ(art, c.member) << c.what;
  }
  AIArtHandle art = member_->handle;
  // A missing envelope output and a missing member array are parameter errors, not handle errors.
  EXPECT_EQ(envelopes().MakeEnvelope(&art, 1, shape_->handle, nullptr, nullptr),
            kSPBadParameterError);
  EXPECT_EQ(envelopes().MakeEnvelope(nullptr, 1, shape_->handle, nullptr, &art),
            kSPBadParameterError);
  EXPECT_EQ(walk(), before);
}

TEST_F(EnvelopeTest, WarpsAreCheckedAndKept) {
  const AIArtHandle handle = wrap();
  struct Case {
    int32_t style;
    AIReal bend;
    AIReal horizontal;
    AIReal vertical;
  };
  // Refused: style 0 and 16, bend 1.5, horizontal −1.01, and NaN in vertical or bend. Accepted
  // calls elsewhere use styles 1, 11 and 15 and values of −1 and 1, so these lie just outside.
  const Case bad[] = {{0, 0.5f, 0, 0},   {16, 0.5f, 0, 0}, {1, 1.5f, 0, 0},
                      {1, 0, -1.01f, 0}, {1, 0, 0, kNaN},  {1, kNaN, 0, 0}};
  for (const Case& c : bad) {
    EXPECT_EQ(envelopes().SetEnvelopeWarp(handle, c.style, c.bend, c.horizontal, c.vertical, 0),
              kSPBadParameterError)
        << c.style << " " << c.bend << " " << c.horizontal << " " << c.vertical;
  }
  // After all the refusals, the stored warp still has style 0, as after wrap().
  EXPECT_EQ(doc().find(handle)->extras.get().warp.style, 0);
  // A live path that is not an envelope is a bad parameter; only an unknown handle is a bad
  // handle.
  EXPECT_EQ(envelopes().SetEnvelopeWarp(below_->handle, 1, 0.5f, 0, 0, 0), kSPBadParameterError)
      << "not an envelope";
  EXPECT_EQ(envelopes().SetEnvelopeWarp(foreignArt(), 1, 0.5f, 0, 0, 0), kSPBadHandleError);

  // The extremes are kept exactly: style 15, bend −1, horizontal 1, and the last argument sets
  // rotate.
  ASSERT_EQ(envelopes().SetEnvelopeWarp(handle, 15, -1, 1, -0.5f, 1), kNoErr);
  const host::Warp& warp = doc().find(handle)->extras.get().warp;
  EXPECT_EQ(warp.style, 15);
  EXPECT_EQ(warp.bend, -1);
  EXPECT_EQ(warp.horizontal, 1);
  EXPECT_EQ(warp.vertical, -0.5f);
  EXPECT_TRUE(warp.rotate);
}

TEST_F(EnvelopeTest, BoundsAreThoseOfTheWarpedMember) {
  const AIArtHandle handle = wrap();
  AIRealRect bounds{};
  const auto& art = suite<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion);
  ASSERT_EQ(art.GetArtBounds(handle, &bounds), kNoErr);
  // With no warp, the bounds are the member's own square, top 100.
  EXPECT_EQ(bounds.top, 100) << "unwarped, the member's own bounds";

  // Rise: the right side goes up and the left side down, by bend / 2 of the half height.
  ASSERT_EQ(envelopes().SetEnvelopeWarp(handle, 11, 0.5f, 0, 0, 0), kNoErr);
  ASSERT_EQ(art.GetArtBounds(handle, &bounds), kNoErr);
  // The half height is 50 and bend / 2 is 0.25, so 12.5 is added above 100 and below 0: top 112.5,
  // bottom −12.5, with left and right still 0 and 100.
  EXPECT_RECT_NEAR(bounds, (AIRealRect{0, 112.5f, 100, -12.5f}), 1e-4);
  // The warp changes only the reported bounds; the stored member keeps its corner at v 100.
  EXPECT_EQ(member_->segments[2].p.v, 100) << "the document keeps the member unwarped";
}

TEST_F(EnvelopeTest, UndoDuringADragTakesTheEnvelopeApart) {
  const std::vector<AIArtHandle> before = handles(layerArt());
  // The wrap and the warp both happen in one gesture, in its drag phase, so a single UndoChanges
  // reverts them together.
  doc().beginGesture();
  host().setGesturePhase(host::GesturePhase::Drag);
  const AIArtHandle handle = wrap();
  ASSERT_EQ(envelopes().SetEnvelopeWarp(handle, 1, 0.5f, 0, 0, 0), kNoErr);
  ASSERT_EQ(suite<AIUndoSuite>(kAIUndoSuite, kAIUndoSuiteVersion).UndoChanges(), kNoErr);
  // Undo puts below, member, above and shape back in the layer in their old order.
  EXPECT_EQ(handles(layerArt()), before);
  EXPECT_EQ(doc().find(handle), nullptr);
  EXPECT_EQ(member_->container.layer, doc().currentLayer());
  // The member is held by the current layer directly again, with no parent art.
  EXPECT_EQ(member_->container.art, nullptr);
}

}  // namespace
}  // namespace qv::test
