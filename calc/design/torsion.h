#pragma once

#include "common/form.h"
#include "common/sheet.h"

// Rate, torque, leg forces, index, curvature factor, bending stress and
// section values of a round-wire torsion spring with two straight legs.
namespace kestrum::torsion {

void Command4_Click(Sheet& sheet);   // "计算"
void Command10_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form9

}  // namespace kestrum::torsion
