#pragma once

#include "common/boxes.h"
#include "common/form.h"

// Gram-force and newton, gram-force and pound, inch and millimetre, each row
// converted in the direction of the box that was filled.
namespace kestrum::unit_conversion {

void Command1_Click(Boxes& boxes);  // "转换"
void Command2_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form12

}  // namespace kestrum::unit_conversion
