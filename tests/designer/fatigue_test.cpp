// Springs under cyclic load: the safety factor against fatigue on worked
// springs and on a published worked example, each verdict band and each
// case without endurance data, shot peening's reach and surge.

#include "designer/fatigue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "designer/kind.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"

namespace {

using namespace kestrum::designer;
using enum Verdict;
using kestrum::designer::detail::Say;

CompressionInput workedSpring()
{
    CompressionInput in;
    in.grade = findGrade("SWP-A");
    in.d = 2;
    in.De = 18;
    in.n = 8;
    in.L0 = 50;
    in.L1 = 40;
    in.L2 = 30;
    return in;
}

Fatigue fatigueOf(const CompressionDesign& s, bool peened = false)
{
    return fatigue(s.tauk1, s.tauk2, s.Rm, s.in.grade->group, peened);
}

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The same verdict whether or not the sentence is worded: the search asks
// for verdicts alone.
void expectVerdictOnlyAgrees(const Check& worded, const Check& bare)
{
    EXPECT_EQ(bare.id, worded.id);
    EXPECT_EQ(bare.verdict, worded.verdict) << worded.sentence;
    EXPECT_TRUE(bare.sentence.empty());
    EXPECT_FALSE(worded.sentence.empty());
}

TEST(Fatigue, WorkedCompressionSpringToTheLastDigit)
{
    const CompressionDesign s = designCompression(workedSpring());
    EXPECT_NEAR(s.tauk1, 285.918, 0.0005);
    EXPECT_NEAR(s.tauk2, 571.836, 0.0005);
    EXPECT_NEAR(s.Rm, 1809.559, 0.0005);

    const Fatigue f = fatigueOf(s);
    ASSERT_EQ(f.endurance, Endurance::Given);
    EXPECT_NEAR(f.Ssu, 1212.405, 0.0005);
    EXPECT_EQ(f.Ssa, 241);
    EXPECT_EQ(f.Ssm, 379);
    EXPECT_NEAR(f.Sse, 350.597, 0.0005);
    EXPECT_NEAR(f.tau_a, 142.959, 0.0005);
    EXPECT_NEAR(f.tau_m, 428.877, 0.0005);
    EXPECT_NEAR(f.n_f, 1.31320, 0.000005);
    const Check c = fatigueCheck(f, FatigueBody::Compression);
    EXPECT_EQ(c.id, "fatigue");
    EXPECT_EQ(c.verdict, Pass);
    EXPECT_EQ(c.sentence, "疲劳安全系数 n = 1.31，不小于 1.2");

    const Fatigue peened = fatigueOf(s, true);
    EXPECT_EQ(peened.Ssa, 398);
    EXPECT_EQ(peened.Ssm, 534);
    EXPECT_NEAR(peened.Sse, 711.282, 0.0005);
    EXPECT_NEAR(peened.n_f, 1.80268, 0.000005);
    // Peening changes the endurance data, not the cycle.
    EXPECT_EQ(peened.tau_a, f.tau_a);
    EXPECT_EQ(peened.tau_m, f.tau_m);
    EXPECT_EQ(peened.Ssu, f.Ssu);
}

// A published worked example of the Zimmerli–Goodman method (music wire,
// d 2 mm, D 16 mm, 20 N to 80 N, Rm 2000 MPa) uses the Wahl factor where the
// compression spring uses k. Its stresses come from the engine's own load
// point and factors, then go through the same fatigue function.
TEST(Fatigue, PublishedExampleWithTheWahlFactor)
{
    CompressionInput in = workedSpring();  // d 2, D 16
    const CompressionDesign s = designCompression(in);
    ASSERT_DOUBLE_EQ(s.D, 16);
    auto tauAt = [&s](double F) { return compressionPoint(s, F / s.R).tau; };

    struct Case {
        const char* name;
        double factor;
        bool peened;
        double tau_a, tau_m, Sse, n_f;
    };
    const Case cases[] = {
        // The example's own factor; its printed figures are 180.9, 301.5, 336.1 and 1.31.
        {"Wahl", s.kW, false, 180.905, 301.508, 336.046, 1.31003},
        {"k", s.k, false, 179.132, 298.553, 336.046, 1.32300},
        {"k, peened", s.k, true, 179.132, 298.553, 661.687, 2.02626},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fatigue f = fatigue(c.factor * tauAt(20), c.factor * tauAt(80), 2000, GradeGroup::Steel, c.peened);
        ASSERT_EQ(f.endurance, Endurance::Given);
        EXPECT_NEAR(f.Ssu, 1340, 1e-9);
        EXPECT_NEAR(f.tau_a, c.tau_a, 0.0005);
        EXPECT_NEAR(f.tau_m, c.tau_m, 0.0005);
        EXPECT_NEAR(f.Sse, c.Sse, 0.0005);
        EXPECT_NEAR(f.n_f, c.n_f, 0.000005);
    }
    // Against the example's printed, rounded figures.
    const Fatigue wahl = fatigue(s.kW * tauAt(20), s.kW * tauAt(80), 2000, GradeGroup::Steel, false);
    EXPECT_NEAR(wahl.tau_a, 180.9, 0.05);
    EXPECT_NEAR(wahl.tau_m, 301.5, 0.05);
    EXPECT_NEAR(wahl.Sse, 336.1, 0.1);  // printed from rounded intermediate figures
    EXPECT_NEAR(wahl.n_f, 1.31, 0.005);
}

// The worked spring cycled down to different second lengths, on each side
// of 1.2 and of 1.0; the factors are worked out independently of the engine.
TEST(Fatigue, DesignsOnEachSideOfTheBands)
{
    struct Case {
        double L2;
        double n_f;
        Verdict verdict;
        const char* sentence;
    };
    const Case cases[] = {
        {29.0, 1.228401, Pass, "疲劳安全系数 n = 1.23，不小于 1.2"},
        {28.5, 1.189980, Warn, "疲劳安全系数 n = 1.19，在 1.0～1.2 之间，余量不足"},
        {25.5, 1.001952, Warn, "疲劳安全系数 n = 1.00，在 1.0～1.2 之间，余量不足"},
        {25.0, 0.976243, Fail, "疲劳安全系数 n = 0.98，小于 1.0，服役中会疲劳断裂"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L2);
        CompressionInput in = workedSpring();
        in.L2 = c.L2;
        const Fatigue f = fatigueOf(designCompression(in));
        ASSERT_EQ(f.endurance, Endurance::Given);
        EXPECT_NEAR(f.n_f, c.n_f, 0.0000005);
        const Check check = fatigueCheck(f, FatigueBody::Compression);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.sentence, c.sentence);
        expectVerdictOnlyAgrees(check, fatigueCheck(f, FatigueBody::Compression, Say::VerdictOnly));
    }
}

// Each limit belongs to the better verdict, and a factor just under a limit
// is not written as the limit itself.
TEST(Fatigue, LimitsAndFiguresJustUnderThem)
{
    struct Case {
        double n_f;
        Verdict verdict;
        const char* figure;
    };
    const Case cases[] = {
        {1.2, Pass, "n = 1.20，"},
        {std::nextafter(1.2, 0.0), Warn, "n = 1.1999999999999997，"},
        {1.1996, Warn, "n = 1.1996，"},
        {1.0, Warn, "n = 1.00，"},
        {std::nextafter(1.0, 0.0), Fail, "n = 0.9999999999999999，"},
        {0.9951, Fail, "n = 0.995，"},
        {0.994, Fail, "n = 0.99，"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n_f);
        Fatigue f{};
        f.endurance = Endurance::Given;
        f.n_f = c.n_f;
        const Check check = fatigueCheck(f, FatigueBody::Compression);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_NE(check.sentence.find(c.figure), std::string::npos) << check.sentence;
    }
}

TEST(Fatigue, NoEnduranceDataForCopperGrades)
{
    for (const char* grade : {"PB", "BECU"}) {
        SCOPED_TRACE(grade);
        CompressionInput in = workedSpring();
        in.grade = findGrade(grade);
        const Fatigue f = fatigueOf(designCompression(in));
        EXPECT_EQ(f.endurance, Endurance::Copper);
        EXPECT_FALSE(f.SseGiven());
        EXPECT_FALSE(f.nfGiven());
        // The cycle itself is still known.
        EXPECT_GT(f.tau_a, 0);
        EXPECT_GT(f.tau_m, f.tau_a);
        const Check c = fatigueCheck(f, FatigueBody::Compression);
        EXPECT_EQ(c.verdict, Warn);
        EXPECT_EQ(c.sentence, "铜合金线没有公开的耐久数据，未给出疲劳安全系数");
    }
}

// Stainless wire uses the same data as steel.
TEST(Fatigue, StainlessUsesTheSteelData)
{
    CompressionInput in = workedSpring();
    in.grade = findGrade("SUS304-WPB");
    const CompressionDesign s = designCompression(in);
    const Fatigue f = fatigueOf(s);
    ASSERT_EQ(f.endurance, Endurance::Given);
    const Fatigue asSteel = fatigue(s.tauk1, s.tauk2, s.Rm, GradeGroup::Steel, false);
    EXPECT_EQ(f.n_f, asSteel.n_f);
    EXPECT_EQ(f.Sse, asSteel.Sse);
}

// Wire weaker than the data's own mean stress (Ssu ≤ Ssm): SW-B at 30 mm is
// far outside its table, Rm 669.85 MPa and Ssu 448.80 MPa, above the
// unpeened mean 379 MPa and below the peened 534 MPa.
TEST(Fatigue, NoFactorWhenTheWireIsWeakerThanTheDataMean)
{
    CompressionInput in = workedSpring();
    in.grade = findGrade("SW-B");
    in.d = 30;
    in.De = 270;
    in.L0 = 750;
    in.L1 = 600;
    in.L2 = 450;
    const CompressionDesign s = designCompression(in);
    EXPECT_NEAR(s.Rm, 669.852, 0.0005);

    const Fatigue plain = fatigueOf(s);
    EXPECT_EQ(plain.endurance, Endurance::Given);
    EXPECT_NEAR(plain.Ssu, 448.801, 0.0005);

    const Fatigue peened = fatigueOf(s, true);
    EXPECT_EQ(peened.endurance, Endurance::BelowMean);
    EXPECT_FALSE(peened.SseGiven());
    const Check c = fatigueCheck(peened, FatigueBody::Compression);
    EXPECT_EQ(c.verdict, Warn);
    EXPECT_EQ(c.sentence,
              "抗剪强度 Ssu = 448.8 MPa 不大于耐久数据的平均应力 Ssm = 534.0 MPa，超出耐久数据的适用范围，"
              "未给出疲劳安全系数");

    // Ssu equal to Ssm is already outside: the line would never fall.
    double Rm = 379 / 0.67;
    while (0.67 * Rm > 379) Rm = std::nextafter(Rm, 0.0);
    while (0.67 * std::nextafter(Rm, INFINITY) <= 379) Rm = std::nextafter(Rm, INFINITY);
    EXPECT_EQ(fatigue(100, 200, Rm, GradeGroup::Steel, false).endurance, Endurance::BelowMean);
    const Fatigue justAbove = fatigue(100, 200, std::nextafter(Rm, INFINITY), GradeGroup::Steel, false);
    EXPECT_EQ(justAbove.endurance, Endurance::Given);
    EXPECT_TRUE(std::isfinite(justAbove.Sse));
    EXPECT_GT(justAbove.n_f, 0);
}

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

// The extension spring's body, with its Wahl-corrected stresses; whatever the
// verdict, the sentence says the hooks are not covered.
TEST(Fatigue, ExtensionBodyAndItsHooks)
{
    const ExtensionDesign s = designExtension(extensionSpring());
    const Fatigue f = fatigue(s.tau1, s.tau2, s.Rm, s.in.grade->group, false);
    ASSERT_EQ(f.endurance, Endurance::Given);
    EXPECT_NEAR(f.tau_a, 115.499, 0.0005);
    EXPECT_NEAR(f.tau_m, 464.574, 0.0005);
    EXPECT_NEAR(f.n_f, 1.40327, 0.000005);

    const std::string_view hooks = "；只校核弹簧体，拉簧最常断裂的钩环不在其内";
    const Check pass = fatigueCheck(f, FatigueBody::Extension);
    EXPECT_EQ(pass.verdict, Pass);
    EXPECT_EQ(pass.sentence, "疲劳安全系数 n = 1.40，不小于 1.2" + std::string(hooks));

    ExtensionInput copper = extensionSpring();
    copper.grade = findGrade("PB");
    const ExtensionDesign c = designExtension(copper);
    const Check noData = fatigueCheck(fatigue(c.tau1, c.tau2, c.Rm, c.in.grade->group, false), FatigueBody::Extension);
    EXPECT_EQ(noData.verdict, Warn);
    EXPECT_TRUE(endsWith(noData.sentence, hooks)) << noData.sentence;

    // The compression spring's sentence has no such note.
    EXPECT_EQ(fatigueCheck(f, FatigueBody::Compression).sentence.find("钩环"), std::string::npos);
}

// An extension spring without initial tension held at its free length is
// never stressed: nothing to divide by, nothing to fail.
TEST(Fatigue, UnstressedBody)
{
    ExtensionInput in = extensionSpring();
    in.Fi = 0;
    in.L1 = in.L2 = in.L0;
    const ExtensionDesign s = designExtension(in);
    ASSERT_EQ(s.tau1, 0);
    ASSERT_EQ(s.tau2, 0);
    const Fatigue f = fatigue(s.tau1, s.tau2, s.Rm, s.in.grade->group, false);
    EXPECT_EQ(f.endurance, Endurance::Unstressed);
    EXPECT_TRUE(f.SseGiven());
    EXPECT_FALSE(f.nfGiven());
    EXPECT_NEAR(f.Sse, 350.597, 0.0005);  // the same wire as the worked spring
    const Check c = fatigueCheck(f, FatigueBody::Extension);
    EXPECT_EQ(c.verdict, Pass);
    EXPECT_TRUE(c.sentence.starts_with("弹簧体在两个工作位置都不受应力，不会疲劳")) << c.sentence;

    // A stress so small that its factor would overflow is the same case.
    EXPECT_EQ(fatigue(0, 1e-310, 1809.559, GradeGroup::Steel, false).endurance, Endurance::Unstressed);
}

Evaluation evaluated(const Kind& kind, Fields fields)
{
    Evaluated e = evaluate(kind, fields);
    if (auto* error = std::get_if<InputError>(&e)) ADD_FAILURE() << error->field << ": " << error->message;
    return std::get<Evaluation>(std::move(e));
}

std::string names(const std::vector<Quantity>& qs)
{
    std::string all;
    for (const Quantity& q : qs) all += std::string(q.name()) + " ";
    return all;
}

std::string ids(const std::vector<Check>& checks)
{
    std::string all;
    for (const Check& c : checks) all += c.id + " ";
    return all;
}

const Fields kWorked = {{"grade", "SWP-A"}, {"d", "2"},   {"De", "18"}, {"n", "8"},
                        {"L0", "50"},       {"L1", "40"}, {"L2", "30"}};

Fields plus(Fields fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// The cycle's figures follow the static ones, and its checks the static
// checks, in a fixed order; each only when its input asks for it.
TEST(CyclicLoad, FiguresAndChecksFollowTheStaticOnes)
{
    const std::string staticIds = "index solid stress stress_solid buckling working_range tolerance grade_range ";
    struct Case {
        const char* name;
        Fields more;
        std::string tail;    // quantities after the static ones
        std::string checks;  // after the static ones
    };
    const Case cases[] = {
        {"static", {}, "", ""},
        {"static, blank extras", {{"dynamic", "0"}, {"peened", ""}, {"f_drive", ""}}, "", ""},
        {"cyclic", {{"dynamic", "1"}}, "tau_a tau_m Ssu Ssa Ssm Sse n_f ", "fatigue "},
        {"cyclic, peened, driven",
         {{"dynamic", "1"}, {"peened", "1"}, {"f_drive", "20"}},
         "tau_a tau_m Ssu Ssa Ssm Sse n_f fe_ratio ",
         "fatigue peening resonance "},
        {"cyclic, driven",
         {{"dynamic", "1"}, {"f_drive", "20"}},
         "tau_a tau_m Ssu Ssa Ssm Sse n_f fe_ratio ",
         "fatigue resonance "},
        // Peening and the drive frequency are checked whenever given.
        {"static, peened", {{"peened", "1"}}, "", "peening "},
        {"static, driven", {{"f_drive", "20"}}, "fe_ratio ", "resonance "},
        {"cyclic copper", {{"grade", "PB"}, {"dynamic", "1"}}, "tau_a tau_m Ssu Ssa Ssm ", "fatigue "},
    };
    const std::string staticNames = names(evaluated(compressionKind, kWorked).quantities);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields fields = kWorked;
        for (const auto& [key, text] : c.more) {
            auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == key; });
            if (it != fields.end())
                it->second = text;
            else
                fields.emplace_back(key, text);
        }
        const Evaluation e = evaluated(compressionKind, fields);
        EXPECT_EQ(names(e.quantities), staticNames + c.tail);
        EXPECT_EQ(ids(e.checks), staticIds + c.checks);
        for (const Check& check : e.checks) EXPECT_NE(compressionKind.check(check.id), nullptr) << check.id;
    }
}

// The worked spring through the whole evaluation: the figures of the worked
// check, the fatigue sentence, and peening and resonance beside it.
TEST(CyclicLoad, WorkedSpringEvaluated)
{
    const Evaluation e =
        evaluated(compressionKind, plus(kWorked, {{"dynamic", "1"}, {"peened", "1"}, {"f_drive", "20"}}));
    auto value = [&](std::string_view name) -> double {
        for (const Quantity& q : e.quantities)
            if (q.name() == name) return q.value;
        ADD_FAILURE() << "no " << name;
        return NAN;
    };
    EXPECT_NEAR(value("Sse"), 711.282, 0.0005);
    EXPECT_NEAR(value("n_f"), 1.80268, 0.000005);
    EXPECT_NEAR(value("tau_a"), 142.959, 0.0005);
    EXPECT_EQ(value("Ssa"), 398);
    EXPECT_NEAR(value("fe_ratio"), 17.3776, 0.00005);
    const Check& fatigue = e.checks[8];
    EXPECT_EQ(fatigue.id, "fatigue");
    EXPECT_EQ(fatigue.sentence, "疲劳安全系数 n = 1.80，不小于 1.2");
    EXPECT_EQ(e.checks[9].verdict, Pass);
    EXPECT_EQ(e.checks[10].verdict, Pass);
    EXPECT_EQ(e.worst, Pass);

    // Unpeened and driven too fast, the worst verdict is the surge warning.
    const Evaluation fast = evaluated(compressionKind, plus(kWorked, {{"dynamic", "1"}, {"f_drive", "30"}}));
    EXPECT_EQ(fast.checks[8].sentence, "疲劳安全系数 n = 1.31，不小于 1.2");
    EXPECT_EQ(fast.checks[9].id, "resonance");
    EXPECT_EQ(fast.checks[9].verdict, Warn);
    EXPECT_EQ(fast.worst, Warn);
}

// Under cyclic load the least sum of gaps is one and a half times the
// static figure, and the least working length, its load and the solid
// check follow it.
TEST(CyclicLoad, GapsOneAndAHalfTimesAndTheSolidCheckFollows)
{
    CompressionInput in = workedSpring();
    in.L2 = 24;  // between the static Ln 23.136 and the cyclic 24.704
    const CompressionDesign still = designCompression(in);
    in.dynamic = true;
    const CompressionDesign cycled = designCompression(in);

    EXPECT_NEAR(still.Sa, 3.136, 1e-12);
    EXPECT_NEAR(cycled.Sa, 4.704, 1e-12);
    EXPECT_NEAR(cycled.Ln, 24.704, 1e-12);
    EXPECT_NEAR(cycled.Fn, still.R * (50 - 24.704), 1e-9);
    EXPECT_LT(cycled.Fn, still.Fn);
    // Everything else stays as it was.
    EXPECT_EQ(cycled.Lc, still.Lc);
    EXPECT_EQ(cycled.F2, still.F2);
    EXPECT_EQ(cycled.tauk2, still.tauk2);

    auto solid = [](const CompressionDesign& s) {
        for (const Check& c : checks(s))
            if (c.id == "solid") return c;
        return Check{};
    };
    EXPECT_EQ(solid(still).verdict, Pass);
    EXPECT_EQ(solid(cycled).verdict, Warn);
    EXPECT_NE(solid(cycled).sentence.find("最小工作长度 Ln = 24.70 mm"), std::string::npos) << solid(cycled).sentence;
    EXPECT_NE(solid(cycled).sentence.find("最小间隙 4.70 mm"), std::string::npos) << solid(cycled).sentence;
    // Cycled that deep, the spring also fails by fatigue (n_f 0.93).
    EXPECT_EQ(worstVerdict(cycled), Fail);
    ASSERT_TRUE(cycled.fatigue);
    EXPECT_NEAR(cycled.fatigue->n_f, 0.928589, 0.0000005);

    // Other end types scale the same way.
    for (Ends ends : {Ends::Closed, Ends::OpenGround, Ends::Open}) {
        CompressionInput e = workedSpring();
        e.ends = ends;
        const double staticSa = designCompression(e).Sa;
        e.dynamic = true;
        EXPECT_NEAR(designCompression(e).Sa, 1.5 * staticSa, 1e-12) << endsId(ends);
    }
}

TEST(CyclicLoad, ExtensionAndTorsionSprings)
{
    const Fields extension = {{"grade", "SWP-A"}, {"d", "2"},   {"De", "18"}, {"n", "10"},
                              {"L0", "60"},       {"L1", "70"}, {"L2", "80"}};
    const Evaluation still = evaluated(extensionKind, extension);
    const Evaluation cycled = evaluated(extensionKind, plus(extension, {{"dynamic", "1"}}));
    EXPECT_EQ(names(cycled.quantities), names(still.quantities) + "tau_a tau_m Ssu Ssa Ssm Sse n_f ");
    EXPECT_EQ(ids(cycled.checks), ids(still.checks) + "fatigue ");
    EXPECT_EQ(cycled.checks.back().sentence,
              "疲劳安全系数 n = 1.40，不小于 1.2；只校核弹簧体，拉簧最常断裂的钩环不在其内");

    const Fields torsion = {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "6"}, {"theta1", "90"}};
    const Evaluation plain = evaluated(torsionKind, torsion);
    const Evaluation cyclic = evaluated(torsionKind, plus(torsion, {{"dynamic", "1"}}));
    EXPECT_EQ(names(cyclic.quantities), names(plain.quantities));
    EXPECT_EQ(ids(cyclic.checks), ids(plain.checks) + "fatigue ");
    EXPECT_EQ(cyclic.checks.back().verdict, Warn);
    EXPECT_EQ(cyclic.worst, worse(plain.worst, Warn));
}

TEST(Fatigue, TorsionSpringsHaveNoEnduranceData)
{
    const Check c = torsionFatigueCheck();
    EXPECT_EQ(c.id, "fatigue");
    EXPECT_EQ(c.verdict, Warn);
    EXPECT_EQ(c.sentence, "扭转弹簧没有同等可靠的公开耐久数据，未校核疲劳，静载荷校核须留足余量");
    expectVerdictOnlyAgrees(c, torsionFatigueCheck(Say::VerdictOnly));
}

// Shot reaches inside the coils only of wire over 1 mm, index under 15 and a
// free gap wider than the wire; each limit on each side.
TEST(Peening, EachConditionOnEachSide)
{
    struct Case {
        const char* name;
        double d, C, m;
        Verdict verdict;
    };
    const Case cases[] = {
        {"worked spring", 2, 8, 5.75, Pass},
        {"wire 1 mm", 1, 8, 3, Warn},
        {"wire just over 1 mm", std::nextafter(1.0, 2.0), 8, 3, Pass},
        {"index 15", 2, 15, 5, Warn},
        {"index just under 15", 2, std::nextafter(15.0, 0.0), 5, Pass},
        {"gap equal to the wire", 2, 8, 4, Warn},
        {"gap just over the wire", 2, 8, std::nextafter(4.0, 5.0), Pass},
        {"all three short", 0.8, 16, 1.2, Warn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Check check = peeningCheck(c.d, c.C, c.m);
        EXPECT_EQ(check.id, "peening");
        EXPECT_EQ(check.verdict, c.verdict) << check.sentence;
        expectVerdictOnlyAgrees(check, peeningCheck(c.d, c.C, c.m, Say::VerdictOnly));
    }

    // The worked spring, through its design: free pitch (50 − 2·2)/8 = 5.75.
    const CompressionDesign s = designCompression(workedSpring());
    const Check worked = peeningCheck(s.in.d, s.C, s.m);
    EXPECT_EQ(worked.verdict, Pass);
    EXPECT_EQ(worked.sentence,
              "线径 d = 2 mm 大于 1 mm，旋绕比 C = 8.00 小于 15，自由状态圈间间隙 3.75 mm 大于线径，"
              "弹丸能打到簧圈内侧");
    EXPECT_EQ(peeningCheck(0.8, 16, 1.2).sentence,
              "线径 d = 0.8 mm 不大于 1 mm，旋绕比 C = 16.00 不小于 15，自由状态圈间间隙 0.40 mm 不大于线径，"
              "弹丸难以打到簧圈内侧，喷丸效果没有保证");
}

TEST(Resonance, ThirteenTimesTheDriveFrequency)
{
    struct Case {
        double fe, fDrive;
        Verdict verdict;
    };
    const Case cases[] = {
        {1300, 100, Pass},
        {std::nextafter(1300.0, 0.0), 100, Warn},
        {1300, std::nextafter(100.0, 200.0), Warn},
        {5000, 100, Pass},
        {500, 100, Warn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fe);
        EXPECT_EQ(feRatio(c.fe, c.fDrive), c.fe / c.fDrive);
        const Check check = resonanceCheck(c.fe, c.fDrive);
        EXPECT_EQ(check.id, "resonance");
        EXPECT_EQ(check.verdict, c.verdict) << check.sentence;
        expectVerdictOnlyAgrees(check, resonanceCheck(c.fe, c.fDrive, Say::VerdictOnly));
    }

    // The worked spring's fe 347.6 Hz against two drives.
    const CompressionDesign s = designCompression(workedSpring());
    EXPECT_EQ(resonanceCheck(s.fe, 20).sentence, "固有频率 fe = 347.6 Hz，为激振频率 20 Hz 的 17.4 倍，不小于 13 倍");
    EXPECT_EQ(resonanceCheck(s.fe, 26.75).sentence,
              "固有频率 fe = 347.6 Hz，为激振频率 26.75 Hz 的 12.99 倍，小于 13 倍，簧圈可能颤振（共振）");
}

}  // namespace
