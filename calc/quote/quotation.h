#pragma once

#include "common/boxes.h"
#include "common/form.h"

// The selling price of one spring from machine, material, plating and tax
// costs, worked in money values.
namespace kestrum::quotation {

void Command11_Click(Boxes& boxes);  // "=": the price
void Command1_Click(Boxes& boxes);   // "重置"

extern const WindowTable form;  // Form7

}  // namespace kestrum::quotation
