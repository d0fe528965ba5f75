// The compression design: a worked spring, each check on each side of its
// limits, and the spring that cannot buckle.

#include "designer/kinds/compression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kestrum::designer;

CompressionInput workedSpring()
{
    CompressionInput in;
    in.grade = findGrade("SWP-A");
    in.d = 2;
    in.De = 18;
    in.n = 8;
    in.ends = Ends::ClosedGround;
    in.L0 = 50;
    in.L1 = 40;
    in.L2 = 35;
    return in;
}

const Check& checkNamed(const std::vector<Check>& all, std::string_view id)
{
    for (const Check& c : all)
        if (c.id == id) return c;
    ADD_FAILURE() << "no check " << id;
    static const Check none{};
    return none;
}

TEST(CompressionDesign, WorkedSpring)
{
    const auto s = designCompression(workedSpring());
    EXPECT_DOUBLE_EQ(s.D, 16);
    EXPECT_DOUBLE_EQ(s.C, 8);
    EXPECT_NEAR(s.R, 4.788, 0.0005);
    EXPECT_DOUBLE_EQ(s.nt, 10);
    EXPECT_DOUBLE_EQ(s.Lc, 20);
    EXPECT_NEAR(s.Sa, 3.136, 1e-12);
    EXPECT_NEAR(s.Ln, 23.136, 1e-12);
    EXPECT_NEAR(s.Fc, 143.65, 0.005);
    EXPECT_NEAR(s.tauc, 731.6, 0.05);
    EXPECT_NEAR(s.fe, 347.6, 0.05);
    // Rm = 2026 − 719·log10(2)
    EXPECT_NEAR(s.Rm, 1809.56, 0.01);
    EXPECT_NEAR(s.tau_solid_allow, 0.56 * s.Rm, 1e-9);
    // L0/D = 3.1 is well inside the buckling-proof range for ν = 0.5.
    EXPECT_TRUE(std::isinf(s.sK));
    // EN 15800 example for this spring: αF 6.68 N, kF 1.008, AL0 ±1.41 mm.
    ASSERT_TRUE(s.tolerancesGiven);
    EXPECT_NEAR(s.aF, 6.68, 0.005);
    EXPECT_NEAR(s.kF, 1.008, 0.0005);
    EXPECT_NEAR(s.AL0, 1.41, 0.005);
    EXPECT_DOUBLE_EQ(s.AD, 0.30);  // D 10–16, C 4–8
}

TEST(CompressionDesign, BucklingDeflection)
{
    // D = 16, G/E = 8000/21000, ν = 0.5: stable at L0 = 50; sK 37.3 mm at
    // L0 = 100 and 20.9 mm at 150; 4.9 mm at 150 with ν = 1.
    auto in = workedSpring();
    in.L0 = 100;
    EXPECT_NEAR(designCompression(in).sK, 37.3, 0.05);
    in.L0 = 150;
    EXPECT_NEAR(designCompression(in).sK, 20.9, 0.05);
    in.nu = 1;
    EXPECT_NEAR(designCompression(in).sK, 4.9, 0.05);
}

TEST(CompressionDesign, BucklingProofWhateverTheDeflection)
{
    // Squat enough that the root's argument is negative: no deflection buckles it.
    auto in = workedSpring();
    in.L2 = 21;
    const auto s = designCompression(in);
    EXPECT_TRUE(std::isinf(s.sK));
    const auto all = checks(s);
    const Check& c = checkNamed(all, "buckling");
    EXPECT_EQ(c.verdict, Verdict::Pass);
    EXPECT_NE(c.sentence.find("不会失稳"), std::string::npos) << c.sentence;
}

TEST(CompressionDesign, ChecksInOrderWithFiguresInTheirSentences)
{
    const auto s = designCompression(workedSpring());
    const auto all = checks(s);
    std::vector<std::string> ids;
    for (const Check& c : all) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"index", "solid", "stress", "stress_solid", "buckling", "working_range",
                                             "tolerance", "grade_range"}));
    // τ2 = 8·16·(4.7884·15)/(π·8) = 365.78 MPa against 0.5·1809.56 = 904.78 MPa.
    EXPECT_EQ(checkNamed(all, "stress").sentence, "工作应力 365.8 MPa，为许用应力 904.8 MPa 的 40.4%");
    EXPECT_EQ(checkNamed(all, "stress").verdict, Verdict::Pass);
    EXPECT_EQ(worstVerdict(s), Verdict::Pass);
}

// One check of a spring changed from the worked one, and the verdict it must get.
struct ThresholdCase {
    const char* name;
    const char* check;
    CompressionInput (*spring)();
    Verdict verdict;
};

void PrintTo(const ThresholdCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.check << ")";
}

// Working length that puts τ2 at u times its allowed stress.
CompressionInput stressAt(double u)
{
    auto in = workedSpring();
    const auto s = designCompression(in);
    in.L2 = in.L0 - u * s.tau_allow / (s.tau2 / s.s2);
    return in;
}

// Free length that puts τc at u times its allowed stress.
CompressionInput solidStressAt(double u)
{
    auto in = workedSpring();
    const auto s = designCompression(in);
    in.L0 = s.Lc + u * s.tau_solid_allow / (s.tauc / s.sc);
    return in;
}

// A slender spring (L0 = 100) deflected to u times its buckling deflection.
CompressionInput bucklingAt(double u)
{
    auto in = workedSpring();
    in.L0 = 100;
    in.L1 = 95;
    in.L2 = in.L0 - u * designCompression(in).sK;
    return in;
}

CompressionInput withDe(double De)
{
    auto in = workedSpring();
    in.De = De;
    return in;
}

CompressionInput withL1L2(double L1, double L2)
{
    auto in = workedSpring();
    in.L1 = L1;
    in.L2 = L2;
    return in;
}

CompressionInput withWire(const char* grade, double d)
{
    auto in = workedSpring();
    in.grade = findGrade(grade);
    in.d = d;
    in.De = 9 * d;
    return in;
}

CompressionInput withCoils(double n)
{
    auto in = workedSpring();
    in.n = n;
    return in;
}

CompressionInput withFreeLength(double L0)
{
    auto in = workedSpring();
    in.L0 = L0;
    return in;
}

using enum Verdict;

const ThresholdCase kThresholds[] = {
    // index: 4–15 PASS, 3–4 and 15–25 WARN, else FAIL (d = 2, C = (De − 2)/2)
    {"IndexBelow3", "index", [] { return withDe(7.8); }, Fail},
    {"Index3", "index", [] { return withDe(8); }, Warn},
    {"Index3_9", "index", [] { return withDe(9.8); }, Warn},
    {"Index4", "index", [] { return withDe(10); }, Pass},
    {"Index15", "index", [] { return withDe(32); }, Pass},
    {"Index15_5", "index", [] { return withDe(33); }, Warn},
    {"Index25", "index", [] { return withDe(52); }, Warn},
    {"Index25_5", "index", [] { return withDe(53); }, Fail},
    // solid: Lc = 20, Ln = 23.136
    {"FreeLengthAtSolid", "solid",
     [] {
         auto in = withFreeLength(20);
         in.L1 = in.L2 = 19;
         return in;
     },
     Fail},
    {"WorkingBelowSolid", "solid", [] { return withL1L2(40, 19.9); }, Fail},
    {"WorkingAtSolid", "solid", [] { return withL1L2(40, 20); }, Warn},
    {"WorkingJustBelowLn", "solid", [] { return withL1L2(40, 23.1); }, Warn},
    {"WorkingJustAboveLn", "solid", [] { return withL1L2(40, 23.2); }, Pass},
    // stress: u = τ2/τallow
    {"Stress0_89", "stress", [] { return stressAt(0.89); }, Pass},
    {"Stress0_91", "stress", [] { return stressAt(0.91); }, Warn},
    {"Stress0_99", "stress", [] { return stressAt(0.99); }, Warn},
    {"Stress1_01", "stress", [] { return stressAt(1.01); }, Fail},
    // stress_solid: never FAIL
    {"SolidStress0_89", "stress_solid", [] { return solidStressAt(0.89); }, Pass},
    {"SolidStress0_91", "stress_solid", [] { return solidStressAt(0.91); }, Warn},
    {"SolidStress1_01", "stress_solid", [] { return solidStressAt(1.01); }, Warn},
    {"SolidStress1_5", "stress_solid", [] { return solidStressAt(1.5); }, Warn},
    // buckling: s2/sK below 0.8 PASS, below 1 WARN, else FAIL
    {"Buckling0_79", "buckling", [] { return bucklingAt(0.79); }, Pass},
    {"Buckling0_81", "buckling", [] { return bucklingAt(0.81); }, Warn},
    {"Buckling0_99", "buckling", [] { return bucklingAt(0.99); }, Warn},
    {"Buckling1_01", "buckling", [] { return bucklingAt(1.01); }, Fail},
    // working_range: sc = 30, s1 ≥ 6 and s2 ≤ 24
    {"RangeInside", "working_range", [] { return withL1L2(44, 26); }, Pass},
    {"RangeFirstTooSmall", "working_range", [] { return withL1L2(44.1, 26); }, Warn},
    {"RangeSecondTooLarge", "working_range", [] { return withL1L2(44, 25.9); }, Warn},
    // tolerance scope: 4 ≤ C ≤ 20, n ≥ 2, 0.07 ≤ d ≤ 16, 0.63 ≤ D ≤ 200, L0 ≤ 630
    {"ToleranceIndex20", "tolerance", [] { return withDe(42); }, Pass},
    {"ToleranceIndex20_5", "tolerance", [] { return withDe(43); }, Warn},
    {"ToleranceIndex3_9", "tolerance", [] { return withDe(9.8); }, Warn},
    {"ToleranceTwoCoils", "tolerance", [] { return withCoils(2); }, Pass},
    {"ToleranceFewerCoils", "tolerance", [] { return withCoils(1.75); }, Warn},
    {"ToleranceLongest", "tolerance", [] { return withFreeLength(630); }, Pass},
    {"ToleranceTooLong", "tolerance", [] { return withFreeLength(630.5); }, Warn},
    {"ToleranceThickest", "tolerance", [] { return withWire("DH", 16); }, Pass},
    {"ToleranceTooThick", "tolerance", [] { return withWire("DH", 16.5); }, Warn},
    {"ToleranceThinnest", "tolerance", [] { return withWire("SWP-A", 0.08); }, Pass},
    {"ToleranceTooThin", "tolerance", [] { return withWire("SWP-A", 0.06); }, Warn},
    // grade_range: SWP-A 0.08–10 mm
    {"GradeSmallest", "grade_range", [] { return withWire("SWP-A", 0.08); }, Pass},
    {"GradeBelow", "grade_range", [] { return withWire("SWP-A", 0.07); }, Warn},
    {"GradeLargest", "grade_range", [] { return withWire("SWP-A", 10); }, Pass},
    {"GradeAbove", "grade_range", [] { return withWire("SWP-A", 10.5); }, Warn},
};

class CompressionThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(CompressionThreshold, GivesItsVerdict)
{
    const ThresholdCase& c = GetParam();
    const auto all = checks(designCompression(c.spring()));
    const Check& check = checkNamed(all, c.check);
    EXPECT_EQ(verdictName(check.verdict), verdictName(c.verdict)) << check.sentence;
    EXPECT_FALSE(check.sentence.empty());
    // The verdict-only path agrees with the worded one.
    Verdict worst = Pass;
    for (const Check& each : all) worst = worse(worst, each.verdict);
    EXPECT_EQ(worstVerdict(designCompression(c.spring())), worst);
}

INSTANTIATE_TEST_SUITE_P(EachSide, CompressionThreshold, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
