#include "designer/wording.h"

#include <charconv>
#include <cmath>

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

void append(std::string& s, const Figure& f)
{
    if (std::isinf(f.value)) {
        s.append(f.value > 0 ? "∞" : "-∞");
    } else if (std::isnan(f.value)) {
        s.append("?");
    } else {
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

Check indexCheck(double C, Say mode, std::string_view name)
{
    Verdict v = Verdict::Fail;
    if (4 <= C && C <= 15)
        v = Verdict::Pass;
    else if ((3 <= C && C < 4) || (15 < C && C <= 25))
        v = Verdict::Warn;
    Check c{"index", v, {}};
    if (mode == Say::VerdictOnly) return c;
    say(c.sentence, name, " = ", fixed(C, 2));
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
