// Figures in the checks' sentences are exactly what std::to_chars writes,
// ties and all, a zero without its minus sign; a faster way of writing them
// must keep to it.

#include "designer/wording.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

using kestrum::designer::detail::fixed;
using kestrum::designer::detail::text;

std::string reference(double v, int decimals)
{
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string t(buf, end);
    if (t.front() == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
    return t;
}

TEST(SentenceFigure, SameAsToCharsForRandomFigures)
{
    std::mt19937_64 rng(15800);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-8, 12), decimals(0, 3);
    for (int i = 0; i < 300000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        const int d = decimals(rng);
        ASSERT_EQ(text(fixed(v, d)), reference(v, d)) << v << " with " << d << " decimals";
    }
}

TEST(SentenceFigure, TiesAndNearTies)
{
    // Exact binary ties, decimal ties that are not exact in binary, and
    // their neighbours one step either side.
    for (double v : {0.125, 0.375,  2.5,     0.5,   1.5,      -2.5,   0.05,   0.15,     0.25,  0.35,   1.005,
                     2.675, 812.25, 1013.35, 89.45, 999999.5, 0.0005, 0.0015, -0.04999, -0.05, 1e-300, -0.0}) {
        for (double w : {std::nextafter(v, -INFINITY), v, std::nextafter(v, INFINITY)})
            for (int d = 0; d <= 3; ++d) EXPECT_EQ(text(fixed(w, d)), reference(w, d)) << w << " with " << d;
    }
    EXPECT_EQ(text(fixed(-0.04, 1)), "0.0");
    EXPECT_EQ(text(fixed(89.46, 1)), "89.5");
}

TEST(StressBand, LimitsBelongToTheBetterVerdict)
{
    using kestrum::designer::Verdict;
    using kestrum::designer::detail::stressVerdict;
    EXPECT_EQ(stressVerdict(90, 100), Verdict::Pass);  // u = 0.9
    EXPECT_EQ(stressVerdict(std::nextafter(90.0, 91.0), 100), Verdict::Warn);
    EXPECT_EQ(stressVerdict(100, 100), Verdict::Warn);  // u = 1.0
    EXPECT_EQ(stressVerdict(std::nextafter(100.0, 101.0), 100), Verdict::Fail);
}

}  // namespace
