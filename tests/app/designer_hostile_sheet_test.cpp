// `kestrum --sheet designer-…` on the inputs a hostile user would try: each
// is refused with status 2 and one line naming the field, or drawn. A hang
// is caught by this test's own timeout, not by timing it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "springcalc_runner.h"

namespace {

using kestrum::testing::Outcome;

// Wraps s in single quotes so the shell passes it through as one word; each embedded quote becomes
// '\'' (close, escaped quote, reopen), e.g. it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Joins KESTRUM and the quoted arguments into one shell command line, with standard error sent to
// a per-run temporary file whose path runCommand also receives.
Outcome kestrumSheet(const std::vector<std::string>& args)
{
    std::string command = KESTRUM;
    for (const std::string& a : args) command += " " + shellQuoted(a);
    const std::string err = kestrum::testing::tempFile("hostile_sheet_err") + ".txt";
    return kestrum::testing::runCommand(command + " 2>" + err, err);
}

struct HostileSheet {
    const char* name;
    const char* sheet;
    std::vector<std::string> fields;
    const char* refusal;  // part of the one line on standard error; nullptr: the sheet is drawn
};

// gtest calls this to print a parameter in failure messages, so a failing case shows only its name
// rather than the struct's raw bytes.
void PrintTo(const HostileSheet& c, std::ostream* os)
{
    *os << c.name;
}

// Each refusal is matched as a substring of standard error. The four drawn cases sit exactly on
// the limits the refusals name (100000 mm, 10000 coils) or put lengths one double apart.
const HostileSheet kSheets[] = {
    {"ExtensionFarTooLong",
     "designer-extension",
     {"grade=SWP-A", "d=1", "De=10", "n=10", "L0=140000", "L1=140000", "L2=140000"},
     "自由长度 L0 须不大于 100000 mm，收到 140000"},
    {"CompressionFreeLengthHuge",
     "designer-compression",
     {"grade=SWP-A", "d=1", "De=10", "n=8", "L0=1e308", "L1=40", "L2=35"},
     "自由长度 L0 须不大于 100000 mm"},
    {"CompressionCoilsHuge",
     "designer-compression",
     {"grade=SWP-A", "d=1", "De=10", "n=1e308", "L0=50", "L1=40", "L2=35"},
     "有效圈数 n 须在 1～10000 之间"},
    {"TorsionCoilsTiny",
     "designer-torsion",
     {"grade=SWP-A", "d=1", "De=10", "n=5.1e-307", "theta1=30", "theta2=90"},
     "圈数 n 须在 1～10000 之间"},
    {"CompressionWorkingFarBelowZero",
     "designer-compression",
     {"grade=SWP-A", "d=2", "De=18", "n=8", "L0=50", "L1=-1e308"},
     "工作长度 L1 = -1e+308"},
    {"CompressionEscapedValue",
     "designer-compression",
     {"grade=SWP-A",
      "d=2\xe2\x80\xae"
      "1",
      "De=18", "n=8", "L0=50", "L1=40"},
     "收到 “2\\u202e1”"},
    {"CompressionFreeJustAboveWorking",
     "designer-compression",
     {"grade=SWP-A", "d=1", "De=10", "n=8", "L0=20.000000000000004", "L1=20", "L2=20"},
     nullptr},
    {"CompressionLengthsADoubleApart",
     "designer-compression",
     {"grade=SWP-A", "d=2", "De=20", "n=8", "L0=20.000000000000004", "L1=20", "L2=20"},
     nullptr},
    {"CompressionAtEveryLimit",
     "designer-compression",
     {"grade=SWP-A", "d=100", "De=2000", "n=10000", "L0=100000", "L1=99999", "nu=10"},
     nullptr},
    {"TorsionAtEveryLimit",
     "designer-torsion",
     {"grade=SWP-A", "d=100", "De=300", "n=1", "theta1=36000", "arbor=100000"},
     nullptr},
};

class DesignerSheetHostile : public ::testing::TestWithParam<HostileSheet> {};

TEST_P(DesignerSheetHostile, RefusedNamingTheFieldOrDrawn)
{
    const HostileSheet& c = GetParam();
    // The process id and case name keep parallel runs from sharing a file. Removing it first stops
    // a leftover from an earlier run from passing the existence checks.
    const std::string pdf = ::testing::TempDir() + "hostile_" + std::to_string(getpid()) + "_" + c.name + ".pdf";
    std::filesystem::remove(pdf);
    std::vector<std::string> args{"--sheet", c.sheet, "-o", pdf};
    args.insert(args.end(), c.fields.begin(), c.fields.end());
    const Outcome o = kestrumSheet(args);
    if (c.refusal) {
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_NE(o.err.find(c.refusal), std::string::npos) << o.err;
        // Exactly one newline means the refusal is a single line, with no extra output beside it.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_TRUE(!std::filesystem::exists(pdf) || std::filesystem::file_size(pdf) == 0);
    } else {
        EXPECT_EQ(o.status, 0) << o.err;
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // The 1000-byte floor separates a drawn sheet from an empty or cut-short file.
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    }
    std::filesystem::remove(pdf);
}

// Test names come from HostileSheet::name, so each name must stay a valid gtest identifier and be
// unique within kSheets.
INSTANTIATE_TEST_SUITE_P(Inputs, DesignerSheetHostile, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
