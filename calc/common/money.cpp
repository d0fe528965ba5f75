#include "money.h"

#include <cmath>

#include "fault.h"

namespace kestrum {

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value)) throw Fault(FaultKind::FloatingPoint);
    // nearbyint rounds halves to even in the default rounding mode.
    const double scaled = std::nearbyint(value * 10000.0);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (!(scaled >= -0x1p63 && scaled < 0x1p63)) throw Fault(FaultKind::Overflow);
    return Money(static_cast<std::int64_t>(scaled));
}

Money Money::operator+(Money other) const
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(units_, other.units_, &sum)) throw Fault(FaultKind::Overflow);
    return Money(sum);
}

Money Money::operator*(std::int64_t whole) const
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(units_, whole, &product)) throw Fault(FaultKind::Overflow);
    return Money(product);
}

}  // namespace kestrum
