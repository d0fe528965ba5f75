#pragma once

#include "common/form.h"
#include "common/sheet.h"

// The weight of a spring, or a straight piece, made from hollow round stock
// (tube); with the bore left empty the stock counts as solid wire.
namespace kestrum::hollow_round {

void Command1_Click(Sheet& sheet);  // "=": the weight
void Command2_Click(Sheet& sheet);  // "重置"

extern const FormSpec form;  // Form3

}  // namespace kestrum::hollow_round
