// A compression spring's checks: the static ones every spring has, then
// those a spring under cyclic load adds.

#include <algorithm>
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
    // Fail when free length does not exceed solid length, or when L2 lies below solid. Warn when
    // L2 lies between Lc and Ln. For example, Lc = 20 and Sa = 3.5 give Ln = 23.5, so L2 = 22
    // warns.
    const auto& in = s.in;
    Verdict v = Verdict::Pass;
    if (in.L0 <= s.Lc || in.L2 < s.Lc)
        v = Verdict::Fail;
    else if (in.L2 < s.Ln)
        v = Verdict::Warn;
    // The verdict is settled before any wording, so the VerdictOnly path returns with an empty
    // sentence.
    Check c{"solid", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::say;
    // Branches in the same order as the verdict, so each sentence matches the verdict's cause.
    if (in.L0 <= s.Lc)
        say(c.sentence, KTR("designer", "自由长度 L0 = %1 不大于并紧长度 Lc = %2，弹簧无法压缩"), mm(in.L0), mm(s.Lc));
    else if (in.L2 < s.Lc)
        say(c.sentence, KTR("designer", "工作长度 L2 = %1 小于并紧长度 Lc = %2，压不到该长度"), mm(in.L2), mm(s.Lc));
    else if (v == Verdict::Warn)
        say(c.sentence,
            KTR("designer", "工作长度 L2 = %1 小于最小工作长度 Ln = %2（并紧长度 %3 加最小间隙 %4），圈间可能接触"),
            mm(in.L2), mm(s.Ln), mm(s.Lc), mm(s.Sa));
    else
        say(c.sentence, KTR("designer", "工作长度 L2 = %1 不小于最小工作长度 Ln = %2（并紧长度 %3 加最小间隙 %4）"),
            mm(in.L2), mm(s.Ln), mm(s.Lc), mm(s.Sa));
    return c;
}

Check stressCheck(const CompressionDesign& s, Say wording)
{
    // Compares the uncorrected stress at L2 with the allowed working stress.
    return detail::stressCheck("stress", s.tau2, s.tau_allow, detail::kWorkingStressWords, wording);
}

// Pressed solid, the spring takes a set above the limit but does not break:
// never worse than WARN.
Check solidStressCheck(const CompressionDesign& s, Say wording)
{
    return detail::stressCheck("stress_solid", s.tauc, s.tau_solid_allow, detail::kSolidStressWords, wording,
                               /*capAtWarn=*/true);
}

Check bucklingCheck(const CompressionDesign& s, Say wording)
{
    Verdict v = Verdict::Fail;
    // Pass when the spring cannot buckle or when s2 is under 80 % of sK, Warn up to sK, Fail
    // beyond it. For example, sK = 30 gives Pass at s2 = 20, Warn at 26 and Fail at 31.
    if (std::isinf(s.sK) || s.s2 < 0.8 * s.sK)
        v = Verdict::Pass;
    else if (s.s2 < s.sK)
        v = Verdict::Warn;
    Check c{"buckling", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::say;
    // No ratio to sK exists here, so the sentence quotes L0/D and ν instead.
    if (std::isinf(s.sK)) {
        say(c.sentence, KTR("designer", "自由长度与中径之比 L0/D = %1，座端系数 ν = %2 时不会失稳"),
            detail::fixed(s.in.L0 / s.D, 2), detail::shortest(s.in.nu));
        return c;
    }
    const std::string_view pattern =
        v == Verdict::Pass ? KTR("designer", "最大变形量 s2 = %1，为失稳临界变形量 sK = %2 的 %3")
        : v == Verdict::Warn
            ? KTR("designer", "最大变形量 s2 = %1，为失稳临界变形量 sK = %2 的 %3，接近失稳")
            : KTR("designer", "最大变形量 s2 = %1，为失稳临界变形量 sK = %2 的 %3，会失稳，需加导杆或导套");
    say(c.sentence, pattern, mm(s.s2), mm(s.sK), detail::percent(s.s2 / s.sK));
    return c;
}

Check workingRangeCheck(const CompressionDesign& s, Say wording)
{
    // Both working deflections must sit within 20 %–80 % of sc. For example, sc = 40 needs s1 ≥ 8
    // and s2 ≤ 32.
    const bool low = s.s1 >= 0.2 * s.sc, high = s.s2 <= 0.8 * s.sc;
    Check c{"working_range", low && high ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::percent;
    // Free no longer than solid leaves nothing to take a share of.
    if (!(s.sc > 0)) {
        detail::say(c.sentence, KTR("designer", "并紧变形量 sc = %1，自由长度不大于并紧长度，没有可用的工作范围"),
                    mm(s.sc));
        return c;
    }
    detail::say(
        c.sentence,
        low && high
            ? KTR("designer", "变形量 s1 = %1、s2 = %2，为并紧变形量 sc = %3 的 %4、%5，在 20%～80% 的线性范围内")
            : KTR("designer", "变形量 s1 = %1、s2 = %2，为并紧变形量 sc = %3 的 %4、%5，超出 20%～80% 的线性范围"),
        mm(s.s1), mm(s.s2), mm(s.sc), percent(s.s1 / s.sc), percent(s.s2 / s.sc));
    return c;
}

Check toleranceCheck(const CompressionDesign& s, Say wording)
{
    // Warn only because no tolerance is given outside scope; the design itself is not rejected.
    Check c{"tolerance", s.tolerancesGiven ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::newton;
    if (s.tolerancesGiven) {
        detail::say(c.sentence, KTR("designer", "EN 15800 2 级公差：F1 ±%1，F2 ±%2，自由长度 ±%3，外径 ±%4"),
                    newton(s.AF1), newton(s.AF2), mm(s.AL0), mm(s.AD));
        return c;
    }
    // The reasons outside the standard's scope go in the sentence's place,
    // one after another.
    const std::string_view pattern = KTR("designer", "%1，超出 EN 15800 的适用范围，未给出公差");
    // If the pattern lacked "%1", npos would clamp to the pattern's size, the whole pattern would
    // form the prefix and the suffix would be empty.
    const std::size_t place = std::min(pattern.find("%1"), pattern.size());
    auto& why = c.sentence;
    why.reserve(256);
    why.append(pattern.substr(0, place));
    bool first = true;
    // Puts a separator before every reason except the first.
    auto add = [&why, &first](std::string_view reason, const detail::Figure& figure) {
        if (!first) why.append(KTR("designer", "，"));
        first = false;
        detail::say(why, reason, figure);
    };
    const auto& in = s.in;
    // The same bounds as inToleranceScope, tested one at a time so that each broken bound gets its
    // own reason.
    if (!(4 <= s.C && s.C <= 20)) add(KTR("designer", "旋绕比 C = %1 不在 4～20 内"), detail::fixed(s.C, 2));
    if (!(in.n >= 2)) add(KTR("designer", "有效圈数 n = %1 小于 2"), detail::shortest(in.n));
    if (!(0.07 <= in.d && in.d <= 16))
        add(KTR("designer", "线径 d = %1 mm 不在 0.07～16 mm 内"), detail::shortest(in.d));
    if (!(0.63 <= s.D && s.D <= 200)) add(KTR("designer", "中径 D = %1 不在 0.63～200 mm 内"), mm(s.D));
    if (!(in.L0 <= 630)) add(KTR("designer", "自由长度 L0 = %1 大于 630 mm"), mm(in.L0));
    // Skips the two characters of "%1" and appends the rest of the pattern.
    why.append(pattern.substr(std::min(place + 2, pattern.size())));
    return c;
}

// The checks every spring has, as the search checks each candidate.
template <class Each>
void eachStaticCheck(const CompressionDesign& s, Say wording, Each&& each)
{
    // Exactly eight calls, in the order of kCompressionCheckIds. verdicts() fills its array by
    // this order and count.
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
    // The optional checks follow the static ones, matching the tail of kChecks.
    eachStaticCheck(s, wording, each);
    if (s.fatigue) each(fatigueCheck(*s.fatigue, FatigueBody::Compression, wording));
    if (s.in.peened) each(peeningCheck(s.in.d, s.C, s.m, wording));
    if (s.fe_ratio) each(resonanceCheck(s.fe, *s.in.f_drive, wording));
}

std::array<Verdict, 8> verdicts(const CompressionDesign& s)
{
    std::array<Verdict, 8> out{};
    std::size_t i = 0;
    // Each of the eight static checks writes the next slot, so the array is full when the call
    // returns.
    eachStaticCheck(s, Say::VerdictOnly, [&](const Check& c) { out[i++] = c.verdict; });
    return out;
}

// Explicit instantiations for the declarations marked extern in compression.h.
template std::vector<Check> checks(const CompressionDesign&);
template Verdict worstVerdict(const CompressionDesign&);

}  // namespace kestrum::designer
