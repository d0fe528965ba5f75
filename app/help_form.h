#pragma once

#include "common/form.h"

// The help window Form11: nine notes on using the calculators, and the links
// to the maker's home page and mail address. A table like a calculator's,
// without a calculation.
namespace kestrum::help {

const WindowTable& form();

}  // namespace kestrum::help
