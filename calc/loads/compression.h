#pragma once

#include "common/boxes.h"
#include "common/form.h"

// Loads, rate, index, curvature factor and shear stress of a cylindrical
// helical compression spring of round wire, at one or two compressions.
namespace kestrum::compression {

void Command1_Click(Boxes& boxes);  // "计算"
void Command4_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form8

}  // namespace kestrum::compression
