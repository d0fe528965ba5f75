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

constexpr InputEntry kInputs[] = {
    {"grade", "材料牌号", "材料牌号", "", true, ValueKind::Grade},
    {"d", "线径", "线径 d", "mm", true, ValueKind::Number, {}, kWireMin, kWireMax},
    {"De", "外径", "外径 De", "mm", true, ValueKind::Number, {}, -kNoLimit, kDiameterMax},
    {"n", "圈数", "圈数 n", "", true, ValueKind::Number, {}, kCoilsMin, kCoilsMax},
    {"theta1", "扭转角 θ1", "扭转角 θ1", "°", true, ValueKind::Number, {}, -kNoLimit, kAngleMax},
    {"theta2", "扭转角 θ2", "扭转角 θ2", "°", false, ValueKind::Number, "不填同 θ1", -kNoLimit, kAngleMax},
    {"arbor", "芯轴直径", "芯轴直径", "mm", false, ValueKind::Number, "无芯轴可不填", -kNoLimit, kLengthMax},
    {"dynamic", "工况", "工况", "", false, ValueKind::Load},
    {"hand", "旋向", "旋向", "", false, ValueKind::Hand},
};

constexpr QuantityEntry kQuantities[] = {
    {"D", "中径 D", "mm", 2},
    {"C", "旋绕比 C", "-", 2},
    {"Ki", "曲度系数 Ki", "-", 3},
    {"kt", "扭转刚度 kt", "N·mm/deg", 3},
    {"M1", "扭矩 M1", "N·mm", 1},
    {"M2", "扭矩 M2", "N·mm", 1},
    {"sigma1", "弯曲应力 σ1", "MPa", 1},
    {"sigma2", "弯曲应力 σ2", "MPa", 1},
    {"Rm", "抗拉强度 Rm", "MPa", 1},
    {"sigma_allow", "许用弯曲应力", "MPa", 1},
    {"D2", "扭转后中径 D2", "mm", 2},
    {"Di2", "扭转后内径 Di2", "mm", 2},
    {"Lbody2", "扭转后体长", "mm", 2},
    {"mass", "质量", "g", 2},
};

constexpr CheckEntry kChecks[] = {
    {"index", "旋绕比"}, {"stress", "工作应力"}, {"arbor", "芯轴"}, {"grade_range", "线径范围"}, kFatigueCheck,
};

Check stressCheck(const TorsionDesign& s, Say wording)
{
    return detail::stressCheck("stress", "工作弯曲应力 σ2 =", s.sigma2, "许用弯曲应力", s.sigma_allow, "超过许用应力",
                               wording);
}

// Wound up, the coils close on the mandrel: keep a tenth of clearance.
Check arborCheck(const TorsionDesign& s, double arbor, Say wording)
{
    Verdict v = Verdict::Fail;
    if (s.Di2 >= 1.1 * arbor)
        v = Verdict::Pass;
    else if (s.Di2 >= arbor)
        v = Verdict::Warn;
    Check c{"arbor", v, {}};
    if (wording == Say::VerdictOnly) return c;
    detail::say(c.sentence, "扭转后内径 Di2 = ", detail::mm(s.Di2), "，为芯轴直径 ", detail::mm(arbor), " 的 ",
                detail::fixed(s.Di2 / arbor, 3), " 倍",
                v == Verdict::Pass   ? "，不小于 1.1 倍"
                : v == Verdict::Warn ? "，小于 1.1 倍，间隙偏小"
                                     : "，弹簧会抱紧芯轴");
    return c;
}

}  // namespace

// The checks in order; the evaluation, the search and the tests gather them
// through it (found beside the design, by its type).
template <class Each>
void eachCheck(const TorsionDesign& s, Say wording, Each&& each)
{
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
    s.Ki = (4 * (C * C) - C - 1) / (4 * C * (C - 1));
    // kt = E·d⁴/(64·D·n) per radian, taken per degree
    s.kt = E * exact::pow(d, 4) / (64 * D * n) * pi / 180;
    s.M1 = s.kt * in.theta1;
    s.M2 = s.kt * in.theta2;
    s.sigma1 = s.Ki * 32 * s.M1 / (pi * exact::pow(d, 3));
    s.sigma2 = s.Ki * 32 * s.M2 / (pi * exact::pow(d, 3));

    s.Rm = grade.Rm(d);
    s.sigma_allow = allowables(grade.group).torsion * s.Rm;

    s.D2 = D * n / (n + in.theta2 / 360);
    s.Di2 = s.D2 - d;
    s.Lbody2 = d * (n + 1 + in.theta2 / 360);
    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * D * n) / 1000;
    return s;
}

std::vector<Quantity> quantities(const TorsionDesign& s)
{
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
        in.theta2 = r.optional("theta2").value_or(in.theta1);
        in.arbor = r.optionalPositive("arbor");
        in.dynamic = r.zeroOrOne("dynamic");
        detail::requireIndex(r, in.d, in.De);
        if (!(in.theta1 <= in.theta2)) r.refuse("theta2", r.subject("theta2") + "须不小于扭转角 θ1（0 < θ1 ≤ θ2）");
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
    return {theta, M, s.Ki * 32 * M / (pi * exact::pow(d, 3)), s.D * n / (n + theta / 360)};
}

double thetaAtAllowedStress(const TorsionDesign& s)
{
    const double d = s.in.d;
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
    p.xName = "扭转角 θ";
    p.xUnit = "°";
    p.yName = "扭矩 M";
    p.yUnit = "N·mm";
    p.xColumn = 0;
    p.yColumn = 1;
    const double allowed = thetaAtAllowedStress(s);
    const double end = std::max(allowed, s.in.theta2);
    if (end > allowed) {
        const TorsionPoint beyond = torsionPoint(s, end);
        p.beyond = std::array{beyond.theta, beyond.M};
        p.shaded = std::pair(allowed, end);
        p.shadedLabel = "超过许用应力";
    }
    p.xMin = 0;
    p.xMax = end * 1.03;
    p.yPeak = torsionPoint(s, end).M;
    p.marks.push_back({s.in.theta1, "θ1", MarkStyle::Working});
    if (s.in.theta2 != s.in.theta1) p.marks.push_back({s.in.theta2, "θ2", MarkStyle::Working});
    p.marks.push_back({allowed, "许用应力", MarkStyle::SoftLimit});
    return p;
}

constinit const Kind torsionKind = {
    "torsion",
    "扭转弹簧",
    "扭转",
    kInputs,
    kQuantities,
    kChecks,
    [](const Fields& fields, int curvePoints) {
        return detail::evaluated(readTorsion(fields), &designTorsion, curvePoints);
    },
};

}  // namespace kestrum::designer
