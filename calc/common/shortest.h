#pragma once

#include <string>

namespace kestrum {

// The shortest text that reads back to the same double ("0.1", "1e+30",
// "-0"); "inf", "-inf" or "nan" for a figure that is not finite. What
// springcalc prints and what a design taken over from the search is typed as,
// so that the figure read back is the very figure written.
std::string shortestText(double value);

}  // namespace kestrum
