#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kestrum {
namespace {

// A value's significant decimal digits d1..dn, with the decimal point after
// d1, times 10^exponent. Fixed storage: this runs once per shown box.
struct Significant {
    static constexpr int kMax = 40;
    char digits[kMax] = {};
    int count = 0;
    int exponent = 0;

    std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }
};

// Splits to_chars' scientific output "d.ddde+XX" into digits and exponent.
template <typename Out>
void splitScientific(std::string_view text, Out& digits, int& count, int& exponent)
{
    const auto e = text.find('e');
    count = 0;
    for (char c : text.substr(0, e))
        if (c != '.') digits[count++] = c;
    int x = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), x);
    exponent = x;
}

bool roundUpDigits(char* digits, int count)  // true on a carry out of the top digit
{
    for (int i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Rounds |value| to `count` significant digits, halves away from zero,
// judged on the value's exact binary expansion.
Significant reduce(double value, int count)
{
    Significant s;
    value = std::fabs(value);
    s.count = count;
    if (value == 0) {
        std::fill(s.digits, s.digits + count, '0');
        return s;
    }
    constexpr int kGuard = 10;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, count - 1 + kGuard);
    char all[Significant::kMax];
    int allCount = 0;
    splitScientific({buf, r.ptr}, all, allCount, s.exponent);

    const std::string_view tail(all + count, static_cast<std::size_t>(allCount - count));
    bool up = tail[0] >= '5';
    if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) {
        // The guard digits cannot tell a true half from a value rounded up to
        // one: look at every digit of the binary value (at most 767 for a double).
        std::string exact(1200, '\0');
        const auto x = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                     std::chars_format::scientific, 1100);
        std::string digits(1200, '\0');
        int n = 0;
        splitScientific({exact.data(), x.ptr}, digits, n, s.exponent);
        up = digits[static_cast<std::size_t>(count)] >= '5';
        std::copy(digits.begin(), digits.begin() + count, all);
    }
    std::copy(all, all + count, s.digits);
    if (up && roundUpDigits(s.digits, count)) {
        // 9.99..95 became 10.0..0: one more power of ten, same digit count.
        s.digits[0] = '1';
        ++s.exponent;
    }
    return s;
}

// The same for a single, to 7 digits, from its shortest round-trip text.
// A text of 8 or more digits and the exact value lie on the same side of
// every 8-digit half unless the text is the half itself, which only the exact
// digits can settle. A text of 7 digits or fewer lies on the 7-digit grid, and
// is the exact value's rounding only while the single's spacing is finer than
// the grid: at the top of a decade it is not (9999949496320 is shortest
// 9.99995e+12, yet its seven digits are 9999949).
Significant reduceSingle(float value)
{
    constexpr int kCount = 7;
    value = std::fabs(value);
    // Subnormals carry fewer digits than 7 in their shortest text.
    if (value < std::numeric_limits<float>::min()) return reduce(value, kCount);
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Significant s;
    char all[Significant::kMax];
    int allCount = 0;
    splitScientific({buf, r.ptr}, all, allCount, s.exponent);
    if (allCount > kCount && all[kCount] == '5' && allCount == kCount + 1) return reduce(value, kCount);
    if (allCount <= kCount) {
        // The grid step at the text; below a power of ten the value may lie
        // on the finer grid of the decade beneath it.
        const bool powerOfTen = all[0] == '1' && std::string_view(all + 1, static_cast<std::size_t>(allCount - 1))
                                                         .find_first_not_of('0') == std::string_view::npos;
        const double step = std::pow(10.0, s.exponent - (kCount - 1) - (powerOfTen ? 1 : 0));
        int binaryExponent = 0;
        std::frexp(value, &binaryExponent);
        const double spacing = std::ldexp(1.0, binaryExponent - std::numeric_limits<float>::digits);
        if (!(spacing < step)) return reduce(value, kCount);
    }
    const bool up = allCount > kCount && all[kCount] >= '5';
    s.count = kCount;
    for (int i = 0; i < kCount; ++i) s.digits[i] = i < allCount ? all[i] : '0';
    if (up && roundUpDigits(s.digits, kCount)) {
        s.digits[0] = '1';
        ++s.exponent;
    }
    return s;
}

// Writes an exact digit string with a fixed number of decimals, halves away from zero.
std::string fixed(bool negative, const Significant& s, int decimals)
{
    // Lay the digits out at their places: [whole . fraction], then round at
    // the last kept decimal.
    const int intCount = s.exponent + 1;
    const int wholeCount = intCount > 0 ? intCount : 1;
    std::string out;
    out.reserve(static_cast<std::size_t>(wholeCount + decimals + 3));
    if (negative) out += '-';
    const std::size_t start = out.size();
    // Place p (0 = first whole digit) holds digit index p - (wholeCount - intCount).
    const int shift = wholeCount - intCount;
    auto digitAt = [&](int place) {
        const int i = place - shift;
        return i >= 0 && i < s.count ? s.digits[i] : '0';
    };
    for (int p = 0; p < wholeCount + decimals; ++p) out += digitAt(p);
    if (digitAt(wholeCount + decimals) >= '5') {
        char* first = out.data() + start;
        if (roundUpDigits(first, wholeCount + decimals)) out.insert(start, 1, '1');
    }
    out.insert(out.size() - static_cast<std::size_t>(decimals), 1, '.');
    return out;
}

int decimalsOf(std::string_view pattern)
{
    const auto point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

}  // namespace

std::string format(float value, std::string_view pattern)
{
    return fixed(value < 0, reduceSingle(value), decimalsOf(pattern));
}

std::string format(double value, std::string_view pattern)
{
    return fixed(value < 0, reduce(value, 15), decimalsOf(pattern));
}

std::string format(Money value, std::string_view pattern)
{
    const std::int64_t units = value.units();
    // Negate in unsigned arithmetic so the most negative value has a magnitude too.
    const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    Significant s;
    const auto r = std::to_chars(s.digits, s.digits + Significant::kMax, magnitude);
    s.count = static_cast<int>(r.ptr - s.digits);
    s.exponent = s.count - 1 - 4;
    return fixed(units < 0, s, decimalsOf(pattern));
}

std::string plainSingle(float value)
{
    if (value == 0) return "0";
    const Significant reduced = reduceSingle(value);
    std::string_view digits = reduced.view();
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    const int exponent = reduced.exponent;
    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 7) {
        if (exponent >= 0) {
            const auto n = static_cast<std::size_t>(exponent + 1);
            if (digits.size() <= n) {
                out += digits;
                out.append(n - digits.size(), '0');
            } else {
                out += digits.substr(0, n);
                out += '.';
                out += digits.substr(n);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

float readBack(std::string_view text)
{
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0.0f;
}

}  // namespace kestrum
