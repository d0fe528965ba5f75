#pragma once

#include "common/form.h"
#include "common/sheet.h"

// A cylindrical extension spring of round wire: free length, initial tension,
// rate, the minimum and maximum loads at one or two extensions, index,
// curvature factor and shear stress.
namespace kestrum::extension {

void Command6_Click(Sheet& sheet);   // "计算"
void Command11_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form10

}  // namespace kestrum::extension
