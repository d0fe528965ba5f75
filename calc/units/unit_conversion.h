#pragma once

#include "common/form.h"
#include "common/sheet.h"

// Gram-force and newton, gram-force and pound, inch and millimetre, each row
// converted in the direction of the box that was filled.
namespace kestrum::unit_conversion {

void Command1_Click(Sheet& sheet);  // "转换"
void Command2_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form12

}  // namespace kestrum::unit_conversion
