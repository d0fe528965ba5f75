// A chart axis from any two bounds and tick count: the range is finite and
// ordered, the step finite and positive, the ticks few, in order and inside.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/axis_scale.h"

namespace {

[[noreturn]] void fail(const char* what, double lo, double hi, int count)
{
    std::fprintf(stderr, "fuzz_axis: %s for [%.17g, %.17g] and %d ticks\n", what, lo, hi, count);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 * sizeof(double)) return 0;
    double lo, hi;
    int count = 6;
    std::memcpy(&lo, data, sizeof lo);
    std::memcpy(&hi, data + sizeof lo, sizeof hi);
    if (size >= 2 * sizeof(double) + sizeof(int)) std::memcpy(&count, data + 2 * sizeof(double), sizeof count);

    const kestrum::AxisScale s = kestrum::axisScale(lo, hi, count);
    if (!std::isfinite(s.lo) || !std::isfinite(s.hi) || !(s.lo < s.hi))
        fail("range not finite and ordered", lo, hi, count);
    if (!std::isfinite(s.step) || !(s.step > 0)) fail("step not finite and positive", lo, hi, count);
    if (s.ticks.size() > static_cast<std::size_t>(kestrum::kMostTicks)) fail("too many ticks", lo, hi, count);
    for (std::size_t i = 0; i < s.ticks.size(); ++i) {
        const double t = s.ticks[i];
        if (!std::isfinite(t) || t < s.lo || t > s.hi + 1e-6 * s.step) fail("tick outside the range", lo, hi, count);
        if (i > 0 && !(t > s.ticks[i - 1])) fail("ticks not in order", lo, hi, count);
    }
    // What can be drawn is drawn.
    if (lo < hi && std::fabs(lo) <= kestrum::kLargestBound && std::fabs(hi) <= kestrum::kLargestBound &&
        (s.lo > lo || s.hi < hi))
        fail("the given range is not inside the one drawn", lo, hi, count);
    return 0;
}
