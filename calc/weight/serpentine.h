#pragma once

#include "common/form.h"
#include "common/sheet.h"

// The developed length and the weight of a serpentine spring: round wire bent
// into a row of equal waves.
namespace kestrum::serpentine {

void Command1_Click(Sheet& sheet);  // "=": length and weight
void Command2_Click(Sheet& sheet);  // "重置": the inputs only

extern const FormSpec form;  // Form4

}  // namespace kestrum::serpentine
