#include "designer/kinds/conical.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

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
    {"De1", KTEXT("designer", "大端外径"), KTEXT("designer", "大端外径 De1"), "mm", true, ValueKind::Number, {}, -kNoLimit, kDiameterMax},
    {"De2", KTEXT("designer", "小端外径"), KTEXT("designer", "小端外径 De2"), "mm", true, ValueKind::Number, {}, -kNoLimit, kDiameterMax},
    {"n", KTEXT("designer", "有效圈数"), KTEXT("designer", "有效圈数 n"), "", true, ValueKind::Number, {}, kCoilsMin, kCoilsMax},
    {"L0", KTEXT("designer", "自由长度"), KTEXT("designer", "自由长度 L0"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"L1", KTEXT("designer", "工作长度 L1"), KTEXT("designer", "工作长度 L1"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"L2", KTEXT("designer", "工作长度 L2"), KTEXT("designer", "工作长度 L2"), "mm", false, ValueKind::Number, KTEXT("designer", "不填同 L1"), -kNoLimit, kLengthMax},
    {"Lc", KTEXT("designer", "并紧长度"), KTEXT("designer", "并紧长度 Lc"), "mm", false, ValueKind::Number, KTEXT("designer", "不填按圈径计算"), -kNoLimit, kLengthMax},
    {"hand", KTEXT("designer", "旋向"), KTEXT("designer", "旋向"), "", false, ValueKind::Hand},
};
// clang-format on

constexpr QuantityEntry kQuantities[] = {
    {"D1", KTEXT("designer", "大端中径 D1"), "mm", 2},
    {"D2", KTEXT("designer", "小端中径 D2"), "mm", 2},
    {"C1", KTEXT("designer", "大端旋绕比 C1"), "-", 2},
    {"C2", KTEXT("designer", "小端旋绕比 C2"), "-", 2},
    {"k1", KTEXT("designer", "大端应力修正系数 k1"), "-", 3},
    {"k2", KTEXT("designer", "小端应力修正系数 k2"), "-", 3},
    {"R0", KTEXT("designer", "初始刚度 R0"), "N/mm", 3},
    {"nt", KTEXT("designer", "总圈数 nt"), "-", 2},
    {"delta", KTEXT("designer", "相邻圈径向错开 δ"), "mm", 3},
    {"Lc", KTEXT("designer", "压并长度 Lc"), "mm", 2},
    {"sc", KTEXT("designer", "压并变形量 sc"), "mm", 2},
    {"a", KTEXT("designer", "每圈间隙 a"), "mm", 3},
    {"Fb", KTEXT("designer", "首圈贴合载荷 Fb"), "N", 2},
    {"sb", KTEXT("designer", "首圈贴合变形量 sb"), "mm", 2},
    {"Fc", KTEXT("designer", "压并载荷 Fc"), "N", 2},
    {"s1", KTEXT("designer", "变形量 s1"), "mm", 2},
    {"s2", KTEXT("designer", "变形量 s2"), "mm", 2},
    {"F1", KTEXT("designer", "载荷 F1"), "N", 2},
    {"F2", KTEXT("designer", "载荷 F2"), "N", 2},
    // Not given when the spring is solid at L2.
    {"R2", KTEXT("designer", "L2 处刚度 R2"), "N/mm", 3},
    {"Dx2", KTEXT("designer", "自由圈最大中径 Dx2"), "mm", 2},
    {"n2", KTEXT("designer", "自由圈数 n2"), "-", 2},
    {"tau1", KTEXT("designer", "切应力 τ1"), "MPa", 1},
    {"tau2", KTEXT("designer", "切应力 τ2"), "MPa", 1},
    {"tauc", KTEXT("designer", "压并切应力 τc"), "MPa", 1},
    {"Rm", KTEXT("designer", "抗拉强度 Rm"), "MPa", 1},
    {"tau_allow", KTEXT("designer", "许用切应力"), "MPa", 1},
    {"tau_solid_allow", KTEXT("designer", "压并许用切应力"), "MPa", 1},
    {"mass", KTEXT("designer", "质量"), "g", 2},
};

constexpr CheckEntry kChecks[] = {
    {"index", KTEXT("designer", "旋绕比")},         {"solid", KTEXT("designer", "压并")},
    {"stress", KTEXT("designer", "工作应力")},      {"stress_solid", KTEXT("designer", "压并应力")},
    {"grade_range", KTEXT("designer", "线径范围")},
};

// Solid length of a cone whose coils step in by delta each: a coil rests on
// the next one, offset, while the step is under the wire; past it the coils
// nest inside one another and only the two end coils stack.
double solidLength(double d, double nt, double delta)
{
    if (delta < d) {
        const double t = delta / d;
        return d * (1 + (nt - 1) * std::sqrt(1 - t * t));
    }
    return 2 * d;
}

// The diameter of the coil that bottoms under a load F: each active coil has
// the gap a, and a coil of diameter Dx closes it at 8·F·Dx³/(G·d⁴) = a. Kept
// within the cone, which the root can leave by a rounding at Fb or Fc.
double bottomingDiameter(const ConicalDesign& s, double F)
{
    const double G = s.in.grade->G();
    return std::clamp(exact::cbrt(s.a * G * exact::pow(s.in.d, 4) / (8 * F)), s.D2, s.D1);
}

// The rate of the coils from D2 up to Dx, all still free.
double rateOfFreeCoils(const ConicalDesign& s, double Dx, double nFree)
{
    const double G = s.in.grade->G();
    return G * exact::pow(s.in.d, 4) / (2 * nFree * (Dx + s.D2) * (Dx * Dx + s.D2 * s.D2));
}

// ---- the checks, one function each ----

// The cone is only as easy to wind as its harder end.
Check indexCheck(const ConicalDesign& s, Say wording)
{
    const Check large = detail::indexCheck(s.C1, wording, KTEXT("designer", "大端旋绕比 C1"));
    const Check small = detail::indexCheck(s.C2, wording, KTEXT("designer", "小端旋绕比 C2"));
    Check c{"index", worse(large.verdict, small.verdict), {}};
    if (wording == Say::VerdictOnly) return c;
    detail::say(c.sentence, KTR("designer", "%1；%2"), large.sentence, small.sentence);
    return c;
}

// Where the solid length comes from, for the sentences that quote it.
detail::Phrase whereLcComesFrom(const ConicalDesign& s)
{
    if (s.in.Lc) return {KTR("designer", "（图纸给定）"), {}};
    if (s.delta < s.in.d) return {KTR("designer", "（相邻两圈错开 δ = %1 叠放）"), detail::mm(s.delta)};
    return {KTR("designer", "（相邻两圈错开 δ = %1，不小于线径，各圈相互套入）"), detail::mm(s.delta)};
}

Check solidCheck(const ConicalDesign& s, Say wording)
{
    const auto& in = s.in;
    const Verdict v = in.L0 <= s.Lc || in.L2 < s.Lc ? Verdict::Fail : Verdict::Pass;
    Check c{"solid", v, {}};
    if (wording == Say::VerdictOnly) return c;
    using detail::mm;
    using detail::say;
    // %3 says where Lc comes from.
    const detail::Phrase where = whereLcComesFrom(s);
    if (in.L0 <= s.Lc)
        say(c.sentence, KTR("designer", "自由长度 L0 = %1 不大于并紧长度 Lc = %2%3，弹簧无法压缩"), mm(in.L0), mm(s.Lc),
            where);
    else if (in.L2 < s.Lc)
        say(c.sentence, KTR("designer", "工作长度 L2 = %1 小于并紧长度 Lc = %2%3，压不到该长度"), mm(in.L2), mm(s.Lc),
            where);
    else
        say(c.sentence, KTR("designer", "工作长度 L2 = %1 不小于并紧长度 Lc = %2%3"), mm(in.L2), mm(s.Lc), where);
    return c;
}

Check stressCheck(const ConicalDesign& s, Say wording)
{
    return detail::stressCheck("stress", s.tau2, s.tau_allow, detail::kWorkingStressWords, wording);
}

// Pressed solid, the spring takes a set above the limit but does not break:
// never worse than WARN.
Check solidStressCheck(const ConicalDesign& s, Say wording)
{
    return detail::stressCheck("stress_solid", s.tauc, s.tau_solid_allow, detail::kSolidStressWords, wording,
                               /*capAtWarn=*/true);
}

}  // namespace

// The checks in order; the evaluation, the search and the tests gather them
// through it (found beside the design, by its type).
template <class Each>
void eachCheck(const ConicalDesign& s, Say wording, Each&& each)
{
    each(indexCheck(s, wording));
    each(solidCheck(s, wording));
    each(stressCheck(s, wording));
    each(solidStressCheck(s, wording));
    each(detail::gradeRangeCheck(*s.in.grade, s.in.d, s.Rm, wording));
}

double conicalFreeDiameter(const ConicalDesign& s, double F)
{
    if (F <= s.Fb) return s.D1;
    if (F >= s.Fc) return s.D2;
    return bottomingDiameter(s, F);
}

double conicalDeflection(const ConicalDesign& s, double F)
{
    if (F <= s.Fb) return F / s.R0;
    if (F >= s.Fc) return s.sc;
    const double G = s.in.grade->G();
    const double d = s.in.d, n = s.in.n, D1 = s.D1, D2 = s.D2;
    // Coils from D1 down to Dx lie closed, each having taken its gap a; the
    // rest deflect as a cone from Dx to D2.
    const double Dx = bottomingDiameter(s, F);
    const double nb = n * (D1 - Dx) / (D1 - D2);
    return s.a * nb + 8 * F * n * (exact::pow(Dx, 4) - exact::pow(D2, 4)) / (4 * G * exact::pow(d, 4) * (D1 - D2));
}

double conicalRate(const ConicalDesign& s, double F)
{
    if (F <= s.Fb) return s.R0;
    if (F >= s.Fc) return INFINITY;
    const double Dx = bottomingDiameter(s, F);
    const double nFree = s.in.n * (Dx - s.D2) / (s.D1 - s.D2);
    return nFree > 0 ? rateOfFreeCoils(s, Dx, nFree) : INFINITY;
}

// Newton's method on s(F) = deflection, kept inside a bracket that shrinks
// with every step; a step that would leave it bisects instead. s rises
// strictly and is concave above Fb, so Newton converges in a handful of steps
// and the bracket only matters near the ends.
double conicalLoad(const ConicalDesign& s, double deflection)
{
    if (!(deflection > 0)) return 0;
    if (deflection >= s.sc) return s.Fc;
    if (deflection <= s.sb) return std::min(s.R0 * deflection, s.Fb);
    double lo = s.Fb, hi = s.Fc;
    // Start from the chord between the bottoming of the first coil and solid.
    double F = s.Fb + (s.Fc - s.Fb) * (deflection - s.sb) / (s.sc - s.sb);
    for (int i = 0; i < 200; ++i) {
        const double miss = conicalDeflection(s, F) - deflection;
        if (miss == 0) return F;
        (miss < 0 ? lo : hi) = F;
        double next = F - miss * conicalRate(s, F);
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        const double step = std::abs(next - F);
        F = next;
        // Newton's error after a step is of the order of the step squared:
        // a step this small leaves F well inside a relative 1e-12.
        if (step <= 1e-14 * F || hi - lo <= 1e-15 * hi) break;
    }
    return F;
}

// Each formula in its written order. Cubes and higher powers go through
// exact::pow, as every elementary function of the designer; a square is one
// multiplication.
ConicalDesign designConical(const ConicalInput& in)
{
    const Grade& grade = *in.grade;
    const double G = grade.G();
    const double d = in.d, n = in.n, L0 = in.L0;
    ConicalDesign s{};
    s.in = in;

    s.D1 = in.De1 - d;
    s.D2 = in.De2 - d;
    s.C1 = s.D1 / d;
    s.C2 = s.D2 / d;
    s.k1 = (s.C1 + 0.5) / (s.C1 - 0.75);
    s.k2 = (s.C2 + 0.5) / (s.C2 - 0.75);
    const double D1 = s.D1, D2 = s.D2;

    // R0 = G·d⁴/(2·n·(D1 + D2)·(D1² + D2²)), the sum of 8·Dx³/(G·d⁴) over the coils
    s.R0 = G * exact::pow(d, 4) / (2 * n * (D1 + D2) * (D1 * D1 + D2 * D2));

    s.nt = n + 2;
    s.delta = (D1 - D2) / (2 * n);
    s.Lc = in.Lc ? *in.Lc : solidLength(d, s.nt, s.delta);

    s.sc = L0 - s.Lc;
    s.a = s.sc / n;
    s.Fb = s.a * G * exact::pow(d, 4) / (8 * exact::pow(D1, 3));
    s.sb = s.Fb / s.R0;
    s.Fc = s.a * G * exact::pow(d, 4) / (8 * exact::pow(D2, 3));

    s.s1 = L0 - in.L1;
    s.s2 = L0 - in.L2;
    s.F1 = conicalLoad(s, s.s1);
    s.F2 = conicalLoad(s, s.s2);
    s.Dx2 = conicalFreeDiameter(s, s.F2);
    s.n2 = n * (s.Dx2 - D2) / (D1 - D2);
    s.R2Given = s.n2 > 0;
    s.R2 = s.R2Given ? rateOfFreeCoils(s, s.Dx2, s.n2) : INFINITY;

    // The most stressed coil is the largest one still free; one that has
    // bottomed keeps the stress it closed at, which is the same.
    const double d3 = exact::pow(d, 3);
    s.tau1 = 8 * s.F1 * conicalFreeDiameter(s, s.F1) / (pi * d3);
    s.tau2 = 8 * s.F2 * s.Dx2 / (pi * d3);
    s.tauc = 8 * s.Fc * D2 / (pi * d3);

    const Allowables& f = allowables(grade.group);
    s.Rm = grade.Rm(d);
    s.tau_allow = f.compression * s.Rm;
    s.tau_solid_allow = f.compressionSolid * s.Rm;

    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * (D1 + D2) / 2 * s.nt) / 1000;
    return s;
}

std::vector<Quantity> quantities(const ConicalDesign& s)
{
    detail::QuantityList q(kQuantities);
    q.add("D1", s.D1);
    q.add("D2", s.D2);
    q.add("C1", s.C1);
    q.add("C2", s.C2);
    q.add("k1", s.k1);
    q.add("k2", s.k2);
    q.add("R0", s.R0);
    q.add("nt", s.nt);
    q.add("delta", s.delta);
    q.add("Lc", s.Lc);
    q.add("sc", s.sc);
    q.add("a", s.a);
    q.add("Fb", s.Fb);
    q.add("sb", s.sb);
    q.add("Fc", s.Fc);
    q.add("s1", s.s1);
    q.add("s2", s.s2);
    q.add("F1", s.F1);
    q.add("F2", s.F2);
    if (s.R2Given) q.add("R2", s.R2);
    q.add("Dx2", s.Dx2);
    q.add("n2", s.n2);
    q.add("tau1", s.tau1);
    q.add("tau2", s.tau2);
    q.add("tauc", s.tauc);
    q.add("Rm", s.Rm);
    q.add("tau_allow", s.tau_allow);
    q.add("tau_solid_allow", s.tau_solid_allow);
    q.add("mass", s.mass);
    return q.take();
}

template std::vector<Check> checks(const ConicalDesign&);
template Verdict worstVerdict(const ConicalDesign&);

std::variant<ConicalInput, InputError> readConical(const Fields& fields)
{
    using detail::shortest;
    using detail::text;
    try {
        const detail::FieldReader r(fields, kInputs);
        ConicalInput in;
        in.grade = &r.grade();
        in.d = r.positive("d");
        in.De1 = r.required("De1");
        in.De2 = r.required("De2");
        in.n = r.positive("n");
        in.L0 = r.positive("L0");
        in.L1 = r.required("L1");
        in.L2 = r.optional("L2").value_or(in.L1);
        in.Lc = r.optionalPositive("Lc");
        if (!(in.De2 < in.De1))
            r.refuseAbout("De2", KTR("designer", "%1须小于大端外径 De1 = %2 mm，收到 %3 mm"), shortest(in.De1),
                          shortest(in.De2));
        const double C2 = (in.De2 - in.d) / in.d;
        if (!(C2 >= 2))
            r.refuseAbout("De2",
                          KTR("designer", "小端旋绕比 C2 = (De2 − d)/d = %2 小于 2：%1须不小于线径的 3 倍（%3 mm）"),
                          detail::fixed(C2, 3), shortest(3 * in.d));
        if (!(in.L0 > in.L1)) r.refuseAbout("L1", KTR("designer", "%1须小于自由长度 L0（L0 > L1 ≥ L2）"));
        if (!(in.L1 >= in.L2)) r.refuseAbout("L2", KTR("designer", "%1须不大于工作长度 L1（L0 > L1 ≥ L2）"));
        const double Lc = in.Lc ? *in.Lc : solidLength(in.d, in.n + 2, (in.De1 - in.De2) / (2 * in.n));
        if (!(in.L0 > Lc))
            r.refuseAbout("L0",
                          in.Lc ? KTR("designer", "%1须大于并紧长度 Lc = %2（图纸给定）：弹簧未受载即已并紧")
                                : KTR("designer", "%1须大于并紧长度 Lc = %2：弹簧未受载即已并紧"),
                          detail::mm(Lc));
        detail::readHand(r);  // the drawing's alone: no figure depends on it
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

ConicalPoint conicalPoint(const ConicalDesign& s, double deflection)
{
    if (deflection >= s.sc) return {deflection, s.in.L0 - deflection, s.Fc, s.tauc};
    const double F = conicalLoad(s, deflection);
    const double tau = 8 * F * conicalFreeDiameter(s, F) / (pi * exact::pow(s.in.d, 3));
    return {deflection, s.in.L0 - deflection, F, tau};
}

Curve curve(const ConicalDesign& s, int points)
{
    Curve c{{"s", "L", "F", "tau"}, {}};
    c.rows.reserve(points);
    for (int i = 0; i < points; ++i) {
        const auto p = conicalPoint(s, detail::curveStep(s.sc, i, points));
        c.rows.push_back({p.s, p.L, p.F, p.tau});
    }
    return c;
}

Plot plot(const ConicalDesign& s)
{
    Plot p;
    p.xName = KTEXT("designer", "长度 L");
    p.xUnit = "mm";
    p.yName = KTEXT("designer", "载荷 F");
    p.yUnit = "N";
    p.xColumn = 1;
    p.yColumn = 2;
    p.backwards = true;
    const double span = s.in.L0 - s.Lc;
    p.xMin = s.Lc - 0.03 * span;
    p.xMax = s.in.L0 + 0.03 * span;
    p.yPeak = std::max(s.Fc, s.F2);
    p.marks.push_back({s.in.L1, "L1", MarkStyle::Working});
    if (s.in.L2 != s.in.L1) p.marks.push_back({s.in.L2, "L2", MarkStyle::Working});
    p.marks.push_back({s.Lc, "Lc", MarkStyle::Limit});
    // Linear up to here, stiffening past it.
    p.start = std::array{s.in.L0 - s.sb, s.Fb};
    p.startLabel = "Fb";
    p.cone = ConeShape{s.in.d, s.in.De1, s.in.De2, s.in.n, s.in.L0};
    return p;
}

constinit const Kind conicalKind = {
    "conical",
    KTEXT("designer", "塔形弹簧"),
    KTEXT("designer", "塔形"),
    kInputs,
    kQuantities,
    kChecks,
    [](const Fields& fields, int curvePoints) {
        return detail::evaluated(readConical(fields), &designConical, curvePoints);
    },
    KTEXT("designer", "按等节距模型计算"),
};

}  // namespace kestrum::designer
