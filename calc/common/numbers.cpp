#include "numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "fault.h"

namespace kestrum {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Walks a text the way the reader sees it: blanks are invisible.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { skip(); }
    bool done() const { return pos_ >= text_.size(); }
    char peek() const { return done() ? '\0' : text_[pos_]; }
    void next()
    {
        ++pos_;
        skip();
    }

private:
    void skip()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

double readRadix(Cursor& in, int base)
{
    double value = 0;
    for (int d; (d = digitValue(in.peek(), base)) >= 0; in.next()) {
        value = value * base + d;
        if (std::isinf(value)) throw Fault(FaultKind::Overflow);
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The usual box holds a plain number with no blanks inside: read it in one
// go. Returns false when the text needs the careful walk below.
bool readPlainNumber(std::string_view text, double& value)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    bool digit = false;
    for (; i < n && isDigit(text[i]); ++i) digit = true;
    if (i < n && text[i] == '.')
        for (++i; i < n && isDigit(text[i]); ++i) digit = true;
    if (!digit) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j >= n || !isDigit(text[j])) return false;
        for (; j < n && isDigit(text[j]); ++j) {
        }
        i = j;
    }
    // What follows might still continue the number (a blank, a second point, an exponent).
    if (i < n && (isBlank(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E')) return false;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, value);
    if (ec != std::errc() || end != text.data() + i) return false;
    if (negative) value = -value;
    return true;
}

}  // namespace

double readNumber(std::string_view text)
{
    if (double value = 0; readPlainNumber(text, value)) return value;

    Cursor in(text);
    if (in.peek() == '&') {
        in.next();
        const char kind = in.peek();
        if (kind == 'H' || kind == 'h') {
            in.next();
            return readRadix(in, 16);
        }
        if (kind == 'O' || kind == 'o') {
            in.next();
            return readRadix(in, 8);
        }
        return 0;
    }

    // Gather the number with its blanks removed, then let the standard library
    // round it correctly.
    std::string number;
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.next();
    }
    bool anyDigit = false;
    bool point = false;
    int leadingExponent = 0;  // decimal exponent of the first significant digit, roughly
    bool significant = false;
    for (;; in.next()) {
        const char c = in.peek();
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c != '0') significant = true;
            if (!point && significant) ++leadingExponent;
            if (point && !significant) --leadingExponent;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;

    long long exponent = 0;
    if (in.peek() == 'E' || in.peek() == 'e') {
        in.next();
        bool expNegative = false;
        if (in.peek() == '+' || in.peek() == '-') {
            expNegative = in.peek() == '-';
            in.next();
        }
        // Any exponent beyond the cap is out of range whatever the digits
        // before it; below it, one of a few million can still be brought back
        // by as many digits ("1<2 million zeros>e-2000005" is 1E-05).
        constexpr long long kCap = 100'000'000'000'000'000;
        for (; in.peek() >= '0' && in.peek() <= '9'; in.next()) {
            if (exponent < kCap) exponent = exponent * 10 + (in.peek() - '0');
        }
        if (expNegative) exponent = -exponent;
    }
    // Settle the far ends here: the value's decimal exponent is about
    // leadingExponent + exponent, and past +-400 no double can hold it.
    if (significant && leadingExponent + exponent > 400) throw Fault(FaultKind::Overflow);
    if (!significant || leadingExponent + exponent < -400) return negative ? -0.0 : 0.0;
    if (exponent != 0) number += 'e' + std::to_string(exponent);

    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: too large is a fault, too small is zero.
        if (significant && leadingExponent + exponent > 0) throw Fault(FaultKind::Overflow);
        value = 0;
    }
    return negative ? -value : value;
}

bool isWholeNumber(std::string_view text)
{
    Cursor in(text);
    bool anyDigit = false;
    if (in.peek() == '&') {
        in.next();
        const char kind = in.peek();
        const int base = kind == 'H' || kind == 'h' ? 16 : kind == 'O' || kind == 'o' ? 8 : 0;
        if (base == 0) return false;
        for (in.next(); digitValue(in.peek(), base) >= 0; in.next()) anyDigit = true;
        return anyDigit && in.done();
    }
    if (in.peek() == '+' || in.peek() == '-') in.next();
    for (bool point = false;; in.next()) {
        if (isDigit(in.peek())) anyDigit = true;
        else if (in.peek() == '.' && !point) point = true;
        else break;
    }
    if (!anyDigit) return false;
    if (in.peek() == 'E' || in.peek() == 'e') {
        in.next();
        if (in.peek() == '+' || in.peek() == '-') in.next();
        if (!isDigit(in.peek())) return false;
        while (isDigit(in.peek())) in.next();
    }
    return in.done();
}

float toSingle(double value)
{
    if (!std::isfinite(value)) throw Fault(FaultKind::FloatingPoint);
    // At or beyond FLT_MAX plus half an ulp the nearest single is infinity.
    if (std::fabs(value) >= 0x1.ffffffp127) throw Fault(FaultKind::FloatingPoint);
    return static_cast<float>(value);
}

double toDouble(double value)
{
    if (!std::isfinite(value)) throw Fault(FaultKind::FloatingPoint);
    return value;
}

}  // namespace kestrum
