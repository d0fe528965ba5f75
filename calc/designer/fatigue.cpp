/*
 * Works out a spring body's fatigue safety from its two working stresses against fixed endurance
 * points, and words the fatigue, shot-peening and resonance checks. fatigue fills a Fatigue whose
 * endurance field records which case applied. fatigueCheck reads that field to choose both the
 * verdict and the sentence. Figures compared with round limits go through belowLimit, so a value
 * just under a limit never prints as the limit.
 */
#include "designer/fatigue.h"

#include <cmath>
#include <cstdlib>

#include "designer/input.h"

namespace kestrum::designer {

using detail::Say;

namespace {

// The safety factor and the frequency ratio are read against round limits
// (1.0, 1.2, 13). A figure just under one of them is written with as many
// more decimals as it takes not to read as the limit itself.
detail::Figure belowLimit(double value, double limit, int decimals)
{
    // A value counts as reading as the limit when it is below the limit but its rounded text
    // parses back at or above it.
    auto readsAsLimit = [&](int n) {
        return value < limit && std::strtod(detail::text(detail::fixed(value, n)).c_str(), nullptr) >= limit;
    };
    while (decimals < 6 && readsAsLimit(decimals)) ++decimals;
    // For example, 1.1996 against 1.2 with 2 decimals prints "1.20", then "1.200", then "1.1996".
    // If six decimals still round up, the shortest form is used.
    return readsAsLimit(decimals) ? detail::shortest(value) : detail::fixed(value, decimals);
}

detail::Figure factorFigure(double nf)
{
    // Below 1.0 the factor is read against 1.0, otherwise against 1.2. For example, 0.999 prints
    // as "0.999" rather than "1.00".
    return belowLimit(nf, nf < 1.0 ? 1.0 : 1.2, 2);
}

}  // namespace

std::string safetyFactorText(double n_f)
{
    return detail::text(factorFigure(n_f));
}

EndurancePoint zimmerli(bool peened)
{
    // The endurance point depends only on peening, never on the wire, grade or diameter.
    return peened ? EndurancePoint{398, 534} : EndurancePoint{241, 379};
}

Fatigue fatigue(double tauLow, double tauHigh, double Rm, GradeGroup group, bool peened)
{
    Fatigue f{};
    // For example, stresses of 300 and 600 MPa give tau_a = 150 and tau_m = 450.
    f.tau_a = (tauHigh - tauLow) / 2;
    f.tau_m = (tauHigh + tauLow) / 2;
    f.Ssu = 0.67 * Rm;
    const EndurancePoint point = zimmerli(peened);
    f.Ssa = point.Ssa;
    f.Ssm = point.Ssm;
    // Both stay NaN unless the Given case fills them, or the BelowMean-free path fills Sse.
    f.Sse = NAN;
    f.n_f = NAN;
    if (group == GradeGroup::Copper) {
        f.endurance = Endurance::Copper;
        return f;
    }
    // Ssu must exceed Ssm, or the denominator 1 − Ssm/Ssu would be zero or negative. Because the
    // test is negated, a NaN Rm lands here too.
    if (!(f.Ssu > f.Ssm)) {
        f.endurance = Endurance::BelowMean;
        return f;
    }
    // For example, Rm = 1800 gives Ssu = 1206. Unpeened, this gives Sse = 241/(1 − 379/1206) ≈
    // 351.4. With tau_a = 150 and tau_m = 450, nf = 1/(0.427 + 0.373) ≈ 1.25, which passes.
    f.Sse = f.Ssa / (1 - f.Ssm / f.Ssu);
    const double nf = 1 / (f.tau_a / f.Sse + f.tau_m / f.Ssu);
    // No stress at either working point leaves nothing to divide by: the
    // body cannot fail by fatigue, and no factor is written for it.
    if (!(std::isfinite(nf) && nf > 0)) {
        f.endurance = Endurance::Unstressed;
        return f;
    }
    f.endurance = Endurance::Given;
    f.n_f = nf;
    return f;
}

void addQuantities(detail::QuantityList& q, const Fatigue& f)
{
    // The figures are added in this order, and Sse and n_f are added only when given.
    q.add("tau_a", f.tau_a).add("tau_m", f.tau_m).add("Ssu", f.Ssu).add("Ssa", f.Ssa).add("Ssm", f.Ssm);
    if (f.SseGiven()) q.add("Sse", f.Sse);
    if (f.nfGiven()) q.add("n_f", f.n_f);
}

bool isCycleInput(std::string_view key)
{
    return key == "dynamic" || key == "peened" || key == "f_drive";
}

bool cycleAskedFor(const Fields& fields)
{
    for (const auto& [key, text] : fields) {
        if (!isCycleInput(key)) continue;
        const auto value = readDecimal(text);
        // f_drive asks for the check whenever it holds anything besides spaces and tabs. dynamic
        // and peened ask only when they read as a non-zero number, so unreadable text asks
        // nothing.
        if (key == "f_drive" ? text.find_first_not_of(" \t") != std::string::npos : value != 0.0 && value.has_value())
            return true;
    }
    return false;
}

std::span<const SwitchChoice> switchChoices(ValueKind kind)
{
    static constexpr SwitchChoice kLoad[] = {{"0", KTEXT("designer", "静载荷")},
                                             {"1", KTEXT("designer", "循环载荷 (10⁷ 次)")}};
    static constexpr SwitchChoice kYesNo[] = {{"0", KTEXT("designer", "否")}, {"1", KTEXT("designer", "是")}};
    if (kind == ValueKind::Load) return kLoad;
    if (kind == ValueKind::YesNo) return kYesNo;
    // Right-hand is the default and stays blank, so that a right-hand design reads and saves as before.
    static constexpr SwitchChoice kHand[] = {{"", KTEXT("designer", "右旋")}, {"left", KTEXT("designer", "左旋")}};
    if (kind == ValueKind::Hand) return kHand;
    // Kinds without a switch get no choices.
    return {};
}

Check fatigueCheck(const Fatigue& f, FatigueBody body, Say wording)
{
    // Copper and BelowMean stay at Warn. Given fails below 1.0, warns from 1.0 up to 1.2, and
    // passes from 1.2.
    Verdict v = Verdict::Warn;
    if (f.endurance == Endurance::Unstressed)
        v = Verdict::Pass;
    else if (f.endurance == Endurance::Given)
        v = f.n_f >= 1.2 ? Verdict::Pass : f.n_f >= 1.0 ? Verdict::Warn : Verdict::Fail;
    Check c{"fatigue", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mpa;
    using detail::say;
    switch (f.endurance) {
        case Endurance::Given:
            say(c.sentence,
                v == Verdict::Pass   ? KTR("designer", "疲劳安全系数 n = %1，不小于 1.2")
                : v == Verdict::Warn ? KTR("designer", "疲劳安全系数 n = %1，在 1.0～1.2 之间，余量不足")
                                     : KTR("designer", "疲劳安全系数 n = %1，小于 1.0，服役中会疲劳断裂"),
                factorFigure(f.n_f));
            break;
        case Endurance::Unstressed:
            say(c.sentence, KTR("designer", "弹簧体在两个工作位置都不受应力，不会疲劳"));
            break;
        case Endurance::Copper:
            say(c.sentence, KTR("designer", "铜合金线没有公开的耐久数据，未给出疲劳安全系数"));
            break;
        case Endurance::BelowMean:
            say(c.sentence,
                KTR("designer",
                    "抗剪强度 Ssu = %1 不大于耐久数据的平均应力 Ssm = %2，超出耐久数据的适用范围，未给出疲劳安全系数"),
                mpa(f.Ssu), mpa(f.Ssm));
            break;
    }
    // A clause of its own after any of the sentences above.
    if (body == FatigueBody::Extension) say(c.sentence, KTR("designer", "；只校核弹簧体，拉簧最常断裂的钩环不在其内"));
    return c;
}

Check torsionFatigueCheck(Say wording)
{
    // Torsion springs always warn, with no figures.
    Check c{"fatigue", Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    detail::say(c.sentence, KTR("designer", "扭转弹簧没有同等可靠的公开耐久数据，未校核疲劳，静载荷校核须留足余量"));
    return c;
}

Check peeningCheck(double d, double C, double m, Say wording)
{
    const double gap = m - d;
    // A pass needs all three conditions strictly met. For example, d = 2, C = 10 and m = 5 give a
    // gap of 3, which is more than 2, so the check passes.
    const bool thick = d > 1, open = C<15, wide = gap> d;
    Check c{"peening", thick && open && wide ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    // Each of the three conditions is a clause of its own, filled in the sentence.
    const detail::Phrase wire = {
        thick ? KTR("designer", "线径 d = %1 mm 大于 1 mm") : KTR("designer", "线径 d = %1 mm 不大于 1 mm"),
        detail::shortest(d)};
    const detail::Phrase index = {
        open ? KTR("designer", "旋绕比 C = %1 小于 15") : KTR("designer", "旋绕比 C = %1 不小于 15"),
        detail::fixed(C, 2)};
    const detail::Phrase space = {
        wide ? KTR("designer", "自由状态圈间间隙 %1 大于线径") : KTR("designer", "自由状态圈间间隙 %1 不大于线径"),
        mm(gap)};
    detail::say(c.sentence,
                c.verdict == Verdict::Pass ? KTR("designer", "%1，%2，%3，弹丸能打到簧圈内侧")
                                           : KTR("designer", "%1，%2，%3，弹丸难以打到簧圈内侧，喷丸效果没有保证"),
                wire, index, space);
    return c;
}

Check resonanceCheck(double fe, double fDrive, Say wording)
{
    const double ratio = feRatio(fe, fDrive);
    // A ratio of 13 or more passes. belowLimit keeps a ratio such as 12.96 from printing as
    // "13.0".
    Check c{"resonance", ratio >= 13 ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    detail::say(
        c.sentence,
        c.verdict == Verdict::Pass
            ? KTR("designer", "固有频率 fe = %1 Hz，为激振频率 %2 Hz 的 %3 倍，不小于 13 倍")
            : KTR("designer", "固有频率 fe = %1 Hz，为激振频率 %2 Hz 的 %3 倍，小于 13 倍，簧圈可能颤振（共振）"),
        detail::fixed(fe, 1), detail::shortest(fDrive), belowLimit(ratio, 13, 1));
    return c;
}

}  // namespace kestrum::designer
