#pragma once

// What every press of every calculator keeps to, whatever was typed: the
// shape of the texts it writes and the order of what it does. Shared by the
// property tests and the fuzz targets.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/boxes.h"
#include "common/form.h"

namespace kestrum::property {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A result text with a pattern: -?(0|[1-9]\d*)\.\d{2,4}. Gives the number of
// decimals through `decimals`.
inline bool isPatternText(std::string_view s, int* decimals = nullptr)
{
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t whole = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == whole || (s[whole] == '0' && i - whole > 1)) return false;
    if (i >= s.size() || s[i] != '.') return false;
    const std::size_t point = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    const std::size_t count = i - point;
    if (i != s.size() || count < 2 || count > 4) return false;
    if (decimals) *decimals = static_cast<int>(count);
    return true;
}

// A plain single-precision text: at most seven significant digits, no
// trailing zeros after a point, plain notation for magnitudes from 0.0001 up
// to below 10 000 000, exponent form (1.234568E+07, 1E-05) outside them; "0"
// for zero and never "-0".
inline bool isPlainSingleText(std::string_view s)
{
    if (s == "0") return true;
    std::size_t i = 0;
    if (!s.empty() && s[0] == '-') i = 1;
    const std::string_view body = s.substr(i);
    if (body.empty()) return false;

    if (const auto e = body.find('E'); e != std::string_view::npos) {
        const std::string_view mantissa = body.substr(0, e), exponent = body.substr(e + 1);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9') return false;
        if (mantissa.size() > 1) {
            if (mantissa.size() < 3 || mantissa[1] != '.' || mantissa.size() > 8 || mantissa.back() == '0') return false;
            for (char c : mantissa.substr(2))
                if (!isDigit(c)) return false;
        }
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) return false;
        int value = 0;
        for (char c : exponent.substr(1)) {
            if (!isDigit(c)) return false;
            value = value * 10 + (c - '0');
            if (value > 1000) return false;
        }
        if (exponent.size() > 3 && exponent[1] == '0') return false;  // two digits at least, no more padding
        // Exponent form only outside the plain range.
        return exponent[0] == '-' ? value >= 5 : value >= 7;
    }

    const auto point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
    for (char c : whole)
        if (!isDigit(c)) return false;
    if (point != std::string_view::npos) {
        if (fraction.empty() || fraction.back() == '0') return false;
        for (char c : fraction)
            if (!isDigit(c)) return false;
    }
    // Significant digits: from the first non-zero digit to the end.
    std::string digits(whole);
    digits += fraction;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return false;  // "0.0", "-0": zero is written "0"
    if (digits.size() - first > 7) return false;
    if (whole.size() > 7) return false;            // 10 000 000 and above take the exponent form
    if (whole == "0" && fraction.size() - (digits.size() - first) > 3) return false;  // below 0.0001
    return true;
}

inline bool isShownText(std::string_view s) { return isPatternText(s) || isPlainSingleText(s); }

inline bool writable(const WindowTable& form, std::string_view box)
{
    for (const Field& f : form.readouts)
        if (f.name == box) return true;
    return false;
}

// The one message a press may show more than once: the unit conversion
// window's, once for each row whose two boxes are both filled.
inline constexpr std::string_view kClearFirst = "请先清除数据！";

// "" when the effects of one press keep every rule, otherwise what broke.
inline std::string checkPress(const WindowTable& form, const std::vector<Effect>& effects)
{
    const bool perRowMessages = form.name == "Form12";
    int messages = 0, faults = 0, clearFirst = 0;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const Effect& e = effects[i];
        const std::string at = "effect " + std::to_string(i + 1) + ": ";
        if (faults) return at + "something happened after the fault";
        switch (e.kind) {
        case Effect::Kind::Text:
            if (!writable(form, e.name)) return at + "wrote " + e.name + ", which is no read-out";
            if (e.text.empty()) return at + "a calculation emptied " + e.name;
            if (!isShownText(e.text)) return at + e.name + " shows '" + e.text + "'";
            if (messages && !perRowMessages) return at + "wrote " + e.name + " after a message";
            break;
        case Effect::Kind::Message:
            if (e.text.empty()) return at + "an empty message";
            ++messages;
            if (e.text == kClearFirst) ++clearFirst;
            if (perRowMessages) {
                if (messages > 3) return at + "more than one message per row";
                if (messages > 1 && clearFirst != messages) return at + "a second message of another kind";
            } else if (messages > 1) {
                return at + "a second message";
            }
            break;
        case Effect::Kind::Fault:
            if (e.text != "floating-point" && e.text != "overflow") return at + "unknown fault '" + e.text + "'";
            if (messages && !perRowMessages) return at + "a fault after a message";
            ++faults;
            break;
        }
    }
    return {};
}

}  // namespace kestrum::property
