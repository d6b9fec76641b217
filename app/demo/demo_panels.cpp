// The gallery's panel table: the copy tool's thirteen patterns and the point-drag tool's
// modes, each chosen to show its effect clearly on the sample artwork and palette
// (sample_artwork.h).
#include "demo_panels.h"

namespace qv::app {

const std::vector<DemoPanel>& demoPanels() {
  static const std::vector<DemoPanel> panels = {
      {"artwork", "Sample artwork", R"js({"steps": []})js"},

      // The tile in a 5 x 4 grid down to the lower right, every copy turned by 20 degrees and
      // filled with a random swatch of the sample palette.
      {"grid-colour", "Grid, 5 x 4, random swatches, rotation 20",
       R"js({"steps": [
            {"select": ["tile"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Columns / rows", "value": 5}},
            {"set": {"control": 21, "value": 4}},
            {"set": {"control": "Rotation (o)", "value": 20}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"drag": {"from": [215, 97], "to": [435, 287], "events": 6}}]})js"},

      // The dot in a 6 x 6 checkerboard whose columns shrink in thirds, fading to white row by
      // row.
      {"grid-check", "Grid, checkerboard, apply pattern, fade to white",
       R"js({"steps": [
            {"select": ["dot"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Columns / rows", "value": 6}},
            {"set": {"control": 21, "value": 6}},
            {"set": {"control": "Ignore checkerboard", "value": " Check 1"}},
            {"set": {"control": "Default horizontal apply", "value": " Apply 14"}},
            {"set": {"control": "Fill color - Ignore", "value": " To white"}},
            {"drag": {"from": [215, 45], "to": [455, 295], "events": 6}}]})js"},

      // The flower dragged to the lower right: seven members, turned by 15 degrees, fading to
      // white and placed beneath the artwork so that the original stays in front.
      {"drag-fade", "Drag, 7 copies fading to white, placed beneath",
       R"js({"steps": [
            {"select": ["flower"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Drag plug-in"}},
            {"set": {"control": "Copies", "value": 7}},
            {"set": {"control": "Rotation (o)", "value": 15}},
            {"set": {"control": "Fill color - Ignore", "value": " To white"}},
            {"set": {"control": "Place above", "value": " Place beneath"}},
            {"drag": {"from": [90, 85], "to": [380, 245], "events": 8}}]})js"},

      // The flower and the tile each send a row of six to the pointer at the bottom,
      // stopping 30 points short of it and fading to white.
      {"soft-center", "Soft center: two rows to the pointer",
       R"js({"steps": [
            {"select": ["flower", "tile"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Soft center plug-in"}},
            {"set": {"control": "Copies", "value": 6}},
            {"set": {"control": "Initial gap (p)", "value": 30}},
            {"set": {"control": "Fill color - Ignore", "value": " To white"}},
            {"drag": {"from": [300, 200], "to": [360, 262], "events": 6}}]})js"},

      // A 6 x 5 frame of the tile, each side turned a quarter, at 60 % in random swatches; the
      // tile itself is deleted.
      {"framed", "Framed: 6 x 5, edges turned, 60 %",
       R"js({"steps": [
            {"select": ["tile"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Framed plug-in"}},
            {"set": {"control": "Copies / width", "value": 6}},
            {"set": {"control": "Copies / height", "value": 5}},
            {"set": {"control": "Scale (%)", "value": 60}},
            {"set": {"control": "Edge - Default", "value": " Edge - Turn 1"}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"drag": {"from": [215, 97], "to": [435, 290], "events": 6}}]})js"},

      // Forty copies of the dot scattered towards the lower right, each scaled between 40 and
      // 160 % of the one it was copied from, in random swatches.
      {"rim-random", "Rim random: 40 dots, 40 to 160 %",
       R"js({"steps": [
            {"select": ["dot"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Rim random plug-in"}},
            {"set": {"control": "Copies", "value": 40}},
            {"set": {"control": "Scale (% Min)", "value": 40}},
            {"set": {"control": "Scale (% Max)", "value": 160}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"set": {"control": "Locked", "value": true}},
            {"drag": {"from": [215, 45], "to": [455, 300], "events": 6}}]})js"},

      // Two rings of twelve tiles around the tile, the outer one 45 points further out at 70 %
      // of the size, every copy turned with the ring; the tile itself is deleted. One event:
      // the re-scale runs on from event to event, so a longer drag would shrink the rings.
      {"windmill", "Windmill: two rings of 12",
       R"js({"steps": [
            {"select": ["tile"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Windmill plug-in"}},
            {"set": {"control": "Copies / Circles", "value": 12}},
            {"set": {"control": 111, "value": 2}},
            {"set": {"control": 117, "value": 45}},
            {"set": {"control": 127, "value": 70}},
            {"set": {"control": "Scale (%) / Turn (p)", "value": 50}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"drag": {"from": [215, 170], "to": [215, 215], "events": 1}}]})js"},

      // The flower in a row of nine, each member 85 % of the one before, turned by 20 degrees and
      // fading in opacity.
      {"scaledown", "Scaledown: 9 at 85 %, turning, fading",
       R"js({"steps": [
            {"select": ["flower"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Scaleddown plug-in"}},
            {"set": {"control": "Copies", "value": 9}},
            {"set": {"control": "Scale (%)", "value": 85}},
            {"set": {"control": 143, "value": 85}},
            {"set": {"control": "Turn (o)", "value": 20}},
            {"set": {"control": "Opacity fade (%)", "value": 85}},
            {"drag": {"from": [90, 80], "to": [420, 250], "events": 6}}]})js"},

      // Three cycles of eight dots bouncing down to the lower right.
      {"bouncealong", "Bouncealong: 3 cycles of 8, to indigo",
       R"js({"steps": [
            {"select": ["dot"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Bouncealong plug-in"}},
            {"set": {"control": "Copies", "value": 8}},
            {"set": {"control": "Bounce", "value": 3}},
            {"set": {"control": "Scale (%)", "value": 80}},
            {"set": {"control": "Fill color - Ignore", "value": " To swatch"}},
            {"set": {"control": 12, "value": 5}},
            {"drag": {"from": [215, 45], "to": [455, 295], "events": 6}}]})js"},

      // The tile wound three times inwards around its centre, each copy 95 % of the one before
      // and turned with the spiral; the tile itself is deleted.
      {"spiral", "Spiral: 3 arms of 14",
       R"js({"steps": [
            {"select": ["tile"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Spiral plug-in"}},
            {"set": {"control": "Copies", "value": 14}},
            {"set": {"control": "Scale (%)", "value": 95}},
            {"set": {"control": "Decay (%)", "value": 93}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"drag": {"from": [215, 97], "to": [310, 110], "events": 6}}]})js"},

      // The dot on the black squares of a board of 7 columns and 10 rows down to the lower
      // right, fitted to its cell (square cells: 220 / 13 across, 152 / 9 down).
      {"checkerboard", "Checkerboard: 7 columns, 10 rows, Touch",
       R"js({"steps": [
            {"select": ["dot"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Checkerboard plug-in"}},
            {"set": {"control": "Columns", "value": 7}},
            {"set": {"control": "Rows", "value": 5}},
            {"set": {"control": "Touch", "value": true}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"drag": {"from": [215, 45], "to": [435, 197], "events": 6}}]})js"},

      // The flower as a brush along a curve: each stamp 92 % of the one before, fading, and
      // turned along the stroke.
      {"paint", "Paint: 14 stamps shrinking, fading",
       R"js({"steps": [
            {"select": ["flower"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Paint plug-in"}},
            {"set": {"control": "Scale (% Horz)", "value": 88}},
            {"set": {"control": "Scale (% Vert)", "value": 88}},
            {"set": {"control": "Opacity fade (%)", "value": 90}},
            {"drag": {"points": [[90, 80], [125, 150], [165, 200], [210, 230], [255, 242],
                                 [300, 238], [335, 222], [360, 200], [380, 178], [397, 160],
                                 [410, 148], [420, 142], [428, 140], [434, 141], [438, 144]]}}]})js"},

      // The dot and the tile mirrored into a 2 x 2 tile about their common centre, on the side
      // away from the drag.
      {"basic-tile", "Basic tile: two objects mirrored",
       R"js({"steps": [
            {"select": ["dot", "tile"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Basic tile plug-in"}},
            {"set": {"control": "Fill color - Ignore", "value": " Alternate white"}},
            {"drag": {"from": [215, 70], "to": [105, 0], "events": 6}}]})js"},

      // Sixty dots scattered over the lower half at 40 to 120 %, in random swatches; the dot
      // itself is deleted.
      {"background", "Background: 60 dots, random swatches",
       R"js({"steps": [
            {"select": ["dot"]}, {"tool": "QV17_Tessaly1"},
            {"set": {"control": "Tessaly1 - Grid plug-in", "value": " Tessaly1 - Background plug-in"}},
            {"set": {"control": "Copies", "value": 60}},
            {"set": {"control": "Scale (%Min)", "value": 40}},
            {"set": {"control": "Scale (%Max)", "value": 120}},
            {"set": {"control": "Locked", "value": true}},
            {"set": {"control": "Fill color - Ignore", "value": " Random swatches"}},
            {"drag": {"from": [10, 160], "to": [450, 300], "events": 6}}]})js"},

      // Every point of the flower: both handles moved by the drag vector, so that the petals
      // lean the way the mouse went while the anchor points stay.
      {"points-handles", "Point drag, every handle moved with the drag",
       R"js({"steps": [
            {"select": {"id": "flower", "points": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]}},
            {"tool": "QV17_Pivora"},
            {"set": {"control": 12, "value": " Direction points add (cursor)"}},
            {"drag": {"from": [90, 85], "to": [140, 110], "events": 8}}]})js"},

      // The petal tips: their handles scaled by the drag vector in percent (here 200 in both
      // directions), which rounds the flower out.
      {"points-factor", "Point drag, tip handles scaled to 200%",
       R"js({"steps": [
            {"select": {"id": "flower", "points": [0, 2, 4, 6, 8]}}, {"tool": "QV17_Pivora"},
            {"set": {"control": 12, "value": " Direction points factor (cursor)"}},
            {"drag": {"from": [20, 300], "to": [220, 100], "events": 8}}]})js"},

      // Two petal tips moved by the drag vector while the rest of the flower stays.
      {"points-anchors", "Point drag, two petal tips moved with the drag",
       R"js({"steps": [
            {"select": {"id": "flower", "points": [0, 2]}}, {"tool": "QV17_Pivora"},
            {"set": {"control": 12, "value": " Anchor points add (cursor)"}},
            {"drag": {"from": [90, 85], "to": [210, 235], "events": 8}}]})js"},

      // "Trail/trace" on: nothing is undone between events, so every event moves the handles
      // by the same drag vector once more and leaves a copy of the flower as it then was, each
      // filled with a random swatch.
      {"points-trace", "Point drag, trace of five events, random swatches",
       R"js({"steps": [
            {"select": {"id": "flower", "points": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]}},
            {"tool": "QV17_Pivora"},
            {"set": {"control": 12, "value": " Direction points add (cursor)"}},
            {"set": {"control": "Trail/trace", "value": true}},
            {"set": {"control": "Fill swatch (R)", "value": true}},
            {"drag": {"points": [[0, 0], [14, 8], [14, 8], [14, 8], [14, 8], [14, 8]]}}]})js"},
  };
  return panels;
}

}  // namespace qv::app
