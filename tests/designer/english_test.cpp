// The designer engine in English: the same figures and verdicts as in
// Chinese, worded from the catalogue, with no CJK character left in any
// sentence, refusal or table text.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "designer/design_file.h"
#include "designer/fatigue.h"
#include "designer/grades.h"
#include "designer/kind.h"
#include "designer/kinds/compression.h"
#include "designer/search.h"
#include "designer/wording.h"

namespace {

using namespace kestrum::designer;
using kestrum::Language;

// A CJK ideograph, CJK punctuation or a full-width form: any of them in an
// English text is a text the catalogue lacks.
bool hasCjk(std::string_view text)
{
    // Each byte is tried as the lead of a three-byte UTF-8 sequence. The bound keeps i + 2 inside
    // the text, so a sequence that ends on the last byte is still read. Continuation bytes are
    // masked, not validated.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Lead bytes 0xE3 to 0xEF start the code points from U+3000 to U+FFFF, which hold all
        // three ranges below. Smaller leads are skipped, such as 0xE2 for the en dash in "4–20" or
        // for "≥", so English sentences may keep those signs.
        if (b < 0xE3 || b > 0xEF) continue;
        // The code point is built from the lead's low four bits and six bits of each continuation
        // byte. For example, E3 80 80 gives (3 << 12) | 0 | 0 = 0x3000, the first value of the
        // punctuation range.
        const unsigned code = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        // The three ranges are CJK symbols and punctuation, the ideographs from extension A
        // through the unified block, and the half-width and full-width forms.
        if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) ||
            (code >= 0xFF00 && code <= 0xFFEF))
            return true;
    }
    return false;
}

// Splits a space-separated line of key=value tokens into Fields in the order written, so "d=2
// De=20" gives {"d","2"} then {"De","20"}. A value cannot contain a space, and a repeated key is
// kept twice rather than merged.
Fields fieldsOf(std::string_view line)
{
    Fields out;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view part = line.substr(at, end - at);
        const auto eq = part.find('=');
        out.emplace_back(std::string(part.substr(0, eq)), std::string(part.substr(eq + 1)));
        // Steps past the space. When the last token ends at the line's end, at becomes size + 1
        // and the loop stops.
        at = end + 1;
    }
    return out;
}

// Sets the process-wide language to English for each test and back to Chinese afterwards. The
// fixture-less random comparison below evaluates first in whatever language is current and expects
// that to be Chinese.
class English : public ::testing::Test {
protected:
    void SetUp() override { kestrum::setLanguage(Language::English); }
    void TearDown() override { kestrum::setLanguage(Language::Chinese); }
};

// Evaluates the kind with the given id on a fields line. If the input is refused, its message is
// reported and std::get then throws std::bad_variant_access, which ends the test. The kind pointer
// is dereferenced directly, so the id must name a kind that findKind knows.
Evaluation evaluated(std::string_view kind, std::string_view fields)
{
    const Evaluated e = evaluate(*findKind(kind), fieldsOf(fields), 11);
    if (const auto* error = std::get_if<InputError>(&e)) ADD_FAILURE() << "refused: " << error->message;
    return std::get<Evaluation>(e);
}

// Looks a check up by id. An unknown id yields a placeholder that names it, so a wrong id shows up
// as a readable mismatch in EXPECT_EQ rather than as a crash.
std::string sentence(const Evaluation& e, std::string_view id)
{
    for (const Check& c : e.checks)
        if (c.id == id) return c.sentence;
    return "(no check " + std::string(id) + ")";
}

// Each case pins the exact English sentence of one check. The cases cover passes, warnings and
// failures, figures on both sides of limits, springs outside a standard's scope, and the notes
// given when no endurance data exist.
TEST_F(English, RepresentativeSentencesOfEachKind)
{
    struct Case {
        std::string_view kind, fields, check, sentence;
    };
    const Case cases[] = {
        {"compression", "grade=SWP-B d=2 De=20 n=8 L0=30 L1=25 L2=21 ends=open", "solid",
         "Working length L2 = 21.00 mm is below minimum working length Ln = 21.54 mm (solid length 18.00 mm plus "
         "minimum gaps 3.54 mm): coils may touch"},
        {"compression", "grade=SWP-B d=2 De=20 n=8 L0=30 L1=25 L2=21 ends=open", "stress",
         "Working stress 173.4 MPa is 17.3% of the allowable stress 1002.5 MPa"},
        {"compression", "grade=SWP-B d=0.05 De=1.5 n=1.5 L0=80 L1=60 L2=30 nu=2", "tolerance",
         "Outside the scope of EN 15800 (index C = 29.00 not within 4–20, active coils n = 1.5 under 2, wire d = "
         "0.05 mm not within 0.07–16 mm): no tolerances given"},
        {"compression", "grade=SWP-B d=0.05 De=1.5 n=1.5 L0=80 L1=60 L2=30 nu=2", "buckling",
         "Largest deflection s2 = 50.00 mm is 271665.7% of buckling deflection sK = 0.02 mm: it buckles, guide it "
         "on a rod or in a sleeve"},
        {"compression", "grade=SWP-B d=0.05 De=1.5 n=1.5 L0=80 L1=60 L2=30 nu=2", "grade_range",
         "Wire d = 0.05 mm is outside the range 0.08–7 mm of Music wire SWP-B, minimum tensile strength Rm = 3293.0 "
         "MPa is extrapolated"},
        {"extension", "grade=SWP-A d=1 De=30 n=10 L0=60 L1=70 Fi=50", "initial_tension",
         "Initial tension Fi = 50.00 N, initial stress tau_i = 3692.4 MPa; index C = 29.00 is over 25: no preferred "
         "initial stress range, hard to wind"},
        {"extension", "grade=SWP-A d=1 De=30 n=10 L0=60 L1=70 Fi=50", "hook_torsion",
         "Hook torsion stress tauB = 4652.6 MPa is 574.1% of the allowable torsion stress 810.4 MPa: the hook will "
         "break or deform at its root"},
        {"torsion", "grade=SWP-B d=2 De=16 n=6 theta1=90 theta2=120 arbor=13", "arbor",
         "Inner diameter wound up Di2 = 11.26 mm is 0.866 times the arbor diameter 13.00 mm: the spring will grip "
         "the arbor"},
        {"torsion", "grade=SWP-B d=2 De=16 n=6 theta1=90 theta2=120 arbor=13", "stress",
         "Working bending stress sigma2 = 1829.0 MPa is 130.3% of the allowable bending stress 1403.5 MPa: over the "
         "allowable stress"},
        {"conical", "grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 L2=20 Lc=16", "index",
         "Large-end index C1 = 15.00, within 4–15; Small-end index C2 = 7.00, within 4–15"},
        {"conical", "grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 L2=20 Lc=16", "solid",
         "Working length L2 = 20.00 mm is not below solid length Lc = 16.00 mm (as drawn)"},
        {"conical", "grade=SWP-B d=2 De1=30 De2=14 n=6 L0=40 L1=30 L2=20", "solid",
         "Working length L2 = 20.00 mm is not below solid length Lc = 12.43 mm (coils stacked, offset delta = 1.33 "
         "mm)"},
        // Under cyclic load.
        {"compression", "grade=SWP-B d=0.8 De=14 n=8 L0=50 L1=40 L2=30 dynamic=1 peened=1 f_drive=5", "fatigue",
         "Fatigue safety factor n = 3.61, at least 1.2"},
        {"compression", "grade=SWP-B d=0.8 De=14 n=8 L0=50 L1=40 L2=30 dynamic=1 peened=1 f_drive=5", "peening",
         "Wire d = 0.8 mm is not over 1 mm, index C = 16.50 is not under 15, the free gap between coils 5.25 mm is "
         "wider than the wire: shot can hardly reach the inside of the coils, peening is not assured"},
        {"compression", "grade=SWP-B d=0.8 De=14 n=8 L0=50 L1=40 L2=30 dynamic=1 peened=1 f_drive=5", "resonance",
         "Natural frequency fe = 204.3 Hz is 40.9 times the driving frequency 5 Hz, at least 13 times"},
        {"extension", "grade=PB d=1 De=8 n=10 L0=30 L1=40 dynamic=1", "fatigue",
         "No published endurance data for copper alloy wire: no fatigue safety factor given; only the body is "
         "checked, not the hooks, where extension springs break most often"},
        {"torsion", "grade=SUS304-WPB d=1 De=8 n=5 theta1=90 theta2=200 arbor=5 dynamic=1", "fatigue",
         "No published endurance data of the same standing for torsion springs: fatigue not checked, leave ample "
         "margin in the static checks"},
    };
    // The kind and fields go with each failure, so a mismatch can be traced among cases that share
    // a kind.
    for (const Case& c : cases)
        EXPECT_EQ(sentence(evaluated(c.kind, c.fields), c.check), c.sentence) << c.kind << ' ' << c.fields;
}

// Each refusal must name the right field and word its message in English. The cases cover missing,
// non-numeric, zero, negative, out-of-range and unknown values, and the ordering rules between
// fields.
TEST_F(English, RefusalsNameTheFieldInEnglish)
{
    struct Case {
        std::string_view kind, fields, field, message;
    };
    const Case cases[] = {
        {"compression", "grade=SWP-B d=2 De=20 n=8 L0=50 L1=60", "L1",
         "Working length L1 must be less than free length L0 (L0 > L1 ≥ L2)"},
        {"compression", "grade=X d=2 De=20 n=8 L0=50 L1=40", "grade",
         "Grade \"X\" is unknown; available: SW-B, SW-C, SWP-A, SWP-B, DH, SM, SUS304-WPB, 1.4310, PB, BECU"},
        {"compression", "grade=SWP-B d=0 De=20 n=8 L0=50 L1=40", "d", "Wire d must be greater than 0, got 0"},
        {"compression", "grade=SWP-B d=200 De=2000 n=8 L0=50 L1=40", "d",
         "Wire d must be between 0.01 and 100 mm, got 200"},
        {"compression", "grade=SWP-B De=20 n=8 L0=50 L1=40", "d", "Wire d is missing"},
        {"compression", "grade=SWP-B d=2 De=20 n=abc L0=50 L1=40", "n",
         "Active coils n must be one decimal number, got \"abc\""},
        {"compression", "grade=SWP-B d=2 De=5 n=8 L0=50 L1=40", "De",
         "Index C = (De - d)/d = 1.5 is under 2: Outer diameter De must be at least 3 times the wire (6 mm)"},
        {"compression", "grade=SWP-B d=2 De=20 n=8 L0=50 L1=40 ends=flat", "ends",
         "Ends \"flat\" is unknown; available: closed-ground, closed, open-ground, open"},
        {"extension", "grade=SWP-B d=1 De=8 n=10 L0=-1 L1=40", "L0", "Free length L0 must be greater than 0, got -1"},
        {"extension", "grade=SWP-B d=1 De=8 n=10 L0=30 L1=40 peened=1", "peened",
         "An extension spring is close-wound: shot cannot reach inside the coils, so it cannot be peened"},
        {"torsion", "grade=SWP-B d=1 De=8 n=5 theta1=40000", "theta1",
         "Angle theta1 must be at most 36000°, got 40000"},
        {"torsion", "grade=SWP-B d=1 De=8 n=5 theta1=90 theta2=45", "theta2",
         "Angle theta2 must be at least angle theta1 (0 < theta1 ≤ theta2)"},
        {"conical", "grade=SWP-B d=2 De1=14 De2=30 n=6 L0=40 L1=30", "De2",
         "Small-end OD De2 must be less than large-end OD De1 = 14 mm, got 30 mm"},
        {"conical", "grade=SWP-B d=2 De1=30 De2=14 n=6 L0=40 L1=30 Lc=45", "L0",
         "Free length L0 must be greater than solid length Lc = 45.00 mm (as drawn): the spring is solid before any "
         "load"},
    };
    for (const Case& c : cases) {
        const Evaluated e = evaluate(*findKind(c.kind), fieldsOf(c.fields));
        const auto* error = std::get_if<InputError>(&e);
        // ASSERT ends the test before error is dereferenced if an input was unexpectedly accepted.
        ASSERT_TRUE(error) << c.fields;
        EXPECT_EQ(error->field, c.field) << c.fields;
        EXPECT_EQ(error->message, c.message) << c.fields;
    }
}

// Random springs of every kind, plausible and not: the language changes the
// words only, never a figure, a verdict or a refused field.
TEST(EnglishAndChinese, SameFiguresAndVerdictsNoCjkInEnglish)
{
    // A fixed seed produces the same 3000 springs on every run, so a failure can be reproduced.
    std::mt19937 rng(27);
    std::uniform_real_distribution<double> u(0, 1);
    // Draws uniformly from [lo, hi) and formats the number with std::to_string, which writes six
    // decimals, because fields are text.
    const auto pick = [&](double lo, double hi) { return std::to_string(lo + (hi - lo) * u(rng)); };
    const auto allGrades = grades();
    int worded = 0, refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string grade = std::string(allGrades[rng() % allGrades.size()].id);
        // d lies in [0.1, 5.1), C in [1.5, 29.5) and n in [1, 26). The index therefore falls on
        // both sides of the limits the engine checks, and many springs are refused.
        const double d = 0.1 + 5 * u(rng), C = 1.5 + 28 * u(rng), n = 1 + 25 * u(rng);
        // Setting De = d(C + 1) makes the index (De − d)/d equal to C: d = 2 and C = 8 give De =
        // 18.
        const std::string De = std::to_string(d * (C + 1));
        Fields f = {{"grade", grade}, {"d", std::to_string(d)}};
        // The kinds are taken in turn, so each gets an equal share of the 3000 springs.
        const Kind* kind = kinds()[i % kinds().size()];
        // The free length runs from 0.8 to 3.8 times d(n + 2); with d = 2 and n = 8 that is 16 to
        // 76 mm. The working lengths below are fractions of it that may overshoot (L1 up to 1.05
        // L0, theta1 from −5), so some inputs break the ordering rules.
        const double L0 = d * (n + 2) * (0.8 + 3 * u(rng));
        if (kind->id == "compression")
            f.insert(f.end(), {{"De", De},
                               {"n", std::to_string(n)},
                               {"L0", std::to_string(L0)},
                               {"L1", pick(0.4 * L0, 1.05 * L0)},
                               {"L2", pick(0.2 * L0, 0.9 * L0)},
                               {"dynamic", i % 3 ? "1" : "0"},
                               {"peened", i % 2 ? "1" : "0"},
                               {"f_drive", pick(1, 400)}});
        else if (kind->id == "extension")
            f.insert(f.end(), {{"De", De},
                               {"n", std::to_string(n)},
                               {"L0", std::to_string(L0)},
                               {"L1", pick(0.95 * L0, 1.6 * L0)},
                               {"L2", pick(1.2 * L0, 2 * L0)},
                               {"dynamic", i % 3 ? "1" : "0"}});
        else if (kind->id == "torsion")
            f.insert(f.end(), {{"De", De},
                               {"n", std::to_string(n)},
                               {"theta1", pick(-5, 200)},
                               {"theta2", pick(100, 600)},
                               {"arbor", pick(0, d * C)},
                               {"dynamic", i % 3 ? "1" : "0"}});
        else
            f.insert(f.end(), {{"De1", pick(d * (C + 1), 3 * d * (C + 1))},
                               {"De2", De},
                               {"n", std::to_string(n)},
                               {"L0", std::to_string(L0)},
                               {"L1", pick(0.4 * L0, 1.05 * L0)},
                               {"L2", pick(0.2 * L0, 0.9 * L0)}});
        // The first call runs in the current language, Chinese after the fixture's TearDown.
        // English is set only around the second call and restored before any assertion, so a
        // failed assertion cannot leave English active for later tests.
        const Evaluated zh = evaluate(*kind, f);
        kestrum::setLanguage(Language::English);
        const Evaluated en = evaluate(*kind, f);
        kestrum::setLanguage(Language::Chinese);
        // Equal variant indices mean both languages accepted the spring or both refused it.
        ASSERT_EQ(zh.index(), en.index()) << kind->id;
        if (const auto* error = std::get_if<InputError>(&en)) {
            ++refused;
            // A refusal must name the same field in both languages. Only the English message is
            // checked for leftover CJK.
            EXPECT_EQ(error->field, std::get<InputError>(zh).field);
            EXPECT_FALSE(hasCjk(error->message)) << error->message;
            continue;
        }
        ++worded;
        const auto& a = std::get<Evaluation>(zh);
        const auto& b = std::get<Evaluation>(en);
        // Quantities are compared by position with exact values, so the wording may not change
        // their count, order or any figure.
        ASSERT_EQ(a.quantities.size(), b.quantities.size());
        for (std::size_t q = 0; q < a.quantities.size(); ++q) {
            EXPECT_EQ(a.quantities[q].entry, b.quantities[q].entry);
            EXPECT_EQ(a.quantities[q].value, b.quantities[q].value);
        }
        ASSERT_EQ(a.checks.size(), b.checks.size());
        for (std::size_t c = 0; c < a.checks.size(); ++c) {
            EXPECT_EQ(a.checks[c].id, b.checks[c].id);
            EXPECT_EQ(a.checks[c].verdict, b.checks[c].verdict) << a.checks[c].id;
            // Requiring CJK in every Chinese sentence keeps the detector honest: if hasCjk missed
            // those characters, the English side would pass without testing anything.
            EXPECT_TRUE(hasCjk(a.checks[c].sentence)) << a.checks[c].sentence;
            EXPECT_FALSE(hasCjk(b.checks[c].sentence)) << b.checks[c].sentence;
            EXPECT_FALSE(b.checks[c].sentence.empty());
        }
    }
    // Both sides of the loop were exercised.
    EXPECT_GT(worded, 500);
    EXPECT_GT(refused, 100);
}

// Collects every text the tables show: each kind's labels, its input, quantity and check entries,
// the search inputs, grades, choice lists and verdict words. Each one is then passed through
// tableText.
TEST_F(English, EveryTableTextHasItsEnglish)
{
    std::vector<std::string_view> texts;
    for (const Kind* kind : kinds()) {
        texts.insert(texts.end(), {kind->name, kind->tab, kind->model});
        for (const InputEntry& e : kind->inputs) texts.insert(texts.end(), {e.name, e.caption, e.hint});
        for (const QuantityEntry& e : kind->quantities) texts.push_back(e.label);
        for (const CheckEntry& e : kind->checks) texts.push_back(e.label);
    }
    for (const InputEntry& e : searchInputs()) texts.insert(texts.end(), {e.name, e.caption, e.hint});
    for (const Grade& g : grades()) texts.push_back(g.name);
    for (const EndsChoice& e : endsChoices()) texts.push_back(e.name);
    for (const NuChoice& e : nuChoices()) texts.push_back(e.name);
    for (ValueKind k : {ValueKind::Load, ValueKind::YesNo, ValueKind::Hand})
        for (const SwitchChoice& e : switchChoices(k)) texts.push_back(e.name);
    for (Verdict v : {Verdict::Pass, Verdict::Warn, Verdict::Fail}) texts.push_back(verdictWord(v));
    for (const std::string_view text : texts) {
        EXPECT_FALSE(hasCjk(tableText(text))) << text;
        // This fails only when a CJK text comes back from tableText unchanged, and the streamed
        // text names the entry missing from the catalogue. Empty texts and texts already free of
        // CJK may pass through as they are.
        EXPECT_TRUE(text.empty() || tableText(text) != text || !hasCjk(text)) << text;
    }
    // The charts' texts come with an evaluation.
    for (const auto& [kind, fields] : {std::pair{"compression", "grade=SWP-B d=2 De=20 n=8 L0=50 L1=40 L2=30"},
                                       {"extension", "grade=SWP-B d=1 De=8 n=10 L0=30 L1=40"},
                                       {"torsion", "grade=SWP-B d=2 De=16 n=6 theta1=90 theta2=400"},
                                       {"conical", "grade=SWP-B d=2 De1=30 De2=14 n=6 L0=40 L1=30 L2=20"}}) {
        // Plot labels exist only once a spring is evaluated, so one ordinary spring of each kind
        // supplies its axis names, shaded and start labels, and marks.
        const Plot p = evaluated(kind, fields).plot;
        for (std::string_view text : {p.xName, p.yName, p.shadedLabel, p.startLabel})
            EXPECT_FALSE(hasCjk(tableText(text)));
        for (const PlotMark& m : p.marks) EXPECT_FALSE(hasCjk(tableText(m.label))) << m.label;
    }
    // Spot checks of exact catalogue wording, including a grade name whose Chinese prefix is
    // replaced while its code is kept.
    EXPECT_EQ(verdictWord(Verdict::Fail), "Fail");
    EXPECT_EQ(tableText("琴钢线SWP-B"), "Music wire SWP-B");
}

TEST_F(English, SearchAndDesignFileMessages)
{
    // A default result has no candidates, and it is worded as nothing fitting the diameter limits
    // at all.
    SearchResult none;
    EXPECT_EQ(emptyReasonWorded(none),
              "No standard wire and outer diameter with index 4–15 fit the maximum outer and minimum inner diameters");
    none.candidates = 40;
    // Of 40 candidates, the filter that removed all 40 is named alone, even though another filter
    // also removed 3.
    none.removedBy = {{"L0_max", 3}, {"buckling", 40}};
    EXPECT_EQ(emptyReasonWorded(none), "All 40 candidates failed: Buckling check");
    // When no filter removed every candidate, the one that removed most is named with its count
    // over the total, 31 / 40.
    none.removedBy = {{"L0_max", 31}, {"buckling", 12}};
    EXPECT_EQ(emptyReasonWorded(none), "Most candidates failed: Max. free length (31 / 40)");

    // worded() uses the language current at each call, English under the fixture and then Chinese
    // after the switch below. The path and the parser's detail are kept verbatim in both.
    DesignFileError e;
    e.path = "a.kestrum";
    e.problem = DesignFileError::Problem::Malformed;
    e.line = 3;
    e.column = 5;
    e.detail = "unexpected end";
    EXPECT_EQ(e.worded(), "Cannot open design file \"a.kestrum\": line 3, column 5: malformed JSON (unexpected end)");
    kestrum::setLanguage(Language::Chinese);
    EXPECT_EQ(e.worded(), "无法打开设计文件“a.kestrum”：第 3 行第 5 列 JSON 格式有误（unexpected end）");
}

// say() appends to s and fills each %k place from the k-th part exactly once. A place with no
// part, and a percent sign without a digit, are copied as written.
TEST(SentencePattern, EachPlaceIsFilledOnceFromItsPart)
{
    using detail::fixed;
    using detail::Phrase;
    std::string s = "a: ";
    // A part holding "%2" is not filled again; a place past the parts is kept.
    detail::say(s, "%2 < %1 (%3), 100%", std::string_view("x%2"), fixed(1.25, 1), Phrase{"[%1]", fixed(3, 0)});
    // %2 takes fixed(1.25, 1), printed as 1.2. %1 inserts "x%2" without expanding it again, and
    // the Phrase in %3 fills its own %1 from its own part, giving "[3]".
    EXPECT_EQ(s, "a: 1.2 < x%2 ([3]), 100%");
    s.clear();
    // A place may appear twice, and each copy takes the same part. %4 has no part and stays
    // literal.
    detail::say(s, "%1%1 %4", std::string_view("ab"));
    EXPECT_EQ(s, "abab %4");
}

}  // namespace
