#pragma once

#include "common/form.h"
#include "common/sheet.h"

// A conical compression spring of round wire, its coil diameter growing evenly
// from the small end to the large end: the rate and the load at a loaded height.
namespace kestrum::conical {

void Command1_Click(Sheet& sheet);  // "=": rate and load
void Command2_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form13

}  // namespace kestrum::conical
