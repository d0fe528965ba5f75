// springcalc's designer commands in an English locale: the sentences and
// refusals in English, without a CJK character; every column, key, figure
// and verdict as in Chinese.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "springcalc_runner.h"

namespace {

using kestrum::testing::Outcome;
using kestrum::testing::springcalcScript;
using kestrum::testing::tempFile;
using Json = nlohmann::json;

// Sets LANG for this one command only, so the English and Chinese runs differ in that variable
// alone; args are pasted into the shell line unquoted, so each key=value word of a design becomes
// its own argument.
Outcome inEnglish(const std::string& args)
{
    return springcalcScript("LANG=en_US.UTF-8 \"$S\" " + args + " 2>\"$ERR\"");
}

// Leaves LANG as the environment has it; the tests expect this run to print CJK text, so they rely
// on that default speaking Chinese.
Outcome inChinese(const std::string& args)
{
    return springcalcScript("\"$S\" " + args + " 2>\"$ERR\"");
}

// A CJK ideograph, CJK punctuation or a full-width form.
bool hasCjk(const std::string& text)
{
    // The bound needs three bytes from i, and for text shorter than three bytes the loop never
    // runs; every position is tried, continuation bytes included.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Only lead bytes E3 to EF can begin a three-byte UTF-8 sequence reaching U+3000 to
        // U+FFFF, where all three ranges below lie.
        if (b < 0xE3 || b > 0xEF) continue;
        // Example: the ideographic comma is E3 80 81, giving (3 << 12) | (0 << 6) | 1 = 0x3001,
        // inside the first range.
        const unsigned code = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        // CJK symbols and punctuation, CJK ideographs from extension A through the unified block,
        // and half-width and full-width forms.
        if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) ||
            (code >= 0xFF00 && code <= 0xFFEF))
            return true;
    }
    return false;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    // getline drops each '\n', so a final newline adds no empty last line.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The line without its last tab-separated cell (a check's sentence).
std::string withoutSentence(const std::string& line)
{
    // Cuts from the last tab, so "check\tarbor\tFAIL\tInner diameter..." compares as
    // "check\tarbor\tFAIL"; lines not starting with "check\t" are compared whole.
    return line.starts_with("check\t") ? line.substr(0, line.rfind('\t')) : line;
}

// Designs passing, warning and failing, of every kind, and ones refused.
const char* const kDesigns[] = {
    "compression grade=SWP-B d=2 De=20 n=8 L0=50 L1=40 L2=30",
    "compression grade=SWP-B d=2 De=20 n=8 L0=30 L1=25 L2=21 ends=open",
    "compression grade=SWP-B d=0.05 De=1.5 n=1.5 L0=80 L1=60 L2=30 nu=2",
    "compression grade=SWP-B d=0.8 De=14 n=8 L0=50 L1=40 L2=30 dynamic=1 peened=1 f_drive=5",
    "compression grade=PB d=2 De=20 n=8 L0=50 L1=40 L2=30 dynamic=1 peened=1 f_drive=300",
    "extension grade=SWP-A d=1 De=8 n=10 L0=30 L1=40",
    "extension grade=SWP-A d=1 De=30 n=10 L0=60 L1=70 Fi=50 dynamic=1",
    "extension grade=PB d=1 De=8 n=10 L0=30 L1=40 dynamic=1",
    "torsion grade=SUS304-WPB d=1 De=8 n=5 theta1=90 theta2=200 arbor=5 dynamic=1",
    "torsion grade=SWP-B d=2 De=16 n=6 theta1=30 theta2=40 arbor=5",
    "torsion grade=SWP-B d=2 De=16 n=6 theta1=90 theta2=120 arbor=13",
    "conical grade=SWP-A d=2 De1=32 De2=16 n=6 L0=40 L1=30 L2=20 Lc=16",
    "conical grade=SWP-B d=2 De1=30 De2=14 n=6 L0=40 L1=30 L2=12.5",
    // Refused.
    "compression grade=SWP-B d=2 De=20 n=8 L0=50 L1=60",
    "compression grade=X d=2 De=20 n=8 L0=50 L1=40",
    "compression grade=SWP-B d=2 De=5 n=8 L0=50 L1=40 ends=flat",
    "compression grade=SWP-B d=2 De=20 n=abc L0=50 L1=40",
    "extension grade=SWP-B d=1 De=8 n=10 L0=30 L1=40 peened=1",
    "torsion grade=SWP-B d=1 De=8 n=5 theta1=40000",
    "conical grade=SWP-B d=2 De1=14 De2=30 n=6 L0=40 L1=30",
    "conical grade=SWP-B d=2 De1=30 De2=14 n=6 L0=40 L1=30 Lc=45",
};

TEST(SpringcalcEnglish, CheckSpeaksEnglishWithTheSameColumnsAndFigures)
{
    int refused = 0, checked = 0;
    for (const std::string design : kDesigns) {
        const Outcome en = inEnglish("check " + design), zh = inChinese("check " + design);
        // The exit status must not depend on the language.
        EXPECT_EQ(en.status, zh.status) << design;
        EXPECT_FALSE(hasCjk(en.out + en.err)) << design << "\n" << en.out << en.err;
        EXPECT_TRUE(hasCjk(zh.out + zh.err)) << design;
        // For a refused design only the prefix is checked, since the English and Chinese refusals
        // are expected to differ.
        if (zh.status != 0) {
            ++refused;
            EXPECT_TRUE(en.out.empty());
            EXPECT_TRUE(en.err.starts_with("springcalc: ")) << en.err;
            continue;
        }
        ++checked;
        const auto a = lines(en.out), b = lines(zh.out);
        // Stops here on a count mismatch, because the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(a.size(), b.size()) << design;
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(withoutSentence(a[i]), withoutSentence(b[i])) << design;

        // JSON: the same keys and figures, the sentences alone in English.
        Json je = Json::parse(inEnglish("check --json " + design).out);
        // Json::parse throws on output that is not JSON, which fails the test.
        Json jz = Json::parse(inChinese("check --json " + design).out);
        EXPECT_EQ(je["quantities"], jz["quantities"]);
        ASSERT_EQ(je["checks"].size(), jz["checks"].size());
        for (std::size_t i = 0; i < je["checks"].size(); ++i) {
            // Every sentence must actually be translated; copying the Chinese one over it then
            // lets the whole-document comparison cover every other key.
            EXPECT_NE(je["checks"][i]["sentence"], jz["checks"][i]["sentence"]);
            je["checks"][i]["sentence"] = jz["checks"][i]["sentence"];
        }
        EXPECT_EQ(je, jz) << design;

        // The load curve has no words at all.
        const Outcome ce = inEnglish("curve " + design), cz = inChinese("curve " + design);
        // The curve must be byte-identical, so nothing locale-dependent may appear in it.
        EXPECT_EQ(ce.out, cz.out);
        EXPECT_EQ(ce.status, 0);
    }
    // A lower bound on each kind, so a change that refuses most designs or accepts the refused
    // ones fails here.
    EXPECT_GT(checked, 10);
    EXPECT_GT(refused, 5);
}

TEST(SpringcalcEnglish, RepresentativeLinesAndRefusals)
{
    Outcome o = inEnglish("check torsion grade=SWP-B d=2 De=16 n=6 theta1=90 theta2=120 arbor=13");
    // 11.26 / 13.00 = 0.866, rounded to three places; the whole line, tabs and newline included,
    // must appear.
    EXPECT_NE(o.out.find("check\tarbor\tFAIL\tInner diameter wound up Di2 = 11.26 mm is 0.866 times the arbor "
                         "diameter 13.00 mm: the spring will grip the arbor\n"),
              std::string::npos)
        << o.out;
    o = inEnglish("check compression grade=SWP-B d=2 De=20 n=8 L0=50 L1=60");
    EXPECT_EQ(o.err, "springcalc: Working length L1 must be less than free length L0 (L0 > L1 ≥ L2)\n");
    // A refused design exits with 2.
    EXPECT_EQ(o.status, 2);
    o = inEnglish("search compression grade=SWP-X F1=10 L1=40 F2=20 L2=30");
    // Only the start of the grade list is matched, so grades may be added after SW-B.
    EXPECT_NE(o.err.find("Grade \"SWP-X\" is unknown; available: SW-B,"), std::string::npos) << o.err;
    // The grades' names are English too; their codes are kept.
    o = inEnglish("grades");
    EXPECT_NE(o.out.find("SWP-B\tMusic wire SWP-B\t"), std::string::npos) << o.out;
    EXPECT_FALSE(hasCjk(o.out));
    // A design file whose inputs are refused says so in English.
    const std::string file = tempFile("english") + ".kestrum";
    // The temporary stream is flushed and closed at the end of this statement, before springcalc
    // reads the file.
    std::ofstream(file) << R"({"format": "kestrum-design", "version": 1, "kind": "compression",)"
                        << R"( "inputs": {"grade": "SWP-B", "d": "2", "De": "20", "n": "0", "L0": "50", "L1": "40"}})";
    o = inEnglish("check '" + file + "'");
    // Removed before the checks so that a failing check leaves no file behind.
    std::remove(file.c_str());
    // Only the text after the colon is matched.
    EXPECT_NE(o.err.find(": Active coils n must be greater than 0, got 0\n"), std::string::npos) << o.err;
    EXPECT_FALSE(hasCjk(o.err));
}

TEST(SpringcalcEnglish, SearchListsTheSameDesigns)
{
    const std::string args = "search compression grade=SWP-B F1=20 L1=40 F2=45 L2=30 De_max=20 --top 5";
    const Outcome en = inEnglish(args), zh = inChinese(args);
    EXPECT_EQ(en.status, 0);
    // Search output, plain and JSON, must be identical in both languages.
    EXPECT_EQ(en.out, zh.out);
    EXPECT_EQ(inEnglish(args + " --json").out, inChinese(args + " --json").out);
}

}  // namespace
