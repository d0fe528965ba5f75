#pragma once

#include "common/boxes.h"
#include "common/form.h"

// The weight of a clock or spiral spring wound from flat strip, or of a
// straight strip of known length.
namespace kestrum::clock_spring {

void Command10_Click(Boxes& boxes);  // "=": the weight
void Command7_Click(Boxes& boxes);   // "重置"

extern const WindowTable form;  // Form5

}  // namespace kestrum::clock_spring
