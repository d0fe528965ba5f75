#pragma once

#include "common/form.h"
#include "common/sheet.h"

// The selling price of one spring from machine, material, plating and tax
// costs, worked in money values.
namespace kestrum::quotation {

void Command11_Click(Sheet& sheet);  // "=": the price
void Command1_Click(Sheet& sheet);   // "重置"

extern const FormSpec form;  // Form7

}  // namespace kestrum::quotation
