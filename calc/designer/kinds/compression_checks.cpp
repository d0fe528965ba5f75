// A compression spring's checks: the static ones every spring has, then
// those a spring under cyclic load adds.

#include <cmath>

#include "designer/fatigue.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/parts.h"
#include "designer/wording.h"

namespace kestrum::designer {

using detail::Say;

namespace {

// ---- the checks, one function each ----

Check solidCheck(const CompressionDesign& s, Say wording)
{
    const auto& in = s.in;
    Verdict v = Verdict::Pass;
    if (in.L0 <= s.Lc || in.L2 < s.Lc)
        v = Verdict::Fail;
    else if (in.L2 < s.Ln)
        v = Verdict::Warn;
    Check c{"solid", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::say;
    if (in.L0 <= s.Lc)
        say(c.sentence, "自由长度 L0 = ", mm(in.L0), " 不大于并紧长度 Lc = ", mm(s.Lc), "，弹簧无法压缩");
    else if (in.L2 < s.Lc)
        say(c.sentence, "工作长度 L2 = ", mm(in.L2), " 小于并紧长度 Lc = ", mm(s.Lc), "，压不到该长度");
    else
        say(c.sentence, "工作长度 L2 = ", mm(in.L2), v == Verdict::Warn ? " 小于" : " 不小于",
            "最小工作长度 Ln = ", mm(s.Ln), "（并紧长度 ", mm(s.Lc), " 加最小间隙 ", mm(s.Sa),
            v == Verdict::Warn ? "），圈间可能接触" : "）");
    return c;
}

Check stressCheck(const CompressionDesign& s, Say wording)
{
    return detail::stressCheck("stress", "工作应力", s.tau2, "许用应力", s.tau_allow, "超过许用应力", wording);
}

// Pressed solid, the spring takes a set above the limit but does not break:
// never worse than WARN.
Check solidStressCheck(const CompressionDesign& s, Say wording)
{
    return detail::stressCheck("stress_solid", "并紧应力", s.tauc, "并紧许用应力", s.tau_solid_allow,
                               "压并时会产生永久变形", wording, /*capAtWarn=*/true);
}

Check bucklingCheck(const CompressionDesign& s, Say wording)
{
    Verdict v = Verdict::Fail;
    if (std::isinf(s.sK) || s.s2 < 0.8 * s.sK)
        v = Verdict::Pass;
    else if (s.s2 < s.sK)
        v = Verdict::Warn;
    Check c{"buckling", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::say;
    if (std::isinf(s.sK)) {
        say(c.sentence, "自由长度与中径之比 L0/D = ", detail::fixed(s.in.L0 / s.D, 2),
            "，座端系数 ν = ", detail::shortest(s.in.nu), " 时不会失稳");
        return c;
    }
    say(c.sentence, "最大变形量 s2 = ", mm(s.s2), "，为失稳临界变形量 sK = ", mm(s.sK), " 的 ",
        detail::percent(s.s2 / s.sK));
    if (v == Verdict::Warn)
        say(c.sentence, "，接近失稳");
    else if (v == Verdict::Fail)
        say(c.sentence, "，会失稳，需加导杆或导套");
    return c;
}

Check workingRangeCheck(const CompressionDesign& s, Say wording)
{
    const bool low = s.s1 >= 0.2 * s.sc, high = s.s2 <= 0.8 * s.sc;
    Check c{"working_range", low && high ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::percent;
    // Free no longer than solid leaves nothing to take a share of.
    if (!(s.sc > 0)) {
        detail::say(c.sentence, "并紧变形量 sc = ", mm(s.sc), "，自由长度不大于并紧长度，没有可用的工作范围");
        return c;
    }
    detail::say(c.sentence, "变形量 s1 = ", mm(s.s1), "、s2 = ", mm(s.s2), "，为并紧变形量 sc = ", mm(s.sc), " 的 ",
                percent(s.s1 / s.sc), "、", percent(s.s2 / s.sc),
                low && high ? "，在 20%～80% 的线性范围内" : "，超出 20%～80% 的线性范围");
    return c;
}

Check toleranceCheck(const CompressionDesign& s, Say wording)
{
    Check c{"tolerance", s.tolerancesGiven ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::newton;
    if (s.tolerancesGiven) {
        detail::say(c.sentence, "EN 15800 2 级公差：F1 ±", newton(s.AF1), "，F2 ±", newton(s.AF2), "，自由长度 ±",
                    mm(s.AL0), "，外径 ±", mm(s.AD));
        return c;
    }
    const auto& in = s.in;
    auto& why = c.sentence;
    auto add = [&why](const auto&... parts) { detail::say(why, why.empty() ? "" : "，", parts...); };
    if (!(4 <= s.C && s.C <= 20)) add("旋绕比 C = ", detail::fixed(s.C, 2), " 不在 4～20 内");
    if (!(in.n >= 2)) add("有效圈数 n = ", detail::shortest(in.n), " 小于 2");
    if (!(0.07 <= in.d && in.d <= 16)) add("线径 d = ", detail::shortest(in.d), " mm 不在 0.07～16 mm 内");
    if (!(0.63 <= s.D && s.D <= 200)) add("中径 D = ", mm(s.D), " 不在 0.63～200 mm 内");
    if (!(in.L0 <= 630)) add("自由长度 L0 = ", mm(in.L0), " 大于 630 mm");
    detail::say(why, "，超出 EN 15800 的适用范围，未给出公差");
    return c;
}

// The checks every spring has, as the search checks each candidate.
template <class Each>
void eachStaticCheck(const CompressionDesign& s, Say wording, Each&& each)
{
    each(detail::indexCheck(s.C, wording));
    each(solidCheck(s, wording));
    each(stressCheck(s, wording));
    each(solidStressCheck(s, wording));
    each(bucklingCheck(s, wording));
    each(workingRangeCheck(s, wording));
    each(toleranceCheck(s, wording));
    each(detail::gradeRangeCheck(*s.in.grade, s.in.d, s.Rm, wording));
}

}  // namespace

// The checks a spring under cyclic load adds, each when its input asks for it.
template <class Each>
void eachCheck(const CompressionDesign& s, Say wording, Each&& each)
{
    eachStaticCheck(s, wording, each);
    if (s.fatigue) each(fatigueCheck(*s.fatigue, FatigueBody::Compression, wording));
    if (s.in.peened) each(peeningCheck(s.in.d, s.C, s.m, wording));
    if (s.fe_ratio) each(resonanceCheck(s.fe, *s.in.f_drive, wording));
}

std::array<Verdict, 8> verdicts(const CompressionDesign& s)
{
    std::array<Verdict, 8> out{};
    std::size_t i = 0;
    eachStaticCheck(s, Say::VerdictOnly, [&](const Check& c) { out[i++] = c.verdict; });
    return out;
}

template std::vector<Check> checks(const CompressionDesign&);
template Verdict worstVerdict(const CompressionDesign&);

}  // namespace kestrum::designer
