#pragma once

#include <string_view>

namespace kestrum {

// The leading number of a box's text, read the way the old desktop runtime
// read it: blanks, tabs and line feeds skipped anywhere, "&H"/"&O" integers,
// "." always the decimal point, an optional E exponent; nothing numeric is 0.
// A number beyond double range throws Fault(Overflow).
double readNumber(std::string_view text);

// Whether readNumber takes every character of text into its number (blanks
// aside) and finds a digit there: false for "2mm", "1.2.3", "abc" or "&H",
// which it would read only in part or as 0 without a number in them.
bool isWholeNumber(std::string_view text);

// Stores a computed value as a single: a value that is not finite, or that is
// too large for single precision, throws Fault(FloatingPoint).
float toSingle(double value);

// Stores a computed value as a double: a value that is not finite (a division
// by zero or an invalid operation happened on the way) throws Fault(FloatingPoint).
double toDouble(double value);

}  // namespace kestrum
