#pragma once

#include "common/boxes.h"
#include "common/form.h"

// The weight of a spring, or a straight piece, made from hollow round stock
// (tube); with the bore left empty the stock counts as solid wire.
namespace kestrum::hollow_round {

void Command1_Click(Boxes& boxes);  // "=": the weight
void Command2_Click(Boxes& boxes);  // "重置"

extern const WindowTable form;  // Form3

}  // namespace kestrum::hollow_round
