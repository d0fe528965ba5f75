#include "common/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace kestrum {
namespace {

// Tick spacing of 1, 2 or 5 times a power of ten, about `count` ticks over
// the span (finite and positive).
double niceStep(double span, int count)
{
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    return (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * power;
}

}  // namespace

AxisScale axisScale(double lo, double hi, int count)
{
    if (std::isnan(lo)) lo = std::isnan(hi) ? 0 : hi;
    if (std::isnan(hi)) hi = lo;
    lo = std::clamp(lo, -kLargestBound, kLargestBound);
    hi = std::clamp(hi, -kLargestBound, kLargestBound);

    // An empty or reversed range says nothing of its scale: one unit, or a
    // millionth of the value when that is more. A narrow one keeps its
    // middle and widens to what doubles and six decimals can still mark.
    const double middle = lo / 2 + hi / 2;
    double width = 0;
    if (!(hi > lo))
        width = std::max(1.0, std::fabs(middle) * 1e-6);
    else if (hi - lo < std::max(kNarrowestSpan, std::fabs(middle) * 1e-9))
        width = std::max(kNarrowestSpan, std::fabs(middle) * 1e-9);
    if (width > 0) {
        lo = middle - width / 2;
        hi = middle + width / 2;
        // A range of lengths or loads that starts at or above zero stays there.
        if (lo < 0 && middle >= 0) {
            lo = 0;
            hi = width;
        }
    }

    AxisScale s;
    s.lo = lo;
    s.hi = hi;
    s.step = niceStep(hi - lo, std::clamp(count, 1, kMostTicks / 2 - 2));
    // Counting from the first multiple of the step, as a person would; the
    // range is wide enough in doubles that each addition moves on.
    for (double x = std::ceil(lo / s.step) * s.step;
         x <= hi + 1e-9 * s.step && s.ticks.size() < static_cast<std::size_t>(kMostTicks); x += s.step)
        s.ticks.push_back(x);
    return s;
}

}  // namespace kestrum
