#include "designer/wording.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/shortest.h"

namespace kestrum::designer {

std::string_view verdictName(Verdict v)
{
    switch (v) {
        case Verdict::Pass:
            return "PASS";
        case Verdict::Warn:
            return "WARN";
        case Verdict::Fail:
            break;
    }
    return "FAIL";
}

std::string_view verdictChinese(Verdict v)
{
    switch (v) {
        case Verdict::Pass:
            return "通过";
        case Verdict::Warn:
            return "注意";
        case Verdict::Fail:
            break;
    }
    return "不合格";
}

namespace detail {

void append(std::string& s, std::string_view text)
{
    s.append(text);
}

namespace {

// A few decimals of a modest figure, exactly as std::to_chars(fixed) would
// write them, by integer arithmetic. Every sentence quotes a dozen or so
// figures and to_chars's general path is most of a check's time. Declines
// (returns false) when v·10^decimals is large or within 1e-6 of a tie: below
// 1e9 the one rounding of that product is under 1.2e-7, so elsewhere the
// product rounds the same way as the exact binary value does.
bool appendFewDecimals(std::string& s, double v, int decimals)
{
    static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000};
    if (decimals < 0 || decimals > 3) return false;
    const double scaled = std::abs(v) * static_cast<double>(kScale[decimals]);
    if (!(scaled < 1e9)) return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::abs(fraction - 0.5) < 1e-6) return false;
    const std::uint64_t units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);

    char buf[32];
    char* p = buf + sizeof buf;
    std::uint64_t rest = units;
    for (int i = 0; i < decimals; ++i, rest /= 10) *--p = static_cast<char>('0' + rest % 10);
    if (decimals > 0) *--p = '.';
    do {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    // A value that rounds to zero shows as zero, without a minus sign.
    if (v < 0 && units != 0) *--p = '-';
    s.append(p, static_cast<std::size_t>(buf + sizeof buf - p));
    return true;
}

}  // namespace

void append(std::string& s, const Figure& f)
{
    if (std::isinf(f.value)) {
        s.append(f.value > 0 ? "∞" : "-∞");
    } else if (std::isnan(f.value)) {
        s.append("?");
    } else if (!appendFewDecimals(s, f.value, f.decimals)) {
        char buf[400];
        std::string_view digits;
        std::string shortest;
        if (f.decimals < 0) {
            shortest = shortestText(f.value);
            digits = shortest;
        } else {
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f.value, std::chars_format::fixed, f.decimals);
            digits = std::string_view(buf, ec == std::errc{} ? static_cast<std::size_t>(end - buf) : 0);
        }
        // A value that rounds to zero shows as zero, without a minus sign.
        if (!digits.empty() && digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos)
            digits.remove_prefix(1);
        s.append(digits.empty() ? std::string_view("?") : digits);
    }
    s.append(f.unit);
}

std::string text(const Figure& f)
{
    std::string s;
    append(s, f);
    return s;
}

Verdict stressVerdict(double stress, double allowed)
{
    const double u = stress / allowed;
    if (u <= 0.9) return Verdict::Pass;
    if (u <= 1.0) return Verdict::Warn;
    return Verdict::Fail;
}

Check stressCheck(std::string_view id, std::string_view what, double stress, std::string_view limitName, double allowed,
                  std::string_view overNote, Say mode, bool capAtWarn)
{
    Verdict v = stressVerdict(stress, allowed);
    if (capAtWarn && v == Verdict::Fail) v = Verdict::Warn;
    Check c{std::string(id), v, {}};
    if (mode == Say::VerdictOnly) return c;
    say(c.sentence, what, " ", mpa(stress), "，为", limitName, " ", mpa(allowed), " 的 ", percent(stress / allowed));
    if (stress / allowed > 1.0)
        say(c.sentence, "，", overNote);
    else if (v == Verdict::Warn)
        say(c.sentence, "，接近上限");
    return c;
}

Check indexCheck(double C, Say mode)
{
    Verdict v = Verdict::Fail;
    if (4 <= C && C <= 15)
        v = Verdict::Pass;
    else if ((3 <= C && C < 4) || (15 < C && C <= 25))
        v = Verdict::Warn;
    Check c{"index", v, {}};
    if (mode == Say::VerdictOnly) return c;
    say(c.sentence, "旋绕比 C = ", fixed(C, 2));
    if (v == Verdict::Pass)
        say(c.sentence, "，在 4～15 之间");
    else if (C < 4 && v == Verdict::Warn)
        say(c.sentence, "，在 3～4 之间，小于 4，难以卷制");
    else if (v == Verdict::Warn)
        say(c.sentence, "，在 15～25 之间，大于 15，尺寸难以控制");
    else if (C < 3)
        say(c.sentence, "，小于 3，无法正常卷制");
    else
        say(c.sentence, "，大于 25，尺寸无法控制");
    return c;
}

Check gradeRangeCheck(const Grade& grade, double d, double Rm, Say mode)
{
    const bool inside = grade.covers(d);
    Check c{"grade_range", inside ? Verdict::Pass : Verdict::Warn, {}};
    if (mode == Say::VerdictOnly) return c;
    say(c.sentence, "线径 d = ", shortest(d), " mm", inside ? " 在" : " 超出", grade.name, " 的线径范围 ",
        shortest(grade.dmin), "～", shortest(grade.dmax), " mm", inside ? " 之内" : "", "，最小抗拉强度 Rm = ", mpa(Rm),
        inside ? "" : " 为外推值");
    return c;
}

}  // namespace detail
}  // namespace kestrum::designer
