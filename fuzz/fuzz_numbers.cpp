// Number reading and result text on any bytes: no crash, no undefined
// behaviour, and every text agrees with a slow reference built on printf's
// exact decimal expansion instead of the shortest round-trip digits.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/fault.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/text.h"
#include "press_invariants.h"
#include "reference_text.h"

using namespace kestrum;
using namespace kestrum::property;

namespace {

// Aborting ends the run as a found failure, with the reason printed to stderr first so the failing
// check can be told apart.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_numbers: %s\n", what.c_str());
    std::abort();
}

// Two, three and four places after the point; every format check below runs all three.
constexpr std::string_view kPatterns[] = {"0.00", "0.000", "0.0000"};

// Compares readBack with strtof on the same text; errno is cleared first so that a range error
// from this strtof alone skips the comparison.
void checkReadBack(const std::string& text)
{
    // A shown text read back is the single nearest to its decimal value.
    const float back = readBack(text);
    errno = 0;
    const float reference = std::strtof(text.c_str(), nullptr);
    if (errno == 0 && back != reference) fail("readBack('" + text + "') differs from strtof");
}

void checkSingle(float f)
{
    // Each shown text must match the reference exactly, have the pattern shape, and read back to
    // the nearest single.
    for (std::string_view pattern : kPatterns) {
        const std::string shown = format(f, pattern);
        const std::string want = formatReference(f, pattern);
        if (shown != want) fail("format(single " + want + ") gave '" + shown + "' for " + std::string(pattern));
        if (!property::isPatternText(shown)) fail("format(single) shape: '" + shown + "'");
        checkReadBack(shown);
    }
    // The pattern-free text of the single goes through the same three checks against its own
    // reference.
    const std::string plain = plainSingle(f);
    if (plain != plainReference(f)) fail("plainSingle gave '" + plain + "', expected '" + plainReference(f) + "'");
    if (!property::isPlainSingleText(plain)) fail("plainSingle shape: '" + plain + "'");
    checkReadBack(plain);
}

// Doubles are only compared against the reference text; no shape or read-back check is made here.
void checkDouble(double v)
{
    for (std::string_view pattern : kPatterns) {
        const std::string shown = format(v, pattern);
        const std::string want = formatReference(v, pattern);
        if (shown != want) fail("format(double) gave '" + shown + "', expected '" + want + "'");
    }
}

// The gap between 9.2e14 and 9.3e14 is a band where either a fault or an accepted value passes: a
// fault is wrong only below 9.2e14 and finite, an accepted value only above 9.3e14.
void checkMoney(double v)
{
    Money m;
    try {
        m = Money::fromDouble(v);
    } catch (const Fault&) {
        if (std::isfinite(v) && std::fabs(v) < 9.2e14) fail("fromDouble faulted on a value in range");
        return;
    }
    if (std::fabs(v) > 9.3e14) fail("fromDouble took a value out of range");
    // Money texts are checked for shape only, with no reference to compare against.
    for (std::string_view pattern : kPatterns) {
        const std::string shown = format(m, pattern);
        if (!property::isPatternText(shown)) fail("format(money) shape: '" + shown + "'");
    }
}

// The number reading with its blanks removed: they are invisible to it.
std::string withoutBlanks(std::string_view text)
{
    // Only space, tab and newline are dropped; any other byte, a carriage return included, stays.
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') out += c;
    return out;
}

// A text that is all one plain decimal number: sign, digits, a point, an exponent.
bool plainDecimal(std::string_view s)
{
    // Accepts forms such as "-1.5e+3", ".5" and "5."; rejects "." (no digit), "1e" and "1e+"
    // (exponent without digits), and anything left over after the number.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && property::isDigit(s[i])) ++i, digits = true;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && property::isDigit(s[i]); ++i) digits = true;
    // A sign and point alone are not a number: at least one digit must appear before or after the
    // point.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= s.size() || !property::isDigit(s[i])) return false;
        while (i < s.size() && property::isDigit(s[i])) ++i;
    }
    return i == s.size();
}

struct Reading {
    // When true the reading overflowed and value is left at zero, unused.
    bool overflow = false;
    double value = 0;
};

// Wraps readNumber so that an overflow fault becomes a flag; any other kind of Fault aborts the
// run.
Reading read(std::string_view text)
{
    try {
        return {false, readNumber(text)};
    } catch (const Fault& f) {
        if (f.kind() != FaultKind::Overflow) fail("number reading gave a floating-point fault");
        return {true, 0};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes are viewed as they are: not NUL-terminated, and they may hold NUL bytes inside.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading r = read(text);

    const std::string compact = withoutBlanks(text);
    const Reading c = read(compact);
    // Two NaNs count as agreeing, since NaN never equals itself.
    if (r.overflow != c.overflow || (!r.overflow && r.value != c.value && !(std::isnan(r.value) && std::isnan(c.value))))
        fail("blanks changed the value read");

    // Only texts that are one plain decimal once blanks are removed get a strtod comparison;
    // r.value may stand for the compact reading because the check above already made them equal.
    if (plainDecimal(compact)) {
        errno = 0;
        const double reference = std::strtod(compact.c_str(), nullptr);
        // An infinite strtod result means the decimal is beyond double range, so the reading must
        // have overflowed.
        if (std::isinf(reference)) {
            if (!r.overflow) fail("a number beyond double range read without an overflow fault");
        } else if (r.overflow) {
            fail("overflow fault on a number in double range");
        } else if (!(errno == ERANGE && reference == 0) && r.value != reference) {
            fail("read a plain decimal differently from strtod");
        }
    }
    // Nothing was read, so there is no value to format.
    if (r.overflow) return 0;
    // NaN and infinity from a reading fail here, before any formatting.
    if (!std::isfinite(r.value)) fail("number reading gave a value that is not finite");

    checkDouble(r.value);
    checkMoney(r.value);
    try {
        // 3.4e38 lies just under the largest single, about 3.4028e38, so values between the two
        // may either fault or convert.
        checkSingle(toSingle(r.value));
    } catch (const Fault&) {
        if (std::fabs(r.value) < 3.4e38) fail("toSingle faulted on a value in single range");
    }
    return 0;
}
