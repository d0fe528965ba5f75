/*
 * Writes a double as to_chars' shortest round-trip text; infinities and NaN get fixed words before
 * to_chars runs.
 */
#include "common/shortest.h"

#include <charconv>
#include <cmath>

namespace kestrum {

std::string shortestText(double value)
{
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (std::isnan(value)) return "nan";
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

}  // namespace kestrum
