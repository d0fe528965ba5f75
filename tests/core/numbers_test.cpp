#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "common/fault.h"

using namespace kestrum;

namespace {

struct ReadCase {
    const char* text;
    double value;
};

class ReadNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    testing::Values(ReadCase{"", 0}, ReadCase{"  2.5mm", 2.5}, ReadCase{"1 000", 1000}, ReadCase{"1,5", 1},
                    ReadCase{"&H1F", 31}, ReadCase{"&h1f", 31}, ReadCase{"&O17", 15}, ReadCase{"&O19", 1},
                    ReadCase{"&H", 0}, ReadCase{"&", 0}, ReadCase{"&X12", 0}, ReadCase{"-.5", -0.5},
                    ReadCase{"1e3", 1000}, ReadCase{"1E+3", 1000}, ReadCase{"2.5e-1", 0.25}, ReadCase{"1e", 1},
                    ReadCase{"1e+", 1}, ReadCase{"abc", 0}, ReadCase{"12abc", 12}, ReadCase{",", 0}, ReadCase{".", 0},
                    ReadCase{"-", 0}, ReadCase{"+7", 7}, ReadCase{"- 7", -7}, ReadCase{" 1 2", 12},
                    ReadCase{"\t3\n4", 34}, ReadCase{"1.2.3", 1.2}, ReadCase{"1\r2", 1}, ReadCase{"0.1", 0.1},
                    ReadCase{"1e-400", 0}, ReadCase{"0.000123", 0.000123}, ReadCase{"１２", 0}, ReadCase{"1 e 2", 100},
                    ReadCase{"--1", 0}, ReadCase{"1.7976931348623157e308", DBL_MAX}, ReadCase{"-4.9e-324", -4.9e-324}));

TEST(ReadNumberFaults, BeyondDoubleRangeIsAnOverflow)
{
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
    std::string huge(400, '9');
    EXPECT_THROW(readNumber(huge), Fault);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0);
}

TEST(ToSingle, RoundsToNearestAndFaultsBeyondRange)
{
    EXPECT_EQ(toSingle(8.9), 8.9f);
    EXPECT_EQ(toSingle(3.4028235e38), FLT_MAX);  // rounds down to the largest single
    EXPECT_EQ(toSingle(1e-50), 0.0f);            // underflow is no fault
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
    EXPECT_EQ(toDouble(1e308), 1e308);
    EXPECT_THROW(toDouble(HUGE_VAL), Fault);
    EXPECT_THROW(toDouble(-HUGE_VAL), Fault);
    EXPECT_THROW(toDouble(std::nan("")), Fault);
}

}  // namespace
