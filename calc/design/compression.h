#pragma once

#include "common/form.h"
#include "common/sheet.h"

// Loads, rate, index, curvature factor and shear stress of a cylindrical
// helical compression spring of round wire, at one or two compressions.
namespace kestrum::compression {

void Command1_Click(Sheet& sheet);  // "计算"
void Command4_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form8

}  // namespace kestrum::compression
