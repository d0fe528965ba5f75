#pragma once

#include <string>
#include <string_view>

#include "money.h"

namespace kestrum {

// Result text with a pattern: "0.00", "0.000" or "0.0000". A single is first
// reduced to 7 significant digits, a double to 15, then rounded to the
// pattern's decimals with halves away from zero. A negative value that rounds
// to zero keeps its minus sign; a negative zero shows none.
std::string format(float value, std::string_view pattern);
std::string format(double value, std::string_view pattern);
std::string format(Money value, std::string_view pattern);

// A single without a pattern: 7 significant digits, no trailing zeros, plain
// notation from 0.0001 up to below 10 000 000, exponent form (1.234568E+07)
// outside that range.
std::string plainSingle(float value);

// A shown value read back: its decimal text parsed straight to the nearest
// single. Text that is not a number reads as 0.
float readBack(std::string_view text);

}  // namespace kestrum
