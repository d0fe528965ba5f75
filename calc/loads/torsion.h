#pragma once

#include "common/boxes.h"
#include "common/form.h"

// Rate, torque, leg forces, index, curvature factor, bending stress and
// section values of a round-wire torsion spring with two straight legs.
namespace kestrum::torsion {

void Command4_Click(Boxes& boxes);   // "计算"
void Command10_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form9

}  // namespace kestrum::torsion
