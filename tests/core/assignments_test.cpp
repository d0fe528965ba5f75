// Command-line NAME=TEXT arguments, and the shortest text of a double.

#include "common/assignments.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "common/shortest.h"

namespace {

using kestrum::Assignments;
using kestrum::readAssignments;
using kestrum::shortestText;

// Only the first = splits. De==3 keeps =3 as its text, =5 gives an empty name, grade= gives an
// empty text, and no arguments give no assignments.
TEST(Assignments, SplitAtTheFirstEqualsSign)
{
    const auto read = readAssignments({"d=2", "De==3", "grade=", "=5", "note=a=b"}, "KEY=VALUE");
    ASSERT_TRUE(std::holds_alternative<Assignments>(read));
    const Assignments want = {{"d", "2"}, {"De", "=3"}, {"grade", ""}, {"", "5"}, {"note", "a=b"}};
    EXPECT_EQ(std::get<Assignments>(read), want);
    EXPECT_EQ(std::get<Assignments>(readAssignments({}, "KEY=VALUE")), Assignments{});
}

// The first argument lacking = ends reading with an error string naming that argument and the
// pattern passed in; the later n is not mentioned.
TEST(Assignments, TheFirstWithoutEqualsSignIsRefused)
{
    const auto read = readAssignments({"d=2", "De", "n"}, "NAME=TEXT");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "malformed argument 'De': expected NAME=TEXT");
}

// Non-finite values read inf, -inf and nan. Negative zero keeps its sign, and large exponents
// carry a sign, as in 1e+30.
TEST(ShortestText, Cases)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {2, "2"},
        {-0.0, "-0"},
        {1e30, "1e+30"},
        {1.0 / 3, "0.3333333333333333"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {NAN, "nan"},
        {4.7884033203125, "4.7884033203125"},
        {5e-324, "5e-324"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortestText(c.value), c.text);
}

TEST(ShortestText, ReadsBackToTheSameDouble)
{
    // Seed 22 keeps the 10000 random bit patterns the same on every run. Each finite value's text
    // must parse fully and give back identical bits.
    std::mt19937_64 random(22);
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = shortestText(value);
        double back = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_TRUE(ec == std::errc{} && end == text.data() + text.size()) << text;
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

}  // namespace
