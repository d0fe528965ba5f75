#include "text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kestrum {
namespace {

// A value reduced to `count` significant decimal digits: digits d1..dn with
// the decimal point after d1, times 10^exponent.
struct Significant {
    std::string digits;
    int exponent = 0;
};

// Splits to_chars' scientific output "d.ddde+XX" into digits and exponent.
void splitScientific(std::string_view text, std::string& digits, int& exponent)
{
    const auto e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
}

bool roundUpDigits(std::string& digits)  // returns true on a carry out of the top
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Rounds |value| to `count` significant digits, halves away from zero,
// judged on the value's exact binary expansion.
Significant reduce(double value, int count)
{
    Significant s;
    value = std::fabs(value);
    if (value == 0) {
        s.digits.assign(static_cast<std::size_t>(count), '0');
        return s;
    }
    constexpr int kGuard = 10;
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific,
                           count - 1 + kGuard);
    std::string all;
    splitScientific({buf.data(), r.ptr}, all, s.exponent);

    const std::string_view tail = std::string_view(all).substr(static_cast<std::size_t>(count));
    bool up = tail[0] >= '5';
    if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) {
        // The guard digits cannot tell a true half from a value rounded up to
        // one: look at every digit of the binary value (at most 767 for a double).
        std::string exact(1200, '\0');
        auto x = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                               std::chars_format::scientific, 1100);
        std::string digits;
        int exponent = 0;
        splitScientific({exact.data(), x.ptr}, digits, exponent);
        up = digits[static_cast<std::size_t>(count)] >= '5';
        all = digits;
        s.exponent = exponent;
    }
    s.digits = all.substr(0, static_cast<std::size_t>(count));
    if (up && roundUpDigits(s.digits)) {
        s.digits.pop_back();
        ++s.exponent;
    }
    return s;
}

// Writes an exact digit string with a fixed number of decimals, halves away from zero.
std::string fixed(bool negative, const Significant& s, int decimals)
{
    const int intCount = s.exponent + 1;
    std::string whole;
    std::string fraction;
    if (intCount > 0) {
        const auto n = static_cast<std::size_t>(intCount);
        whole = s.digits.substr(0, n);
        if (whole.size() < n) whole.append(n - whole.size(), '0');
        if (s.digits.size() > n) fraction = s.digits.substr(n);
    } else {
        whole = "0";
        fraction.assign(static_cast<std::size_t>(-intCount), '0');
        fraction += s.digits;
    }
    const auto keep = static_cast<std::size_t>(decimals);
    bool up = fraction.size() > keep && fraction[keep] >= '5';
    if (fraction.size() > keep) fraction.resize(keep);
    fraction.append(keep - fraction.size(), '0');
    if (up) {
        std::string all = whole + fraction;
        roundUpDigits(all);
        whole = all.substr(0, all.size() - keep);
        fraction = all.substr(all.size() - keep);
    }
    // Leading zeros come only from a zero-padded whole part; keep one.
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    std::string out;
    out.reserve(whole.size() + keep + 2);
    if (negative) out += '-';
    out += whole;
    out += '.';
    out += fraction;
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
    return fixed(value < 0, reduce(value, 7), decimalsOf(pattern));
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
    s.digits = std::to_string(magnitude);
    s.exponent = static_cast<int>(s.digits.size()) - 1 - 4;
    return fixed(units < 0, s, decimalsOf(pattern));
}

std::string plainSingle(float value)
{
    if (value == 0) return "0";
    Significant s = reduce(value, 7);
    const auto last = s.digits.find_last_not_of('0');
    s.digits.resize(last + 1);
    std::string out = value < 0 ? "-" : "";
    if (s.exponent >= -4 && s.exponent < 7) {
        if (s.exponent >= 0) {
            const auto n = static_cast<std::size_t>(s.exponent + 1);
            if (s.digits.size() <= n) {
                out += s.digits;
                out.append(n - s.digits.size(), '0');
            } else {
                out += s.digits.substr(0, n);
                out += '.';
                out += s.digits.substr(n);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-s.exponent - 1), '0');
            out += s.digits;
        }
        return out;
    }
    out += s.digits[0];
    if (s.digits.size() > 1) {
        out += '.';
        out += s.digits.substr(1);
    }
    out += s.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(s.exponent);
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
