// The table of the thirteen copy tools' blocks that the drag driver runs, by tool index. Data
// only.
#include "CopyTools.hpp"

namespace ornix {

const ToolBlock gToolBlocks[kToolCount] = {
    GridTool,     DragTool,      SoftCenterTool,  FramedTool, RimRandomTool,
    WindmillTool, ScaledownTool, BouncealongTool, SpiralTool, CheckerboardTool,
    PaintTool,    BasicTileTool, BackgroundTool};

}  // namespace ornix
