/*
 * Computes a torsion spring's figures from its input. readTorsion validates fields into a
 * TorsionInput, designTorsion derives every figure once, and the checks, quantity list, curve and
 * stress points only read the resulting TorsionDesign. checks and worstVerdict share one walk in
 * eachCheck: index, stress, arbor when a mandrel is given, then grade range. Angles are in degrees
 * throughout.
 */
#include "designer/torsion.h"

#include <cmath>
#include <numbers>

#include "designer/input.h"
#include "designer/wording.h"

namespace kestrum::designer {

using detail::Say;
using std::numbers::pi;

namespace {

Check stressCheck(const TorsionDesign& s, Say wording)
{
    return detail::stressCheck("stress", "工作弯曲应力 σ2 =", s.sigma2, "许用弯曲应力", s.sigma_allow, "超过许用应力",
                               wording);
}

// Wound up, the coils close on the mandrel: keep a tenth of clearance.
Check arborCheck(const TorsionDesign& s, double arbor, Say wording)
{
    Verdict v = Verdict::Fail;
    // For example, Di2 = 5.3 over a 5 mm arbor is below 1.1·5 = 5.5 but not below 5, so the
    // verdict is WARN.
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

template <class Each>
void eachCheck(const TorsionDesign& s, Say wording, Each&& each)
{
    each(detail::indexCheck(s.C, wording));
    each(stressCheck(s, wording));
    // This check runs only with a mandrel; without one the walk yields three checks.
    if (s.in.arbor) each(arborCheck(s, *s.in.arbor, wording));
    each(detail::gradeRangeCheck(*s.in.grade, s.in.d, s.Rm, wording));
}

}  // namespace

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
    // For example, C = 8 gives 247/224 ≈ 1.103.
    s.Ki = (4 * (C * C) - C - 1) / (4 * C * (C - 1));
    // kt = E·d⁴/(64·D·n) per radian, taken per degree
    s.kt = E * std::pow(d, 4) / (64 * D * n) * pi / 180;
    s.M1 = s.kt * in.theta1;
    s.M2 = s.kt * in.theta2;
    s.sigma1 = s.Ki * 32 * s.M1 / (pi * std::pow(d, 3));
    s.sigma2 = s.Ki * 32 * s.M2 / (pi * std::pow(d, 3));

    s.Rm = grade.Rm(d);
    s.sigma_allow = allowables(grade.group).torsion * s.Rm;

    // θ2 adds θ2/360 coils of the same wire, which shrinks the mean diameter: D = 10, n = 5 and θ2
    // = 180 give ≈ 9.09.
    s.D2 = D * n / (n + in.theta2 / 360);
    s.Di2 = s.D2 - d;
    s.Lbody2 = d * (n + 1 + in.theta2 / 360);
    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * D * n) / 1000;
    return s;
}

std::vector<Quantity> quantities(const TorsionDesign& s)
{
    return {
        {"D", s.D, "mm"},
        {"C", s.C, "-"},
        {"Ki", s.Ki, "-"},
        {"kt", s.kt, "N·mm/deg"},
        {"M1", s.M1, "N·mm"},
        {"M2", s.M2, "N·mm"},
        {"sigma1", s.sigma1, "MPa"},
        {"sigma2", s.sigma2, "MPa"},
        {"Rm", s.Rm, "MPa"},
        {"sigma_allow", s.sigma_allow, "MPa"},
        {"D2", s.D2, "mm"},
        {"Di2", s.Di2, "mm"},
        {"Lbody2", s.Lbody2, "mm"},
        {"mass", s.mass, "g"},
    };
}

std::vector<Check> checks(const TorsionDesign& s)
{
    std::vector<Check> out;
    // Four is the most that eachCheck can emit.
    out.reserve(4);
    eachCheck(s, Say::Sentence, [&out](Check&& c) { out.push_back(std::move(c)); });
    return out;
}

Verdict worstVerdict(const TorsionDesign& s)
{
    Verdict worst = Verdict::Pass;
    // VerdictOnly skips building the sentences, since only the worst verdict is kept.
    eachCheck(s, Say::VerdictOnly, [&worst](const Check& c) { worst = worse(worst, c.verdict); });
    return worst;
}

std::variant<TorsionInput, InputError> readTorsion(const Fields& fields)
{
    try {
        const detail::FieldReader r(fields, inputFields(DesignKind::Torsion));
        TorsionInput in;
        in.grade = &r.grade();
        in.d = r.positive("d");
        in.De = r.required("De");
        in.n = r.positive("n");
        in.theta1 = r.positive("theta1");
        // A blank θ2 takes θ1, so the θ1 ≤ θ2 rule below holds by default.
        in.theta2 = r.optional("theta2").value_or(in.theta1);
        in.arbor = r.optionalPositive("arbor");
        detail::requireIndex(r, in.d, in.De);
        if (!(in.theta1 <= in.theta2)) r.refuse("theta2", r.name("theta2") + "须不小于扭转角 θ1（0 < θ1 ≤ θ2）");
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

TorsionPoint torsionPoint(const TorsionDesign& s, double theta)
{
    const double d = s.in.d, n = s.in.n;
    const double M = s.kt * theta;
    // Mirrors designTorsion at any angle, so the rows at θ1 and θ2 match M1, σ1 and D2.
    return {theta, M, s.Ki * 32 * M / (pi * std::pow(d, 3)), s.D * n / (n + theta / 360)};
}

double thetaAtAllowedStress(const TorsionDesign& s)
{
    const double d = s.in.d;
    // Solves Ki·32·kt·θ/(π·d³) = sigma_allow for θ.
    return s.sigma_allow * pi * std::pow(d, 3) / (s.Ki * 32 * s.kt);
}

Curve curve(const TorsionDesign& s, int points)
{
    Curve c{{"theta", "M", "sigma", "D"}, {}};
    c.rows.reserve(points);
    // The curve's last angle is the allowable one, whatever θ1 and θ2 are.
    const double end = thetaAtAllowedStress(s);
    for (int i = 0; i < points; ++i) {
        const auto p = torsionPoint(s, detail::curveStep(end, i, points));
        c.rows.push_back({p.theta, p.M, p.sigma, p.D});
    }
    return c;
}

}  // namespace kestrum::designer
