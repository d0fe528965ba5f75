#pragma once

#include "common/boxes.h"
#include "common/form.h"

// The weight of a spring wound from round wire, or of a piece of straight wire.
namespace kestrum::round_wire {

void Command1_Click(Boxes& boxes);  // "=": the weight
void Command4_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form2

}  // namespace kestrum::round_wire
