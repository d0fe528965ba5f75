/*
 * Designs an extension spring, words its checks and samples its load curve. readExtension turns
 * typed fields into an ExtensionInput or a refusal, and designExtension derives every figure from
 * that input once. quantities, checks, worstVerdict and curve only read the resulting
 * ExtensionDesign. checks and worstVerdict both walk eachCheck, so they see the same seven checks
 * in the same order; worstVerdict skips the sentences.
 */
#include "designer/extension.h"

#include <cmath>
#include <numbers>

#include "designer/input.h"
#include "designer/wording.h"

namespace kestrum::designer {

using detail::Say;
using std::numbers::pi;

namespace {

// Warns in two cases: when C is over 25, so that no recommended range exists, and when τi lies
// outside that range. It passes only inside the inclusive bounds.
Check initialTensionCheck(const ExtensionDesign& s, Say wording)
{
    Verdict v = Verdict::Warn;
    if (s.tauiRangeGiven && s.tau_i_lo <= s.tau_i && s.tau_i <= s.tau_i_hi) v = Verdict::Pass;
    Check c{"initial_tension", v, {}};
    // The verdict is already settled, so VerdictOnly returns before any text is composed.
    if (wording == Say::VerdictOnly) return c;
    using detail::mpa;
    using detail::say;
    say(c.sentence, "初拉力 Fi = ", detail::newton(s.Fi), "，初应力 τi = ", mpa(s.tau_i));
    if (!s.tauiRangeGiven)
        say(c.sentence, "；旋绕比 C = ", detail::fixed(s.C, 2), " 大于 25，没有推荐的初应力范围，难以卷制");
    else if (v == Verdict::Pass)
        say(c.sentence, "，在推荐范围 ", detail::fixed(s.tau_i_lo, 1), "～", mpa(s.tau_i_hi), " 之内");
    else
        say(c.sentence, s.tau_i < s.tau_i_lo ? "，低于" : "，高于", "推荐范围 ", detail::fixed(s.tau_i_lo, 1), "～",
            mpa(s.tau_i_hi), "，难以卷制");
    return c;
}

Check loadCheck(const ExtensionDesign& s, Say wording)
{
    // Passes only when F1 strictly exceeds Fi. F1 = Fi + R·s1, so L1 = L0 gives s1 = 0 and F1 =
    // Fi, which warns that the coils have not yet parted at L1.
    Check c{"load", s.F1 > s.Fi ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::newton;
    const bool opens = c.verdict == Verdict::Pass;
    detail::say(c.sentence, "F1 = ", newton(s.F1), opens ? " 大于初拉力 Fi = " : " 不大于初拉力 Fi = ", newton(s.Fi),
                opens ? "" : "，弹簧在 L1 处尚未拉开");
    return c;
}

Check stressCheck(const ExtensionDesign& s, Say wording)
{
    return detail::stressCheck("stress", "工作应力", s.tau2, "许用应力", s.tau_allow, "超过许用应力", wording);
}

Check hookBendingCheck(const ExtensionDesign& s, Say wording)
{
    return detail::stressCheck("hook_bending", "钩环弯曲应力 σA =", s.sigmaA2, "许用弯曲应力", s.sigmaA_allow,
                               "钩环会断裂或变形", wording);
}

Check hookTorsionCheck(const ExtensionDesign& s, Say wording)
{
    return detail::stressCheck("hook_torsion", "钩环扭转应力 τB =", s.tauB2, "许用扭转应力", s.tauB_allow,
                               "钩环根部会断裂或变形", wording);
}

// The order of these calls is the order of the list that checks returns.
template <class Each>
void eachCheck(const ExtensionDesign& s, Say wording, Each&& each)
{
    each(detail::indexCheck(s.C, wording));
    each(initialTensionCheck(s, wording));
    each(loadCheck(s, wording));
    each(stressCheck(s, wording));
    each(hookBendingCheck(s, wording));
    each(hookTorsionCheck(s, wording));
    each(detail::gradeRangeCheck(*s.in.grade, s.in.d, s.Rm, wording));
}

}  // namespace

ExtensionDesign designExtension(const ExtensionInput& in)
{
    const Grade& grade = *in.grade;
    const double G = grade.G();
    const double d = in.d, n = in.n;
    ExtensionDesign s{};
    s.in = in;

    // The mean diameter comes from the outer one. For example, De = 22 and d = 2 give D = 20 and C
    // = 10, so kW = 39/36 + 0.0615 ≈ 1.145.
    s.D = in.De - d;
    s.C = s.D / d;
    s.kW = (4 * s.C - 1) / (4 * s.C - 4) + 0.615 / s.C;
    const double D = s.D, C = s.C;
    s.R = G * std::pow(d, 4) / (8 * std::pow(D, 3) * n);

    // Preferred initial-tension stress: 231/e^(0.105C) ∓ 6.9·(4 − (C − 3)/6.5), for C ≤ 25
    const double middle = 231 / std::exp(0.105 * C);
    // The range exists only for C ≤ 25. With C = 10, middle = 231/e^1.05 ≈ 80.8 and the half-width
    // is 6.9·(4 − 7/6.5) ≈ 20.2, so the range is about 60.7 to 101.0 MPa.
    s.tauiRangeGiven = C <= 25;
    if (s.tauiRangeGiven) {
        s.tau_i_lo = middle - 6.9 * (4 - (C - 3) / 6.5);
        s.tau_i_hi = middle + 6.9 * (4 - (C - 3) / 6.5);
    }
    const double d3 = std::pow(d, 3);
    // When Fi is left blank, the initial tension is the one whose stress is the middle value, so
    // τi equals middle. For C > 25 middle is still used, even though no range is given.
    s.Fi = in.Fi ? *in.Fi : middle * pi * d3 / (8 * D);
    s.tau_i = 8 * D * s.Fi / (pi * d3);

    // Extensions are measured from L0. readExtension ensures L0 ≤ L1 ≤ L2, so s1 and s2 are never
    // negative.
    s.s1 = in.L1 - in.L0;
    s.s2 = in.L2 - in.L0;
    s.F1 = s.Fi + s.R * s.s1;
    s.F2 = s.Fi + s.R * s.s2;
    s.tau1 = s.kW * 8 * D * s.F1 / (pi * d3);
    s.tau2 = s.kW * 8 * D * s.F2 / (pi * d3);

    // Each allowable stress is a fraction of Rm at this wire diameter, and the fraction depends on
    // the grade's group.
    const Allowables& f = allowables(grade.group);
    s.Rm = grade.Rm(d);
    s.tau_allow = f.extensionBody * s.Rm;

    // Full loop: bending at A with KA (C1 ≈ C), torsion at B with KB = 1.25 (bend radius 2d)
    s.KA = (4 * (C * C) - C - 1) / (4 * C * (C - 1));
    // The hook stress at A adds bending, scaled by KA, to the direct tension 4F/(πd²).
    s.sigmaA2 = s.F2 * (s.KA * 16 * D / (pi * d3) + 4 / (pi * (d * d)));
    s.KB = 1.25;
    s.tauB2 = s.KB * 8 * D * s.F2 / (pi * d3);
    s.sigmaA_allow = f.hookBending * s.Rm;
    s.tauB_allow = f.hookTorsion * s.Rm;

    s.Lbody = d * (n + 1);
    // The mass is ρ times the wire's cross-section times a wire length of π·D·(n + 2); dividing by
    // 1000 gives grams.
    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * D * (n + 2)) / 1000;
    return s;
}

std::vector<Quantity> quantities(const ExtensionDesign& s)
{
    std::vector<Quantity> q = {
        {"D", s.D, "mm"},
        {"C", s.C, "-"},
        {"kW", s.kW, "-"},
        {"R", s.R, "N/mm"},
    };
    // The two range figures appear only when the range is given, so the list is two entries
    // shorter for C > 25.
    if (s.tauiRangeGiven) q.insert(q.end(), {{"tau_i_lo", s.tau_i_lo, "MPa"}, {"tau_i_hi", s.tau_i_hi, "MPa"}});
    q.insert(q.end(), {
                          {"Fi", s.Fi, "N"},
                          {"tau_i", s.tau_i, "MPa"},
                          {"s1", s.s1, "mm"},
                          {"s2", s.s2, "mm"},
                          {"F1", s.F1, "N"},
                          {"F2", s.F2, "N"},
                          {"tau1", s.tau1, "MPa"},
                          {"tau2", s.tau2, "MPa"},
                          {"Rm", s.Rm, "MPa"},
                          {"tau_allow", s.tau_allow, "MPa"},
                          {"KA", s.KA, "-"},
                          {"sigmaA2", s.sigmaA2, "MPa"},
                          {"KB", s.KB, "-"},
                          {"tauB2", s.tauB2, "MPa"},
                          {"sigmaA_allow", s.sigmaA_allow, "MPa"},
                          {"tauB_allow", s.tauB_allow, "MPa"},
                          {"Lbody", s.Lbody, "mm"},
                          {"mass", s.mass, "g"},
                      });
    return q;
}

std::vector<Check> checks(const ExtensionDesign& s)
{
    std::vector<Check> out;
    // Seven is the number of calls eachCheck makes.
    out.reserve(7);
    eachCheck(s, Say::Sentence, [&out](Check&& c) { out.push_back(std::move(c)); });
    return out;
}

Verdict worstVerdict(const ExtensionDesign& s)
{
    Verdict worst = Verdict::Pass;
    eachCheck(s, Say::VerdictOnly, [&worst](const Check& c) { worst = worse(worst, c.verdict); });
    return worst;
}

std::variant<ExtensionInput, InputError> readExtension(const Fields& fields)
{
    // FieldReader's readers and refuse throw a Refusal for the first field at fault. The catch
    // turns that into the returned InputError.
    try {
        const detail::FieldReader r(fields, inputFields(DesignKind::Extension));
        ExtensionInput in;
        in.grade = &r.grade();
        in.d = r.positive("d");
        in.De = r.required("De");
        in.n = r.positive("n");
        in.L0 = r.positive("L0");
        in.Fi = r.optionalNonNegative("Fi");
        in.L1 = r.required("L1");
        // A blank L2 takes L1, so s2 = s1 and F2 = F1.
        in.L2 = r.optional("L2").value_or(in.L1);
        detail::requireIndex(r, in.d, in.De);
        if (!(in.L0 <= in.L1)) r.refuse("L1", r.name("L1") + "须不小于自由长度 L0（L0 ≤ L1 ≤ L2）");
        if (!(in.L1 <= in.L2)) r.refuse("L2", r.name("L2") + "须不小于拉伸长度 L1（L0 ≤ L1 ≤ L2）");
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

ExtensionPoint extensionPoint(const ExtensionDesign& s, double extension)
{
    const double d = s.in.d;
    // The load is linear in extension and starts at Fi, not zero, when extension is 0.
    const double F = s.Fi + s.R * extension;
    return {extension, s.in.L0 + extension, F, s.kW * 8 * s.D * F / (pi * std::pow(d, 3))};
}

Curve curve(const ExtensionDesign& s, int points)
{
    Curve c{{"s", "L", "F", "tau"}, {}};
    c.rows.reserve(points);
    for (int i = 0; i < points; ++i) {
        // The sampled span is 1.25·s2, so the curve reaches past the L2 working point.
        const auto p = extensionPoint(s, detail::curveStep(1.25 * s.s2, i, points));
        c.rows.push_back({p.s, p.L, p.F, p.tau});
    }
    return c;
}

}  // namespace kestrum::designer
