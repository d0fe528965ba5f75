#pragma once

#include <vector>

// The range and ticks of a chart's axis, for any pair of bounds a design can
// produce: equal, reversed, too close for doubles to tell apart, huge, not
// finite. Stepping from tick to tick by a step below the spacing of doubles
// never arrives, so the ticks are counted out here, a bounded number of them.
namespace kestrum {

struct AxisScale {
    double lo = 0, hi = 1;      // the range drawn, lo < hi, both finite
    double step = 1;            // between ticks: 1, 2 or 5 times a power of ten
    std::vector<double> ticks;  // the multiples of step in [lo, hi], in order
};

// No range is narrower than this, so that ticks can be labelled with six
// decimals and are far apart in doubles.
inline constexpr double kNarrowestSpan = 1e-5;
// Nor wider: a length or a load past this is off any chart.
inline constexpr double kLargestBound = 1e15;
// The most ticks any axis gets, whatever is asked.
inline constexpr int kMostTicks = 64;

// About `count` ticks over [lo, hi]. A range that is empty, reversed or too
// narrow becomes one around its middle; a bound that is not a number takes
// the other's value; bounds are held within ±kLargestBound.
AxisScale axisScale(double lo, double hi, int count);

}  // namespace kestrum
