/*
 * Checks exact::cbrt, log, log10, exp and pow against a table of correctly rounded results and
 * against the special values the C library returns. Each Case names its function as a string, and
 * evaluate dispatches on that name. The first test compares the bit pattern of every result with
 * the expected double. The second test covers NaN, infinite, zero, signed-zero, overflowing and
 * underflowing inputs one at a time.
 */
#include "common/exact_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace kestrum;

// One table row: the function name, its argument or arguments, the expected double, and a note
// printed on failure.
struct Case {
    const char* function;
    // Only pow reads y; rows for the other functions set it to 0.
    double x, y;
    double rounded;  // the exact value rounded to the nearest double, ties to even
    // The "hard" notes give how close the exact value lies to a point halfway between two doubles.
    const char* why;
};

// Each result worked out apart from this code, to 300 bits with Python's
// mpmath, and rounded to the nearest double. The hard ones were found by
// sampling the ranges a spring's figures take (and the whole range) for the
// exact values nearest a halfway point between two doubles; the conical
// springs' cube roots are ones the GNU C library rounds the wrong way.
constexpr Case kCases[] = {
    {"cbrt", 0x1.0bf7366b44d9dp+13, 0, 0x1.477d1da5e4553p+4, "hard, 2^-15.6 from halfway"},
    {"cbrt", 0x1.358dfb4126d07p+11, 0, 0x1.b0f022a15c6aap+3, "hard, 2^-13.5 from halfway"},
    {"cbrt", 0x1.3347a5933439fp+20, 0, 0x1.afdffc7e0ddafp+6, "hard, 2^-12.9 from halfway"},
    {"cbrt", 0x1.95d862e68c016p+9, 0, 0x1.2a806f212f31ap+3, "hard, 2^-12.9 from halfway"},
    {"cbrt", 0x1.9a5fc01181223p-217, 0, 0x1.db990ffb792c9p-73, "hard, 2^-15.9 from halfway"},
    {"cbrt", 0x1.3d3c3c1e55dd1p-242, 0, 0x1.5a7123a049785p-81, "hard, 2^-14.4 from halfway"},
    {"log10", 0x1.1d6ee4cb5e1a5p+3, 0, 0x1.e694dca08897bp-1, "hard, 2^-15.2 from halfway"},
    {"log10", 0x1.02b4fc77461ccp-3, 0, -0x1.cc0b0cfdc9227p-1, "hard, 2^-14.5 from halfway"},
    {"log10", 0x1.5c1b1a634f260p+1, 0, 0x1.bcededf048dbep-2, "hard, 2^-14.5 from halfway"},
    {"log10", 0x1.6b12400d05322p-4, 0, -0x1.0d67fdeab02d4p+0, "hard, 2^-13.9 from halfway"},
    {"log10", 0x1.2a5ad3b000b5fp+672, 0, 0x1.94b7a0fdb698ap+7, "hard, 2^-15.7 from halfway"},
    {"log10", 0x1.6eeff2ef6274dp-594, 0, -0x1.654f992d7c5a0p+7, "hard, 2^-14.6 from halfway"},
    {"exp", 0x1.d319f99cb6e72p+0, 0, 0x1.8cd37c1d0214ap+2, "hard, 2^-17.0 from halfway"},
    {"exp", 0x1.336031dcb8633p+0, 0, 0x1.a9444f98e6c82p+1, "hard, 2^-16.5 from halfway"},
    {"exp", 0x1.1cbe2cbc6ffdap+0, 0, 0x1.85487fd23218bp+1, "hard, 2^-15.5 from halfway"},
    {"exp", -0x1.1bc3942c1da95p+9, 0, 0x1.2c4b07e89d296p-819, "hard, 2^-15.1 from halfway"},
    {"exp", 0x1.c9ec2278c4f88p+8, 0, 0x1.8f9710ce4eb4ap+660, "hard, 2^-14.5 from halfway"},
    {"pow", 0x1.be5ee58b05658p+2, 0x1.0000000000000p+2, 0x1.27c86041d9edep+11, "hard, 2^-16.2 from halfway"},
    {"pow", 0x1.a28c53408e36bp-3, 0x1.8000000000000p+1, 0x1.17b3d6d834100p-7, "hard, 2^-15.9 from halfway"},
    {"pow", 0x1.e949d2963f22ep+2, 0x1.0000000000000p+2, 0x1.ab057d8999819p+11, "hard, 2^-15.6 from halfway"},
    {"pow", 0x1.642ba5b051885p-2, 0x1.0000000000000p+2, 0x1.df9a5d38fa8afp-7, "hard, 2^-15.1 from halfway"},
    {"pow", 0x1.65e0935972226p+1, 0x1.a666666666666p+1, 0x1.dc0bf5ea01db5p+4, "hard, 2^-17.2 from halfway"},
    {"pow", 0x1.8f567cd95ab35p-2, 0x1.a666666666666p+1, 0x1.6e49ee34fee9dp-5, "hard, 2^-16.4 from halfway"},
    {"pow", 0x1.6e8e37d01d976p+0, 0x1.999999999999ap+0, 0x1.c6a710d31461bp+0, "hard, 2^-14.4 from halfway"},
    {"pow", 0x1.2a132e42f6a8ap+5, 0x1.999999999999ap+0, 0x1.4692015b448a3p+8, "hard, 2^-14.0 from halfway"},
    {"pow", 0x1.45870cfae7832p+0, 0x1.8f7d510fed478p+4, 0x1.930e44bd88a22p+8, "hard, 2^-18.0 from halfway"},
    {"pow", 0x1.c891871c5a519p+9, 0x1.ec1953c55cba0p+1, 0x1.c0b914c121fdap+37, "hard, 2^-15.6 from halfway"},
    {"log", 0x1.52d4600b87442p+972, 0, 0x1.51027b05d65f5p+9, "hard, 2^-16.7 from halfway"},
    {"log", 0x1.c83eb9e88e326p-514, 0, -0x1.63b325fa7371ap+8, "hard, 2^-14.6 from halfway"},
    {"log10", 0x1.deb71e0f97b2cp-1, 0, -0x1.de4ada158d642p-6, "hard, 2^-17.3 from halfway"},
    {"log10", 0x1.a08121a7542b6p-4, 0, -0x1.fc487604f31cdp-1, "hard, 2^-17.3 from halfway"},
    {"cbrt", 0x1.0cfef102c7118p+14, 0, 0x1.9d23560016f0cp+4, "a conical spring's"},
    {"cbrt", 0x1.979e68ee4631ap+13, 0, 0x1.78a2b70342180p+4, "a conical spring's"},
    {"cbrt", 0x1.979e68ee4af70p+13, 0, 0x1.78a2b70343902p+4, "a conical spring's"},
    {"cbrt", 0x1.1c77b09aedacap+13, 0, 0x1.4e13e72c31902p+4, "a conical spring's"},
    {"cbrt", 0x1.7522bef316ed7p+14, 0, 0x1.ccc0f8858cbffp+4, "a conical spring's"},
    {"cbrt", 0x1.b000000000000p+4, 0, 0x1.8000000000000p+1, "exact"},
    {"cbrt", -0x1.0000000000000p-3, 0, -0x1.0000000000000p-1, "exact"},
    {"cbrt", 0x1.56e1fc2f8f359p-997, 0, 0x1.bff2ee48e0530p-333, "tiny"},
    {"log10", 0x1.f400000000000p+9, 0, 0x1.8000000000000p+1, "exact"},
    {"log10", 0x1.0000000000000p+0, 0, 0x0.0p+0, "exact"},
    {"log10", 0x1.0f0cf064dd592p+73, 0, 0x1.6000000000000p+4, "exact"},
    {"log10", 0x1.4f8b588e368f1p-17, 0, -0x1.4000000000000p+2, "not exactly a power of ten"},
    {"exp", 0x0.0p+0, 0, 0x1.0000000000000p+0, "exact"},
    {"exp", 0x1.62e3d70a3d70ap+9, 0, 0x1.fe9ce5c4c52b4p+1023, "near overflow"},
    {"exp", -0x1.9333333333333p-1, 0, 0x1.d1e67e6c3f13ap-2, "0.105·C"},
    {"pow", 0x1.4000000000000p+1, 0x1.0000000000000p+1, 0x1.9000000000000p+2, "exact"},
    {"pow", -0x1.8000000000000p+0, 0x1.8000000000000p+1, -0x1.b000000000000p+1, "exact, negative"},
    {"pow", 0x1.0000000000000p+2, 0x1.0000000000000p-1, 0x1.0000000000000p+1, "exact"},
    {"pow", 0x1.ffff800000000p+17, 0x1.8000000000000p+1, 0x1.fffe800060000p+53, "a halfway point, to even"},
    {"pow", 0x1.fff8000000000p+13, 0x1.8000000000000p+1, 0x1.ffe8005fff800p+41, "exact"},
    {"pow", 0x1.3333333333333p+0, 0x1.0000000000000p+2, 0x1.096bb98c7e282p+1, "a wire diameter's fourth power"},
    {"pow", 0x1.0000000000000p+1, 0x1.a666666666666p+1, 0x1.3b2c47bff8328p+3, "fractional"},
    {"pow", 0x1.4000000000000p+3, -0x1.8000000000000p+1, 0x1.0624dd2f1a9fcp-10, "negative whole"},
};

// Any name other than the four listed is evaluated as pow with both arguments.
double evaluate(const Case& c)
{
    const std::string f = c.function;
    if (f == "cbrt") return exact::cbrt(c.x);
    if (f == "log") return exact::log(c.x);
    if (f == "log10") return exact::log10(c.x);
    if (f == "exp") return exact::exp(c.x);
    return exact::pow(c.x, c.y);
}

// Comparing bit patterns rather than doubles makes a result that is one unit off in the last place
// fail. It also tells +0 from −0, which == treats as equal.
TEST(ExactMath, GivesTheCorrectlyRoundedResultToTheBit)
{
    for (const Case& c : kCases) {
        const double got = evaluate(c);
        // std::hexfloat stays in force for the rest of the stream, so the input and both results
        // print exactly and a one-bit difference is visible.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.rounded))
            << c.function << "(" << std::hexfloat << c.x << ", " << c.y << "), " << c.why << ": got " << got
            << ", should be " << c.rounded;
    }
}

// The expected values follow C conventions. A logarithm of a negative number or NaN is NaN, and
// log10(0) is −∞. exp overflows to ∞ above about 709.78 and underflows to 0 below about −745.13.
// pow(x, 0) is 1 even for NaN, and a negative base gives a real result only with a whole exponent.
TEST(ExactMath, TakesTheEdgesAsTheCLibraryDoes)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(exact::log10(-1)));
    EXPECT_TRUE(std::isnan(exact::log(nan)));
    EXPECT_EQ(exact::log10(0), -inf);
    EXPECT_EQ(exact::log(inf), inf);
    EXPECT_EQ(exact::exp(-inf), 0);
    EXPECT_EQ(exact::exp(710), inf);
    EXPECT_EQ(exact::exp(-746), 0);
    EXPECT_EQ(exact::cbrt(-inf), -inf);
    // Uses signbit because −0.0 == 0.0; cbrt must keep the sign of zero.
    EXPECT_TRUE(std::signbit(exact::cbrt(-0.0)));
    EXPECT_TRUE(std::isnan(exact::pow(-2, 0.5)));
    EXPECT_EQ(exact::pow(-2, 3), -8);
    EXPECT_EQ(exact::pow(nan, 0), 1);
    EXPECT_EQ(exact::pow(0, -2), inf);
    EXPECT_EQ(exact::pow(0.5, inf), 0);
    // The square of 1e200 and the cube of 1e-200 fall outside the double range, giving ∞ and 0.
    EXPECT_EQ(exact::pow(1e200, 2), inf);
    EXPECT_EQ(exact::pow(1e-200, 3), 0);
}

}  // namespace
