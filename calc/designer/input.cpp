#include "designer/input.h"

#include <charconv>
#include <cmath>

#include "designer/kinds/compression.h"
#include "designer/wording.h"

namespace kestrum::designer {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

namespace detail {

std::string quotedText(std::string_view text)
{
    std::size_t end = std::min<std::size_t>(text.size(), 40);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out = "“";
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (end < text.size()) out += "…";
    return out + "”";
}

}  // namespace detail

using detail::quotedText;

std::optional<double> readDecimal(std::string_view text)
{
    const std::string_view t = trimmed(text);
    // The grammar is checked by hand: from_chars would also take "inf" and "nan".
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t mantissa = i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;

    double value = 0;
    const auto [end, ec] = std::from_chars(t.data() + mantissa, t.data() + t.size(), value);
    // Out of double range either way (1e999, 1e-999) is refused.
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return t[0] == '-' ? -value : value;
}

namespace detail {

FieldReader::FieldReader(const Fields& fields, std::span<const InputEntry> known) : fields_(fields), known_(known)
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string& key = fields_[i].first;
        bool ok = false;
        for (const InputEntry& f : known_) ok = ok || f.key == key;
        if (!ok) throw Refusal{{key, "未知的输入项 " + quotedText(key)}};
        for (std::size_t j = 0; j < i; ++j)
            if (fields_[j].first == key) refuse(key, name(key) + "重复给出");
    }
}

std::string FieldReader::name(std::string_view key) const
{
    for (const InputEntry& f : known_)
        if (f.key == key) return std::string(f.name) + "（" + std::string(key) + "）";
    return std::string(key);
}

void FieldReader::refuse(std::string_view key, std::string message) const
{
    throw Refusal{{std::string(key), std::move(message)}};
}

const std::string* FieldReader::find(std::string_view key) const
{
    for (const auto& [k, v] : fields_)
        if (k == key) return &v;
    return nullptr;
}

std::optional<std::string> FieldReader::text(std::string_view key) const
{
    const std::string* t = find(key);
    if (!t || trimmed(*t).empty()) return std::nullopt;
    return std::string(trimmed(*t));
}

std::optional<double> FieldReader::optional(std::string_view key) const
{
    const std::string* t = find(key);
    if (!t || trimmed(*t).empty()) return std::nullopt;
    const auto value = readDecimal(*t);
    if (!value) refuse(key, name(key) + "须为一个十进制数（在双精度范围内），收到 " + quotedText(*t));
    return value;
}

double FieldReader::required(std::string_view key) const
{
    const auto value = optional(key);
    if (!value) refuse(key, "缺少" + name(key));
    return *value;
}

double FieldReader::positive(std::string_view key) const
{
    const double value = required(key);
    if (!(value > 0)) refuse(key, name(key) + "须大于 0，收到 " + detail::text(shortest(value)));
    return value;
}

std::optional<double> FieldReader::optionalPositive(std::string_view key) const
{
    const auto value = optional(key);
    if (value && !(*value > 0)) refuse(key, name(key) + "须大于 0，收到 " + detail::text(shortest(*value)));
    return value;
}

std::optional<double> FieldReader::optionalNonNegative(std::string_view key) const
{
    const auto value = optional(key);
    if (value && *value < 0) refuse(key, name(key) + "不能为负，收到 " + detail::text(shortest(*value)));
    return value;
}

bool FieldReader::zeroOrOne(std::string_view key) const
{
    const std::string* t = find(key);
    if (!t || trimmed(*t).empty()) return false;
    const auto value = readDecimal(*t);
    if (!value || (*value != 0 && *value != 1)) refuse(key, name(key) + "须为 0 或 1，收到 " + quotedText(*t));
    return *value == 1;
}

const Grade& FieldReader::grade() const
{
    const auto id = text("grade");
    if (!id) refuse("grade", "缺少" + name("grade"));
    const Grade* g = findGrade(*id);
    if (!g) {
        std::string known;
        for (const Grade& each : grades()) known += (known.empty() ? "" : "、") + std::string(each.id);
        refuse("grade", "未知的" + name("grade") + " " + quotedText(*id) + "，可用：" + known);
    }
    return *g;
}

Ends readEnds(const FieldReader& r)
{
    const auto id = r.text("ends");
    if (!id) return Ends::ClosedGround;
    const auto ends = findEnds(*id);
    if (!ends) {
        std::string known;
        for (const EndsChoice& each : endsChoices()) known += (known.empty() ? "" : "、") + std::string(each.id);
        r.refuse("ends", "未知的" + r.name("ends") + " " + quotedText(*id) + "，可用：" + known);
    }
    return *ends;
}

void requireIndex(const FieldReader& r, double d, double De)
{
    const double C = (De - d) / d;
    if (!(C >= 2))
        r.refuse("De", "旋绕比 C = (De − d)/d = " + detail::text(fixed(C, 3)) + " 小于 2：" + r.name("De") +
                           "须不小于线径的 3 倍（" + text(shortest(3 * d)) + " mm）");
}

}  // namespace detail
}  // namespace kestrum::designer
