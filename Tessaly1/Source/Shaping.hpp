// The per-copy shaping functions of the ring and row tools: the Windmill tool's scale pattern
// (`windmill_scaling`) and ring distortion (`turn_function`), and the Scaledown tool's Apply
// modes (`scaledown_scaling`). Functions of their arguments, except for the host's random
// draws and real-number operations they call and the Scaledown scale options modes 11 to 14
// read.
#ifndef QV_TESSALY1_SHAPING_HPP
#define QV_TESSALY1_SHAPING_HPP

#include "AITypes.h"

namespace ornix {

// The Windmill scale pattern `mode` (0..55) for copy index `copy` and object index `object`:
// the scales (h, v) times the mode's factors. Modes 1 to 42 are the Grid tool's apply patterns;
// 27 and 28 draw their random value on every call; 43 to 55 mirror and shrink.
void windmill_scaling(int mode, AIReal h, AIReal v, int copy, int object, AIReal* outH,
                      AIReal* outV);

// The ring distortion `mode` (0..7) of amount `value` for a copy: a and c grow the horizontal
// and vertical radius, b and d turn the horizontal and vertical component. Only the mode, the
// value, the copy index and the copies per ring matter. Always 0.
AIErr turn_function(int mode, AIReal value, int object, int copy, int ring, int objectCount,
                    int copies, int rings, AIReal* a, AIReal* b, AIReal* c, AIReal* d);

// The Scaledown Apply mode (0..31) on the factors (a, b) of copy index `copy` and object index
// `object`; `counter` is the running counter of modes 10, 13 and 14. A mode outside 0..31
// keeps (a, b).
void scaledown_scaling(int mode, AIReal a, AIReal b, int copy, int object, AIReal* sx, AIReal* sy,
                       AIReal* counter);

}  // namespace ornix

#endif
