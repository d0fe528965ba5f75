// Number reading of long texts: blanks are invisible wherever they stand,
// so a text reads the same with blanks as without, however many digits it
// has. (Blanks send the reading down its careful path; a plain number takes
// the quick one, and the two must agree.)

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/fault.h"
#include "common/numbers.h"

namespace kestrum {
namespace {

struct Reading {
    bool overflow = false;
    double value = 0;
};

Reading read(const std::string& text)
{
    try {
        return {false, readNumber(text)};
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), FaultKind::Overflow) << text.substr(0, 40);
        return {true, 0};
    }
}

TEST(NumberReading, LongTextsReadTheSameWithBlanks)
{
    const std::string million(1'000'000, '0');
    struct Case {
        const char* what;
        std::string text;
        bool overflow;
        double value;
    } cases[] = {
        {"a million zeros, then an exponent that takes them back", "1" + million + million + "e-2000005", false, 1e-5},
        {"a million zeros after the point, then an exponent", "0." + million + million + "1e2000005", false, 1e4},
        {"an exponent of twenty digits, negative", "1e-99999999999999999999", false, 0},
        {"an exponent of twenty digits", "1e99999999999999999999", true, 0},
        {"zero with a huge exponent", "0e99999999999999999999", false, 0},
        {"a million digits beyond double range", "1" + million, true, 0},
        {"just above double range", "17976931348623159e292", true, 0},
        {"the largest double", "17976931348623157e292", false, 1.7976931348623157e308},
        {"the smallest subnormal", "4.9406564584124654e-324", false, 4.9406564584124654e-324},
        {"below it", "2e-324", false, 0},
    };
    for (const Case& c : cases) {
        for (const std::string& text : {c.text, c.text + " ", " " + c.text, c.text.substr(0, 1) + "\t" + c.text.substr(1)}) {
            const Reading r = read(text);
            EXPECT_EQ(r.overflow, c.overflow) << c.what;
            if (!c.overflow) {
                EXPECT_EQ(r.value, c.value) << c.what;
            }
        }
    }
}

}  // namespace
}  // namespace kestrum
