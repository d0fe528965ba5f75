#pragma once

// A drawing as an ASCII DXF (AutoCAD R12) that CAD programs read and edit:
// millimetres, the part 1:1 in model space, one named layer for each of the
// drawing's layers, and dimensions as real DIMENSION entities, each with the
// anonymous block of lines, arrowheads and text that R12 readers show.
// Only what the part drawing uses is written.

#include <string>

#include "drawing/drawing.h"

namespace kestrum::drawing {

std::string dxf(const Drawing& drawing);

}  // namespace kestrum::drawing
