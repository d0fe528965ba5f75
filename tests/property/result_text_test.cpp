// Result text against the slow reference of reference_text.h over many more
// values than a hand-made table holds: both sides of every power of ten,
// where a single's spacing grows past its seventh digit, and random bit
// patterns of every exponent.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "common/text.h"
#include "reference_text.h"

namespace kestrum {
namespace {

using namespace property;

constexpr std::string_view kPatterns[] = {"0.00", "0.000", "0.0000"};

// "" when every text of f agrees with the reference, else the first that does not.
std::string disagreement(float f)
{
    const Exact digits = exact(f);
    for (std::string_view pattern : kPatterns) {
        const std::string want = fixedReference(f < 0, significant(digits, 7), static_cast<int>(pattern.size()) - 2);
        const std::string got = format(f, pattern);
        if (got != want) return std::string(pattern) + ": " + got + ", expected " + want;
    }
    const std::string want = plainReference(f, digits);
    const std::string got = plainSingle(f);
    return got == want ? "" : "plain: " + got + ", expected " + want;
}

std::string hex(float f)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
    return buf;
}

TEST(ResultTextAgainstReference, SinglesNextToEveryPowerOfTen)
{
    for (int k = -45; k <= 38; ++k) {
        const float power = std::strtof(("1e" + std::to_string(k)).c_str(), nullptr);
        float below = power, above = power;
        for (int i = 0; i < 400; ++i) {
            below = std::nextafter(below, 0.0f);
            ASSERT_EQ(disagreement(below), "") << hex(below);
            ASSERT_EQ(disagreement(-below), "") << hex(-below);
            if (std::isfinite(above)) {
                ASSERT_EQ(disagreement(above), "") << hex(above);
                above = std::nextafter(above, INFINITY);
            }
        }
    }
}

TEST(ResultTextAgainstReference, RandomSingles)
{
    std::mt19937 rng(2007);
    for (int i = 0; i < 40000; ++i) {
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(disagreement(f), "") << hex(f);
    }
}

TEST(ResultTextAgainstReference, RandomDoubles)
{
    std::mt19937_64 rng(2007);
    for (int i = 0; i < 4000; ++i) {
        // Every exponent is as likely as the next, but results of interest
        // lie below 1e20, so half the cases are drawn there.
        double v = std::bit_cast<double>(rng());
        if (i % 2) v = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 120) - 100);
        if (!std::isfinite(v)) continue;
        for (std::string_view pattern : kPatterns)
            ASSERT_EQ(format(v, pattern), formatReference(v, pattern)) << std::hexfloat << v;
    }
}

// Values where the fast path once went wrong, with what they must show.
TEST(ResultText, SinglesWhoseShortestTextHasFewerThanSevenDigits)
{
    struct Case {
        float value;
        const char* pattern;
        const char* text;
        const char* plain;
    } cases[] = {
        // Shortest 9.99995e+12, but the value is 9999949496320.
        {9999949496320.0f, "0.00", "9999949000000.00", "9.999949E+12"},
        {-9999949496320.0f, "0.0000", "-9999949000000.0000", "-9.999949E+12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.value, c.pattern), c.text);
        EXPECT_EQ(plainSingle(c.value), c.plain);
    }
}

}  // namespace
}  // namespace kestrum
