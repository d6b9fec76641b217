// The copy pipeline shared by the thirteen copy tools. Calls the host's Art, Tag, Transform
// Art, Blend Style, Random, Real Math and Envelope suites on the member it is given, and the
// styling of Styling.hpp; reads the common options.
#include "Pipeline.hpp"

#include <cmath>

#include "Styling.hpp"
#include "SuitePointers.hpp"

namespace ornix {

namespace {

// Used as both the tag's name and its string value.
constexpr char kTag[] = "tessaly";
// Pattern popup values 1 to 57 choose a reference point and tile mode; any other value adds no
// pattern.
constexpr int kLastPattern = 57;
// The warp draw gives 0 to 17, and only 1 to 15 are applied. A draw of 0.95 gives 17, so the
// envelope stays unwarped.
constexpr int kWarpStyles = 18;
constexpr int kLastWarpStyle = 15;
// The blend draw gives 0 to 19, and values above 15 fall back to mode 0. Mode 0 therefore comes up
// five times in twenty.
constexpr int kBlendChoices = 20;
constexpr int kLastBlendMode = 15;
constexpr int32_t kEnvelopeFidelity = 50;

bool Coin() { return sAIRandom->FloatRnd() > 0.5f; }
AIReal Sign() { return Coin() ? -1.0f : 1.0f; }

// Step 5 on one path.
AIErr RestyleAndTransform(const ToolTraits& traits, const EventContext& context,
                          const Member& member, AIArtHandle path, const AIRealMatrix& matrix,
                          bool inCompound) {
  auto restyle = [&] {
    ::filloptions(ornix::filloptions, path, context.swatchCount, fillswatchvalue,
                  member.fillSteps / 2, member.fillIndex, member.fillSteps);
    ::strokeoptions(ornix::strokeoptions, path, context.swatchCount, strokeswatchvalue,
                    member.strokeSteps / 2, member.strokeIndex, member.strokeSteps);
    if (width) randomwidth(path);
    if (traits.restyleMore != nullptr) traits.restyleMore(path);
  };
  auto transform = [&] {
    if (traits.tag) sAITag->SetTag(path, kTag, "string", kTag);
    return sAITransformArt->TransformArt(path, &matrix, member.lineScale, context.transformFlags);
  };
  // RestyleThenTransform always restyles first. CompoundTransformFirst restyles first only outside
  // a compound path. On a transform error, the restyle-first order has already restyled, while the
  // transform-first order skips restyling.
  const bool restyleFirst = traits.order == RestyleOrder::RestyleThenTransform ||
                            (traits.order == RestyleOrder::CompoundTransformFirst && !inCompound);
  if (restyleFirst) {
    restyle();
    return transform();
  }
  if (const AIErr error = transform()) return error;
  restyle();
  return kNoErr;
}

// Step 6.
void OpacityAndBlending(const ToolTraits& traits, const EventContext& context, const Member& member,
                        AIArtHandle art) {
  // Opacity is applied in sequence: random, then pressure as an absolute value (except
  // FadeAndPressure), then fade times the current opacity, then, for FadeAndPressure, pressure
  // times the current opacity. With random opacity 0.6, fade 0.5 and pressure 0.8, FadeAndPressure
  // gives 0.6 × 0.5 × 0.8 = 0.24. Fade overwrites the random draw with 0.8 × 0.5 = 0.4.
  if (opacity) sAIBlendStyle->SetOpacity(art, sAIRandom->FloatRnd());
  const bool pressureLast = traits.opacity == OpacityVariant::FadeAndPressure;
  if (pr_opacityvalue && !pressureLast) sAIBlendStyle->SetOpacity(art, context.pressure);
  if (traits.opacity != OpacityVariant::Default && member.fade != 1.0f) {
    sAIBlendStyle->SetOpacity(art, member.fade * sAIBlendStyle->GetOpacity(art));
  }
  if (pr_opacityvalue && pressureLast) {
    sAIBlendStyle->SetOpacity(art, context.pressure * sAIBlendStyle->GetOpacity(art));
  }
  if (blend) {
    int mode = static_cast<int>(sAIRandom->FloatRnd() * kBlendChoices);
    if (mode > kLastBlendMode) mode = 0;
    sAIBlendStyle->SetBlendingMode(art, mode);
  }
}

// Step 7: the reference point and tile mode of a pattern popup value.
AIErr Pattern(const EventContext& context, const Member& member, const Placement& placement,
              AIArtHandle art) {
  // Values 1–14 give mode 1, rows 1–14; 15–27 give mode 2, rows 1–13; 28 gives mode 3, row 14;
  // 29–42 give mode 3, rows 1–14; 43 gives mode 4, row 14; and 44–57 give mode 4, rows 1–14. For
  // example, 20 gives mode 2, row 6, the point (0, object.v).
  const int value = patternoptions;
  if (value < 1 || value > kLastPattern) return kNoErr;
  int mode = 0;
  int row = 0;
  if (value <= 14) {
    mode = 1, row = value;
  } else if (value <= 27) {
    mode = 2, row = value - 14;
  } else if (value == 28) {
    mode = 3, row = 14;
  } else if (value <= 42) {
    mode = 3, row = value - 28;
  } else if (value == 43) {
    mode = 4, row = 14;
  } else {
    mode = 4, row = value - 43;
  }
  AIRealPoint object{};
  // Only rows 4 to 6 use the object's centre, so only they read its bounds; the other rows leave
  // it at (0, 0).
  if (row >= 4 && row <= 6) {
    if (const AIErr error = BoundsCentre(member.source, object)) return error;
  }
  const AIRealPoint doc = context.documentCentre;
  const AIRealPoint start = startingPoint;
  const AIRealPoint end = endPoint;
  const AIRealPoint rows[] = {
      {doc.h, doc.v}, {end.h, end.v}, {start.h, start.v}, {object.h, object.v}, {object.h, 0},
      {0, object.v},  {doc.h, 0},     {0, doc.v},         {start.h, 0},         {0, start.v},
      {end.h, 0},     {0, end.v},     {end.h, start.v},   {start.h, end.v}};
  // Rows are numbered from 1.
  const AIRealPoint point = rows[row - 1];
  return ::patternoptions(art, placement.beneath, point.h, point.v, mode);
}

// Step 8.
AIErr Warp(AIArtHandle art) {
  // The duplicate above the art becomes the envelope shape around the art. The three values and
  // the rotate coin are drawn before the style check, so the random sequence advances the same way
  // whether or not a warp is applied.
  AIArtHandle shape = nullptr;
  if (const AIErr error = sAIArt->DuplicateArt(art, kPlaceAboveAll, art, &shape)) return error;
  AIEnvelopeOptions options{0, kEnvelopeFidelity};
  AIArtHandle envelope = nullptr;
  if (const AIErr error = sAIEnvelope->MakeEnvelope(&art, 1, shape, &options, &envelope)) {
    return error;
  }
  const int style = static_cast<int>(sAIRandom->FloatRnd() * kWarpStyles);
  AIReal values[3] = {};
  for (AIReal& value : values) {
    const AIReal sign = Sign();
    value = sign * sAIRandom->FloatRnd();
  }
  const AIBoolean rotate = Coin() ? 1 : 0;
  if (style < 1 || style > kLastWarpStyle) return kNoErr;
  return sAIEnvelope->SetEnvelopeWarp(envelope, style, values[0], values[1], values[2], rotate);
}

}  // namespace

// Fill and stroke share the colour index; each step count is its option when nonzero, else
// `steps`.
Member MemberOf(AIArtHandle source, int copyIndex, int objectIndex, int colourIndex, int steps) {
  Member member;
  member.source = source;
  member.copyIndex = copyIndex;
  member.objectIndex = objectIndex;
  member.fillIndex = member.strokeIndex = colourIndex;
  member.fillSteps = Steps(fillprocessvalue, steps);
  member.strokeSteps = Steps(strokeprocessvalue, steps);
  return member;
}

// Row index and the two-dimensional flag are passed to beneathtest in PlaceMember.
Member CellOf(AIArtHandle source, int copyIndex, int rowIndex, int objectIndex, int colourIndex,
              int steps) {
  Member member = MemberOf(source, copyIndex, objectIndex, colourIndex, steps);
  member.rowIndex = rowIndex;
  member.twoDimensional = 1;
  return member;
}

// beneathtest is consulted only when beneathoptions is nonzero; any nonzero result paints the
// member below all. The omission coin is drawn only when the tool has a Create option that is on,
// and drops about half the members.
Placement PlaceMember(const ToolTraits& traits, const Member& member) {
  Placement placement;
  if (beneathoptions != 0) {
    placement.beneath = beneathtest(beneathoptions, member.copyIndex, member.rowIndex,
                                    member.objectIndex, member.twoDimensional);
  }
  placement.paintOrder = placement.beneath != 0 ? kPlaceBelowAll : kPlaceAboveAll;
  if (traits.create != nullptr && *traits.create && Coin()) placement.made = false;
  return placement;
}

// `art` starts as the source, so both source kinds hand back the source itself.
AIErr ObtainMember(MemberKind kind, const Member& member, const Placement& placement,
                   AIArtHandle& art) {
  art = member.source;
  switch (kind) {
    case MemberKind::Duplicate:
      return sAIArt->DuplicateArt(member.source, placement.paintOrder, member.source, &art);
    case MemberKind::SourceReordered:
      sAIArt->ReorderArt(member.source, placement.paintOrder, nullptr);
      return kNoErr;
    case MemberKind::SourceInPlace:
      return kNoErr;
  }
  return kNoErr;
}

// A compound path's children are restyled and transformed one by one. Opacity, blending, the
// pattern and the warp then apply to the whole member. The warp comes last and its result is
// returned.
AIErr FinishMember(const ToolTraits& traits, const EventContext& context, const Member& member,
                   const Placement& placement, AIArtHandle art, const AIRealMatrix& matrix) {
  int16_t type = kUnknownArt;
  sAIArt->GetArtType(art, &type);
  if (type == kCompoundPathArt) {
    AIArtHandle child = nullptr;
    if (const AIErr error = sAIArt->GetArtFirstChild(art, &child)) return error;
    while (child != nullptr) {
      if (const AIErr error = RestyleAndTransform(traits, context, member, child, matrix, true)) {
        return error;
      }
      AIArtHandle next = nullptr;
      if (const AIErr error = sAIArt->GetArtSibling(child, &next)) return error;
      child = next;
    }
  } else if (const AIErr error = RestyleAndTransform(traits, context, member, art, matrix, false)) {
    return error;
  }
  OpacityAndBlending(traits, context, member, art);
  if (const AIErr error = Pattern(context, member, placement, art)) return error;
  if (traits.warp != nullptr && *traits.warp) return Warp(art);
  return kNoErr;
}

// Bounds left 10, right 30, bottom 0, top 40 give the centre (20, 20).
AIErr BoundsCentre(AIArtHandle art, AIRealPoint& centre) {
  AIRealRect bounds{};
  if (const AIErr error = sAIArt->GetArtBounds(art, &bounds)) return error;
  centre = {bounds.left + (bounds.right - bounds.left) / 2,
            bounds.bottom + (bounds.top - bounds.bottom) / 2};
  return kNoErr;
}

// Gives √|sx|·√|sy| under mode 1, or under mode 2 when `even` holds; otherwise 1. Scaling by (4,
// 1) gives 2, and a mirror (−1, 1) gives 1.
AIReal LineScale(AIReal sx, AIReal sy, bool even) {
  if (scalelinesoptions == 1 || (scalelinesoptions == 2 && even)) {
    return sAIRealMath->AIRealSqrt(std::fabs(sx)) * sAIRealMath->AIRealSqrt(std::fabs(sy));
  }
  return 1.0f;
}

// A zero jitter returns before any random draw, leaving the random sequence unchanged.
void AppendJitter(AIRealMatrix& matrix, AIReal jitter) {
  if (jitter == 0) return;
  AppendJitter(matrix, jitter, jitter);
}

// Each axis moves by a random sign times a draw times its value. The vertical sign is drawn before
// the horizontal, and all four draws happen even when both values are 0.
void AppendJitter(AIRealMatrix& matrix, AIReal horizontal, AIReal vertical) {
  const AIReal signV = Sign();
  const AIReal signH = Sign();
  const AIReal magnitudeV = sAIRandom->FloatRnd();
  const AIReal magnitudeH = sAIRandom->FloatRnd();
  sAIRealMath->AIRealMatrixConcatTranslate(&matrix, signH * magnitudeH * horizontal,
                                           signV * magnitudeV * vertical);
}

// Option 0 with a tool count of 5 gives 5; option 3 gives 3.
int Steps(int option, int toolCount) { return option != 0 ? option : toolCount; }

}  // namespace ornix
