#pragma once

#include "common/boxes.h"
#include "common/form.h"

// A cylindrical extension spring of round wire: free length, initial tension,
// rate, the minimum and maximum loads at one or two extensions, index,
// curvature factor and shear stress.
namespace kestrum::extension {

void Command6_Click(Boxes& boxes);   // "计算"
void Command11_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form10

}  // namespace kestrum::extension
