// Extension and torsion designs: worked figures from the published sources and
// each check on each side of its limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"

namespace {

using namespace kestrum::designer;
using enum Verdict;

// Returns a copy of the check with the given id from checks(s). A missing id yields a Pass named
// "(none)" with no sentence. The range-for keeps the temporary vector alive for the whole loop.
template <class Design>
Check checkNamed(const Design& s, std::string_view id)
{
    for (Check& c : checks(s))
        if (c.id == id) return c;
    return {"(none)", Pass, ""};
}

// Matches quantities by name(), so a test can ask whether an optional figure was listed at all.
bool hasQuantity(const std::vector<Quantity>& qs, std::string_view name)
{
    return std::any_of(qs.begin(), qs.end(), [&](const Quantity& q) { return q.name() == name; });
}

// The reference spring: D = De − d = 16 and C = 16/2 = 8. L1 and L2 stretch it 10 and 20 mm beyond
// L0.
ExtensionInput extensionSpring()
{
    ExtensionInput in;
    in.grade = findGrade("SWP-A");
    in.d = 2;
    in.De = 18;
    in.n = 10;
    in.L0 = 60;
    in.L1 = 70;
    in.L2 = 80;
    return in;
}

TEST(ExtensionDesign, WorkedFigures)
{
    const auto s = designExtension(extensionSpring());
    // C = (De − d)/d = (18 − 2)/2 = 8 exactly.
    EXPECT_DOUBLE_EQ(s.C, 8);
    // Preferred initial-tension stress at C = 8: 77–122 MPa; without Fi the middle, 231/e^0.84.
    ASSERT_TRUE(s.tauiRangeGiven);
    EXPECT_NEAR(s.tau_i_lo, 77.4, 0.05);
    EXPECT_NEAR(s.tau_i_hi, 122.0, 0.05);
    EXPECT_NEAR(s.tau_i, 99.73, 0.005);
    // R = G·d⁴/(8·D³·n) = 78453.2·16/(8·4096·10)
    EXPECT_NEAR(s.R, 3.83072, 0.00001);
    // s2 = L2 − L0 = 80 − 60 = 20 mm. The load is the initial tension plus the rate times the
    // extension.
    EXPECT_DOUBLE_EQ(s.F2, s.Fi + s.R * 20);
    // Hook at d = 2, D = 16, 100 N: σA = 1155 MPa, τB = 637 MPa.
    EXPECT_NEAR(s.sigmaA2 / s.F2 * 100, 1155, 0.5);
    EXPECT_NEAR(s.tauB2 / s.F2 * 100, 637, 0.5);
    // Body length d(n + 1) = 2 × 11 = 22 mm.
    EXPECT_DOUBLE_EQ(s.Lbody, 22);
    EXPECT_NEAR(s.tau_allow, 0.45 * s.Rm, 1e-9);
    EXPECT_NEAR(s.sigmaA_allow, 0.75 * s.Rm, 1e-9);
    EXPECT_NEAR(s.tauB_allow, 0.40 * s.Rm, 1e-9);
}

TEST(ExtensionDesign, NoInitialTensionRangeAboveIndex25)
{
    auto in = extensionSpring();
    in.De = 54;  // C = 26
    const auto s = designExtension(in);
    // Above index 25 no preferred range exists. The bounds are dropped from the quantities while
    // Fi stays, and the initial-tension check warns.
    EXPECT_FALSE(s.tauiRangeGiven);
    const auto qs = quantities(s);
    EXPECT_FALSE(hasQuantity(qs, "tau_i_lo"));
    EXPECT_FALSE(hasQuantity(qs, "tau_i_hi"));
    EXPECT_TRUE(hasQuantity(qs, "Fi"));
    EXPECT_EQ(checkNamed(s, "initial_tension").verdict, Warn);
    // The reference spring at C = 8 does list the lower bound, which shows the omission above
    // comes from the index alone.
    EXPECT_TRUE(hasQuantity(quantities(designExtension(extensionSpring())), "tau_i_lo"));
}

// One threshold case: the check id to read, a builder for the input, and the verdict expected.
// Captureless lambdas convert to the function pointer, so the table can be a constant array.
struct ExtensionCase {
    const char* name;
    const char* check;
    ExtensionInput (*spring)();
    Verdict verdict;
};

// Lets gtest print a case by its name and check rather than as raw bytes when a parameterised test
// fails.
void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.check << ")";
}

// Initial tension giving τi = tau, with the spring at C = 8.
ExtensionInput withTauI(double tau)
{
    auto in = extensionSpring();
    // Inverts τi = 8·Fi·D/(π·d³) with d³ = 8 and D = 16. For example, τ = 100 MPa gives Fi =
    // 100·π·8/128 ≈ 19.63 N.
    in.Fi = tau * 3.141592653589793 * 8 / (8 * 16);
    return in;
}

// The second length that puts a stress at u times its limit.
ExtensionInput withStressRatio(double u, double ExtensionDesign::*stress, double ExtensionDesign::*allowed)
{
    auto in = extensionSpring();
    // A fixed 10 N initial tension gives the design a known Fi to subtract below.
    in.Fi = 10;
    const auto s = designExtension(in);
    // The stress is proportional to F2 = Fi + R·s2.
    const double F2 = u * (s.*allowed) / ((s.*stress) / s.F2);
    // Extending by (F2 − Fi)/R beyond L0 adds exactly that load at rate R.
    in.L2 = in.L0 + (F2 - s.Fi) / s.R;
    return in;
}

// Each check is probed just inside and just outside its bands. The body stress passes at 0.89 of
// its limit and warns at 0.91, the hook stresses still warn at 0.99, and every stress fails at
// 1.01. The initial tension is probed around the 77.4–122.0 MPa range of the worked figures.
const ExtensionCase kExtensionCases[] = {
    {"TensionBelowRange", "initial_tension", [] { return withTauI(77); }, Warn},
    {"TensionAtLowEnd", "initial_tension", [] { return withTauI(77.5); }, Pass},
    {"TensionAtHighEnd", "initial_tension", [] { return withTauI(121.9); }, Pass},
    {"TensionAboveRange", "initial_tension", [] { return withTauI(122.1); }, Warn},
    {"OpensBeforeL1", "load", [] { return extensionSpring(); }, Pass},
    {"ClosedAtL1", "load",
     [] {
         auto in = extensionSpring();
         // L1 equal to L0 leaves no extension at the first working length.
         in.L1 = in.L0;
         return in;
     },
     Warn},
    {"Body0_89", "stress", [] { return withStressRatio(0.89, &ExtensionDesign::tau2, &ExtensionDesign::tau_allow); },
     Pass},
    {"Body0_91", "stress", [] { return withStressRatio(0.91, &ExtensionDesign::tau2, &ExtensionDesign::tau_allow); },
     Warn},
    {"Body1_01", "stress", [] { return withStressRatio(1.01, &ExtensionDesign::tau2, &ExtensionDesign::tau_allow); },
     Fail},
    {"HookBending0_89", "hook_bending",
     [] { return withStressRatio(0.89, &ExtensionDesign::sigmaA2, &ExtensionDesign::sigmaA_allow); }, Pass},
    {"HookBending0_99", "hook_bending",
     [] { return withStressRatio(0.99, &ExtensionDesign::sigmaA2, &ExtensionDesign::sigmaA_allow); }, Warn},
    {"HookBending1_01", "hook_bending",
     [] { return withStressRatio(1.01, &ExtensionDesign::sigmaA2, &ExtensionDesign::sigmaA_allow); }, Fail},
    {"HookTorsion0_89", "hook_torsion",
     [] { return withStressRatio(0.89, &ExtensionDesign::tauB2, &ExtensionDesign::tauB_allow); }, Pass},
    {"HookTorsion0_99", "hook_torsion",
     [] { return withStressRatio(0.99, &ExtensionDesign::tauB2, &ExtensionDesign::tauB_allow); }, Warn},
    {"HookTorsion1_01", "hook_torsion",
     [] { return withStressRatio(1.01, &ExtensionDesign::tauB2, &ExtensionDesign::tauB_allow); }, Fail},
    {"Index16", "index",
     [] {
         auto in = extensionSpring();
         // C = (34 − 2)/2 = 16, which draws a warning from the index check.
         in.De = 34;
         return in;
     },
     Warn},
    {"StainlessOutOfRange", "grade_range",
     [] {
         auto in = extensionSpring();
         in.grade = findGrade("SUS304-WPB");
         // C stays (3.15 − 0.35)/0.35 = 8, so only the wire size is outside its grade's range.
         in.d = 0.35;
         in.De = 3.15;
         return in;
     },
     Warn},
};

class ExtensionThreshold : public ::testing::TestWithParam<ExtensionCase> {};

// Besides the named check, this also requires worstVerdict to equal the worse() fold over all
// checks, starting from Pass.
TEST_P(ExtensionThreshold, GivesItsVerdict)
{
    const auto s = designExtension(GetParam().spring());
    const Check c = checkNamed(s, GetParam().check);
    EXPECT_EQ(verdictName(c.verdict), verdictName(GetParam().verdict)) << c.sentence;
    Verdict worst = Pass;
    for (const Check& each : checks(s)) worst = worse(worst, each.verdict);
    EXPECT_EQ(worstVerdict(s), worst);
}

// Test names come from each case's name, which must be unique and made only of letters, digits and
// underscores, hence "Body0_89".
INSTANTIATE_TEST_SUITE_P(EachSide, ExtensionThreshold, ::testing::ValuesIn(kExtensionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reference torsion spring has D = 16 and n = 6, is wound through 45° and then 90°, and has no
// arbor.
TorsionInput torsionSpring()
{
    TorsionInput in;
    in.grade = findGrade("SWP-A");
    in.d = 2;
    in.De = 18;
    in.n = 6;
    in.theta1 = 45;
    in.theta2 = 90;
    return in;
}

TEST(TorsionDesign, WorkedFigures)
{
    const auto s = designTorsion(torsionSpring());
    EXPECT_NEAR(s.Ki, 1.103, 0.0005);
    // Wound up 90°: D' = 15.36, ID' = 13.36; 500 N·mm gives σ = 702 MPa.
    EXPECT_DOUBLE_EQ(s.D2, 15.36);
    EXPECT_NEAR(s.Di2, 13.36, 1e-12);
    EXPECT_NEAR(s.sigma2 / s.M2 * 500, 702, 0.5);
    // kt = E·d⁴/(64·D·n) per radian = 205939.65·16/6144 N·mm/rad
    EXPECT_NEAR(s.kt * 180 / 3.141592653589793, 536.301, 0.001);
    // The moment is linear in angle, and θ1 is half of θ2.
    EXPECT_DOUBLE_EQ(s.M1 * 2, s.M2);
    // Body length d(n + 1 + θ2/360): the quarter turn of winding adds 0.25 coil.
    EXPECT_DOUBLE_EQ(s.Lbody2, 2 * (6 + 1 + 0.25));
    EXPECT_NEAR(s.sigma_allow, 0.7 * s.Rm, 1e-9);
    // Without an arbor there is no arbor check.
    EXPECT_EQ(checks(s).size(), 3u);
}

struct TorsionCase {
    const char* name;
    const char* check;
    TorsionInput (*spring)();
    Verdict verdict;
};

void PrintTo(const TorsionCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.check << ")";
}

TorsionInput withArbor(double arbor)
{
    auto in = torsionSpring();
    // Against Di2 = 13.36: 12.1 leaves clearance, 12.2 and a touching 13.36 warn, and only an
    // arbor larger than Di2 fails.
    in.arbor = arbor;  // Di2 = 13.36
    return in;
}

TorsionInput stressedTo(double u)
{
    auto in = torsionSpring();
    // Stress is proportional to angle, so u times the angle at the allowable stress puts the
    // working stress at u times the allowable. θ1 is kept at half of θ2.
    in.theta2 = u * thetaAtAllowedStress(designTorsion(in));
    in.theta1 = in.theta2 / 2;
    return in;
}

const TorsionCase kTorsionCases[] = {
    {"ArborWithClearance", "arbor", [] { return withArbor(12.1); }, Pass},
    {"ArborTight", "arbor", [] { return withArbor(12.2); }, Warn},
    {"ArborTouching", "arbor", [] { return withArbor(13.36); }, Warn},
    {"ArborTooLarge", "arbor", [] { return withArbor(13.4); }, Fail},
    {"Stress0_89", "stress", [] { return stressedTo(0.89); }, Pass},
    {"Stress0_91", "stress", [] { return stressedTo(0.91); }, Warn},
    {"Stress1_01", "stress", [] { return stressedTo(1.01); }, Fail},
    {"Index2_5", "index",
     [] {
         auto in = torsionSpring();
         // De = 7 gives C = (7 − 2)/2 = 2.5, low enough to fail the index check.
         in.De = 7;
         return in;
     },
     Fail},
    {"CopperInRange", "grade_range",
     [] {
         auto in = torsionSpring();
         in.grade = findGrade("PB");
         return in;
     },
     Pass},
    {"CopperTooThin", "grade_range",
     [] {
         auto in = torsionSpring();
         in.grade = findGrade("PB");
         // d = 0.25 with De = 2.25 keeps C = 8 while the wire falls below the grade's range.
         in.d = 0.25;
         in.De = 2.25;
         return in;
     },
     Warn},
};

class TorsionThreshold : public ::testing::TestWithParam<TorsionCase> {};

TEST_P(TorsionThreshold, GivesItsVerdict)
{
    const auto s = designTorsion(GetParam().spring());
    const Check c = checkNamed(s, GetParam().check);
    EXPECT_EQ(verdictName(c.verdict), verdictName(GetParam().verdict)) << c.sentence;
    Verdict worst = Pass;
    for (const Check& each : checks(s)) worst = worse(worst, each.verdict);
    EXPECT_EQ(worstVerdict(s), worst);
}

INSTANTIATE_TEST_SUITE_P(EachSide, TorsionThreshold, ::testing::ValuesIn(kTorsionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TorsionCurve, EndsWhereTheStressReachesItsLimit)
{
    const auto s = designTorsion(torsionSpring());
    // The expectations read column 0 as the angle, column 2 as the stress and column 3 as the
    // diameter. Angles are evenly spaced from zero up to the angle at the allowable stress, so row
    // 2 lies at half of row 4.
    const Curve c = curve(s, 5);
    ASSERT_EQ(c.rows.size(), 5u);
    EXPECT_EQ(c.rows.front()[0], 0);
    EXPECT_NEAR(c.rows.back()[2], s.sigma_allow, 1e-9 * s.sigma_allow);
    EXPECT_DOUBLE_EQ(c.rows[2][0], c.rows[4][0] / 2);
    EXPECT_DOUBLE_EQ(c.rows.front()[3], s.D);
}

TEST(ExtensionCurve, RunsToAQuarterBeyondTheSecondLength)
{
    const auto s = designExtension(extensionSpring());
    // Three rows span extensions from 0 to 1.25·s2 = 25 mm. Column 1 is the length, ending at L0 +
    // 25 = 85 mm, and column 2 is the load, starting at Fi.
    const Curve c = curve(s, 3);
    ASSERT_EQ(c.rows.size(), 3u);
    EXPECT_EQ(c.rows[2][0], 1.25 * s.s2);
    EXPECT_EQ(c.rows[0][2], s.Fi);  // the load at s = 0 is the initial tension
    EXPECT_DOUBLE_EQ(c.rows[2][1], s.in.L0 + 25);
}

}  // namespace
