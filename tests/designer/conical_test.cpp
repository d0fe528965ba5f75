// The conical spring: the worked spring's figures, the cylinder it tends to as
// the cone closes up, the progressive load against an independent solution,
// its curve, each check on each side of its limits and each refusal.

#include "designer/kinds/conical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "designer/kinds/compression.h"

namespace {

using namespace kestrum::designer;
using enum Verdict;

// d 2, De1 32, De2 16, n 6, L0 40 with the drawing's solid length 16: D1 30,
// D2 14, gap 4 mm per coil.
ConicalInput workedSpring()
{
    ConicalInput in;
    in.grade = findGrade("SWP-A");
    in.d = 2;
    in.De1 = 32;
    in.De2 = 16;
    in.n = 6;
    in.L0 = 40;
    in.L1 = 30;
    in.L2 = 20;
    in.Lc = 16;
    return in;
}

// A steep cone whose coils nest: step 3 mm per coil on 1 mm wire.
ConicalInput nestingSpring()
{
    ConicalInput in;
    in.grade = findGrade("SM");
    in.d = 1;
    in.De1 = 41;
    in.De2 = 11;
    in.n = 5;
    in.L0 = 30;
    in.L1 = 25;
    in.L2 = 12;
    return in;
}

// A gentle cone of many coils in stainless wire, its solid length worked out.
ConicalInput gentleSpring()
{
    ConicalInput in;
    in.grade = findGrade("SUS304-WPB");
    in.d = 0.8;
    in.De1 = 9.5;
    in.De2 = 7.2;
    in.n = 14.5;
    in.L0 = 35;
    in.L1 = 28;
    in.L2 = 22;
    return in;
}

Check checkNamed(const ConicalDesign& s, std::string_view id)
{
    for (Check& c : checks(s))
        if (c.id == id) return c;
    ADD_FAILURE() << "no check " << id;
    return {};
}

TEST(ConicalDesign, WorkedSpring)
{
    const auto s = designConical(workedSpring());
    EXPECT_DOUBLE_EQ(s.D1, 30);
    EXPECT_DOUBLE_EQ(s.D2, 14);
    EXPECT_DOUBLE_EQ(s.C1, 15);
    EXPECT_DOUBLE_EQ(s.C2, 7);
    EXPECT_DOUBLE_EQ(s.k2, 7.5 / 6.25);
    EXPECT_DOUBLE_EQ(s.nt, 8);
    EXPECT_DOUBLE_EQ(s.Lc, 16);
    EXPECT_DOUBLE_EQ(s.sc, 24);
    EXPECT_DOUBLE_EQ(s.a, 4);
    EXPECT_NEAR(s.R0, 2.16913, 0.000005);
    EXPECT_NEAR(s.Fb, 23.2454, 0.00005);
    EXPECT_NEAR(s.Fc, 228.727, 0.0005);
    EXPECT_NEAR(s.tauc, 1019.28, 0.005);
    EXPECT_NEAR(s.sb, s.Fb / s.R0, 1e-12);
    // 40 N is past the first coil's bottoming: 15.9175 mm.
    EXPECT_NEAR(conicalDeflection(s, 40), 15.9175, 0.00005);
    EXPECT_NEAR(conicalLoad(s, conicalDeflection(s, 40)), 40, 40e-12);
    EXPECT_NEAR(conicalRate(s, 100), 21.636, 0.0005);
    // Below Fb every coil is free and the rate is the cone's first rate.
    EXPECT_DOUBLE_EQ(conicalRate(s, 20), s.R0);
    EXPECT_DOUBLE_EQ(s.F1, s.R0 * 10);
    EXPECT_DOUBLE_EQ(s.R2, conicalRate(s, s.F2));
    EXPECT_NEAR(s.tau_allow, 0.50 * s.Rm, 1e-9);
    EXPECT_NEAR(s.tau_solid_allow, 0.56 * s.Rm, 1e-9);
    // ρ·(π·d²/4)·(π·22·8)/1000
    EXPECT_NEAR(s.mass, 7.85 * std::numbers::pi * std::numbers::pi * 176 / 1000, 1e-12);
}

struct SolidLengthCase {
    const char* name;
    double d, De1, De2, n;
    double Lc;
};

void PrintTo(const SolidLengthCase& c, std::ostream* os)
{
    *os << c.name;
}

const SolidLengthCase kSolidLengths[] = {
    // δ = 4/3 on 2 mm wire: 2·(1 + 7·√(5/9))
    {"Offset", 2, 32, 16, 6, 2 * (1 + 7 * std::sqrt(5.0 / 9))},
    // δ = 3 on 1 mm wire: the coils nest, only the two end coils stack.
    {"Nesting", 1, 41, 11, 5, 2},
    // δ = d exactly already nests.
    {"StepOfOneWire", 1, 21, 11, 5, 2},
    // A near-cylinder stacks almost like one: close to nt·d.
    {"AlmostCylinder", 2, 18.02, 18, 8, 2 * (1 + 9 * std::sqrt(1 - 0.000625 * 0.000625))},
};

class ConicalSolidLength : public ::testing::TestWithParam<SolidLengthCase> {};

TEST_P(ConicalSolidLength, WorkedOutWhenNotGiven)
{
    const auto& c = GetParam();
    ConicalInput in;
    in.grade = findGrade("SWP-A");
    in.d = c.d;
    in.De1 = c.De1;
    in.De2 = c.De2;
    in.n = c.n;
    in.L0 = 100;
    in.L1 = in.L2 = 90;
    EXPECT_NEAR(designConical(in).Lc, c.Lc, 1e-12 * c.Lc);
}

INSTANTIATE_TEST_SUITE_P(Cones, ConicalSolidLength, ::testing::ValuesIn(kSolidLengths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConicalDesign, TendsToTheCylinderAsTheConeClosesUp)
{
    CompressionInput cylinder;
    cylinder.grade = findGrade("SWP-A");
    cylinder.d = 2;
    cylinder.De = 18;
    cylinder.n = 8;
    cylinder.L0 = 50;
    cylinder.L1 = 40;
    cylinder.L2 = 30;
    const auto c = designCompression(cylinder);
    for (const double h : {1.0, 0.1, 0.01, 1e-4, 1e-7}) {
        SCOPED_TRACE(h);
        ConicalInput in;
        in.grade = cylinder.grade;
        in.d = 2;
        in.De1 = 18 + h;
        in.De2 = 18;
        in.n = 8;
        in.L0 = 50;
        in.L1 = 40;
        in.L2 = 30;
        in.Lc = c.Lc;
        const auto s = designConical(in);
        // The rate differs from the cylinder's by about 1.5·h/D.
        const double within = 2 * h / c.D;
        EXPECT_NEAR(s.R0, c.R, within * c.R);
        EXPECT_NEAR(s.Fc, c.Fc, 2 * within * c.Fc);
        // In the linear part and in the progressive one alike, as close as the cone's ends are.
        for (const double x : {0.3 * c.sc, 0.7 * c.sc, 0.99 * c.sc, 0.999 * c.sc})
            EXPECT_NEAR(conicalLoad(s, x), c.R * x, 2 * within * c.R * x) << "at " << x;
        EXPECT_NEAR(s.tau2, c.tau2, 2 * within * c.tau2);
        EXPECT_NEAR(s.tauc, c.tauc, 2 * within * c.tauc);
    }
}

// The section's relation in long double, solved by plain bisection: an
// independent answer to the load at a deflection.
long double referenceLoad(const ConicalDesign& s, long double x)
{
    const long double G = s.in.grade->G(), d = s.in.d, n = s.in.n, D1 = s.D1, D2 = s.D2;
    const long double d4 = d * d * d * d, a = s.a;
    const auto deflection = [&](long double F) {
        const long double Fb = a * G * d4 / (8 * D1 * D1 * D1);
        if (F <= Fb) return F * 2 * n * (D1 + D2) * (D1 * D1 + D2 * D2) / (G * d4);
        const long double Dx = std::cbrt(a * G * d4 / (8 * F));
        const long double nb = n * (D1 - Dx) / (D1 - D2);
        return a * nb + 8 * F * n * (Dx * Dx * Dx * Dx - D2 * D2 * D2 * D2) / (4 * G * d4 * (D1 - D2));
    };
    long double lo = 0, hi = a * G * d4 / (8 * D2 * D2 * D2);
    for (int i = 0; i < 200 && lo < hi; ++i) {
        const long double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (deflection(mid) < x ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

struct LoadCase {
    const char* name;
    ConicalInput (*spring)();
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

const LoadCase kSprings[] = {
    {"Worked", workedSpring},
    {"Nesting", nestingSpring},
    {"Gentle", gentleSpring},
};

class ConicalLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ConicalLoad, SolvedToRelative1e12)
{
    const auto s = designConical(GetParam().spring());
    ASSERT_LT(s.sb, s.sc);
    // Across the linear part, just past the first coil's bottoming, and up to near solid.
    const double sb = s.sb, sc = s.sc;
    for (const double x : {0.2 * sb, 0.999 * sb, sb * 1.000001, (sb + sc) / 2, sb + 0.9 * (sc - sb),
                           sb + 0.99 * (sc - sb), sb + 0.999 * (sc - sb)}) {
        const long double want = referenceLoad(s, x);
        const double got = conicalLoad(s, x);
        EXPECT_LE(std::abs(static_cast<long double>(got) - want), 1e-12L * want) << "at " << x << ": " << got;
    }
}

TEST_P(ConicalLoad, RoundTripsThroughTheDeflection)
{
    const auto s = designConical(GetParam().spring());
    for (const double f : {0.0, 0.25, 0.5, 0.9, 0.99}) {
        const double F = s.Fb * 0.5 + f * (s.Fc - s.Fb * 0.5);
        EXPECT_NEAR(conicalLoad(s, conicalDeflection(s, F)), F, 1e-12 * F) << "at " << F;
    }
    EXPECT_DOUBLE_EQ(conicalDeflection(s, s.Fb), s.sb);
    EXPECT_EQ(conicalLoad(s, s.sc), s.Fc);
    EXPECT_EQ(conicalLoad(s, 0), 0);
}

TEST_P(ConicalLoad, CurveRisesStrictlyToSolid)
{
    const auto s = designConical(GetParam().spring());
    const Curve c = curve(s, 51);
    ASSERT_EQ(c.rows.size(), 51u);
    EXPECT_EQ(c.columns, (std::array<std::string_view, 4>{"s", "L", "F", "tau"}));
    EXPECT_EQ(c.rows.front(), (std::array<double, 4>{0, s.in.L0, 0, 0}));
    EXPECT_EQ(c.rows.back(), (std::array<double, 4>{s.sc, s.in.L0 - s.sc, s.Fc, s.tauc}));
    for (std::size_t i = 1; i < c.rows.size(); ++i) {
        const auto& [x, L, F, tau] = c.rows[i];
        EXPECT_NEAR(x, s.sc * static_cast<double>(i) / 50, 1e-12 * s.sc);
        EXPECT_GT(F, c.rows[i - 1][2]) << "row " << i;
        EXPECT_GT(tau, c.rows[i - 1][3]) << "row " << i;
        EXPECT_DOUBLE_EQ(L, s.in.L0 - x);
        EXPECT_NEAR(conicalDeflection(s, F), x, 1e-9 * s.sc) << "row " << i;
    }
}

TEST_P(ConicalLoad, RateStiffensPastTheFirstCoil)
{
    const auto s = designConical(GetParam().spring());
    double previous = s.R0;
    for (const double f : {0.1, 0.3, 0.5, 0.7, 0.9, 0.99}) {
        const double F = s.Fb + f * (s.Fc - s.Fb);
        const double rate = conicalRate(s, F);
        EXPECT_GT(rate, previous) << "at " << F;
        // The slope of the deflection, taken numerically, agrees.
        const double h = 1e-6 * F;
        const double slope = 2 * h / (conicalDeflection(s, F + h) - conicalDeflection(s, F - h));
        EXPECT_NEAR(rate, slope, 1e-5 * rate) << "at " << F;
        previous = rate;
    }
}

INSTANTIATE_TEST_SUITE_P(Springs, ConicalLoad, ::testing::ValuesIn(kSprings),
                         [](const auto& info) { return std::string(info.param.name); });

// Random cones over the sizes a spring maker meets, from nearly cylindrical
// to nesting, one coil to two hundred: the load at any deflection inverts
// the deflection, the curve rises strictly to the solid load, and every
// quantity is a finite number.
TEST(ConicalDesign, RandomConesHoldTogether)
{
    std::mt19937 rng(1977);
    const auto all = grades();
    std::uniform_int_distribution<std::size_t> grade(0, all.size() - 1);
    std::uniform_real_distribution<double> wire(-1.5, 1.2), index(2, 25), taper(1e-4, 3), coils(0, 1), slack(1.01, 5);
    for (int i = 0; i < 2000; ++i) {
        ConicalInput in;
        in.grade = &all[grade(rng)];
        in.d = std::pow(10.0, wire(rng));
        const double C2 = index(rng);
        in.De2 = in.d * (C2 + 1);
        in.De1 = in.d * (C2 * (1 + taper(rng)) + 1);
        in.n = 1 + 199 * std::pow(coils(rng), 3);
        const double Lc = (in.n + 2) * in.d * coils(rng);
        if (i % 2) in.Lc = std::max(Lc, 2 * in.d);
        const double solid = in.Lc ? *in.Lc : 0;
        in.L0 = std::max(solid, (in.n + 2) * in.d) * slack(rng);
        in.L1 = in.L0 - (in.L0 - solid) * coils(rng) * 0.9 - 1e-9;
        in.L2 = in.L1 - (in.L1 - solid) * coils(rng);
        const auto read = designConical(in);
        if (!(read.sc > 0)) continue;  // refused by the reader: no free travel
        SCOPED_TRACE(testing::Message() << "d " << in.d << " De1 " << in.De1 << " De2 " << in.De2 << " n " << in.n
                                        << " L0 " << in.L0 << " Lc " << read.Lc);
        const auto& s = read;
        for (const Quantity& q : quantities(s)) ASSERT_TRUE(std::isfinite(q.value)) << q.name();
        ASSERT_LT(s.Fb, s.Fc);
        EXPECT_LE(s.F1, s.F2);
        EXPECT_LE(s.tau2, s.tauc * (1 + 1e-12));
        for (const double f : {0.01, 0.3, 0.7, 0.95}) {
            const double F = s.Fb + f * (s.Fc - s.Fb);
            const double x = conicalDeflection(s, F);
            ASSERT_TRUE(x > s.sb && x < s.sc) << F;
            EXPECT_NEAR(conicalLoad(s, x), F, 1e-12 * F) << "at " << F;
        }
        const Curve c = curve(s, 21);
        for (std::size_t k = 1; k < c.rows.size(); ++k) {
            ASSERT_GT(c.rows[k][2], c.rows[k - 1][2]) << "row " << k;
            ASSERT_GT(c.rows[k][3], c.rows[k - 1][3]) << "row " << k;
        }
        EXPECT_EQ(c.rows.back()[2], s.Fc);
    }
}

TEST(ConicalDesign, SolidAtTheSecondLength)
{
    auto in = workedSpring();
    in.L2 = 16;  // exactly solid: no coil left free, the rate there is not given
    auto s = designConical(in);
    EXPECT_DOUBLE_EQ(s.F2, s.Fc);
    EXPECT_DOUBLE_EQ(s.Dx2, s.D2);
    EXPECT_DOUBLE_EQ(s.n2, 0);
    EXPECT_FALSE(s.R2Given);
    EXPECT_DOUBLE_EQ(s.tau2, s.tauc);
    for (const Quantity& q : quantities(s)) {
        EXPECT_NE(q.name(), "R2");
        EXPECT_TRUE(std::isfinite(q.value)) << q.name();
    }
    EXPECT_EQ(checkNamed(s, "solid").verdict, Pass);

    in.L2 = 15;  // beyond solid: the load stays the solid load and the check fails
    s = designConical(in);
    EXPECT_DOUBLE_EQ(s.F2, s.Fc);
    const Check solid = checkNamed(s, "solid");
    EXPECT_EQ(solid.verdict, Fail);
    EXPECT_EQ(solid.sentence, "工作长度 L2 = 15.00 mm 小于并紧长度 Lc = 16.00 mm（图纸给定），压不到该长度");
}

TEST(ConicalDesign, QuantitiesAndChecksInOrder)
{
    const auto s = designConical(workedSpring());
    std::vector<std::string_view> names;
    for (const Quantity& q : quantities(s)) names.push_back(q.name());
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"D1",  "D2",    "C1",   "C2",   "k1", "k2",        "R0",
                                             "nt",  "delta", "Lc",   "sc",   "a",  "Fb",        "sb",
                                             "Fc",  "s1",    "s2",   "F1",   "F2", "R2",        "Dx2",
                                             "n2",  "tau1",  "tau2", "tauc", "Rm", "tau_allow", "tau_solid_allow",
                                             "mass"}));
    std::vector<std::string> ids;
    for (const Check& c : checks(s)) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"index", "solid", "stress", "stress_solid", "grade_range"}));
    EXPECT_EQ(checkNamed(s, "index").sentence,
              "大端旋绕比 C1 = 15.00，在 4～15 之间；小端旋绕比 C2 = 7.00，在 4～15 之间");
    EXPECT_EQ(checkNamed(s, "stress_solid").verdict, Warn);
    EXPECT_EQ(worstVerdict(s), Warn);
}

TEST(ConicalDesign, PlotMarksTheKneeTheLengthsAndTheCone)
{
    const auto s = designConical(workedSpring());
    const Plot p = plot(s);
    // Load against length, the rows running from free to solid.
    EXPECT_EQ(p.xColumn, 1);
    EXPECT_EQ(p.yColumn, 2);
    EXPECT_TRUE(p.backwards);
    EXPECT_LT(p.xMin, s.Lc);
    EXPECT_GT(p.xMax, s.in.L0);
    EXPECT_EQ(p.yPeak, s.Fc);
    // The knee where the first coil bottoms lies on the curve.
    ASSERT_TRUE(p.start.has_value());
    EXPECT_DOUBLE_EQ((*p.start)[0], s.in.L0 - s.sb);
    EXPECT_DOUBLE_EQ((*p.start)[1], s.Fb);
    EXPECT_NEAR(conicalLoad(s, s.in.L0 - (*p.start)[0]), (*p.start)[1], 1e-12 * s.Fb);
    EXPECT_EQ(p.startLabel, "Fb");
    std::vector<std::pair<std::string_view, double>> marks;
    for (const PlotMark& m : p.marks) marks.emplace_back(m.label, m.x);
    EXPECT_EQ(marks, (std::vector<std::pair<std::string_view, double>>{{"L1", 30}, {"L2", 20}, {"Lc", 16}}));
    ASSERT_TRUE(p.cone.has_value());
    EXPECT_EQ(p.cone->De1, 32);
    EXPECT_EQ(p.cone->De2, 16);
    EXPECT_EQ(p.cone->n, 6);
    EXPECT_EQ(p.cone->L0, 40);
}

// One check of a spring changed from the worked one, and the verdict it must get.
struct ThresholdCase {
    const char* name;
    const char* check;
    ConicalInput (*spring)();
    Verdict verdict;
    const char* says;  // part of the sentence
};

void PrintTo(const ThresholdCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.check << ")";
}

// The second working length that puts τ2 at u times its allowed stress,
// found by bisection on the curve's stress, which rises with the deflection.
ConicalInput stressAt(double u)
{
    auto in = workedSpring();
    const auto s = designConical(in);
    double lo = 0, hi = s.sc;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (conicalPoint(s, mid).tau < u * s.tau_allow ? lo : hi) = mid;
    }
    in.L2 = in.L0 - lo;
    in.L1 = std::max(in.L2, in.L1);
    return in;
}

// The free length that puts τc = a·G·d/(π·D2²) at u times its limit.
ConicalInput solidStressAt(double u)
{
    auto in = workedSpring();
    const auto s = designConical(in);
    const double a = u * s.tau_solid_allow * std::numbers::pi * s.D2 * s.D2 / (in.grade->G() * in.d);
    in.L0 = *in.Lc + in.n * a;
    in.L1 = in.L2 = *in.Lc + 1;
    return in;
}

ConicalInput withDiameters(double De1, double De2)
{
    auto in = workedSpring();
    in.De1 = De1;
    in.De2 = De2;
    return in;
}

const ThresholdCase kThresholds[] = {
    {"BothEndsEasy", "index", [] { return withDiameters(32, 16); }, Pass, "在 4～15 之间；"},
    {"LargeEndWide", "index", [] { return withDiameters(34, 16); }, Warn, "大端旋绕比 C1 = 16.00，在 15～25 之间"},
    {"SmallEndTight", "index", [] { return withDiameters(32, 9); }, Warn, "小端旋绕比 C2 = 3.50，在 3～4 之间"},
    {"LargeEndTooWide", "index", [] { return withDiameters(54, 16); }, Fail, "大端旋绕比 C1 = 26.00，大于 25"},
    {"SmallEndTooTight", "index", [] { return withDiameters(32, 7.8); }, Fail, "小端旋绕比 C2 = 2.90，小于 3"},
    {"Stress0_89", "stress", [] { return stressAt(0.89); }, Pass, "的 89.0%"},
    {"Stress0_91", "stress", [] { return stressAt(0.91); }, Warn, "接近上限"},
    {"Stress1_01", "stress", [] { return stressAt(1.01); }, Fail, "超过许用应力"},
    {"SolidStress0_89", "stress_solid", [] { return solidStressAt(0.89); }, Pass, "的 89.0%"},
    {"SolidStress0_99", "stress_solid", [] { return solidStressAt(0.99); }, Warn, "接近上限"},
    {"SolidStressOverIsOnlyWarn", "stress_solid", [] { return solidStressAt(1.5); }, Warn, "永久变形"},
    {"ComputedLcNamesTheStep", "solid",
     [] {
         auto in = workedSpring();
         in.Lc.reset();
         return in;
     },
     Pass, "（相邻两圈错开 δ = 1.33 mm 叠放）"},
    {"NestingCoils", "solid", nestingSpring, Pass, "各圈相互套入"},
    {"WireOutsideGrade", "grade_range",
     [] {
         auto in = workedSpring();
         in.grade = findGrade("SW-C");
         return in;
     },
     Warn, "超出硬钢线SW-C 的线径范围"},
    {"WireInsideGrade", "grade_range", workedSpring, Pass, "之内"},
};

class ConicalThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ConicalThreshold, GivesItsVerdict)
{
    const ThresholdCase& c = GetParam();
    const auto s = designConical(c.spring());
    const Check check = checkNamed(s, c.check);
    EXPECT_EQ(check.verdict, c.verdict) << check.sentence;
    EXPECT_NE(check.sentence.find(c.says), std::string::npos) << check.sentence;
    // The verdict alone agrees with the worded one.
    Verdict worst = Pass;
    for (const Check& each : checks(s)) worst = worse(worst, each.verdict);
    EXPECT_EQ(worstVerdict(s), worst);
}

INSTANTIATE_TEST_SUITE_P(EachSide, ConicalThreshold, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.name); });

const Fields kValid = {{"grade", "SWP-A"}, {"d", "2"},   {"De1", "32"}, {"De2", "16"},
                       {"n", "6"},         {"L0", "40"}, {"L1", "30"},  {"Lc", "16"}};

// The valid fields with one key set to a text, or taken out (nullopt).
Fields with(const std::string& key, std::optional<std::string> text)
{
    Fields out;
    bool set = false;
    for (const auto& [k, v] : kValid) {
        if (k != key)
            out.emplace_back(k, v);
        else if (text)
            out.emplace_back(k, *text), set = true;
    }
    if (text && !set) out.emplace_back(key, *text);
    return out;
}

TEST(ConicalRead, TakesTheWorkedSpring)
{
    const auto read = readConical(kValid);
    ASSERT_TRUE(std::holds_alternative<ConicalInput>(read));
    const auto& in = std::get<ConicalInput>(read);
    EXPECT_EQ(in.grade, findGrade("SWP-A"));
    EXPECT_EQ(in.De1, 32);
    EXPECT_EQ(in.De2, 16);
    EXPECT_EQ(in.L2, 30);  // L2 = L1 when not given
    EXPECT_EQ(in.Lc, 16);
    const auto computed = readConical(with("Lc", " "));
    ASSERT_TRUE(std::holds_alternative<ConicalInput>(computed));
    EXPECT_FALSE(std::get<ConicalInput>(computed).Lc.has_value());
}

struct RefusalCase {
    const char* name;
    const char* key;
    std::optional<std::string> text;  // nullopt: the key is left out
    const char* field;                // the field the message names
    const char* says;                 // part of the message
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"NoLargeEnd", "De1", std::nullopt, "De1", "缺少大端外径 De1"},
    {"NoSmallEnd", "De2", std::nullopt, "De2", "缺少小端外径 De2"},
    {"SmallEndAsLarge", "De2", "32", "De2", "小端外径 De2 须小于大端外径 De1 = 32 mm，收到 32 mm"},
    {"SmallEndLarger", "De2", "40", "De2", "须小于大端外径"},
    {"SmallIndexBelow2", "De2", "5.9", "De2", "小端旋绕比 C2 = (De2 − d)/d = 1.950 小于 2"},
    {"FreeAtGivenSolid", "Lc", "40", "L0", "自由长度 L0 须大于并紧长度 Lc = 40.00 mm（图纸给定）"},
    {"FreeBelowGivenSolid", "Lc", "41", "L0", "须大于并紧长度"},
    {"SolidZero", "Lc", "0", "Lc", "并紧长度 Lc 须大于 0"},
    {"SolidText", "Lc", "auto", "Lc", "须为一个十进制数"},
    {"WorkingAtFree", "L1", "40", "L1", "L0 > L1 ≥ L2"},
    {"SecondAboveFirst", "L2", "35", "L2", "L0 > L1 ≥ L2"},
    {"CoilsZero", "n", "0", "n", "有效圈数 n 须大于 0"},
    {"CylinderKey", "De", "18", "De", "未知的输入项 “De”"},
    {"EndsKey", "ends", "open", "ends", "未知的输入项"},
};

class ConicalRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConicalRefusal, NamesTheField)
{
    const RefusalCase& c = GetParam();
    const auto read = readConical(with(c.key, c.text));
    const auto* error = std::get_if<InputError>(&read);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->field, c.field);
    EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(Fields, ConicalRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConicalRefusal, FreeLengthAtTheWorkedOutSolidLength)
{
    // Without Lc: 2·(1 + 7·√(5/9)) = 12.43 mm.
    Fields fields = with("Lc", std::nullopt);
    fields.erase(std::find_if(fields.begin(), fields.end(), [](const auto& f) { return f.first == "L0"; }));
    fields.emplace_back("L0", "12.4");
    for (auto& [k, v] : fields)
        if (k == "L1") v = "12";
    const auto read = readConical(fields);
    const auto* error = std::get_if<InputError>(&read);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->field, "L0");
    EXPECT_EQ(error->message, "自由长度 L0 须大于并紧长度 Lc = 12.43 mm：弹簧未受载即已并紧");
    fields.back().second = "12.5";
    EXPECT_TRUE(std::holds_alternative<ConicalInput>(readConical(fields)));
}

}  // namespace
