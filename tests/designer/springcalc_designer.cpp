// springcalc grades, check, curve and search through the real executable.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "designer/grades.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/conical.h"
#include "springcalc_runner.h"

namespace {

using kestrum::testing::springcalc;
using Json = nlohmann::json;

// The check in QuantitiesThenChecks holds the omitted inputs of this command line to ClosedGround
// ends, 0.5 and the two false flags.
const std::string kWorked = "check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 L2=35";
const std::string kConical = "check conical grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 L2=20 Lc=16";

// std::getline drops a trailing empty piece, so output ending in "\n" yields no empty last line.
// That is why line counts compare directly with figure counts.
std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) out.push_back(part);
    return out;
}

// A TSV row's cells, an empty last cell included.
std::vector<std::string> cells(const std::string& row)
{
    auto out = split(row, '\t');
    // Adds back the empty last cell that split drops. For example, "a\tb\t" gives three cells.
    if (!row.empty() && row.back() == '\t') out.emplace_back();
    return out;
}

// The whole text must parse; otherwise a failure is recorded and 0 is returned. from_chars ignores
// the locale and reads shortest round-trip text back to the exact double, which lets the tests
// compare figures with exact equality.
double number(const std::string& text)
{
    if (text == "inf") return INFINITY;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc{} && end == text.data() + text.size()) << "not a number: " << text;
    return v;
}

int lineCount(const std::string& text)
{
    // Counts newline characters, so a final line without a newline is not counted.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SpringcalcCheck, QuantitiesThenChecks)
{
    const auto o = springcalc(kWorked);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");

    // The same spring computed in memory: every figure printed reads back to it exactly.
    kestrum::designer::CompressionInput in{kestrum::designer::findGrade("SWP-A"),
                                           2,
                                           18,
                                           8,
                                           kestrum::designer::Ends::ClosedGround,
                                           50,
                                           40,
                                           35,
                                           0.5,
                                           false,
                                           false,
                                           {}};
    const auto s = kestrum::designer::designCompression(in);
    const auto qs = quantities(s);
    const auto lines = split(o.out, '\n');
    // The quantities come first, then eight check lines.
    ASSERT_EQ(lines.size(), qs.size() + 8);
    for (std::size_t i = 0; i < qs.size(); ++i) {
        const auto f = split(lines[i], '\t');
        ASSERT_EQ(f.size(), 3u) << lines[i];
        EXPECT_EQ(f[0], qs[i].name());
        // Exact equality holds only if springcalc prints each value in shortest round-trip form.
        EXPECT_EQ(number(f[1]), qs[i].value) << lines[i];
        EXPECT_EQ(f[2], qs[i].unit());
    }
    // Shortest text: no trailing digits of binary noise.
    EXPECT_NE(o.out.find("\nSa\t3.136\tmm\n"), std::string::npos);
    EXPECT_NE(o.out.find("\nR\t4.7884033203125\tN/mm\n"), std::string::npos);
    // The output marks sK as infinite with the text inf.
    EXPECT_NE(o.out.find("\nsK\tinf\tmm\n"), std::string::npos);
    EXPECT_NE(o.out.find("\ncheck\tstress\tPASS\t工作应力 365.8 MPa，为许用应力 904.8 MPa 的 40.4%\n"),
              std::string::npos);
    // Every line after the quantities is a check, in kCompressionCheckIds order, with four
    // tab-separated fields.
    for (std::size_t i = qs.size(); i < lines.size(); ++i) {
        const auto f = split(lines[i], '\t');
        ASSERT_EQ(f.size(), 4u) << lines[i];
        EXPECT_EQ(f[0], "check");
        EXPECT_EQ(f[1], kestrum::designer::kCompressionCheckIds[i - qs.size()]);
        EXPECT_TRUE(f[2] == "PASS" || f[2] == "WARN" || f[2] == "FAIL") << lines[i];
        EXPECT_FALSE(f[3].empty());
    }
}

TEST(SpringcalcCheck, ToleranceLinesLeftOutOfScopeAndVerdictsDoNotChangeTheStatus)
{
    // C = 25 is outside EN 15800 and the spring is pressed beyond solid: still exit 0.
    const auto o = springcalc("check compression grade=SWP-A d=2 De=52 n=8 L0=50 L1=40 L2=10");
    // The verdicts, even a FAIL, do not change the exit status.
    EXPECT_EQ(o.status, 0);
    // The AF1 and w lines are left out entirely for this spring.
    EXPECT_EQ(o.out.find("\nAF1\t"), std::string::npos);
    EXPECT_EQ(o.out.find("\nw\t"), std::string::npos);
    EXPECT_NE(o.out.find("check\ttolerance\tWARN\t"), std::string::npos);
    EXPECT_NE(o.out.find("check\tsolid\tFAIL\t"), std::string::npos);
}

TEST(SpringcalcCheck, JsonHoldsTheSameContent)
{
    // The cases cover the compression and conical kinds, a compression spring under cyclic load
    // with extra inputs, and an extension spring.
    for (const std::string& args :
         {kWorked, kConical, kWorked + " dynamic=1 peened=1 f_drive=30",
          std::string("check extension grade=SWP-A d=2 De=18 n=10 L0=60 L1=70 L2=80 dynamic=1")}) {
        SCOPED_TRACE(args);
        const auto text = springcalc(args);
        const auto o = springcalc(args + " --json");
        ASSERT_EQ(o.status, 0) << o.err;
        const Json j = Json::parse(o.out);
        // The kind in the JSON is the second word of the command line.
        EXPECT_EQ(j["kind"], split(args, ' ')[1]);
        std::string rebuilt;
        for (const auto& q : j["quantities"]) {
            // A string value such as inf is used verbatim. A number is formatted with to_chars in
            // its shortest form, so the rebuilt text must match the plain output byte for byte.
            const std::string value = q["value"].is_string() ? q["value"].get<std::string>() : "";
            std::ostringstream v;
            if (value.empty()) {
                char buf[64];
                const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, q["value"].get<double>());
                v << std::string(buf, end);
            } else {
                v << value;
            }
            rebuilt += q["name"].get<std::string>() + "\t" + v.str() + "\t" + q["unit"].get<std::string>() + "\n";
        }
        for (const auto& c : j["checks"])
            rebuilt += "check\t" + c["id"].get<std::string>() + "\t" + c["verdict"].get<std::string>() + "\t" +
                       c["sentence"].get<std::string>() + "\n";
        EXPECT_EQ(rebuilt, text.out);
    }
}

TEST(SpringcalcCheck, Conical)
{
    auto o = springcalc(kConical);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    kestrum::designer::ConicalInput in{kestrum::designer::findGrade("SWP-A"), 2, 32, 16, 6, 40, 30, 20, 16};
    const auto s = kestrum::designer::designConical(in);
    const auto qs = quantities(s);
    const auto lines = split(o.out, '\n');
    // The quantities come first, then the five checks named below.
    ASSERT_EQ(lines.size(), qs.size() + 5);
    for (std::size_t i = 0; i < qs.size(); ++i) {
        const auto f = split(lines[i], '\t');
        ASSERT_EQ(f.size(), 3u) << lines[i];
        EXPECT_EQ(f[0], qs[i].name());
        EXPECT_EQ(number(f[1]), qs[i].value) << lines[i];
        EXPECT_EQ(f[2], qs[i].unit());
    }
    std::string ids;
    for (const auto& line : split(o.out, '\n'))
        if (line.rfind("check\t", 0) == 0) ids += split(line, '\t')[1] + " ";
    EXPECT_EQ(ids, "index solid stress stress_solid grade_range ");
    EXPECT_NE(o.out.find("\ncheck\tstress_solid\tWARN\t并紧应力 1019.3 MPa，"), std::string::npos) << o.out;

    // Solid before L2 (the solid length worked out, 12.43 mm): no rate there, the solid check fails, still exit 0.
    o = springcalc("check conical grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 L2=12");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.find("\nR2\t"), std::string::npos);
    // n2 is printed as 0 here.
    EXPECT_NE(o.out.find("\nn2\t0\t-\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\ncheck\tsolid\tFAIL\t"), std::string::npos);
}

// Under cyclic load: the cycle's figures after the static ones, its checks
// after the static checks, the gaps half as large again; exit 0 whatever
// the verdicts.
TEST(SpringcalcCheck, CyclicLoad)
{
    const auto still = springcalc("check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 L2=30");
    // This is the same spring as `still`, plus cyclic load and a drive frequency.
    const auto o = springcalc("check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 L2=30 dynamic=1 f_drive=30");
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::string> names, checks;
    std::map<std::string, double> values;
    for (const auto& line : split(o.out, '\n')) {
        const auto f = split(line, '\t');
        if (f[0] == "check") {
            checks.push_back(f[1] + " " + f[2]);
        } else {
            names.push_back(f[0]);
            values[f[0]] = number(f[1]);
        }
    }
    // The cycle's eight figures come last among the quantities.
    const std::vector<std::string> tail(names.end() - 8, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"tau_a", "tau_m", "Ssu", "Ssa", "Ssm", "Sse", "n_f", "fe_ratio"}));
    // The static run prints 8 check lines; removing those and adding the 8 cycle figures must give
    // the quantity count here.
    EXPECT_EQ(names.size(), lineCount(still.out) - 8 + 8u);
    EXPECT_NEAR(values["n_f"], 1.31320, 0.000005);
    EXPECT_NEAR(values["Sse"], 350.597, 0.0005);
    // 4.704 = 1.5 × 3.136, the Sa printed for the same wire, diameter and coils in
    // QuantitiesThenChecks.
    EXPECT_NEAR(values["Sa"], 4.704, 1e-12);
    EXPECT_NEAR(values["fe_ratio"], 11.5851, 0.00005);
    const std::vector<std::string> lastChecks(checks.end() - 2, checks.end());
    // The two cyclic checks come after every static one.
    EXPECT_EQ(lastChecks, (std::vector<std::string>{"fatigue PASS", "resonance WARN"}));
    EXPECT_NE(o.out.find("\ncheck\tfatigue\tPASS\t疲劳安全系数 n = 1.31，不小于 1.2\n"), std::string::npos);

    // Cycled from near its free length down to 25 mm it breaks in service: still exit 0.
    const auto fails = springcalc("check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 L2=25 dynamic=1");
    EXPECT_EQ(fails.status, 0);
    EXPECT_NE(fails.out.find("\ncheck\tfatigue\tFAIL\t疲劳安全系数 n = 0.98，小于 1.0"), std::string::npos)
        << fails.out;

    // A torsion spring under cyclic load gets a WARN from the fatigue check.
    const auto torsion = springcalc("check torsion grade=SWP-A d=2 De=18 n=6 theta1=45 theta2=90 dynamic=1");
    EXPECT_EQ(torsion.status, 0);
    EXPECT_NE(torsion.out.find("\ncheck\tfatigue\tWARN\t扭转弹簧没有同等可靠的公开耐久数据"), std::string::npos);
}

TEST(SpringcalcCheck, ExtensionAndTorsion)
{
    auto o = springcalc("check extension grade=SWP-A d=2 De=18 n=10 L0=60 L1=70 L2=80 Fi=20");
    ASSERT_EQ(o.status, 0) << o.err;
    // rfind(..., 0) == 0 tests that the output starts with these lines. D = 18 - 2 = 16 and C = 16
    // / 2 = 8.
    EXPECT_EQ(o.out.rfind("D\t16\tmm\nC\t8\t-\n", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("\nFi\t20\tN\n"), std::string::npos);
    std::string ids;
    for (const auto& line : split(o.out, '\n'))
        if (line.rfind("check\t", 0) == 0) ids += split(line, '\t')[1] + " ";
    EXPECT_EQ(ids, "index initial_tension load stress hook_bending hook_torsion grade_range ");

    o = springcalc("check torsion grade=SWP-A d=2 De=18 n=6 theta1=45 theta2=90 arbor=12");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\nD2\t15.36\tmm\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\ncheck\tarbor\tPASS\t"), std::string::npos);
    // The output is 18 lines in all, the arbor check among them.
    EXPECT_EQ(lineCount(o.out), 14 + 4);
}

TEST(SpringcalcCurve, EvenlySpacedPointsIncludingBothEnds)
{
    auto o = springcalc("curve compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 --points 4");
    ASSERT_EQ(o.status, 0) << o.err;
    // Four points, evenly spaced 10 mm apart from the free length. Force and stress grow linearly:
    // 47.884… at 10 mm is R × 10, and 487.74… is exactly twice 243.87….
    EXPECT_EQ(o.out,
              "s,L,F,tau\n"
              "0,50,0,0\n"
              "10,40,47.884033203125,243.87137854252117\n"
              "20,30,95.76806640625,487.74275708504234\n"
              "30,20,143.652099609375,731.6141356275635\n");

    o = springcalc("curve extension grade=SWP-A d=2 De=18 n=10 L0=60 L1=70 L2=80");
    ASSERT_EQ(o.status, 0) << o.err;
    auto lines = split(o.out, '\n');
    // Without --points there are a header and 51 points.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "s,L,F,tau");
    // s2 = L2 - L0 = 80 - 60 = 20, so 1.25 × 20 = 25, at L = 60 + 25 = 85.
    EXPECT_EQ(split(lines[51], ',')[0], "25");  // 1.25·s2
    EXPECT_EQ(split(lines[51], ',')[1], "85");

    // A cone: linear to 12 mm (past the first coil's bottoming at 10.72 mm it stiffens), solid at 24 mm.
    o = springcalc("curve conical grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 Lc=16 --points 3");
    ASSERT_EQ(o.status, 0) << o.err;
    lines = split(o.out, '\n');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "s,L,F,tau");
    EXPECT_EQ(lines[1], "0,40,0,0");
    EXPECT_EQ(split(lines[2], ',')[0], "12");
    EXPECT_NEAR(number(split(lines[2], ',')[2]), 26.2817235458613, 1e-9);
    // Only the first three cells are compared: s, L and F at solid.
    EXPECT_EQ(lines[3].substr(0, lines[3].find(',', 6)), "24,16,228.7265306122449");

    o = springcalc("curve torsion grade=SWP-A d=2 De=18 n=6 theta1=90 --points 2");
    ASSERT_EQ(o.status, 0) << o.err;
    lines = split(o.out, '\n');
    // The last point's σ equals 0.7 × (2026 - 719 × log10 2). That is about 0.7 × 1809.56 ≈
    // 1266.69.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "theta,M,sigma,D");
    // At θ = 0, D is De - d = 16.
    EXPECT_EQ(lines[1], "0,0,0,16");
    // Ends where σ reaches 0.7·Rm.
    EXPECT_NEAR(number(split(lines[2], ',')[2]), 0.7 * (2026 - 719 * std::log10(2.0)), 1e-9);
}

TEST(SpringcalcSearch, PassingFirstThenWarnedEachLightestFirstAsTsvOrJson)
{
    const std::string args = "search compression grade=SWP-A F1=50 L1=40 F2=100 L2=30 De_max=12 --top 40";
    const auto o = springcalc(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const auto lines = split(o.out, '\n');
    // The output is a header plus the --top 40 designs.
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[0], "d\tDe\tn\tL0\tF1\tF2\tmass\tworst\twarnings");
    double lastMass = 0;
    std::string lastWorst = "PASS";
    bool sawPass = false, sawWarn = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto f = cells(lines[i]);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_LE(number(f[1]), 12);
        EXPECT_NEAR(number(f[4]), 50, 1e-9);
        // F2 is held only loosely, while F1 is met to rounding.
        EXPECT_NEAR(number(f[5]), 100, 5);
        ASSERT_TRUE(f[7] == "PASS" || f[7] == "WARN");
        // A passing design never follows a warned one; within a group the mass only grows.
        EXPECT_FALSE(lastWorst == "WARN" && f[7] == "PASS");
        // mass tracking restarts when the group changes, since the warned group may start lighter
        // than the last passing design.
        if (f[7] != lastWorst) lastMass = 0;
        EXPECT_GE(number(f[6]), lastMass);
        lastMass = number(f[6]);
        lastWorst = f[7];
        sawPass |= f[7] == "PASS";
        sawWarn |= f[7] == "WARN";
        // The warnings name checks of the compression kind, and only a warned design has any.
        EXPECT_EQ(f[8].empty(), f[7] == "PASS");
        for (const std::string& id : split(f[8], ','))
            if (!f[8].empty())
                EXPECT_TRUE(id == "index" || id == "solid" || id == "stress" || id == "stress_solid" ||
                            id == "buckling" || id == "working_range" || id == "tolerance" || id == "grade_range")
                    << id;
    }
    EXPECT_TRUE(sawPass && sawWarn) << o.out;

    const auto j = springcalc(args + " --json");
    ASSERT_EQ(j.status, 0) << j.err;
    const Json parsed = Json::parse(j.out);
    ASSERT_EQ(parsed["designs"].size(), 40u);
    const auto first = cells(lines[1]);
    // The JSON's first design matches the first TSV row exactly.
    EXPECT_EQ(parsed["designs"][0]["d"].get<double>(), number(first[0]));
    EXPECT_EQ(parsed["designs"][0]["mass"].get<double>(), number(first[6]));
    EXPECT_EQ(parsed["designs"][0]["worst"], first[7]);
    for (std::size_t i = 0; i < parsed["designs"].size(); ++i) {
        std::string joined;
        // The JSON warnings, joined with commas, must equal the TSV warnings column.
        for (const Json& id : parsed["designs"][i]["warnings"])
            joined += (joined.empty() ? "" : ",") + id.get<std::string>();
        EXPECT_EQ(joined, cells(lines[i + 1])[8]);
    }
}

TEST(SpringcalcSearch, NothingFound)
{
    for (const char* json : {"", " --json"}) {
        const auto o = springcalc(std::string("search compression grade=SWP-A F1=10 L1=300 F2=20 L2=200 nu=2") + json);
        // Status 1 means the request was valid but nothing was found. The reason goes to standard
        // error in both formats.
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "springcalc: no design meets these loads: every candidate failed the buckling check\n");
    }
}

TEST(SpringcalcGrades, OneLinePerGrade)
{
    const auto o = springcalc("grades");
    ASSERT_EQ(o.status, 0);
    // One line per grade, 11 lines in all.
    EXPECT_EQ(lineCount(o.out), 11);
    // Moduli to the whole MPa from the table's kgf/mm² (19000 × 9.80665 = 186326.35, a double just below
    // the half; 10000 × 9.80665 = 98066.5 exactly, rounded up), Rm to a tenth, diameters as the table gives them.
    for (const char* line : {
             "SWP-A\t琴钢线SWP-A\t78453\t205940\t7.85\t1307.0-2814.7\t0.08-10",
             "SUS304-WPB\t不锈钢线SUS304-WPB\t68647\t186326\t7.93\t1252.1-2045.7\t0.4-8",
             "PB\t磷青铜线\t42169\t98067\t8.8\t720.0-1000.0\t0.254-10.16",
         })
        EXPECT_NE(o.out.find(std::string("\n") + line + "\n"), std::string::npos) << line << " not in\n" << o.out;
}

TEST(SpringcalcGrades, JsonKeepsTheExactFigures)
{
    const auto o = springcalc("grades --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const Json all = Json::parse(o.out)["grades"];
    const auto table = kestrum::designer::grades();
    ASSERT_EQ(all.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& g = table[i];
        const Json& j = all[i];
        SCOPED_TRACE(std::string(g.id));
        EXPECT_EQ(j["id"], std::string(g.id));
        // The JSON carries the unrounded products that the text output rounds.
        EXPECT_EQ(j["G_MPa"].get<double>(), g.Gkgf * 9.80665);
        EXPECT_EQ(j["E_MPa"].get<double>(), g.Ekgf * 9.80665);
        EXPECT_EQ(j["density_g_cm3"].get<double>(), g.rho);
        // Rm_MPa lists the strength at dmax before the one at dmin, while d_mm lists dmin first.
        EXPECT_EQ(j["Rm_MPa"][0].get<double>(), g.Rm(g.dmax));
        EXPECT_EQ(j["Rm_MPa"][1].get<double>(), g.Rm(g.dmin));
        EXPECT_EQ(j["d_mm"][0].get<double>(), g.dmin);
        EXPECT_EQ(j["d_mm"][1].get<double>(), g.dmax);
    }
    // The figure the table rounds, here as it is.
    EXPECT_NE(o.out.find("186326.34999999998"), std::string::npos);
}

// One invalid command line. `says` must appear in the single line springcalc writes to standard
// error.
struct BadCase {
    const char* name;
    const char* args;
    const char* says;
};

// gtest uses this overload to show a failing case by its name.
void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Where `says` is only "springcalc: ", the test checks only the prefix and the one-line, status-2
// shape of the refusal.
const BadCase kBad[] = {
    {"UnknownKey", "check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 Dm=16", "未知的输入项 “Dm”"},
    {"NotANumber", "check compression grade=SWP-A d=2,0 De=18 n=8 L0=50 L1=40", "线径 d 须为一个十进制数"},
    {"Missing", "check torsion grade=SWP-A d=2 De=18 n=6", "缺少扭转角 θ1"},
    {"UnknownGrade", "check extension grade=X d=2 De=18 n=6 L0=60 L1=70", "未知的材料牌号"},
    {"NoEquals", "check compression grade=SWP-A d", "malformed argument 'd'"},
    {"UnknownKind", "check spiral grade=SWP-A", "unknown kind 'spiral'"},
    {"ConicalEndsSwapped", "check conical grade=SWP-A d=2 De1=16 De2=32 n=6 L0=40 L1=30",
     "小端外径 De2 须小于大端外径"},
    {"ConicalSolidWhenFree", "curve conical grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 Lc=40",
     "自由长度 L0 须大于并紧长度"},
    {"LengthsOutOfOrder", "check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=55", "L0 > L1 ≥ L2"},
    {"OnePoint", "curve compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 --points 1", "springcalc: "},
    {"CurveBadInput", "curve torsion grade=SWP-A d=2 De=18 n=6 theta1=-5", "须大于 0"},
    {"SearchExtension", "search extension grade=SWP-A F1=50 L1=40 F2=100 L2=30", "compression springs only"},
    {"SearchLoadsOutOfOrder", "search compression grade=SWP-A F1=50 L1=40 F2=40 L2=30", "F2 > F1 > 0"},
    {"SearchUnknownKey", "search compression grade=SWP-A F1=50 L1=40 F2=100 L2=30 d=2", "未知的输入项 “d”"},
    {"DynamicTwo", "check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 dynamic=2", "工况须为 0 或 1"},
    {"PeenedYes", "check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 peened=yes", "喷丸处理须为 0 或 1"},
    {"DriveZero", "check compression grade=SWP-A d=2 De=18 n=8 L0=50 L1=40 f_drive=0", "激振频率 f 须大于 0"},
    {"ExtensionPeened", "check extension grade=SWP-A d=2 De=18 n=10 L0=60 L1=70 dynamic=1 peened=1",
     "拉伸弹簧为密绕，弹丸打不到簧圈内侧，不能喷丸处理"},
    {"TorsionDynamicWord", "check torsion grade=SWP-A d=2 De=18 n=6 theta1=90 dynamic=yes", "工况须为 0 或 1"},
    {"SearchTopZero", "search compression grade=SWP-A F1=50 L1=40 F2=100 L2=30 --top 0", "springcalc: "},
};

class SpringcalcRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(SpringcalcRefuses, WithOneLineAndStatus2)
{
    const auto o = springcalc(GetParam().args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(GetParam().says), std::string::npos) << o.err;
    EXPECT_EQ(lineCount(o.err), 1) << o.err;
}

// The test names come from `name`, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(BadInput, SpringcalcRefuses, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// Hostile designs: each ends in a refusal naming the field (status 2, one
// line), or in figures that are all numbers. A hang would be caught by the
// test's own timeout.
struct HostileCase {
    const char* name;
    const char* kind;
    const char* fields;
    // When this is nullptr, check, JSON and curve must all succeed with finite figures.
    const char* refusal;  // part of the one line on standard error; nullptr: the design is accepted
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

// The cases cover values at and beyond the accepted ranges, extreme doubles, lengths a few ULPs
// apart, and a value built by shell command substitution.
const HostileCase kHostile[] = {
    {"ExtensionFarTooLong", "extension", "grade=SWP-A d=1 De=10 n=10 L0=140000 L1=140000 L2=140000",
     "自由长度 L0 须不大于 100000 mm，收到 140000"},
    {"CompressionFreeJustAboveWorking", "compression", "grade=SWP-A d=1 De=10 n=8 L0=20.000000000000004 L1=20 L2=20",
     nullptr},
    {"CompressionFreeJustAboveSolid", "compression", "grade=SWP-A d=2 De=20 n=8 L0=20.000000000000004 L1=20 L2=20",
     nullptr},
    // Free exactly at solid: no working range to take a share of.
    {"CompressionFreeAtSolid", "compression", "grade=SWP-A d=2 De=20 n=8 L0=20 L1=19", nullptr},
    {"CompressionFreeLengthHuge", "compression", "grade=SWP-A d=2 De=18 n=8 L0=1e308 L1=40 L2=35",
     "自由长度 L0 须不大于 100000 mm"},
    {"CompressionCoilsHuge", "compression", "grade=SWP-A d=2 De=18 n=1e308 L0=50 L1=40 L2=35",
     "有效圈数 n 须在 1～10000 之间"},
    {"TorsionCoilsTiny", "torsion", "grade=SWP-A d=2 De=18 n=5.1e-307 theta1=30 theta2=90",
     "圈数 n 须在 1～10000 之间"},
    {"CompressionWorkingFarBelowZero", "compression", "grade=SWP-A d=2 De=18 n=8 L0=50 L1=-1e308",
     "载荷 F1 超出双精度范围，无法给出，请检查工作长度 L1 = -1e+308"},
    {"CompressionAtEveryLimit", "compression", "grade=SWP-A d=100 De=2000 n=10000 L0=100000 L1=99999 nu=10", nullptr},
    {"CompressionThinnestWire", "compression", "grade=SWP-A d=0.01 De=2000 n=1 L0=100000 L1=0.01 nu=0.1", nullptr},
    {"ExtensionAtEveryLimit", "extension", "grade=SWP-A d=0.01 De=2000 n=10000 L0=0.01 Fi=1e7 L1=1e5", nullptr},
    {"TorsionAtEveryLimit", "torsion", "grade=SWP-A d=100 De=300 n=1 theta1=36000 arbor=100000", nullptr},
    {"TorsionThinAndWide", "torsion", "grade=SWP-A d=0.01 De=2000 n=10000 theta1=1e-300 theta2=36000", nullptr},
    {"EscapedValue", "compression", "grade=SWP-A d=\"$(printf '2\\342\\200\\2561')\" De=18 n=8 L0=50 L1=40",
     "线径 d 须为一个十进制数，收到 “2\\u202e1”"},
};

// A figure springcalc prints must read back as a finite number ("inf" only for sK).
void expectFigure(const std::string& text, bool mayBeInfinite, const std::string& where)
{
    // Only a caller that allows it may get "inf" through; any other text must parse completely to
    // a finite double.
    if (mayBeInfinite && text == "inf") return;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc{} && end == text.data() + text.size() && std::isfinite(v)) << where << ": " << text;
}

// A sentence that quotes a figure that is not a number shows "?", "∞", "nan" or "inf".
void expectSentence(const std::string& sentence)
{
    // A sentence fails if it contains any of these four texts anywhere.
    for (const char* bad : {"?", "∞", "nan", "inf"}) EXPECT_EQ(sentence.find(bad), std::string::npos) << sentence;
}

class SpringcalcHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(SpringcalcHostile, RefusedNamingTheFieldOrAllFinite)
{
    const HostileCase& c = GetParam();
    const std::string fields = std::string(c.kind) + " " + c.fields;
    // The same fields run through plain check, check with --json placed before the fields, and
    // curve with 101 points.
    const auto check = springcalc("check " + fields), json = springcalc("check --json " + fields),
               curve = springcalc("curve " + fields + " --points 101");
    // A refused design must be refused the same way by all three commands.
    if (c.refusal) {
        for (const auto* o : {&check, &json, &curve}) {
            EXPECT_EQ(o->status, 2) << o->out;
            EXPECT_EQ(o->out, "");
            EXPECT_NE(o->err.find(c.refusal), std::string::npos) << o->err;
            EXPECT_EQ(lineCount(o->err), 1) << o->err;
        }
        return;
    }
    ASSERT_EQ(check.status, 0) << check.err;
    for (const std::string& line : split(check.out, '\n')) {
        const auto cells = split(line, '\t');
        // A check line has four cells and a quantity line three; anything else fails the test.
        if (cells.size() == 4 && cells[0] == "check")
            expectSentence(cells[3]);
        else if (cells.size() == 3)
            expectFigure(cells[1], cells[0] == "sK", cells[0]);
        else
            ADD_FAILURE() << "unexpected line: " << line;
    }
    ASSERT_EQ(json.status, 0) << json.err;
    const Json j = Json::parse(json.out);
    for (const Json& q : j["quantities"]) {
        // In the JSON, only sK may hold a string, and only "inf".
        if (q["value"].is_string())
            EXPECT_TRUE(q["name"] == "sK" && q["value"] == "inf") << q.dump();
        else
            EXPECT_TRUE(std::isfinite(q["value"].get<double>())) << q.dump();
    }
    for (const Json& each : j["checks"]) expectSentence(each["sentence"].get<std::string>());
    ASSERT_EQ(curve.status, 0) << curve.err;
    const auto rows = split(curve.out, '\n');
    // A header plus 101 points.
    EXPECT_EQ(rows.size(), 102u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        for (const std::string& cell : split(rows[i], ',')) expectFigure(cell, false, "curve row " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Designs, SpringcalcHostile, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// A search whose targets lie far outside any spring: what it prints is
// numbers or nothing at all.
TEST(SpringcalcSearch, HostileTargetsGiveFiniteDesignsOrNone)
{
    const char* targets[] = {
        "F1=10 L1=-1e300 F2=20 L2=-1.5e300",
        "F1=1e-300 L1=40 F2=1e7 L2=39.999999999999",
        "F1=1 L1=100000 F2=1e7 L2=-1e308",
        "F1=9999999 L1=1e-300 F2=1e7 L2=-1e-300 ftol=1",
    };
    for (const char* t : targets) {
        SCOPED_TRACE(t);
        const auto text = springcalc(std::string("search compression grade=SWP-A ") + t);
        const auto json = springcalc(std::string("search compression --json grade=SWP-A ") + t);
        // Only status 0 (designs) or 1 (none found) is accepted, never a refusal. JSON must agree
        // with text.
        ASSERT_TRUE(text.status == 0 || text.status == 1) << text.err;
        EXPECT_EQ(json.status, text.status);
        if (text.status == 1) {
            EXPECT_EQ(text.out, "");
            continue;
        }
        const auto rows = split(text.out, '\n');
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto row = cells(rows[i]);
            ASSERT_EQ(row.size(), 9u) << rows[i];
            // Only the seven numeric columns are checked; worst and warnings are text.
            for (std::size_t k = 0; k < 7; ++k) expectFigure(row[k], false, rows[i]);
        }
        for (const Json& d : Json::parse(json.out)["designs"])
            for (const char* key : {"d", "De", "n", "L0", "F1", "F2", "mass"})
                EXPECT_TRUE(d[key].is_number() && std::isfinite(d[key].get<double>())) << d.dump();
    }
}

}  // namespace
