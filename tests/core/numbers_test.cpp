#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "common/fault.h"

using namespace kestrum;
using kestrum::testing::namesFrom;

namespace {

struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Blanks, tabs and newlines inside a number are skipped ("1 000" is 1000, "- 7" is -7), but a
// carriage return, a comma or a second point ends the number. &H and &O read hex and octal up to
// the first digit outside the base, so "&O19" gives 1. An exponent without digits is dropped ("1e"
// is 1), an underflow gives 0, and text with no leading number gives 0.
const std::vector<ReadCase> kTexts = {{"", 0},
                                      {"  2.5mm", 2.5},
                                      {"1 000", 1000},
                                      {"1,5", 1},
                                      {"&H1F", 31},
                                      {"&h1f", 31},
                                      {"&O17", 15},
                                      {"&O19", 1},
                                      {"&H", 0},
                                      {"&", 0},
                                      {"&X12", 0},
                                      {"-.5", -0.5},
                                      {"1e3", 1000},
                                      {"1E+3", 1000},
                                      {"2.5e-1", 0.25},
                                      {"1e", 1},
                                      {"1e+", 1},
                                      {"abc", 0},
                                      {"12abc", 12},
                                      {",", 0},
                                      {".", 0},
                                      {"-", 0},
                                      {"+7", 7},
                                      {"- 7", -7},
                                      {" 1 2", 12},
                                      {"\t3\n4", 34},
                                      {"1.2.3", 1.2},
                                      {"1\r2", 1},
                                      {"0.1", 0.1},
                                      {"1e-400", 0},
                                      {"0.000123", 0.000123},
                                      {"１２", 0},
                                      {"1 e 2", 100},
                                      {"--1", 0},
                                      {"1.7976931348623157e308", DBL_MAX},
                                      {"-4.9e-324", -4.9e-324}};

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumber, ::testing::ValuesIn(kTexts),
                         namesFrom(kTexts, [](const ReadCase& c) { return std::string_view(c.text); }));

TEST(ReadNumberFaults, BeyondDoubleRangeIsAnOverflow)
{
    // "&H1" runs in the loop as a control case: it must read as 1 without a fault, and it is
    // skipped before the try.
    for (const char* text : {"1e999", "-1e309", "1.7976931348623159e308", "1e99999999999999999999", "&H1" /* fine */}) {
        if (std::string_view(text) == "&H1") {
            EXPECT_EQ(readNumber(text), 1);
            continue;
        }
        try {
            readNumber(text);
            ADD_FAILURE() << text << " read without a fault";
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), FaultKind::Overflow) << text;
        }
    }
    // Four hundred nines exceed DBL_MAX and fault, while a fraction with 400 zeros before its
    // digit only underflows to 0.
    std::string huge(400, '9');
    EXPECT_THROW(readNumber(huge), Fault);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0);
}

TEST(ToSingle, RoundsToNearestAndFaultsBeyondRange)
{
    EXPECT_EQ(toSingle(8.9), 8.9f);
    EXPECT_EQ(toSingle(3.4028235e38), FLT_MAX);  // rounds down to the largest single
    EXPECT_EQ(toSingle(1e-50), 0.0f);            // underflow is no fault
    // Unlike the 3.4028235e38 case above, 3.5e38 is too far past FLT_MAX to round down, so it
    // faults as FloatingPoint in the same way as infinity and NaN.
    for (double bad : {3.5e38, -1e39, HUGE_VAL, std::nan("")}) {
        try {
            toSingle(bad);
            ADD_FAILURE() << bad;
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), FaultKind::FloatingPoint);
        }
    }
}

TEST(ToDouble, FaultsOnInfinityAndNan)
{
    // Only infinities and NaN fault here; 1e308, near the top of the double range, passes through
    // unchanged.
    EXPECT_EQ(toDouble(1e308), 1e308);
    EXPECT_THROW(toDouble(HUGE_VAL), Fault);
    EXPECT_THROW(toDouble(-HUGE_VAL), Fault);
    EXPECT_THROW(toDouble(std::nan("")), Fault);
}

}  // namespace
