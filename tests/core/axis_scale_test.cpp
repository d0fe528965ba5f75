// A chart's axis for any bounds: ordinary ranges keep the ticks a person would
// choose; hostile ones (equal, reversed, closer than doubles can step, huge,
// not finite) still give a finite range with a bounded number of ticks.

#include "common/axis_scale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace kestrum {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Hostile {
    const char* what;
    double lo, hi;
    int count;
};

class HostileRange : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileRange, GivesAFiniteRangeWithFewTicksThatStepApart)
{
    const Hostile& c = GetParam();
    const AxisScale s = axisScale(c.lo, c.hi, c.count);
    ASSERT_TRUE(std::isfinite(s.lo) && std::isfinite(s.hi)) << s.lo << " " << s.hi;
    ASSERT_LT(s.lo, s.hi);
    ASSERT_TRUE(std::isfinite(s.step));
    ASSERT_GT(s.step, 0);
    EXPECT_GE(s.hi - s.lo, kNarrowestSpan * (1 - 1e-9));
    ASSERT_LE(s.ticks.size(), static_cast<std::size_t>(kMostTicks));
    if (c.count >= 3) {
        EXPECT_GE(s.ticks.size(), 2u);
    }
    for (std::size_t i = 0; i < s.ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::isfinite(s.ticks[i]));
        EXPECT_GE(s.ticks[i], s.lo);
        EXPECT_LE(s.ticks[i], s.hi + 1e-6 * s.step);
        // Each tick a step on from the one before: the addition moved on.
        if (i > 0) {
            EXPECT_NEAR(s.ticks[i] - s.ticks[i - 1], s.step, 1e-6 * s.step);
        }
    }
    // Bounds that could be drawn are inside what is drawn.
    const bool drawable = c.lo < c.hi && std::fabs(c.lo) <= kLargestBound && std::fabs(c.hi) <= kLargestBound;
    if (drawable) {
        EXPECT_LE(s.lo, c.lo);
        EXPECT_GE(s.hi, c.hi);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, HostileRange,
    ::testing::Values(
        // What the designer's charts got from designs that hung them.
        Hostile{"free_length_140000_all_lengths_equal", 140000 - 5e-11, 140000 + 3e-11, 6},
        Hostile{"equal_bounds_140000", 140000, 140000, 6},
        Hostile{"lengths_one_double_apart", 20, 20.000000000000004, 6}, Hostile{"free_length_1e308", 40, 1e308, 6},
        Hostile{"load_infinite_for_1e308_coils", 0, kInf, 5}, Hostile{"moment_for_5e_307_coils", 0, 5.1e-307, 5},
        Hostile{"angle_overflowed", 0, 1.7976931348623157e308, 6},
        // Bounds no design should give, but a chart must survive.
        Hostile{"reversed", 10, 0, 6}, Hostile{"both_zero", 0, 0, 5}, Hostile{"nan_low", kNaN, 1, 6},
        Hostile{"nan_high", 0, kNaN, 5}, Hostile{"both_nan", kNaN, kNaN, 6}, Hostile{"all_of_the_line", -kInf, kInf, 6},
        Hostile{"infinite_equal", kInf, kInf, 6},
        Hostile{"largest_doubles", -1.7976931348623157e308, 1.7976931348623157e308, 6},
        Hostile{"subnormals", 4.9e-324, 1e-323, 6}, Hostile{"negative_narrow", -7.25, -7.25 + 1e-14, 6},
        Hostile{"huge_and_narrow", 1e14, 1e14 + 0.03, 6}, Hostile{"no_ticks_asked", 0, 100, 0},
        Hostile{"negative_ticks_asked", 0, 100, -5}, Hostile{"a_billion_ticks_asked", 0, 100, INT_MAX},
        Hostile{"tiny_range_many_ticks", 1, 1 + 1e-12, INT_MAX}),
    [](const auto& info) { return std::string(info.param.what); });

struct Ordinary {
    const char* what;
    double lo, hi;
    int count;
    double wantLo, wantHi, wantStep;
    std::vector<double> wantTicks;
};

class OrdinaryRange : public ::testing::TestWithParam<Ordinary> {};

TEST_P(OrdinaryRange, KeepsTheRangeAndChoosesRoundTicks)
{
    const Ordinary& c = GetParam();
    const AxisScale s = axisScale(c.lo, c.hi, c.count);
    EXPECT_DOUBLE_EQ(s.lo, c.wantLo);
    EXPECT_DOUBLE_EQ(s.hi, c.wantHi);
    EXPECT_DOUBLE_EQ(s.step, c.wantStep);
    ASSERT_EQ(s.ticks.size(), c.wantTicks.size());
    for (std::size_t i = 0; i < s.ticks.size(); ++i) EXPECT_NEAR(s.ticks[i], c.wantTicks[i], 1e-9 * c.wantStep);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, OrdinaryRange,
    ::testing::Values(
        Ordinary{"load_from_zero", 0, 100, 5, 0, 100, 20, {0, 20, 40, 60, 80, 100}},
        Ordinary{"lengths", 12.7, 61.3, 6, 12.7, 61.3, 10, {20, 30, 40, 50, 60}},
        Ordinary{"small_loads", 0, 0.6, 5, 0, 0.6, 0.1, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
        Ordinary{"negative_to_positive", -3, 7, 5, -3, 7, 2, {-2, 0, 2, 4, 6}},
        // A load axis with nothing on it is a unit tall, as it always was.
        Ordinary{"no_load", 0, 0, 5, 0, 1, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        Ordinary{"load_not_a_number", 0, kNaN, 5, 0, 1, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        // Equal lengths: a unit around them.
        Ordinary{"equal_lengths", 50, 50, 6, 49.5, 50.5, 0.2, {49.6, 49.8, 50, 50.2, 50.4}},
        // Past the largest bound: held there.
        Ordinary{"length_beyond_any_chart", 0, 1e308, 5, 0, kLargestBound, 2e14, {0, 2e14, 4e14, 6e14, 8e14, 1e15}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kestrum
