/*
 * Checks the number-to-text conversions. format turns a single into text in two roundings: first
 * to seven significant digits, then to the pattern's decimal count, each rounding a half away from
 * zero. A double gets fifteen significant digits the same way, and Money is rounded from its exact
 * units. plainSingle shows up to seven significant digits without trailing zeros and uses an E
 * exponent for very large or small values. readBack parses text to the nearest single. A sweep
 * checks format against a digit-by-digit rounding of each single's exact value.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"

using namespace kestrum;
using kestrum::testing::namesFrom;

namespace {

// The pattern's count of zeros after the point sets the decimals.
struct SingleCase {
    float value;
    const char* pattern;
    const char* text;
};

// Lets a failing case print as its expected text.
void PrintTo(const SingleCase& c, std::ostream* os)
{
    *os << c.text;
}

class SinglePattern : public ::testing::TestWithParam<SingleCase> {};

// 2.675f is stored just below 2.675, yet seven digits give 2.675000 and the second rounding gives
// 2.68. 0.125f is an exact half and goes up to 0.13.
TEST_P(SinglePattern, SevenDigitsThenDecimalsHalvesAway)
{
    const auto& c = GetParam();
    EXPECT_EQ(format(c.value, c.pattern), c.text) << c.value;
}

// -0.0f shows no sign, while -0.00001f keeps it as -0.0000. 1234568.5f is an exact half at the
// seventh digit and becomes 1234569. FLT_MAX keeps its seven digits, 3402823, and pads the other
// 32 integer places with zeros.
const std::vector<SingleCase> kSingles = {{1234.5678f, "0.0000", "1234.5680"},
                                          {-1.5f, "0.00", "-1.50"},
                                          {0.0f, "0.000", "0.000"},
                                          {-0.0f, "0.0000", "0.0000"},
                                          {0.5f, "0.00", "0.50"},
                                          {9.99995f, "0.0000", "10.0000"},
                                          {99.99995f, "0.0000", "100.0000"},
                                          {-0.00001f, "0.0000", "-0.0000"},
                                          {0.00005f, "0.0000", "0.0001"},
                                          {1234568.5f, "0.00", "1234569.00"},
                                          {-1234568.5f, "0.00", "-1234569.00"},
                                          {0.125f, "0.00", "0.13"},
                                          {2.675f, "0.00", "2.68"},
                                          {13.94578f, "0.0000", "13.9458"},
                                          {1e10f, "0.00", "10000000000.00"},
                                          {FLT_MAX, "0.00", "340282300000000000000000000000000000000.00"},
                                          {1e-30f, "0.0000", "0.0000"},
                                          {0.99999994f, "0.000", "1.000"}};

INSTANTIATE_TEST_SUITE_P(Cases, SinglePattern, ::testing::ValuesIn(kSingles),
                         namesFrom(kSingles, [](const SingleCase& c) { return "shows " + std::string(c.text); }));

struct DoubleCase {
    double value;
    const char* pattern;
    const char* text;
};

void PrintTo(const DoubleCase& c, std::ostream* os)
{
    *os << c.text;
}

class DoublePattern : public ::testing::TestWithParam<DoubleCase> {};

// 1.005 is stored just below 1.005, but its fifteen digits are 1.00500000000000, so it shows as
// 1.01.
TEST_P(DoublePattern, FifteenDigitsThenDecimalsHalvesAway)
{
    const auto& c = GetParam();
    EXPECT_EQ(format(c.value, c.pattern), c.text) << c.value;
}

// 1125899906842624.5 has 4 as its sixteenth digit and drops to …620. 1000000000000005.0 is an
// exact half there and rises to …010. 9007199254740996.0 carries through the nines to
// 9007199254741000.
const std::vector<DoubleCase> kDoubles = {{2.675, "0.00", "2.68"},
                                          {1.005, "0.00", "1.01"},
                                          {-2.675, "0.00", "-2.68"},
                                          {0.0, "0.0000", "0.0000"},
                                          {-0.0, "0.0000", "0.0000"},
                                          {-0.00004, "0.0000", "-0.0000"},
                                          {311.88096, "0.0000", "311.8810"},
                                          {9.99995, "0.0000", "10.0000"},
                                          {123456789012345.67, "0.00", "123456789012346.00"},
                                          {0.30000000000000004, "0.0000", "0.3000"},
                                          {1e20, "0.00", "100000000000000000000.00"},
                                          // 15 digits, then the exact binary value decides: a true half goes
                                          // away from zero.
                                          {1125899906842624.5, "0.00", "1125899906842620.00"},
                                          {1000000000000005.0, "0.00", "1000000000000010.00"},
                                          {-1000000000000005.0, "0.00", "-1000000000000010.00"},
                                          {9007199254740996.0, "0.00", "9007199254741000.00"}};

INSTANTIATE_TEST_SUITE_P(Cases, DoublePattern, ::testing::ValuesIn(kDoubles),
                         namesFrom(kDoubles, [](const DoubleCase& c) { return "shows " + std::string(c.text); }));

// The units are ten-thousandths, as 612 showing 0.0612 bears out, so every digit is exact. 12345
// at three decimals is 1.2345, a true half, and shows as 1.235. The INT64 extremes print without
// overflow, and INT64_MIN's …5808 becomes .58 at two decimals.
TEST(MoneyPattern, ExactDigitsThenHalvesAway)
{
    EXPECT_EQ(format(Money::fromUnits(612), "0.0000"), "0.0612");
    EXPECT_EQ(format(Money::fromUnits(-15000), "0.00"), "-1.50");
    EXPECT_EQ(format(Money::fromUnits(12345), "0.000"), "1.235");
    EXPECT_EQ(format(Money::fromUnits(-12345), "0.000"), "-1.235");
    EXPECT_EQ(format(Money::fromUnits(0), "0.0000"), "0.0000");
    EXPECT_EQ(format(Money::fromUnits(INT64_MAX), "0.0000"), "922337203685477.5807");
    EXPECT_EQ(format(Money::fromUnits(INT64_MIN), "0.0000"), "-922337203685477.5808");
    EXPECT_EQ(format(Money::fromUnits(INT64_MIN), "0.00"), "-922337203685477.58");
}

struct PlainCase {
    float value;
    const char* text;
};

void PrintTo(const PlainCase& c, std::ostream* os)
{
    *os << c.text;
}

class PlainSingle : public ::testing::TestWithParam<PlainCase> {};

// A number with eight or more integer digits, or one below 0.0001, switches to a mantissa, E, a
// sign and two exponent digits. So 12345678 gives 1.234568E+07 and 0.00001 gives 1E-05, while
// 9999999 and 0.0001 stay plain.
TEST_P(PlainSingle, SevenDigitsNoTrailingZeros)
{
    const auto& c = GetParam();
    EXPECT_EQ(plainSingle(c.value), c.text) << c.value;
}

// 1e-40f is subnormal, so its stored value shows as 9.999946E-41 rather than 1E-40.
const std::vector<PlainCase> kPlains = {{2.5f, "2.5"},
                                        {1.0f / 3.0f, "0.3333333"},
                                        {12345678.0f, "1.234568E+07"},
                                        {0.00001f, "1E-05"},
                                        {0.0001f, "0.0001"},
                                        {10.0f, "10"},
                                        {0.0f, "0"},
                                        {-0.0f, "0"},
                                        {-2.5f, "-2.5"},
                                        {5.3333333f, "5.333333"},
                                        {1234567.0f, "1234567"},
                                        {9999999.0f, "9999999"},
                                        {10000000.0f, "1E+07"},
                                        {1234568.5f, "1234569"},
                                        {-0.00012345678f, "-0.0001234568"},
                                        {FLT_MAX, "3.402823E+38"},
                                        {1e-40f, "9.999946E-41"},
                                        {0.099999994f, "0.09999999"}};

INSTANTIATE_TEST_SUITE_P(Cases, PlainSingle, ::testing::ValuesIn(kPlains),
                         namesFrom(kPlains, [](const PlainCase& c) { return "shows " + std::string(c.text); }));

// Because readBack returns the nearest single, text from plainSingle survives a parse-and-show
// round trip. An empty string reads as 0.
TEST(ReadBack, ParsesToTheNearestSingle)
{
    EXPECT_EQ(readBack("5.333333"), 5.333333f);
    EXPECT_EQ(readBack("1.234568E+07"), 12345680.0f);
    EXPECT_EQ(readBack("-2.5"), -2.5f);
    EXPECT_EQ(readBack("0.3333333"), 0.3333333f);
    EXPECT_EQ(readBack(""), 0.0f);
    // Every plain text reads back to a single that shows the same text.
    for (float v : {1.0f / 3, 5.3333333f, 12345678.0f, 0.00001f, 1e-40f, -7.123456e20f}) {
        const std::string shown = plainSingle(v);
        EXPECT_EQ(plainSingle(readBack(shown)), shown);
    }
}

}  // namespace

namespace {

// Seven significant digits of a single, rounded half away from zero, from
// its exact binary expansion: the slow, obviously right way.
std::string sevenDigitsByHand(float v)
{
    // A double holds a single exactly, and 150 digits after the point cover that exact value. The
    // buffer also has room for the point and the exponent.
    char buf[200];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::scientific, 150);
    std::string digits;
    // Collects the mantissa digits without the point and stops at the exponent.
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    std::string kept = digits.substr(0, 7);
    // The expansion is exact, so an eighth digit of 5 or more means at least half, which rounds
    // away from zero.
    if (digits[7] >= '5') {
        int i = 6;
        // Trailing nines become zeros, and the first digit that is not a nine goes up by one.
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
        if (i < 0) return "1000000";  // carried into the next power of ten
        ++kept[static_cast<std::size_t>(i)];
    }
    return kept;
}

TEST(SinglePatternSweep, AgreesWithTheExactDigitsAcrossManySingles)
{
    // Every single in [1, 10) and [1000, 10000) at a stride: seven digits show in full.
    struct Range {
        float from, to;
        const char* pattern;
    } ranges[] = {{1.0f, 10.0f, "0.000000"}, {1000.0f, 10000.0f, "0.000"}};
    for (const auto& range : ranges) {
        // Positive singles sort in the same order as their bit patterns. Stepping the integer by
        // 37 therefore walks the range upward, taking every 37th single.
        std::uint32_t bits = std::bit_cast<std::uint32_t>(range.from);
        const std::uint32_t end = std::bit_cast<std::uint32_t>(range.to);
        int checked = 0;
        for (; bits < end; bits += 37) {
            const float v = std::bit_cast<float>(bits);
            std::string shown = format(v, range.pattern);
            // Both patterns give seven digits once the point is gone: one integer digit plus six
            // decimals, or four plus three.
            shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
            const std::string expected = sevenDigitsByHand(v);
            if (expected == "1000000") continue;  // 9.9999995 and the like: one more integer digit
            ASSERT_EQ(shown, expected) << v;
            ++checked;
        }
        // Guards against a loop that stops early or skips most of the range.
        EXPECT_GT(checked, 100000);
    }
}

}  // namespace
