#pragma once

#include "common/boxes.h"
#include "common/form.h"

// A conical compression spring of round wire, its coil diameter growing evenly
// from the small end to the large end: the rate and the load at a loaded height.
namespace kestrum::conical {

void Command1_Click(Boxes& boxes);  // "=": rate and load
void Command2_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form13

}  // namespace kestrum::conical
