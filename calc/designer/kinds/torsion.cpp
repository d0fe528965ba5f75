/*
 * Defines the torsion spring kind: its input, quantity and check tables, the design formulas, and
 * the checks, curve and plot that torsionKind hands to the shared evaluation. readTorsion turns
 * form fields into a TorsionInput or an InputError. designTorsion derives every figure once, and
 * the other functions only read the resulting TorsionDesign. quantities must add keys in
 * kQuantities order, and eachCheck must report checks in kChecks order. The stiffness is per
 * degree, so every angle in this file is in degrees.
 */
#include "designer/kinds/torsion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/exact_math.h"
#include "designer/fatigue.h"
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
    {"theta1", KTEXT("designer", "扭转角 θ1"), KTEXT("designer", "扭转角 θ1"), "°", true, ValueKind::Number, {}, -kNoLimit, kAngleMax},
    {"theta2", KTEXT("designer", "扭转角 θ2"), KTEXT("designer", "扭转角 θ2"), "°", false, ValueKind::Number, KTEXT("designer", "不填同 θ1"), -kNoLimit, kAngleMax},
    {"arbor", KTEXT("designer", "芯轴直径"), KTEXT("designer", "芯轴直径"), "mm", false, ValueKind::Number, KTEXT("designer", "无芯轴可不填"), -kNoLimit, kLengthMax},
    {"dynamic", KTEXT("designer", "工况"), KTEXT("designer", "工况"), "", false, ValueKind::Load},
    {"hand", KTEXT("designer", "旋向"), KTEXT("designer", "旋向"), "", false, ValueKind::Hand},
};
// clang-format on

constexpr QuantityEntry kQuantities[] = {
    {"D", KTEXT("designer", "中径 D"), "mm", 2},
    {"C", KTEXT("designer", "旋绕比 C"), "-", 2},
    {"Ki", KTEXT("designer", "曲度系数 Ki"), "-", 3},
    {"kt", KTEXT("designer", "扭转刚度 kt"), "N·mm/deg", 3},
    {"M1", KTEXT("designer", "扭矩 M1"), "N·mm", 1},
    {"M2", KTEXT("designer", "扭矩 M2"), "N·mm", 1},
    {"sigma1", KTEXT("designer", "弯曲应力 σ1"), "MPa", 1},
    {"sigma2", KTEXT("designer", "弯曲应力 σ2"), "MPa", 1},
    {"Rm", KTEXT("designer", "抗拉强度 Rm"), "MPa", 1},
    {"sigma_allow", KTEXT("designer", "许用弯曲应力"), "MPa", 1},
    {"D2", KTEXT("designer", "扭转后中径 D2"), "mm", 2},
    {"Di2", KTEXT("designer", "扭转后内径 Di2"), "mm", 2},
    {"Lbody2", KTEXT("designer", "扭转后体长"), "mm", 2},
    {"mass", KTEXT("designer", "质量"), "g", 2},
};

// Listed in the order eachCheck reports them; arbor appears only when a mandrel is given, and
// fatigue only under cyclic load.
constexpr CheckEntry kChecks[] = {
    {"index", KTEXT("designer", "旋绕比")},
    {"stress", KTEXT("designer", "工作应力")},
    {"arbor", KTEXT("designer", "芯轴")},
    {"grade_range", KTEXT("designer", "线径范围")},
    kFatigueCheck,
};

// detail::stressCheck picks among the three patterns: the last when σ2 exceeds the allowable, the
// second for a WARN (over 90% and up to 100% of it), and the first otherwise.
Check stressCheck(const TorsionDesign& s, Say wording)
{
    static constexpr detail::StressWords words = {
        KTEXT("designer", "工作弯曲应力 σ2 = %1，为许用弯曲应力 %2 的 %3"),
        KTEXT("designer", "工作弯曲应力 σ2 = %1，为许用弯曲应力 %2 的 %3，接近上限"),
        KTEXT("designer", "工作弯曲应力 σ2 = %1，为许用弯曲应力 %2 的 %3，超过许用应力"),
    };
    return detail::stressCheck("stress", s.sigma2, s.sigma_allow, words, wording);
}

// Wound up, the coils close on the mandrel: keep a tenth of clearance.
Check arborCheck(const TorsionDesign& s, double arbor, Say wording)
{
    // Starts at Fail, so only the two clearances below can lift it. For example, Di2 = 5.3 over a
    // 5 mm arbor is below 5.5 but not below 5, so the verdict is WARN.
    Verdict v = Verdict::Fail;
    if (s.Di2 >= 1.1 * arbor)
        v = Verdict::Pass;
    else if (s.Di2 >= arbor)
        v = Verdict::Warn;
    Check c{"arbor", v, {}};
    if (wording == Say::VerdictOnly) return c;
    const std::string_view pattern =
        v == Verdict::Pass ? KTR("designer", "扭转后内径 Di2 = %1，为芯轴直径 %2 的 %3 倍，不小于 1.1 倍")
        : v == Verdict::Warn ? KTR("designer", "扭转后内径 Di2 = %1，为芯轴直径 %2 的 %3 倍，小于 1.1 倍，间隙偏小")
                             : KTR("designer", "扭转后内径 Di2 = %1，为芯轴直径 %2 的 %3 倍，弹簧会抱紧芯轴");
    detail::say(c.sentence, pattern, detail::mm(s.Di2), detail::mm(arbor), detail::fixed(s.Di2 / arbor, 3));
    return c;
}

}  // namespace

// The checks in order; the evaluation, the search and the tests gather them
// through it (found beside the design, by its type).
template <class Each>
void eachCheck(const TorsionDesign& s, Say wording, Each&& each)
{
    // This order must follow kChecks; checks() and worstVerdict() both go through this one walk.
    each(detail::indexCheck(s.C, wording));
    each(stressCheck(s, wording));
    if (s.in.arbor) each(arborCheck(s, *s.in.arbor, wording));
    each(detail::gradeRangeCheck(*s.in.grade, s.in.d, s.Rm, wording));
    if (s.in.dynamic) each(torsionFatigueCheck(wording));
}

TorsionDesign designTorsion(const TorsionInput& in)
{
    const Grade& grade = *in.grade;
    const double E = grade.E();
    const double d = in.d, n = in.n;
    TorsionDesign s{};
    s.in = in;

    s.D = in.De - d;
    s.C = s.D / d;
    const double D = s.D, C = s.C;
    // For example, C = 8 gives (256 − 9)/(4·8·7) = 247/224 ≈ 1.103.
    s.Ki = (4 * (C * C) - C - 1) / (4 * C * (C - 1));
    // kt = E·d⁴/(64·D·n) per radian, taken per degree
    s.kt = E * exact::pow(d, 4) / (64 * D * n) * pi / 180;
    // The moment is linear in the angle, so M1 and M2 share kt; when θ2 is left blank they are
    // equal.
    s.M1 = s.kt * in.theta1;
    s.M2 = s.kt * in.theta2;
    s.sigma1 = s.Ki * 32 * s.M1 / (pi * exact::pow(d, 3));
    s.sigma2 = s.Ki * 32 * s.M2 / (pi * exact::pow(d, 3));

    s.Rm = grade.Rm(d);
    s.sigma_allow = allowables(grade.group).torsion * s.Rm;

    // Winding up by theta2 degrees adds theta2/360 coils of the same wire, so the mean diameter
    // shrinks: D = 10, n = 5 and theta2 = 180 give 10·5/5.5 ≈ 9.09.
    s.D2 = D * n / (n + in.theta2 / 360);
    s.Di2 = s.D2 - d;
    // One wire diameter per coil, plus one, plus the added turns: d = 1, n = 5 and theta2 = 180
    // give 6.5 mm.
    s.Lbody2 = d * (n + 1 + in.theta2 / 360);
    // The wire cross-section times the body's wire length π·D·n gives mm³; dividing by 1000 turns
    // that into cm³ for rho.
    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * D * n) / 1000;
    return s;
}

std::vector<Quantity> quantities(const TorsionDesign& s)
{
    // QuantityList throws std::logic_error when a key comes out of kQuantities order, so the adds
    // must keep the table's order.
    detail::QuantityList q(kQuantities);
    q.add("D", s.D);
    q.add("C", s.C);
    q.add("Ki", s.Ki);
    q.add("kt", s.kt);
    q.add("M1", s.M1);
    q.add("M2", s.M2);
    q.add("sigma1", s.sigma1);
    q.add("sigma2", s.sigma2);
    q.add("Rm", s.Rm);
    q.add("sigma_allow", s.sigma_allow);
    q.add("D2", s.D2);
    q.add("Di2", s.Di2);
    q.add("Lbody2", s.Lbody2);
    q.add("mass", s.mass);
    return q.take();
}

// These explicit instantiations match the extern template declarations in torsion.h. They are made
// here, where this file's eachCheck overload for TorsionDesign is visible.
template std::vector<Check> checks(const TorsionDesign&);
template Verdict worstVerdict(const TorsionDesign&);

std::variant<TorsionInput, InputError> readTorsion(const Fields& fields)
{
    try {
        const detail::FieldReader r(fields, kInputs);
        TorsionInput in;
        in.grade = &r.grade();
        in.d = r.positive("d");
        in.De = r.required("De");
        in.n = r.positive("n");
        in.theta1 = r.positive("theta1");
        // θ2 is read before the comparison below, so a blank θ2 equals θ1 and passes it.
        in.theta2 = r.optional("theta2").value_or(in.theta1);
        in.arbor = r.optionalPositive("arbor");
        in.dynamic = r.zeroOrOne("dynamic");
        detail::requireIndex(r, in.d, in.De);
        if (!(in.theta1 <= in.theta2)) r.refuseAbout("theta2", KTR("designer", "%1须不小于扭转角 θ1（0 < θ1 ≤ θ2）"));
        detail::readHand(r);  // the drawing's alone: no figure depends on it
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

TorsionPoint torsionPoint(const TorsionDesign& s, double theta)
{
    const double d = s.in.d, n = s.in.n;
    const double M = s.kt * theta;
    // Uses the same formulas as designTorsion at any angle, so the points at θ1 and θ2 agree with
    // M1, σ1 and D2.
    return {theta, M, s.Ki * 32 * M / (pi * exact::pow(d, 3)), s.D * n / (n + theta / 360)};
}

double thetaAtAllowedStress(const TorsionDesign& s)
{
    const double d = s.in.d;
    // Solves Ki·32·kt·θ/(π·d³) = sigma_allow for θ.
    return s.sigma_allow * pi * exact::pow(d, 3) / (s.Ki * 32 * s.kt);
}

Curve curve(const TorsionDesign& s, int points)
{
    Curve c{{"theta", "M", "sigma", "D"}, {}};
    c.rows.reserve(points);
    const double end = thetaAtAllowedStress(s);
    for (int i = 0; i < points; ++i) {
        const auto p = torsionPoint(s, detail::curveStep(end, i, points));
        c.rows.push_back({p.theta, p.M, p.sigma, p.D});
    }
    return c;
}

Plot plot(const TorsionDesign& s)
{
    Plot p;
    p.xName = KTEXT("designer", "扭转角 θ");
    p.xUnit = "°";
    p.yName = KTEXT("designer", "扭矩 M");
    p.yUnit = "N·mm";
    p.xColumn = 0;
    p.yColumn = 1;
    const double allowed = thetaAtAllowedStress(s);
    // When theta2 lies past the allowable angle, the plot runs on to it and shades the
    // overstressed span. Otherwise end equals allowed and nothing is shaded.
    const double end = std::max(allowed, s.in.theta2);
    if (end > allowed) {
        const TorsionPoint beyond = torsionPoint(s, end);
        p.beyond = std::array{beyond.theta, beyond.M};
        p.shaded = std::pair(allowed, end);
        p.shadedLabel = KTEXT("designer", "超过许用应力");
    }
    p.xMin = 0;
    p.xMax = end * 1.03;
    p.yPeak = torsionPoint(s, end).M;
    p.marks.push_back({s.in.theta1, "θ1", MarkStyle::Working});
    // θ2 is marked only when it differs from θ1, so a θ2 left blank does not stack a second mark
    // on θ1.
    if (s.in.theta2 != s.in.theta1) p.marks.push_back({s.in.theta2, "θ2", MarkStyle::Working});
    p.marks.push_back({allowed, KTEXT("designer", "许用应力"), MarkStyle::SoftLimit});
    return p;
}

constinit const Kind torsionKind = {
    "torsion",
    KTEXT("designer", "扭转弹簧"),
    KTEXT("designer", "扭转"),
    kInputs,
    kQuantities,
    kChecks,
    [](const Fields& fields, int curvePoints) {
        // An InputError from the reader is returned as it is; only an input that was read reaches
        // designTorsion.
        return detail::evaluated(readTorsion(fields), &designTorsion, curvePoints);
    },
};

}  // namespace kestrum::designer
