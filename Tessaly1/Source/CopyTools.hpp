// The copy tools' blocks that the drag driver runs by `currenttool`, and the small steps
// several of them share: the modifier keys, the axis lock, the unit of lengths, grid spacing
// and moving the selection with the mouse.
#ifndef QV_TESSALY1_COPYTOOLS_HPP
#define QV_TESSALY1_COPYTOOLS_HPP

#include "AITypes.h"
#include "DragDriver.hpp"

namespace ornix {

AIErr GridTool(EventContext& context);
AIErr DragTool(EventContext& context);
AIErr SoftCenterTool(EventContext& context);
AIErr FramedTool(EventContext& context);
AIErr RimRandomTool(EventContext& context);
AIErr WindmillTool(EventContext& context);
AIErr ScaledownTool(EventContext& context);
AIErr BouncealongTool(EventContext& context);
AIErr SpiralTool(EventContext& context);
AIErr CheckerboardTool(EventContext& context);
AIErr PaintTool(EventContext& context);
AIErr BasicTileTool(EventContext& context);
AIErr BackgroundTool(EventContext& context);

// What the keys step, shared by most tools: a count past 40 starts again (usually at 2), an
// angle stepped by 5 degrees past a full turn starts again at 0, and the turns the tools use.
constexpr int32_t kMaxKeyCount = 40;
constexpr AIReal kRotationKeyStep = 5;
constexpr AIReal kFullTurnDegrees = 360;
constexpr AIReal kFullTurn = 6.2831855f;
constexpr AIReal kQuarterTurn = 1.5707964f;

// The modifier keys held now, as the host's tracker reports them.
int32_t Modifiers();
// Whether all of `keys` are held now.
bool Held(int32_t keys);
// Adds `step` to a count a key steps; past `last` it starts again at `restart`. The palette
// then shows the new value (ShowOption).
void StepCount(int32_t& value, int32_t step, int32_t last, int32_t restart);
void StepValue(AIReal& value, AIReal step, AIReal last, AIReal restart);
// Shows an option variable a key changed in its palette control, so that what the palette
// shows is what the next drag uses (a later change in the palette would otherwise copy the
// old value back over it). Nothing when no palette is open or no control holds the variable.
void ShowOption(const void* variable);

// The axis lock of the row tools: a drag within 45 degrees of the vertical (both diagonals
// included) keeps only its vertical component, any other only its horizontal one.
void LockAxis(const EventContext& context, AIReal& dH, AIReal& dV);
// Points per unit of a length popup: points, centimetres, inches.
AIReal UnitFactor(int32_t measureOption);
// The distance between neighbours of `count` evenly spread over `extent`; 0 with fewer than
// two, which have no gap.
AIReal Spacing(AIReal extent, int32_t members);

// A running scale factor that grows member by member or event by event, held to at most
// kMaxGrowth times in magnitude (sign kept), so that long rows and drags never overflow.
constexpr AIReal kMaxGrowth = 10000;
AIReal LimitGrowth(AIReal factor);

// Tags and transforms an object with line scale 1: each child path of a compound path, or the
// object itself.
AIErr TagAndTransformObject(AIArtHandle art, const AIRealMatrix& matrix, int32_t flags);
// The move key of a trail: every selected object moves by the drag so far, and the drag
// starts again at the current point.
AIErr MoveSelection(const EventContext& context);

}  // namespace ornix

#endif
