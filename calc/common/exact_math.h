#pragma once

// Kestrum's own elementary functions, for every figure that has to come out
// as the same bytes on every system. The C libraries round these functions
// differently (the GNU library's cbrt and log10 are a unit in the last place
// off now and then, Windows' pow multiplies whole powers step by step), and a
// figure printed in full shows it. These are worked out in double-double
// arithmetic (about 104 bits) from nothing but IEEE additions,
// multiplications and divisions, rounded once at the end: the same code gives
// the same bits everywhere, and the result is the correctly rounded one
// unless the exact value lies within about 2^-40 units in the last place of
// a halfway point between two doubles (where it is still one of the two
// neighbours). Exact results are exact: log10(1000) is 3, pow(2.5, 2) 6.25,
// and a whole power that is a halfway point rounds to even.
//
// Results in the subnormal range are rounded twice, so may be a unit off.
namespace kestrum::exact {

double cbrt(double x);
double exp(double x);
double log(double x);
double log10(double x);
// Whole powers up to the 64th by multiplication in double-double (so that a
// halfway result is exact), the rest as exp(y·log x). A negative x takes
// whole powers only, as std::pow.
double pow(double x, double y);

}  // namespace kestrum::exact
