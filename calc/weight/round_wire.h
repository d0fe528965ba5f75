#pragma once

#include "common/form.h"
#include "common/sheet.h"

// The weight of a spring wound from round wire, or of a piece of straight wire.
namespace kestrum::round_wire {

void Command1_Click(Sheet& sheet);  // "=": the weight
void Command4_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form2

}  // namespace kestrum::round_wire
