#include "designer/input.h"

#include <charconv>
#include <cmath>

#include "common/quoted.h"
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
    // Escaped as springcalc escapes the names it quotes, so that a hostile
    // value cannot reverse, split or corrupt the line it is shown in.
    if (language() == Language::English) return quoted(text, QuoteStyle{"\"", "\"", 40, "..."});
    return quoted(text, QuoteStyle{"“", "”", 40, "…"});
}

}  // namespace detail

using detail::quotedText;

namespace {

// A Chinese input method types full-width forms (１．５, －３, ｅ); they are
// the same number as their ASCII twins. Anything else non-ASCII is kept, to
// be refused by the grammar. Empty when there is nothing to fold.
std::string foldedFullWidth(std::string_view text)
{
    std::string out;
    bool folded = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size() && b(0) == 0xEF && (b(1) == 0xBC || b(1) == 0xBD)) {
            // U+FF01..U+FF5E are ASCII 0x21..0x7E shifted by 0xFEE0.
            const unsigned code = 0xFF00u + ((b(1) - 0xBCu) << 6) + (b(2) - 0x80u);
            const char ascii = static_cast<char>(code - 0xFEE0u);
            if (code >= 0xFF01 && code <= 0xFF5E &&
                std::string_view("0123456789.+-eE").find(ascii) != std::string_view::npos) {
                out += ascii;
                folded = true;
                i += 3;
                continue;
            }
        }
        if (i + 2 < text.size() && b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) {  // ideographic space
            out += ' ';
            folded = true;
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return folded ? out : std::string();
}

}  // namespace

std::optional<double> readDecimal(std::string_view text)
{
    if (const std::string ascii = foldedFullWidth(text); !ascii.empty()) return readDecimal(ascii);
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
        if (!ok) throw Refusal{{key, filled(KTR("designer", "未知的输入项 %1"), {quotedText(key)})}};
        for (std::size_t j = 0; j < i; ++j)
            if (fields_[j].first == key) refuseAbout(key, KTR("designer", "%1重复给出"));
    }
}

const InputEntry* FieldReader::entry(std::string_view key) const
{
    for (const InputEntry& f : known_)
        if (f.key == key) return &f;
    return nullptr;
}

std::string FieldReader::name(std::string_view key) const
{
    const InputEntry* f = entry(key);
    if (!f) return std::string(key);
    // The field as its form labels it, with its symbol where it has one
    // ("线径 d", "座端系数 ν", "材料牌号"), never the key typed on the command
    // line; a remark in brackets after the caption is left to the form.
    std::string_view caption = translated("designer", f->caption.empty() ? f->name : f->caption);
    if (const auto bracket = caption.find("（"); bracket != std::string_view::npos)
        caption = caption.substr(0, bracket);
    if (const auto bracket = caption.find(" ("); bracket != std::string_view::npos)
        caption = caption.substr(0, bracket);
    while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
    return std::string(caption);
}

std::string FieldReader::subject(std::string_view key) const
{
    std::string s = name(key);
    if (language() != Language::Chinese) return s;
    // Chinese text after a Latin or Greek symbol is set off by a space, as
    // the sentences of the checks write "工作长度 L2 小于…".
    const auto last = static_cast<unsigned char>(s.back());
    const auto before = s.size() >= 2 ? static_cast<unsigned char>(s[s.size() - 2]) : 0;
    const bool symbol = last < 0x80 || before == 0xCE || before == 0xCF;
    if (symbol) s += ' ';
    return s;
}

namespace {

// A limit of a range as a reader writes it: 0.01, 100, 10000000.
std::string limitText(double v)
{
    for (int decimals = 0; decimals < 6; ++decimals) {
        const std::string t = text(fixed(v, decimals));
        if (readDecimal(t) == v) return t;
    }
    return text(shortest(v));
}

}  // namespace

double FieldReader::inRange(std::string_view key, double value) const
{
    const InputEntry* f = entry(key);
    if (!f || (f->min <= value && value <= f->max)) return value;
    const std::string unit = f->unit.empty() ? "" : f->unit == "°" ? "°" : " " + std::string(f->unit);
    const Figure got = shortest(value);
    if (std::isfinite(f->min) && std::isfinite(f->max))
        refuseAbout(key, KTR("designer", "%1须在 %2～%3%4 之间，收到 %5"), limitText(f->min), limitText(f->max), unit,
                    got);
    if (std::isfinite(f->max))
        refuseAbout(key, KTR("designer", "%1须不大于 %2%3，收到 %4"), limitText(f->max), unit, got);
    refuseAbout(key, KTR("designer", "%1须不小于 %2%3，收到 %4"), limitText(f->min), unit, got);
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

std::optional<double> FieldReader::number(std::string_view key) const
{
    const std::string* t = find(key);
    if (!t || trimmed(*t).empty()) return std::nullopt;
    const auto value = readDecimal(*t);
    if (!value) refuseAbout(key, KTR("designer", "%1须为一个十进制数，收到 %2"), quotedText(*t));
    return value;
}

double FieldReader::given(std::string_view key) const
{
    const auto value = number(key);
    if (!value) refuse(key, filled(KTR("designer", "缺少%1"), {name(key)}));
    return *value;
}

// The sign is checked before the range, so that a zero wire is told it must
// be positive rather than what its range is.
std::optional<double> FieldReader::optional(std::string_view key) const
{
    const auto value = number(key);
    return value ? std::optional(inRange(key, *value)) : std::nullopt;
}

double FieldReader::required(std::string_view key) const
{
    return inRange(key, given(key));
}

double FieldReader::positive(std::string_view key) const
{
    const double value = given(key);
    if (!(value > 0)) refuseAbout(key, KTR("designer", "%1须大于 0，收到 %2"), shortest(value));
    return inRange(key, value);
}

std::optional<double> FieldReader::optionalPositive(std::string_view key) const
{
    const auto value = number(key);
    if (value && !(*value > 0)) refuseAbout(key, KTR("designer", "%1须大于 0，收到 %2"), shortest(*value));
    return value ? std::optional(inRange(key, *value)) : std::nullopt;
}

std::optional<double> FieldReader::optionalNonNegative(std::string_view key) const
{
    const auto value = number(key);
    if (value && *value < 0) refuseAbout(key, KTR("designer", "%1不能为负，收到 %2"), shortest(*value));
    return value ? std::optional(inRange(key, *value)) : std::nullopt;
}

bool FieldReader::zeroOrOne(std::string_view key) const
{
    const std::string* t = find(key);
    if (!t || trimmed(*t).empty()) return false;
    const auto value = readDecimal(*t);
    if (!value || (*value != 0 && *value != 1))
        refuseAbout(key, KTR("designer", "%1须为 0 或 1，收到 %2"), quotedText(*t));
    return *value == 1;
}

const Grade& FieldReader::grade() const
{
    const auto id = text("grade");
    if (!id) refuse("grade", filled(KTR("designer", "缺少%1"), {name("grade")}));
    const Grade* g = findGrade(*id);
    if (!g) {
        std::string known;
        for (const Grade& each : grades()) {
            if (!known.empty()) known += KTR("designer", "、");
            known += each.id;
        }
        refuse("grade", filled(KTR("designer", "未知的%1 %2，可用：%3"), {name("grade"), quotedText(*id), known}));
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
        for (const EndsChoice& each : endsChoices()) {
            if (!known.empty()) known += KTR("designer", "、");
            known += each.id;
        }
        r.refuse("ends", filled(KTR("designer", "未知的%1 %2，可用：%3"), {r.name("ends"), quotedText(*id), known}));
    }
    return *ends;
}

bool readHand(const FieldReader& r)
{
    const auto id = r.text("hand");
    if (!id || *id == "right") return false;
    if (*id == "left") return true;
    r.refuse("hand", filled(KTR("designer", "未知的%1 %2，可用：%3"),
                            {r.name("hand"), quotedText(*id), "right" + std::string(KTR("designer", "、")) + "left"}));
}

void requireIndex(const FieldReader& r, double d, double De)
{
    const double C = (De - d) / d;
    if (!(C >= 2))
        r.refuseAbout("De", KTR("designer", "旋绕比 C = (De − d)/d = %2 小于 2：%1须不小于线径的 3 倍（%3 mm）"),
                      shortest(C), shortest(3 * d));
}

}  // namespace detail
}  // namespace kestrum::designer
