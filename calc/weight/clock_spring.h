#pragma once

#include "common/form.h"
#include "common/sheet.h"

// The weight of a clock or spiral spring wound from flat strip, or of a
// straight strip of known length.
namespace kestrum::clock_spring {

void Command10_Click(Sheet& sheet);  // "=": the weight
void Command7_Click(Sheet& sheet);   // "重置"

extern const FormSpec form;  // Form5

}  // namespace kestrum::clock_spring
