#pragma once

#include "common/boxes.h"
#include "common/form.h"

// The developed length and the weight of a serpentine spring: round wire bent
// into a row of equal waves.
namespace kestrum::serpentine {

void Command1_Click(Boxes& boxes);  // "=": length and weight
void Command2_Click(Boxes& boxes);  // "重置": the inputs only

extern const WindowTable form;  // Form4

}  // namespace kestrum::serpentine
