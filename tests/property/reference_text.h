#pragma once

// Result text computed the slow, obvious way: every digit of the binary value
// from printf's exact expansion, rounded by hand, halves away from zero. What
// the fast code in calc/common/text.cpp must agree with.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace kestrum::property {

// Every significant decimal digit of |v|, first digit times 10^exponent.
struct Exact {
    std::string digits;
    int exponent = 0;
};

// A double's exact expansion has at most 767 significant digits, a single's 112.
inline Exact exact(double v, int precision = 1100)
{
    Exact e;
    v = std::fabs(v);
    if (v == 0) {
        e.digits = "0";
        return e;
    }
    char buf[1300];
    std::snprintf(buf, sizeof buf, "%.*e", precision, v);
    const std::string_view s(buf);
    const auto x = s.find('e');
    for (char c : s.substr(0, x))
        if (c != '.') e.digits += c;
    e.exponent = std::atoi(buf + x + 1);
    return e;
}

// Rounds to `count` significant digits, a half going away from zero.
inline Exact significant(Exact e, std::size_t count)
{
    e.digits.resize(std::max(e.digits.size(), count + 1), '0');
    const bool up = e.digits[count] >= '5';
    e.digits.resize(count);
    if (up) {
        std::size_t i = count;
        while (i > 0 && e.digits[i - 1] == '9') e.digits[--i] = '0';
        if (i == 0) {
            e.digits.insert(e.digits.begin(), '1');
            e.digits.pop_back();
            ++e.exponent;
        } else {
            ++e.digits[i - 1];
        }
    }
    return e;
}

inline std::string fixedReference(bool negative, const Exact& e, int decimals)
{
    // The digits at their places, whole part first, then one more to round on.
    std::string whole, fraction;
    for (int p = std::max(e.exponent, 0); p >= 0; --p) {
        const int i = e.exponent - p;
        whole += i >= 0 && i < static_cast<int>(e.digits.size()) ? e.digits[static_cast<std::size_t>(i)] : '0';
    }
    for (int p = 1; p <= decimals + 1; ++p) {
        const int i = e.exponent + p;
        fraction += i >= 0 && i < static_cast<int>(e.digits.size()) ? e.digits[static_cast<std::size_t>(i)] : '0';
    }
    std::string all = whole + fraction;
    const bool up = all.back() >= '5';
    all.pop_back();
    if (up) {
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9') all[--i] = '0';
        if (i == 0) all.insert(all.begin(), '1');
        else ++all[i - 1];
    }
    all.insert(all.size() - static_cast<std::size_t>(decimals), 1, '.');
    return (negative ? "-" : "") + all;
}

inline std::string plainReference(float f, Exact exactDigits)
{
    if (f == 0) return "0";
    Exact e = significant(std::move(exactDigits), 7);
    while (e.digits.size() > 1 && e.digits.back() == '0') e.digits.pop_back();
    std::string out = f < 0 ? "-" : "";
    if (e.exponent >= -4 && e.exponent < 7) {
        if (e.exponent < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-e.exponent - 1), '0') + e.digits;
        } else {
            const auto n = static_cast<std::size_t>(e.exponent + 1);
            std::string d = e.digits;
            if (d.size() <= n) out += d + std::string(n - d.size(), '0');
            else out += d.substr(0, n) + "." + d.substr(n);
        }
        return out;
    }
    out += e.digits.substr(0, 1);
    if (e.digits.size() > 1) out += "." + e.digits.substr(1);
    char x[16];
    std::snprintf(x, sizeof x, "E%c%02d", e.exponent < 0 ? '-' : '+', std::abs(e.exponent));
    return out + x;
}

inline Exact exact(float f) { return exact(f, 120); }
inline std::string plainReference(float f) { return plainReference(f, exact(f)); }

// The reference for format(value, pattern): seven digits for a single,
// fifteen for a double, then the pattern's decimals.
inline std::string formatReference(float f, std::string_view pattern)
{
    return fixedReference(f < 0, significant(exact(f), 7), static_cast<int>(pattern.size()) - 2);
}
inline std::string formatReference(double v, std::string_view pattern)
{
    return fixedReference(v < 0, significant(exact(v), 15), static_cast<int>(pattern.size()) - 2);
}

}  // namespace kestrum::property
