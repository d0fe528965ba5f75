#include "designer/wording.h"

#include <charconv>
#include <cmath>

namespace kestrum::designer {

std::string_view verdictName(Verdict v)
{
    switch (v) {
        case Verdict::Pass: return "PASS";
        case Verdict::Warn: return "WARN";
        case Verdict::Fail: break;
    }
    return "FAIL";
}

std::string_view verdictChinese(Verdict v)
{
    switch (v) {
        case Verdict::Pass: return "通过";
        case Verdict::Warn: return "注意";
        case Verdict::Fail: break;
    }
    return "不合格";
}

namespace detail {

std::string fixed(double value, int decimals)
{
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    if (std::isnan(value)) return "?";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc{}) return "?";
    std::string text(buf, end);
    // A value that rounds to zero shows as zero, without a minus sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string shortest(double value)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : "?";
}

Verdict stressVerdict(double stress, double allowed)
{
    const double u = stress / allowed;
    if (u <= 0.9) return Verdict::Pass;
    if (u <= 1.0) return Verdict::Warn;
    return Verdict::Fail;
}

Check stressCheck(std::string_view id, std::string_view what, double stress, std::string_view limitName,
                  double allowed, std::string_view overNote, Say say, bool capAtWarn)
{
    Verdict v = stressVerdict(stress, allowed);
    if (capAtWarn && v == Verdict::Fail) v = Verdict::Warn;
    Check c{std::string(id), v, {}};
    if (say == Say::VerdictOnly) return c;
    c.sentence = std::string(what) + " " + mpa(stress) + "，为" + std::string(limitName) + " " + mpa(allowed) + " 的 " +
                 percent(stress / allowed);
    if (stress / allowed > 1.0) c.sentence += "，" + std::string(overNote);
    else if (v == Verdict::Warn) c.sentence += "，接近上限";
    return c;
}

Check indexCheck(double C, Say say)
{
    Verdict v = Verdict::Fail;
    if (4 <= C && C <= 15) v = Verdict::Pass;
    else if ((3 <= C && C < 4) || (15 < C && C <= 25)) v = Verdict::Warn;
    Check c{"index", v, {}};
    if (say == Say::VerdictOnly) return c;
    c.sentence = "旋绕比 C = " + fixed(C, 2);
    if (v == Verdict::Pass) c.sentence += "，在 4～15 之间";
    else if (C < 4 && v == Verdict::Warn) c.sentence += "，在 3～4 之间，小于 4，难以卷制";
    else if (v == Verdict::Warn) c.sentence += "，在 15～25 之间，大于 15，尺寸难以控制";
    else if (C < 3) c.sentence += "，小于 3，无法正常卷制";
    else c.sentence += "，大于 25，尺寸无法控制";
    return c;
}

Check gradeRangeCheck(const Grade& grade, double d, double Rm, Say say)
{
    const bool inside = grade.covers(d);
    Check c{"grade_range", inside ? Verdict::Pass : Verdict::Warn, {}};
    if (say == Say::VerdictOnly) return c;
    c.sentence = "线径 d = " + shortest(d) + " mm" + (inside ? " 在" : " 超出") + std::string(grade.name) +
                 " 的线径范围 " + shortest(grade.dmin) + "～" + shortest(grade.dmax) + " mm" + (inside ? " 之内" : "") +
                 "，最小抗拉强度 Rm = " + mpa(Rm) +
                 (inside ? "" : " 为外推值");
    return c;
}

}  // namespace detail
}  // namespace kestrum::designer
