// The copy tools' indexes in the tool popup, the item IDs of the palette controls the tests
// change by ID (those a person names by label are changed by label), and the modifier bits the
// tools read. Data only.
#pragma once

#include <cstdint>

namespace qv::test::items {

constexpr int32_t kGridTool = 0;
constexpr int32_t kDragTool = 1;
constexpr int32_t kSoftCenterTool = 2;
constexpr int32_t kFramedTool = 3;
constexpr int32_t kRimRandomTool = 4;
constexpr int32_t kWindmillTool = 5;
constexpr int32_t kScaledownTool = 6;
constexpr int32_t kBouncealongTool = 7;
constexpr int32_t kSpiralTool = 8;
constexpr int32_t kCheckerboardTool = 9;
constexpr int32_t kPaintTool = 10;
constexpr int32_t kBasicTileTool = 11;
constexpr int32_t kBackgroundTool = 12;

// Grid tool.
constexpr int32_t kColumns = 20;
constexpr int32_t kRows = 21;
constexpr int32_t kGridRotation = 22;
constexpr int32_t kGridJitter = 23;
constexpr int32_t kGridLocked = 25;
constexpr int32_t kGridTrail = 26;
constexpr int32_t kTouch = 27;
constexpr int32_t kGridWarp = 28;
constexpr int32_t kBox = 31;
constexpr int32_t kCheck = 32;
constexpr int32_t kApplyH = 33;
constexpr int32_t kApplyV = 34;

// Drag tool.
constexpr int32_t kCopies = 38;
constexpr int32_t kDragRotation = 39;
constexpr int32_t kJitterH = 40;
constexpr int32_t kJitterV = 41;
constexpr int32_t kDragLocked = 43;
constexpr int32_t kDragTrail = 44;
constexpr int32_t kDragWarp = 45;
constexpr int32_t kDragCreate = 46;

// Soft center and Framed.
constexpr int32_t kGapUnit = 56;
constexpr int32_t kEdge = 79;

// Windmill: the left and right spin edits of each row, and the three popups.
constexpr int32_t kRingCopies = 110;
constexpr int32_t kRings = 111;
constexpr int32_t kRingRotation = 114;
constexpr int32_t kRingShare = 131;
constexpr int32_t kRingScale = 118;
constexpr int32_t kRingTurn = 119;
constexpr int32_t kRingAlt = 116;
constexpr int32_t kRingSpacing = 117;
constexpr int32_t kRingInitial = 126;
constexpr int32_t kRingRescale = 127;
constexpr int32_t kRingUnit = 120;
constexpr int32_t kRingResize = 121;
constexpr int32_t kRingDistortion = 122;

// Scaledown: the two scales and the Apply popup.
constexpr int32_t kScaleH = 142;
constexpr int32_t kScaleV = 143;
constexpr int32_t kScaledownApply = 153;

// Common options.
constexpr int32_t kPressure = 5;
constexpr int32_t kPlacement = 6;
constexpr int32_t kOpacity = 7;
constexpr int32_t kBlend = 8;
constexpr int32_t kWidth = 14;
constexpr int32_t kPattern = 15;
constexpr int32_t kLineWidth = 18;
constexpr int32_t kLayer = 4;
constexpr int32_t kFillColour = 10;
constexpr int32_t kSlowdown = 9;

// Modifier bits: 0x20 steps a count, 0x40 pauses a trail (with 0x20: a second count), 0x200
// steps a third value or moves the selection along a trail.
constexpr int32_t kStepKey = 0x20;
constexpr int32_t kPauseKey = 0x40;
constexpr int32_t kMoveKey = 0x200;

}  // namespace qv::test::items
