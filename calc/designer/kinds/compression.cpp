/*
 * Turns a compression spring's form fields into a checked design. readCompression converts and
 * validates the fields into a CompressionInput. designCompression derives every figure from that
 * input, and quantities, curve and plot present the result. compressionKind ties the input,
 * quantity and check tables to an evaluator that runs reading and then designing. Tolerance
 * figures are filled only inside the EN 15800 scope, fatigue only under cyclic load, and the
 * resonance ratio only when a drive frequency is given.
 */
#include "designer/kinds/compression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/exact_math.h"
#include "designer/input.h"
#include "designer/kinds/parts.h"
#include "designer/wording.h"

namespace kestrum::designer {

using std::numbers::pi;

namespace {

// Position i belongs to Ends value i. endsId and findEnds convert by index, so this table must
// keep the order of the Ends enum.
constexpr EndsChoice kEnds[] = {
    {"closed-ground", KTEXT("designer", "并紧磨平")},
    {"closed", KTEXT("designer", "并紧不磨")},
    {"open-ground", KTEXT("designer", "不并紧磨平")},
    {"open", KTEXT("designer", "不并紧不磨")},
};

// The value strings are offered as the user would type them. A blank nu field is read as 0.5 by
// readCompression.
constexpr NuChoice kNu[] = {
    {"0.5", KTEXT("designer", "两端固定（0.5）")},
    {"0.7", KTEXT("designer", "固定–铰支（0.7）")},
    {"1", KTEXT("designer", "两端铰支（1）")},
    {"2", KTEXT("designer", "固定–自由（2）")},
};

// clang-format off
constexpr InputEntry kInputs[] = {
    {"grade", KTEXT("designer", "材料牌号"), KTEXT("designer", "材料牌号"), "", true, ValueKind::Grade},
    {"d", KTEXT("designer", "线径"), KTEXT("designer", "线径 d"), "mm", true, ValueKind::Number, {}, kWireMin, kWireMax},
    {"De", KTEXT("designer", "外径"), KTEXT("designer", "外径 De"), "mm", true, ValueKind::Number, {}, -kNoLimit, kDiameterMax},
    {"n", KTEXT("designer", "有效圈数"), KTEXT("designer", "有效圈数 n"), "", true, ValueKind::Number, {}, kCoilsMin, kCoilsMax},
    {"ends", KTEXT("designer", "端部型式"), KTEXT("designer", "端部型式"), "", false, ValueKind::Ends},
    {"L0", KTEXT("designer", "自由长度"), KTEXT("designer", "自由长度 L0"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"L1", KTEXT("designer", "工作长度 L1"), KTEXT("designer", "工作长度 L1"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"L2", KTEXT("designer", "工作长度 L2"), KTEXT("designer", "工作长度 L2"), "mm", false, ValueKind::Number, KTEXT("designer", "不填同 L1"), -kNoLimit, kLengthMax},
    {"nu", KTEXT("designer", "座端系数"), KTEXT("designer", "座端系数 ν"), "", false, ValueKind::Nu, {}, kNuMin, kNuMax},
    {"dynamic", KTEXT("designer", "工况"), KTEXT("designer", "工况"), "", false, ValueKind::Load},
    {"peened", KTEXT("designer", "喷丸处理"), KTEXT("designer", "喷丸处理"), "", false, ValueKind::YesNo},
    {"f_drive", KTEXT("designer", "激振频率"), KTEXT("designer", "激振频率 f"), "Hz", false, ValueKind::Number, KTEXT("designer", "不填不校核共振"), -kNoLimit, kFrequencyMax},
    {"hand", KTEXT("designer", "旋向"), KTEXT("designer", "旋向"), "", false, ValueKind::Hand},
};
// clang-format on

constexpr QuantityEntry kStaticQuantities[] = {
    {"D", KTEXT("designer", "中径 D"), "mm", 2},
    {"C", KTEXT("designer", "旋绕比 C"), "-", 2},
    {"k", KTEXT("designer", "应力修正系数 k"), "-", 3},
    {"kW", KTEXT("designer", "曲度系数 kW"), "-", 3},
    {"R", KTEXT("designer", "刚度 R"), "N/mm", 3},
    {"nt", KTEXT("designer", "总圈数 nt"), "-", 2},
    {"Lc", KTEXT("designer", "压并长度 Lc"), "mm", 2},
    {"Sa", KTEXT("designer", "最小间隙和 Sa"), "mm", 2},
    {"Ln", KTEXT("designer", "最小工作长度 Ln"), "mm", 2},
    {"sc", KTEXT("designer", "压并变形量 sc"), "mm", 2},
    {"s1", KTEXT("designer", "变形量 s1"), "mm", 2},
    {"s2", KTEXT("designer", "变形量 s2"), "mm", 2},
    {"F1", KTEXT("designer", "载荷 F1"), "N", 2},
    {"F2", KTEXT("designer", "载荷 F2"), "N", 2},
    {"Fn", KTEXT("designer", "最小工作长度载荷 Fn"), "N", 2},
    {"Fc", KTEXT("designer", "压并载荷 Fc"), "N", 2},
    {"tau1", KTEXT("designer", "切应力 τ1"), "MPa", 1},
    {"tau2", KTEXT("designer", "切应力 τ2"), "MPa", 1},
    {"tauc", KTEXT("designer", "压并切应力 τc"), "MPa", 1},
    {"tauk1", KTEXT("designer", "修正切应力 τk1"), "MPa", 1},
    {"tauk2", KTEXT("designer", "修正切应力 τk2"), "MPa", 1},
    {"Rm", KTEXT("designer", "抗拉强度 Rm"), "MPa", 1},
    {"tau_allow", KTEXT("designer", "许用切应力"), "MPa", 1},
    {"tau_solid_allow", KTEXT("designer", "压并许用切应力"), "MPa", 1},
    {"m", KTEXT("designer", "节距 m"), "mm", 2},
    {"dDe", KTEXT("designer", "压并外径增量 ΔDe"), "mm", 3},
    {"De_solid", KTEXT("designer", "压并时外径"), "mm", 2},
    {"sK", KTEXT("designer", "屈曲变形量 sK"), "mm", 2, true},
    {"fe", KTEXT("designer", "固有频率 fe"), "Hz", 1},
    {"mass", KTEXT("designer", "质量"), "g", 2},
    // EN 15800 grade 2, only inside that standard's scope.
    {"w", KTEXT("designer", "公差系数 w"), "-", 3},
    {"aF", KTEXT("designer", "载荷公差系数 aF"), "N", 3},
    {"kF", KTEXT("designer", "圈数系数 kF"), "-", 3},
    {"AF1", KTEXT("designer", "载荷公差 ±AF1"), "N", 2},
    {"AF2", KTEXT("designer", "载荷公差 ±AF2"), "N", 2},
    {"AL0", KTEXT("designer", "自由长度公差 ±AL0"), "mm", 2},
    {"AD", KTEXT("designer", "直径公差 ±AD"), "mm", 2},
};
// The static quantities come first, then the fatigue and then the resonance entries. quantities()
// fills values by id and adds the optional groups only when the design has them.
constexpr auto kQuantities = detail::joined(kStaticQuantities, kFatigueQuantities, kResonanceQuantities);

// Same order in which eachCheck runs the checks. The first eight are the static checks whose
// verdicts verdicts() returns by position.
constexpr CheckEntry kChecks[] = {
    {"index", KTEXT("designer", "旋绕比")},
    {"solid", KTEXT("designer", "压并")},
    {"stress", KTEXT("designer", "工作应力")},
    {"stress_solid", KTEXT("designer", "压并应力")},
    {"buckling", KTEXT("designer", "屈曲")},
    {"working_range", KTEXT("designer", "工作范围")},
    {"tolerance", KTEXT("designer", "公差")},
    {"grade_range", KTEXT("designer", "线径范围")},
    kFatigueCheck,
    kPeeningCheck,
    kResonanceCheck,
};

// EN 15800 grade 2 coil-diameter tolerance (± mm): rows by D (lower < D ≤
// upper, the first row also takes 0.63), columns C 4–8, over 8–14, over 14–20.
struct AdRow {
    // Row bound on D; a D equal to this value still belongs to the row.
    double upper;
    // Tolerance per C band: up to 8, over 8 up to 14, over 14.
    double AD[3];
};
// Rows rise by upper bound, and coilDiameterTolerance relies on that to stop at the first row that
// fits.
constexpr AdRow kAdGrade2[] = {
    {1, {0.07, 0.10, 0.15}},    {1.6, {0.08, 0.10, 0.15}}, {2.5, {0.10, 0.15, 0.20}}, {4, {0.15, 0.20, 0.25}},
    {6.3, {0.20, 0.25, 0.30}},  {10, {0.25, 0.30, 0.35}},  {16, {0.30, 0.35, 0.40}},  {25, {0.35, 0.45, 0.50}},
    {31.5, {0.40, 0.50, 0.60}}, {40, {0.50, 0.60, 0.70}},  {50, {0.60, 0.80, 0.90}},  {63, {0.80, 1.0, 1.1}},
    {80, {1.0, 1.2, 1.4}},      {100, {1.2, 1.5, 1.7}},    {125, {1.4, 1.9, 2.2}},    {160, {1.8, 2.3, 2.7}},
    {200, {2.1, 2.9, 3.3}},
};

// Takes the column from C and returns from the first row whose bound is at least D. For example, D
// = 12 and C = 10 give column 1, row 16, and 0.35 mm.
double coilDiameterTolerance(double D, double C)
{
    // C exactly 8 or 14 goes to the lower band, as the table's "over" headings require.
    const int column = C <= 8 ? 0 : C <= 14 ? 1 : 2;
    for (const AdRow& row : kAdGrade2)
        if (D <= row.upper) return row.AD[column];
    // Reached only for D above 200, which inToleranceScope keeps designCompression from passing
    // in.
    return kAdGrade2[std::size(kAdGrade2) - 1].AD[column];
}

// Bounds: 4 ≤ C ≤ 20, n ≥ 2, 0.07 ≤ d ≤ 16, 0.63 ≤ D ≤ 200 and L0 ≤ 630. toleranceCheck tests the
// same bounds one by one to word its reasons, so both must change together. A NaN in any value
// makes the result false.
bool inToleranceScope(const CompressionDesign& s)
{
    const auto& in = s.in;
    return 4 <= s.C && s.C <= 20 && in.n >= 2 && 0.07 <= in.d && in.d <= 16 && 0.63 <= s.D && s.D <= 200 &&
           in.L0 <= 630;
}

}  // namespace

std::span<const EndsChoice> endsChoices()
{
    return kEnds;
}
std::span<const NuChoice> nuChoices()
{
    return kNu;
}
// ends must be a valid enumerator, because it indexes kEnds directly.
std::string_view endsId(Ends ends)
{
    return kEnds[static_cast<int>(ends)].id;
}

// Linear search by id; an id not in kEnds gives nullopt.
std::optional<Ends> findEnds(std::string_view id)
{
    for (std::size_t i = 0; i < std::size(kEnds); ++i)
        if (kEnds[i].id == id) return static_cast<Ends>(i);
    return std::nullopt;
}

// Each formula in its written order. Cubes and higher powers go through
// exact::pow, as every elementary function of the designer; a square is one
// multiplication, rounded once as pow rounds it.
CompressionDesign designCompression(const CompressionInput& in)
{
    // in.grade must be set; readCompression always assigns it.
    const Grade& grade = *in.grade;
    const double G = grade.G(), E = grade.E();
    const double d = in.d, n = in.n, L0 = in.L0;
    CompressionDesign s{};
    s.in = in;

    // Mean diameter from the outer one. For example, De = 20 and d = 2 give D = 18, C = 9, k =
    // 9.5/8.25 ≈ 1.152 and kW ≈ 1.094 + 0.068 = 1.162.
    s.D = in.De - d;
    s.C = s.D / d;
    s.k = (s.C + 0.5) / (s.C - 0.75);
    s.kW = (4 * s.C - 1) / (4 * s.C - 4) + 0.615 / s.C;
    const double D = s.D;
    // Rate R = G·d⁴/(8·D³·n); the loads F1, F2, Fn and Fc below are all R times a deflection.
    s.R = G * exact::pow(d, 4) / (8 * exact::pow(D, 3) * n);

    // The end type sets the total coils, the solid length and the free pitch. For example, closed
    // and ground with n = 8, d = 2 and L0 = 60 gives nt = 10, Lc = 20 and m = (60 − 4)/8 = 7.
    switch (in.ends) {
        case Ends::ClosedGround:
            s.nt = n + 2;
            s.Lc = s.nt * d;
            s.m = (L0 - 2 * d) / n;
            break;
        case Ends::Closed:
            s.nt = n + 2;
            s.Lc = (s.nt + 1.5) * d;
            s.m = (L0 - 3 * d) / n;
            break;
        case Ends::OpenGround:
            s.nt = n + 1;
            s.Lc = s.nt * d;
            s.m = L0 / s.nt;
            break;
        case Ends::Open:
            s.nt = n;
            s.Lc = (s.nt + 1) * d;
            s.m = (L0 - d) / n;
            break;
    }

    // A spring that works over and over needs half as much gap again.
    s.Sa = in.dynamic ? 1.5 * n * (0.0015 * (D * D) / d + 0.1 * d) : n * (0.0015 * (D * D) / d + 0.1 * d);
    // Least working length; solidCheck warns when L2 falls between Lc and Ln.
    s.Ln = s.Lc + s.Sa;

    // Deflections are measured from the free length. readCompression ensures L0 > L1 ≥ L2, so 0 <
    // s1 ≤ s2.
    s.sc = L0 - s.Lc;
    s.s1 = L0 - in.L1;
    s.s2 = L0 - in.L2;
    s.F1 = s.R * s.s1;
    s.F2 = s.R * s.s2;
    s.Fn = s.R * (L0 - s.Ln);
    s.Fc = s.R * s.sc;

    // τ = 8·D·F/(π·d³), uncorrected; τk = k·τ
    const double d3 = exact::pow(d, 3);
    // Uses the uncorrected stresses; only tauk1 and tauk2 carry k, and those feed the fatigue
    // check.
    s.tau1 = 8 * D * s.F1 / (pi * d3);
    s.tau2 = 8 * D * s.F2 / (pi * d3);
    s.tauc = 8 * D * s.Fc / (pi * d3);
    s.tauk1 = s.k * s.tau1;
    s.tauk2 = s.k * s.tau2;

    // The allowed stresses are fractions of Rm that depend on the grade's group; Rm itself depends
    // on the wire diameter.
    const Allowables& f = allowables(grade.group);
    s.Rm = grade.Rm(d);
    s.tau_allow = f.compression * s.Rm;
    s.tau_solid_allow = f.compressionSolid * s.Rm;

    // ΔDe = 0.1·(m² − 0.8·m·d − 0.2·d²)/D
    s.dDe = 0.1 * (s.m * s.m - 0.8 * s.m * d - 0.2 * (d * d)) / D;
    // Outer diameter when pressed solid, the input De plus the growth computed from the free
    // pitch.
    s.De_solid = in.De + s.dDe;

    // sK = L0·(0.5/(1 − G/E))·(1 − √(1 − ((1 − G/E)/(0.5 + G/E))·(π·D/(ν·L0))²))
    const double g = G / E;
    const double slenderness = pi * D / (in.nu * L0);
    // A negative radicand means the spring cannot buckle at this slenderness. sK then becomes
    // infinite, bucklingCheck passes, and plot draws no buckling mark.
    const double radicand = 1 - ((1 - g) / (0.5 + g)) * (slenderness * slenderness);
    s.sK = radicand < 0 ? INFINITY : L0 * (0.5 / (1 - g)) * (1 - std::sqrt(radicand));

    // fe = 3560·d/(n·D²)·√(G/ρ), ends guided
    s.fe = 3560 * d / (n * (D * D)) * std::sqrt(G / grade.rho);
    // Wire cross-section times wire length, where the length is π·D per coil over all nt coils.
    s.mass = grade.rho * (pi * (d * d) / 4) * (pi * D * s.nt) / 1000;

    // The tolerance fields stay zero outside scope, and quantities() leaves them out.
    s.tolerancesGiven = inToleranceScope(s);
    if (s.tolerancesGiven) {
        const double w = s.C / 10;
        s.w = w;
        // αF = 65.92·d^3.3/D^1.6·(−0.84w³ + 3.781w² − 4.244w + 2.274)
        s.aF = 65.92 * exact::pow(d, 3.3) / exact::pow(D, 1.6) *
               (-0.84 * exact::pow(w, 3) + 3.781 * (w * w) - 4.244 * w + 2.274);
        // For example, n = 8 gives 1/192 + 8/40 + 0.803 ≈ 1.008.
        s.kF = 1 / (3 * (n * n)) + 8 / (5 * n) + 0.803;
        // The load tolerance is the base term aF·kF plus 1.5 % of the load at that length.
        s.AF1 = s.aF * s.kF + 1.5 * s.F1 / 100;
        s.AF2 = s.aF * s.kF + 1.5 * s.F2 / 100;
        // Turns the base load tolerance into a length tolerance through the rate.
        s.AL0 = s.aF * s.kF / s.R;
        s.AD = coilDiameterTolerance(D, s.C);
    }

    // Fatigue works on the corrected stresses of the cycle between L1 and L2.
    if (in.dynamic) s.fatigue = designer::fatigue(s.tauk1, s.tauk2, s.Rm, grade.group, in.peened);
    // Filled only when a drive frequency was given; it later enables the resonance check and its
    // quantity.
    if (in.f_drive) s.fe_ratio = feRatio(s.fe, *in.f_drive);
    return s;
}

// Adds each value under its kQuantities id. The tolerance, fatigue and resonance entries appear
// only when the design holds them.
std::vector<Quantity> quantities(const CompressionDesign& s)
{
    detail::QuantityList q(kQuantities);
    q.add("D", s.D);
    q.add("C", s.C);
    q.add("k", s.k);
    q.add("kW", s.kW);
    q.add("R", s.R);
    q.add("nt", s.nt);
    q.add("Lc", s.Lc);
    q.add("Sa", s.Sa);
    q.add("Ln", s.Ln);
    q.add("sc", s.sc);
    q.add("s1", s.s1);
    q.add("s2", s.s2);
    q.add("F1", s.F1);
    q.add("F2", s.F2);
    q.add("Fn", s.Fn);
    q.add("Fc", s.Fc);
    q.add("tau1", s.tau1);
    q.add("tau2", s.tau2);
    q.add("tauc", s.tauc);
    q.add("tauk1", s.tauk1);
    q.add("tauk2", s.tauk2);
    q.add("Rm", s.Rm);
    q.add("tau_allow", s.tau_allow);
    q.add("tau_solid_allow", s.tau_solid_allow);
    q.add("m", s.m);
    q.add("dDe", s.dDe);
    q.add("De_solid", s.De_solid);
    q.add("sK", s.sK);
    q.add("fe", s.fe);
    q.add("mass", s.mass);
    if (s.tolerancesGiven) {
        q.add("w", s.w);
        q.add("aF", s.aF);
        q.add("kF", s.kF);
        q.add("AF1", s.AF1);
        q.add("AF2", s.AF2);
        q.add("AL0", s.AL0);
        q.add("AD", s.AD);
    }
    if (s.fatigue) addQuantities(q, *s.fatigue);
    if (s.fe_ratio) q.add("fe_ratio", *s.fe_ratio);
    return q.take();
}

// Any refusal thrown by the reader or by the checks below is caught and returned as the error, so
// the first failing field ends the reading.
std::variant<CompressionInput, InputError> readCompression(const Fields& fields)
{
    try {
        const detail::FieldReader r(fields, kInputs);
        CompressionInput in;
        in.grade = &r.grade();
        in.d = r.positive("d");
        in.De = r.required("De");
        in.n = r.positive("n");
        in.ends = detail::readEnds(r);
        in.L0 = r.positive("L0");
        in.L1 = r.required("L1");
        // A blank L2 takes L1's value, so the L1 ≥ L2 test below then passes.
        in.L2 = r.optional("L2").value_or(in.L1);
        in.nu = r.optionalPositive("nu").value_or(0.5);
        in.dynamic = r.zeroOrOne("dynamic");
        in.peened = r.zeroOrOne("peened");
        in.f_drive = r.optionalPositive("f_drive");
        // Checks the index relation between d and De; De itself is only required, not forced
        // positive.
        detail::requireIndex(r, in.d, in.De);
        // Written as a negated comparison so that a NaN is refused too.
        if (!(in.L0 > in.L1)) r.refuseAbout("L1", KTR("designer", "%1须小于自由长度 L0（L0 > L1 ≥ L2）"));
        if (!(in.L1 >= in.L2)) r.refuseAbout("L2", KTR("designer", "%1须不大于工作长度 L1（L0 > L1 ≥ L2）"));
        // Read only so that an invalid hand is refused.
        detail::readHand(r);  // the drawing's alone: no figure depends on it
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

// Linear spring: F = R·s, L = L0 − s, and τ is the uncorrected stress. Nothing clamps s at sc, so
// callers keep it within 0..sc, as curve does.
CompressionPoint compressionPoint(const CompressionDesign& s, double deflection)
{
    const double d = s.in.d;
    const double F = s.R * deflection;
    return {deflection, s.in.L0 - deflection, F, 8 * s.D * F / (pi * exact::pow(d, 3))};
}

// Fills one row per point, with deflections spread over 0..sc by curveStep. The column names match
// the fields of CompressionPoint.
Curve curve(const CompressionDesign& s, int points)
{
    Curve c{{"s", "L", "F", "tau"}, {}};
    c.rows.reserve(points);
    for (int i = 0; i < points; ++i) {
        const auto p = compressionPoint(s, detail::curveStep(s.sc, i, points));
        c.rows.push_back({p.s, p.L, p.F, p.tau});
    }
    return c;
}

Plot plot(const CompressionDesign& s)
{
    Plot p;
    p.xName = KTEXT("designer", "长度 L");
    p.xUnit = "mm";
    p.yName = KTEXT("designer", "载荷 F");
    p.yUnit = "N";
    // Columns 1 and 2 are L and F in curve's row layout. backwards because length falls as load
    // rises.
    p.xColumn = 1;
    p.yColumn = 2;
    p.backwards = true;
    // Pads the axis by 3 % of the working span on each side. For example, L0 = 60 and Lc = 20 give
    // an axis from 18.8 to 61.2.
    const double span = s.in.L0 - s.Lc;
    p.xMin = s.Lc - 0.03 * span;
    p.xMax = s.in.L0 + 0.03 * span;
    p.yPeak = std::max(s.Fc, s.F2);
    p.marks.push_back({s.in.L1, "L1", MarkStyle::Working});
    // L2 is marked separately only when it was given apart from L1.
    if (s.in.L2 != s.in.L1) p.marks.push_back({s.in.L2, "L2", MarkStyle::Working});
    p.marks.push_back({s.Ln, "Ln", MarkStyle::Caution});
    p.marks.push_back({s.Lc, "Lc", MarkStyle::Limit});
    // Drawn only when sK is finite, at the length where buckling begins.
    if (std::isfinite(s.sK)) p.marks.push_back({s.in.L0 - s.sK, KTEXT("designer", "屈曲极限"), MarkStyle::SoftLimit});
    // Shades from solid up to Ln, the zone solidCheck warns about. The min keeps the span ordered
    // even if Ln falls below Lc.
    p.shaded = std::pair(std::min(s.Lc, s.Ln), s.Ln);
    p.shadedLabel = KTEXT("designer", "Ln 以下");
    return p;
}

constinit const Kind compressionKind = {
    "compression",
    KTEXT("designer", "压缩弹簧"),
    KTEXT("designer", "压缩"),
    kInputs,
    kQuantities,
    kChecks,
    [](const Fields& fields, int curvePoints) {
        // A refused input passes through as its error; otherwise designCompression runs on the
        // input that was read.
        return detail::evaluated(readCompression(fields), &designCompression, curvePoints);
    },
};

}  // namespace kestrum::designer
