/*
 * Checks Money, which holds an amount as a whole count of ten-thousandths (2.5 becomes 25000
 * units). It covers how fromDouble rounds, which faults it raises at the ends of the int64 range,
 * and that sums and products by a count either stay exact or fault.
 */
#include "common/money.h"

#include <gtest/gtest.h>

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

struct ConvertCase {
    double value;
    std::int64_t units;
};

// gtest uses this to show a failing case by its expected units rather than by its raw bytes.
void PrintTo(const ConvertCase& c, std::ostream* os)
{
    *os << c.units;
}

class MoneyFromDouble : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(MoneyFromDouble, RoundsHalvesToEven)
{
    EXPECT_EQ(Money::fromDouble(GetParam().value).units(), GetParam().units) << GetParam().value;
}

const std::vector<ConvertCase> kConversions = {{0.013333333, 133},
                                               {0.00005, 0},
                                               {0.00025, 2},
                                               {-0.00025, -2},
                                               // 0.00015 x 10000 is just below a half in doubles.
                                               {0.00015, 1},
                                               {0.00035, 4},
                                               {2.5, 25000},
                                               {33.333333, 333333},
                                               {-1.23456, -12346},
                                               {922337203685477.0, 9223372036854769664},
                                               {-922337203685477.5808, INT64_MIN}};

INSTANTIATE_TEST_SUITE_P(Cases, MoneyFromDouble, ::testing::ValuesIn(kConversions),
                         namesFrom(kConversions,
                                   [](const ConvertCase& c) { return std::to_string(c.units) + " units"; }));

TEST(MoneyRange, OutOfRangeIsAnOverflow)
{
    // Each value lies past the int64 unit range on one side or the other; 922337203685477.6 is
    // already above INT64_MAX / 10000.
    for (double v : {922337203685477.6, 1e300, -922337203685478.0}) {
        try {
            Money::fromDouble(v);
            ADD_FAILURE() << v;
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), FaultKind::Overflow);
        }
    }
    // Infinity is kept apart from a merely large value: it faults as FloatingPoint, not as
    // Overflow.
    try {
        Money::fromDouble(HUGE_VAL);
        ADD_FAILURE();
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), FaultKind::FloatingPoint);
    }
}

TEST(MoneyArithmetic, ExactWithCheckedRange)
{
    EXPECT_EQ((Money::fromUnits(133) + Money::fromUnits(390)).units(), 523);
    EXPECT_EQ((Money::fromUnits(450000) * 60).units(), 27000000);
    EXPECT_EQ((Money::fromUnits(-5) * 60).units(), -300);
    EXPECT_EQ(Money::fromUnits(612).toDouble(), 0.0612);
    EXPECT_THROW(Money::fromUnits(INT64_MAX) + Money::fromUnits(1), Fault);
    EXPECT_THROW(Money::fromUnits(INT64_MIN) + Money::fromUnits(-1), Fault);
    // (INT64_MAX / 59) x 60 exceeds INT64_MAX while (INT64_MAX / 60) x 60 does not, so these two
    // lines pin the product check to the boundary.
    EXPECT_THROW(Money::fromUnits(INT64_MAX / 59) * 60, Fault);
    EXPECT_NO_THROW(Money::fromUnits(INT64_MAX / 60) * 60);
}

}  // namespace
