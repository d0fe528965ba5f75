#pragma once

#include "common/form.h"
#include "common/sheet.h"

// The weight of a die spring: rectangular wire wound with its width across
// the coil.
namespace kestrum::die_spring {

void Command10_Click(Sheet& sheet);  // "=": the weight
void Command7_Click(Sheet& sheet);   // "重置"

extern const FormSpec form;  // Form6

}  // namespace kestrum::die_spring
