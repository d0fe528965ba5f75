#pragma once

#include "common/boxes.h"
#include "common/form.h"

// The weight of a die spring: rectangular wire wound with its width across
// the coil.
namespace kestrum::die_spring {

void Command10_Click(Boxes& boxes);  // "=": the weight
void Command7_Click(Boxes& boxes);   // "重置"

extern const WindowTable form;  // Form6

}  // namespace kestrum::die_spring
