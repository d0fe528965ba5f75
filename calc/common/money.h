#pragma once

#include <compare>
#include <cstdint>

namespace kestrum {

// A fixed-point value with exactly four decimals, held as a signed 64-bit
// count of ten-thousandths. Every operation that leaves the range throws
// Fault(Overflow); converting a non-finite double throws Fault(FloatingPoint).
class Money {
public:
    constexpr Money() = default;

    static Money fromDouble(double value);  // x 10 000, halves to even
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / 10000.0; }

    Money operator+(Money other) const;
    Money operator*(std::int64_t whole) const;

    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

}  // namespace kestrum
