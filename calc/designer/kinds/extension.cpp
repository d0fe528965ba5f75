/*
 * Turns the fields of an extension-spring form into a checked design. readExtension parses the
 * fields and refuses bad ones, and designExtension works out every quantity from the parsed input.
 * eachCheck, quantities, curve and plot then each read the finished ExtensionDesign through a
 * const reference. The tables kInputs, kQuantities and kChecks give the order that extensionKind
 * shows to callers. Its evaluator chains reading, designing and curve sampling through
 * detail::evaluated.
 */
#include "designer/kinds/extension.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/exact_math.h"
#include "designer/input.h"
#include "designer/kinds/parts.h"
#include "designer/wording.h"

namespace kestrum::designer {

using detail::Say;
using std::numbers::pi;

namespace {

// clang-format off
constexpr InputEntry kInputs[] = {
    {"grade", KTEXT("designer", "材料牌号"), KTEXT("designer", "材料牌号"), "", true, ValueKind::Grade},
    {"d", KTEXT("designer", "线径"), KTEXT("designer", "线径 d"), "mm", true, ValueKind::Number, {}, kWireMin, kWireMax},
    {"De", KTEXT("designer", "外径"), KTEXT("designer", "外径 De"), "mm", true, ValueKind::Number, {}, -kNoLimit, kDiameterMax},
    {"n", KTEXT("designer", "圈数"), KTEXT("designer", "圈数 n"), "", true, ValueKind::Number, {}, kCoilsMin, kCoilsMax},
    {"L0", KTEXT("designer", "自由长度"), KTEXT("designer", "自由长度 L0（钩内）"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"Fi", KTEXT("designer", "初拉力"), KTEXT("designer", "初拉力 Fi"), "N", false, ValueKind::Number, KTEXT("designer", "不填取推荐范围中值"), -kNoLimit, kLoadMax},
    {"L1", KTEXT("designer", "拉伸长度 L1"), KTEXT("designer", "拉伸长度 L1"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"L2", KTEXT("designer", "拉伸长度 L2"), KTEXT("designer", "拉伸长度 L2"), "mm", false, ValueKind::Number, KTEXT("designer", "不填同 L1"), -kNoLimit, kLengthMax},
    {"dynamic", KTEXT("designer", "工况"), KTEXT("designer", "工况"), "", false, ValueKind::Load},
    {"hand", KTEXT("designer", "旋向"), KTEXT("designer", "旋向"), "", false, ValueKind::Hand},
};
// clang-format on

constexpr QuantityEntry kStaticQuantities[] = {
    {"D", KTEXT("designer", "中径 D"), "mm", 2},
    {"C", KTEXT("designer", "旋绕比 C"), "-", 2},
    {"kW", KTEXT("designer", "曲度系数 kW"), "-", 3},
    {"R", KTEXT("designer", "刚度 R"), "N/mm", 3},
    // The preferred range exists only for C ≤ 25.
    {"tau_i_lo", KTEXT("designer", "初拉应力下限"), "MPa", 1},
    {"tau_i_hi", KTEXT("designer", "初拉应力上限"), "MPa", 1},
    {"Fi", KTEXT("designer", "初拉力 Fi"), "N", 2},
    {"tau_i", KTEXT("designer", "初拉应力 τi"), "MPa", 1},
    {"s1", KTEXT("designer", "拉伸量 s1"), "mm", 2},
    {"s2", KTEXT("designer", "拉伸量 s2"), "mm", 2},
    {"F1", KTEXT("designer", "载荷 F1"), "N", 2},
    {"F2", KTEXT("designer", "载荷 F2"), "N", 2},
    {"tau1", KTEXT("designer", "修正切应力 τ1"), "MPa", 1},
    {"tau2", KTEXT("designer", "修正切应力 τ2"), "MPa", 1},
    {"Rm", KTEXT("designer", "抗拉强度 Rm"), "MPa", 1},
    {"tau_allow", KTEXT("designer", "许用切应力"), "MPa", 1},
    {"KA", KTEXT("designer", "钩环弯曲系数 KA"), "-", 3},
    {"sigmaA2", KTEXT("designer", "钩环弯曲应力 σA2"), "MPa", 1},
    {"KB", KTEXT("designer", "钩环扭转系数 KB"), "-", 3},
    {"tauB2", KTEXT("designer", "钩环扭转应力 τB2"), "MPa", 1},
    {"sigmaA_allow", KTEXT("designer", "钩环许用弯曲应力"), "MPa", 1},
    {"tauB_allow", KTEXT("designer", "钩环许用切应力"), "MPa", 1},
    {"Lbody", KTEXT("designer", "弹簧体长度"), "mm", 2},
    {"mass", KTEXT("designer", "质量"), "g", 2},
};
// The fatigue rows follow the static ones; quantities() fills them only when the design carries a
// fatigue cycle.
constexpr auto kQuantities = detail::joined(kStaticQuantities, kFatigueQuantities);

// Listed in the order eachCheck emits them; the fatigue check comes last and appears only under
// cyclic load.
constexpr CheckEntry kChecks[] = {
    {"index", KTEXT("designer", "旋绕比")},
    {"initial_tension", KTEXT("designer", "初拉力")},
    {"load", KTEXT("designer", "载荷")},
    {"stress", KTEXT("designer", "工作应力")},
    {"hook_bending", KTEXT("designer", "钩环弯曲")},
    {"hook_torsion", KTEXT("designer", "钩环扭转")},
    {"grade_range", KTEXT("designer", "线径范围")},
    kFatigueCheck,
};

Check initialTensionCheck(const ExtensionDesign& s, Say wording)
{
    // Warn unless a preferred range exists and tau_i lies inside it, so C = 26 always warns here.
    Verdict v = Verdict::Warn;
    if (s.tauiRangeGiven && s.tau_i_lo <= s.tau_i && s.tau_i <= s.tau_i_hi) v = Verdict::Pass;
    Check c{"initial_tension", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mpa;
    using detail::say;
    const detail::Figure Fi = detail::newton(s.Fi), tau_i = mpa(s.tau_i);
    const detail::Figure lo = detail::fixed(s.tau_i_lo, 1), hi = mpa(s.tau_i_hi);
    // Without a range, tau_i_lo and tau_i_hi were never set, so this branch must come before any
    // comparison with them.
    if (!s.tauiRangeGiven)
        say(c.sentence,
            KTR("designer", "初拉力 Fi = %1，初应力 τi = %2；旋绕比 C = %3 大于 25，没有推荐的初应力范围，难以卷制"),
            Fi, tau_i, detail::fixed(s.C, 2));
    else if (v == Verdict::Pass)
        say(c.sentence, KTR("designer", "初拉力 Fi = %1，初应力 τi = %2，在推荐范围 %3～%4 之内"), Fi, tau_i, lo, hi);
    else if (s.tau_i < s.tau_i_lo)
        say(c.sentence, KTR("designer", "初拉力 Fi = %1，初应力 τi = %2，低于推荐范围 %3～%4，难以卷制"), Fi, tau_i, lo,
            hi);
    else
        say(c.sentence, KTR("designer", "初拉力 Fi = %1，初应力 τi = %2，高于推荐范围 %3～%4，难以卷制"), Fi, tau_i, lo,
            hi);
    return c;
}

Check loadCheck(const ExtensionDesign& s, Say wording)
{
    // Pass needs F1 strictly above Fi. With L1 = L0, s1 is 0 and F1 equals Fi, which gives Warn:
    // the coils have not parted at L1.
    Check c{"load", s.F1 > s.Fi ? Verdict::Pass : Verdict::Warn, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::newton;
    const bool opens = c.verdict == Verdict::Pass;
    detail::say(c.sentence,
                opens ? KTR("designer", "F1 = %1 大于初拉力 Fi = %2")
                      : KTR("designer", "F1 = %1 不大于初拉力 Fi = %2，弹簧在 L1 处尚未拉开"),
                newton(s.F1), newton(s.Fi));
    return c;
}

Check stressCheck(const ExtensionDesign& s, Say wording)
{
    // Only tau2 is checked; since readExtension enforces L1 ≤ L2 and R is positive, it is the
    // larger working stress.
    return detail::stressCheck("stress", s.tau2, s.tau_allow, detail::kWorkingStressWords, wording);
}

Check hookBendingCheck(const ExtensionDesign& s, Say wording)
{
    static constexpr detail::StressWords words = {
        KTEXT("designer", "钩环弯曲应力 σA = %1，为许用弯曲应力 %2 的 %3"),
        KTEXT("designer", "钩环弯曲应力 σA = %1，为许用弯曲应力 %2 的 %3，接近上限"),
        KTEXT("designer", "钩环弯曲应力 σA = %1，为许用弯曲应力 %2 的 %3，钩环会断裂或变形"),
    };
    return detail::stressCheck("hook_bending", s.sigmaA2, s.sigmaA_allow, words, wording);
}

Check hookTorsionCheck(const ExtensionDesign& s, Say wording)
{
    static constexpr detail::StressWords words = {
        KTEXT("designer", "钩环扭转应力 τB = %1，为许用扭转应力 %2 的 %3"),
        KTEXT("designer", "钩环扭转应力 τB = %1，为许用扭转应力 %2 的 %3，接近上限"),
        KTEXT("designer", "钩环扭转应力 τB = %1，为许用扭转应力 %2 的 %3，钩环根部会断裂或变形"),
    };
    return detail::stressCheck("hook_torsion", s.tauB2, s.tauB_allow, words, wording);
}

}  // namespace

// The checks in order; the evaluation, the search and the tests gather them
// through it (found beside the design, by its type).
template <class Each>
void eachCheck(const ExtensionDesign& s, Say wording, Each&& each)
{
    each(detail::indexCheck(s.C, wording));
    each(initialTensionCheck(s, wording));
    each(loadCheck(s, wording));
    each(stressCheck(s, wording));
    each(hookBendingCheck(s, wording));
    each(hookTorsionCheck(s, wording));
    // Dereferences the grade; designs built by readExtension always set it through r.grade().
    each(detail::gradeRangeCheck(*s.in.grade, s.in.d, s.Rm, wording));
    // Fatigue is judged only for a dynamic input, so a static design yields exactly seven checks.
    if (s.fatigue) each(fatigueCheck(*s.fatigue, FatigueBody::Extension, wording));
}

ExtensionDesign designExtension(const ExtensionInput& in)
{
    const Grade& grade = *in.grade;
    const double G = grade.G();
    const double d = in.d, n = in.n;
    ExtensionDesign s{};
    s.in = in;

    // Mean diameter from outer diameter. Example: De = 12, d = 1.5 gives D = 10.5 and C = 7.
    s.D = in.De - d;
    s.C = s.D / d;
    // Wahl factor; at C = 7 it is 27/24 + 0.615/7 ≈ 1.125 + 0.088 = 1.213.
    s.kW = (4 * s.C - 1) / (4 * s.C - 4) + 0.615 / s.C;
    const double D = s.D, C = s.C;
    s.R = G * exact::pow(d, 4) / (8 * exact::pow(D, 3) * n);

    // Preferred initial-tension stress: 231/e^(0.105C) ∓ 6.9·(4 − (C − 3)/6.5), for C ≤ 25
    const double middle = 231 / exact::exp(0.105 * C);
    s.tauiRangeGiven = C <= 25;
    if (s.tauiRangeGiven) {
        s.tau_i_lo = middle - 6.9 * (4 - (C - 3) / 6.5);
        s.tau_i_hi = middle + 6.9 * (4 - (C - 3) / 6.5);
    }
    const double d3 = exact::pow(d, 3);
    // Without a given Fi, the middle stress is turned back into a load through τ = 8DF/(πd³). At d
    // = 1.5 and D = 10.5: 110.8·π·3.375/84 ≈ 14.0 N. The middle is used even when C > 25, where no
    // range is reported.
    s.Fi = in.Fi ? *in.Fi : middle * pi * d3 / (8 * D);
    // Recomputed from whichever Fi was used, so a given Fi gets its own stress; the default lands
    // back on the middle.
    s.tau_i = 8 * D * s.Fi / (pi * d3);

    // Extensions are measured from L0 and cannot be negative, because readExtension refuses
    // anything but L0 ≤ L1 ≤ L2.
    s.s1 = in.L1 - in.L0;
    s.s2 = in.L2 - in.L0;
    // Load rises linearly from the initial tension, not from zero.
    s.F1 = s.Fi + s.R * s.s1;
    s.F2 = s.Fi + s.R * s.s2;
    // tau1 is kept only as the lower end of the fatigue cycle and for display; no check reads it.
    s.tau1 = s.kW * 8 * D * s.F1 / (pi * d3);
    s.tau2 = s.kW * 8 * D * s.F2 / (pi * d3);

    const Allowables& f = allowables(grade.group);
    s.Rm = grade.Rm(d);
    s.tau_allow = f.extensionBody * s.Rm;

    // Full loop: bending at A with KA (C1 ≈ C), torsion at B with KB = 1.25 (bend radius 2d)
    s.KA = (4 * (C * C) - C - 1) / (4 * C * (C - 1));
    // Curved-beam bending at the loop plus the direct tensile term 4F/(πd²), both at the larger
    // load F2.
    s.sigmaA2 = s.F2 * (s.KA * 16 * D / (pi * d3) + 4 / (pi * (d * d)));
    s.KB = 1.25;
    s.tauB2 = s.KB * 8 * D * s.F2 / (pi * d3);
    s.sigmaA_allow = f.hookBending * s.Rm;
    s.tauB_allow = f.hookTorsion * s.Rm;

    // Close-wound body length: n coils plus one wire diameter.
    s.Lbody = d * (n + 1);
    // Wire volume is the cross-section times π·D per coil over n + 2 coils, with the two full
    // loops counted as one coil each.
    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * D * (n + 2)) / 1000;

    // The cycle runs between the stresses at L1 and L2.
    if (in.dynamic) s.fatigue = designer::fatigue(s.tau1, s.tau2, s.Rm, grade.group, false);
    return s;
}

std::vector<Quantity> quantities(const ExtensionDesign& s)
{
    detail::QuantityList q(kQuantities);
    q.add("D", s.D);
    q.add("C", s.C);
    q.add("kW", s.kW);
    q.add("R", s.R);
    // The range rows are left out when C > 25 rather than shown with unset values.
    if (s.tauiRangeGiven) q.add("tau_i_lo", s.tau_i_lo).add("tau_i_hi", s.tau_i_hi);
    q.add("Fi", s.Fi);
    q.add("tau_i", s.tau_i);
    q.add("s1", s.s1);
    q.add("s2", s.s2);
    q.add("F1", s.F1);
    q.add("F2", s.F2);
    q.add("tau1", s.tau1);
    q.add("tau2", s.tau2);
    q.add("Rm", s.Rm);
    q.add("tau_allow", s.tau_allow);
    q.add("KA", s.KA);
    q.add("sigmaA2", s.sigmaA2);
    q.add("KB", s.KB);
    q.add("tauB2", s.tauB2);
    q.add("sigmaA_allow", s.sigmaA_allow);
    q.add("tauB_allow", s.tauB_allow);
    q.add("Lbody", s.Lbody);
    q.add("mass", s.mass);
    if (s.fatigue) addQuantities(q, *s.fatigue);
    return q.take();
}

template std::vector<Check> checks(const ExtensionDesign&);
template Verdict worstVerdict(const ExtensionDesign&);

std::variant<ExtensionInput, InputError> readExtension(const Fields& fields)
{
    try {
        // Asked for by name, peening gets its reason rather than "unknown input".
        for (const auto& field : fields)
            if (field.first == "peened")
                throw detail::Refusal{
                    {"peened", std::string(KTR("designer", "拉伸弹簧为密绕，弹丸打不到簧圈内侧，不能喷丸处理"))}};
        // A refusal thrown by any reader call below ends in the catch at the bottom, which hands
        // back its error in place of an input.
        const detail::FieldReader r(fields, kInputs);
        ExtensionInput in;
        in.grade = &r.grade();
        in.d = r.positive("d");
        in.De = r.required("De");
        in.n = r.positive("n");
        in.L0 = r.positive("L0");
        in.Fi = r.optionalNonNegative("Fi");
        in.L1 = r.required("L1");
        // L2 defaults to L1, so the L1 ≤ L2 test then passes and s2 equals s1.
        in.L2 = r.optional("L2").value_or(in.L1);
        in.dynamic = r.zeroOrOne("dynamic");
        detail::requireIndex(r, in.d, in.De);
        // Written as !(a ≤ b) so a NaN length is refused as well.
        if (!(in.L0 <= in.L1)) r.refuseAbout("L1", KTR("designer", "%1须不小于自由长度 L0（L0 ≤ L1 ≤ L2）"));
        if (!(in.L1 <= in.L2)) r.refuseAbout("L2", KTR("designer", "%1须不小于拉伸长度 L1（L0 ≤ L1 ≤ L2）"));
        detail::readHand(r);  // the drawing's alone: no figure depends on it
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

ExtensionPoint extensionPoint(const ExtensionDesign& s, double extension)
{
    const double d = s.in.d;
    // The same linear law serves for any extension, including past L2 on the curve; no hook or
    // solid limit stops it.
    const double F = s.Fi + s.R * extension;
    return {extension, s.in.L0 + extension, F, s.kW * 8 * s.D * F / (pi * exact::pow(d, 3))};
}

Curve curve(const ExtensionDesign& s, int points)
{
    Curve c{{"s", "L", "F", "tau"}, {}};
    c.rows.reserve(points);
    for (int i = 0; i < points; ++i) {
        // Samples run to a quarter past s2, so the working range fills four fifths of the curve.
        const auto p = extensionPoint(s, detail::curveStep(1.25 * s.s2, i, points));
        c.rows.push_back({p.s, p.L, p.F, p.tau});
    }
    return c;
}

Plot plot(const ExtensionDesign& s)
{
    Plot p;
    p.xName = KTEXT("designer", "长度 L");
    p.xUnit = "mm";
    p.yName = KTEXT("designer", "载荷 F");
    p.yUnit = "N";
    p.xColumn = 1;
    p.yColumn = 2;
    const ExtensionPoint last = extensionPoint(s, 1.25 * s.s2);
    // The floor keeps the axis span from being zero when s2 is 0 (L2 = L0).
    const double span = std::max(last.L - s.in.L0, 1e-9);
    // Leaves 5% margin before L0 and 3% beyond the last point.
    p.xMin = s.in.L0 - 0.05 * span;
    p.xMax = last.L + 0.03 * span;
    p.yPeak = last.F;
    p.marks.push_back({s.in.L0, "L0", MarkStyle::Free});
    p.marks.push_back({s.in.L1, "L1", MarkStyle::Working});
    if (s.in.L2 != s.in.L1) p.marks.push_back({s.in.L2, "L2", MarkStyle::Working});
    // The line starts at (L0, Fi), showing the jump to initial tension before the spring opens.
    p.start = std::array{s.in.L0, s.Fi};
    p.startLabel = KTEXT("designer", "初拉力 Fi");
    return p;
}

constinit const Kind extensionKind = {
    "extension",
    KTEXT("designer", "拉伸弹簧"),
    KTEXT("designer", "拉伸"),
    kInputs,
    kQuantities,
    kChecks,
    [](const Fields& fields, int curvePoints) {
        // evaluated receives either the parsed input or the refusal and passes an error through
        // without designing.
        return detail::evaluated(readExtension(fields), &designExtension, curvePoints);
    },
};

}  // namespace kestrum::designer
