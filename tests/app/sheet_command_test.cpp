// `kestrum --sheet` through the real executables: the sheet, read back from
// the PDF as text, holds what `springcalc run` prints for the same inputs.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/form.h"
#include "designer/design_file.h"
#include "registry.h"
#include "springcalc_runner.h"

namespace {

using kestrum::testing::Outcome;

std::string shellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

Outcome runProgram(const std::string& program, const std::vector<std::string>& args)
{
    std::string command = program;
    for (const std::string& a : args) command += " " + shellQuoted(a);
    const std::string err = kestrum::testing::tempFile("sheet_err") + ".txt";
    return kestrum::testing::runCommand(command + " 2>" + err, err);
}

std::string pdfPath(const std::string& name)
{
    return ::testing::TempDir() + "sheet_" + std::to_string(getpid()) + "_" + name + ".pdf";
}

// The sheet's text, a line for each line of the page.
std::vector<std::string> sheetLines(const std::string& pdf)
{
    const Outcome text = runProgram(PDFTOTEXT, {"-raw", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(text.status, 0) << text.err;
    std::vector<std::string> lines;
    std::istringstream in(text.out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '\f') line.erase(0, 1);
        lines.push_back(line);
    }
    return lines;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// A row of the sheet as text: caption, the box's text, unit.
std::string rowLine(const kestrum::Field& field, const std::string& text)
{
    std::string line;
    for (const std::string& part : {std::string(field.label), text, std::string(field.unit)})
        if (!part.empty()) line += (line.empty() ? "" : " ") + part;
    return line;
}

struct Example {
    const char* form;
    std::vector<std::string> assignments;
};

void PrintTo(const Example& example, std::ostream* out)
{
    *out << example.form;
    for (const std::string& a : example.assignments) *out << ' ' << a;
}

class SheetCommand : public ::testing::TestWithParam<Example> {};

TEST_P(SheetCommand, ShowsTheInputsAndWhatSpringcalcComputes)
{
    const Example& example = GetParam();
    const kestrum::WindowTable& form = *kestrum::findForm(example.form);

    std::vector<std::string> runArgs{"run", example.form};
    runArgs.insert(runArgs.end(), example.assignments.begin(), example.assignments.end());
    const Outcome run = runProgram(SPRINGCALC, runArgs);
    ASSERT_EQ(run.status, 0) << run.err;

    // Every box as the window shows it after the press: its design text,
    // the typed text, then what the press wrote.
    std::map<std::string, std::string, std::less<>> shown;
    for (const kestrum::Control& c : form.controls) shown[std::string(c.name)] = c.text;
    if (form.materials) shown["Combo1"] = form.materials->atOpen;
    for (const std::string& a : example.assignments) shown[a.substr(0, a.find('='))] = a.substr(a.find('=') + 1);
    std::istringstream effects(run.out);
    int written = 0;
    for (std::string line; std::getline(effects, line);) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        ASSERT_NE(line.substr(0, tab), "message") << "the example must compute: " << line;
        shown[line.substr(0, tab)] = line.substr(tab + 1);
        ++written;
    }
    ASSERT_GT(written, 0);

    const std::string pdf = pdfPath(example.form);
    std::vector<std::string> args{"--sheet", example.form, "-o", pdf};
    args.insert(args.end(), example.assignments.begin(), example.assignments.end());
    const Outcome sheet = runProgram(KESTRUM, args);
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_EQ(sheet.out, "");
    const std::vector<std::string> lines = sheetLines(pdf);
    std::filesystem::remove(pdf);

    EXPECT_TRUE(hasLine(lines, std::string(form.caption))) << joined(lines);
    if (form.materials) {
        EXPECT_TRUE(hasLine(lines, "材料： " + shown["Combo1"])) << joined(lines);
    }
    for (const kestrum::Field& f : form.inputs)
        EXPECT_TRUE(hasLine(lines, rowLine(f, shown[std::string(f.name)])))
            << rowLine(f, shown[std::string(f.name)]) << "\n"
            << joined(lines);
    for (const kestrum::Field& f : form.readouts)
        EXPECT_TRUE(hasLine(lines, rowLine(f, shown[std::string(f.name)])))
            << rowLine(f, shown[std::string(f.name)]) << "\n"
            << joined(lines);
    EXPECT_EQ(joined(lines).find("尚未计算"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, SheetCommand,
    ::testing::Values(Example{"round-wire", {"Text1(0)=2", "Text1(1)=20", "Text1(2)=10", "Combo1=碳钢线SWC"}},
                      Example{"Form8", {"Text1(0)=1.2", "Text1(1)=10", "Text1(2)=8", "Text1(3)=5", "Text1(4)=10"}},
                      Example{"torsion",
                              {"Text1(0)=1", "Text1(1)=10", "Text1(2)=5", "Text1(3)=30", "Text1(4)=60", "Text1(5)=10",
                               "Text1(6)=10", "Text1(7)=10", "Combo1=SUS302、304、316"}},
                      Example{"units", {"Text1(0)=1000"}},
                      // Its window carries four pictures: the sheet path that paints
                      // scaled images runs here, under the sanitizers too.
                      Example{"die-spring", {"Text1(0)=10", "Text1(1)=30", "Text1(2)=2", "Text1(3)=8"}},
                      Example{"quotation",
                              {"Text19(0)=120", "Text19(1)=15", "Text19(2)=8", "Text19(3)=30", "Text19(4)=2.5",
                               "Text19(5)=13"}}),
    [](const ::testing::TestParamInfo<Example>& info) {
        std::string name = info.param.form;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

TEST(SheetCommand, QuotationIsAQuotationWithLinesToFillIn)
{
    const std::string pdf = pdfPath("quote");
    const Outcome sheet = runProgram(KESTRUM, {"--sheet", "Form7", "-o", pdf, "Text19(0)=120", "Text19(1)=15",
                                               "Text19(2)=8", "Text19(3)=30", "Text19(4)=2.5", "Text19(5)=13"});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    const std::vector<std::string> lines = sheetLines(pdf);
    std::filesystem::remove(pdf);
    const std::string all = joined(lines);
    EXPECT_TRUE(hasLine(lines, "报价单")) << all;
    EXPECT_TRUE(hasLine(lines, "该弹簧的价格： 0.1403 元／个")) << all;
    // The blanks are left blank: each label stands with nothing after it on its line.
    for (const char* blank : {"客户：", "品名/图号：", "数量：", "交期：", "报价人（签字）：", "客户确认（签字）："})
        EXPECT_NE(all.find(blank), std::string::npos) << blank << "\n" << all;
    EXPECT_TRUE(hasLine(lines, "客户： 品名/图号：")) << all;
    EXPECT_TRUE(hasLine(lines, "数量： 交期：")) << all;
}

// Given a quantity, the 报价单 prints it and the order's total at the
// price shown, to the fen; the lines left to fill lose the quantity's.
TEST(SheetCommand, QuotationWithAQuantityPrintsTheTotal)
{
    const std::string pdf = pdfPath("quote-total");
    const Outcome sheet =
        runProgram(KESTRUM, {"--sheet", "quotation", "-o", pdf, "Text19(0)=36", "Text19(1)=12", "Text19(2)=3",
                             "Text19(3)=45", "Text19(4)=2.6", "Text19(5)=17", "quantity=1234"});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    const std::vector<std::string> lines = sheetLines(pdf);
    std::filesystem::remove(pdf);
    const std::string all = joined(lines);
    EXPECT_TRUE(hasLine(lines, "该弹簧的价格： 0.0612 元／个")) << all;
    EXPECT_TRUE(hasLine(lines, "数量： 1234 个")) << all;
    // 0.0612 × 1234 = 75.5208.
    EXPECT_TRUE(hasLine(lines, "合计： 75.52 元")) << all;
    EXPECT_TRUE(hasLine(lines, "客户： 品名/图号：")) << all;
    EXPECT_TRUE(hasLine(lines, "交期：")) << all;
    EXPECT_FALSE(hasLine(lines, "数量： 交期：")) << all;
}

TEST(SheetCommand, SheetWithoutAResultSaysSo)
{
    // The press stops at its first message: nothing is computed, and the
    // sheet says so instead of showing an empty result as if it were one.
    const std::string pdf = pdfPath("empty");
    const Outcome sheet = runProgram(KESTRUM, {"--sheet", "Form2", "-o", pdf, "Text1(1)=20"});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_NE(sheet.err.find("kestrum: message: 请输入线经！\n"), std::string::npos) << sheet.err;
    const std::string all = joined(sheetLines(pdf));
    std::filesystem::remove(pdf);
    EXPECT_NE(all.find("尚未计算"), std::string::npos) << all;
    EXPECT_NE(all.find("外径： 20 mm"), std::string::npos) << all;
}

TEST(SheetCommand, RefusesWhatItDoesNotKnow)
{
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"Form99"}, "unknown form 'Form99'"},
        {{"Form11"}, "unknown form 'Form11'"},  // the help window has no sheet
        {{"Form2", "Text1(9)=1"}, "unknown name 'Text1(9)'"},
        {{"quotation", "Combo1=x"}, "unknown name 'Combo1'"},
        // An order's quantity is the quotation's alone, and a positive whole number.
        {{"Form2", "quantity=10"}, "unknown name 'quantity'"},
        {{"quotation", "quantity=0"}, "quantity must be a positive whole number up to 1000000000, not '0'"},
        {{"quotation", "quantity=-3"}, "quantity must be a positive whole number up to 1000000000, not '-3'"},
        {{"Form7", "quantity=1.5"}, "quantity must be a positive whole number up to 1000000000, not '1.5'"},
        {{"Form7", "quantity="}, "quantity must be a positive whole number up to 1000000000, not ''"},
        {{"Form7", "quantity=2000000000"},
         "quantity must be a positive whole number up to 1000000000, not '2000000000'"},
        {{"Form2", "Text1(0)"}, "malformed argument 'Text1(0)'"},
    };
    for (const Case& c : cases) {
        const std::string pdf = pdfPath("refused");
        std::vector<std::string> args{"--sheet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", pdf});
        const Outcome o = runProgram(KESTRUM, args);
        EXPECT_EQ(o.status, 2) << c.reason;
        EXPECT_EQ(o.err.find("kestrum: " + std::string(c.reason)), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.reason;
    }

    const Outcome noFile = runProgram(KESTRUM, {"--sheet", "Form2"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_EQ(noFile.err.find("kestrum: --sheet needs -o"), 0u) << noFile.err;

    const Outcome unwritable = runProgram(KESTRUM, {"--sheet", "Form2", "-o", "/nonexistent-dir/x.pdf"});
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_NE(unwritable.err.find("kestrum: cannot write '/nonexistent-dir/x.pdf'"), std::string::npos)
        << unwritable.err;
}

// Every calculator worked once, and the 报价单 of an order.
const Example kEveryForm[] = {
    {"round-wire", {"Text1(0)=2", "Text1(1)=20", "Text1(2)=10"}},
    {"hollow-round", {"Text1(0)=2", "Text1(1)=20", "Text1(2)=1", "Text1(3)=10"}},
    {"serpentine", {"Text1(0)=1", "Text1(1)=5", "Text1(2)=10", "Text1(3)=50", "Text1(4)=8"}},
    {"clock-spring", {"Text1(0)=5", "Text1(1)=30", "Text1(2)=0.3", "Text1(3)=10"}},
    {"die-spring", {"Text1(0)=10", "Text1(1)=30", "Text1(2)=2", "Text1(3)=8"}},
    {"quotation",
     {"Text19(0)=36", "Text19(1)=12", "Text19(2)=3", "Text19(3)=45", "Text19(4)=2.6", "Text19(5)=17", "quantity=1234"}},
    {"compression", {"Text1(0)=1.2", "Text1(1)=10", "Text1(2)=8", "Text1(3)=5", "Text1(4)=10"}},
    {"torsion",
     {"Text1(0)=1", "Text1(1)=10", "Text1(2)=5", "Text1(3)=30", "Text1(4)=60", "Text1(5)=10", "Text1(6)=10",
      "Text1(7)=10"}},
    {"extension", {"Text1(0)=1", "Text1(1)=10", "Text1(2)=20", "Text1(3)=5", "Text1(4)=10"}},
    {"units", {"Text1(0)=1000"}},
    {"conical", {"Text10(0)=1", "Text10(1)=10", "Text10(2)=20", "Text10(3)=5", "Text10(4)=30", "Text10(5)=20"}},
};

// The ways a language is chosen for `kestrum --sheet`: a prefix to the
// command line, and arguments before the others.
struct Chosen {
    const char* name;
    std::string environment;
    std::vector<std::string> arguments;
};
const Chosen kEnglish[] = {
    {"lang_en", "", {"--lang", "en"}},
    {"english_locale", "LANG=en_US.UTF-8 ", {}},
    {"lang_en_over_a_chinese_locale", "LANG=zh_CN.UTF-8 ", {"--lang=en"}},
};
const Chosen kChinese[] = {
    {"c_locale", "", {}},
    {"chinese_locale", "LANG=zh_CN.UTF-8 ", {}},
    {"lang_zh_over_an_english_locale", "LANG=en_US.UTF-8 LANGUAGE=en ", {"--lang", "zh"}},
};

std::vector<std::string> sheetIn(const Chosen& chosen, const Example& example)
{
    const std::string pdf = pdfPath(std::string(example.form) + "_" + chosen.name);
    std::vector<std::string> args = chosen.arguments;
    args.insert(args.end(), {"--sheet", example.form, "-o", pdf});
    args.insert(args.end(), example.assignments.begin(), example.assignments.end());
    const Outcome sheet = runProgram(chosen.environment + KESTRUM, args);
    EXPECT_EQ(sheet.status, 0) << chosen.name << ": " << sheet.err;
    std::vector<std::string> lines = sheetLines(pdf);
    std::filesystem::remove(pdf);
    // The minute the sheet was made may differ between two runs.
    const std::regex made("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}");
    for (std::string& l : lines) l = std::regex_replace(l, made, "(time)");
    return lines;
}

// The first character of a CJK script (ideographs, kana, full-width forms,
// CJK punctuation) in UTF-8 text, as its line; empty when there is none.
std::string lineWithCjk(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        for (std::size_t i = 0; i < line.size();) {
            const unsigned char lead = static_cast<unsigned char>(line[i]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length && i + k < line.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
            if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
                (c >= 0x20000 && c <= 0x3FFFF))
                return line;
            i += length;
        }
    return {};
}

// In English the sheet's own words are English: the name line, what the
// sheet is, the date, the blocks' headings, the 报价单's lines to fill in,
// its quantity and total; whichever way English was chosen.
TEST(SheetCommand, EnglishSheetsSayTheirOwnWordsInEnglish)
{
    for (const Chosen& chosen : kEnglish) {
        const std::vector<std::string> calculation = sheetIn(chosen, kEveryForm[0]);
        const std::string all = joined(calculation);
        for (const char* line : {"Kestrum Spring Design Calculator V2007", "Calculation Sheet", "Date: (time)",
                                 "Material", "Inputs", "Results"})
            EXPECT_TRUE(hasLine(calculation, line)) << chosen.name << ": " << line << "\n" << all;
        EXPECT_NE(all.find("Kestrum Spring Design Calculator V2007 · Kestrum "), std::string::npos) << all;

        const std::vector<std::string> quotation = sheetIn(chosen, kEveryForm[5]);
        const std::string offer = joined(quotation);
        for (const char* line : {"Quotation", "Customer: Part/Drawing No.:", "Delivery:", "Order", "Quantity: 1234 pcs",
                                 "Total: 75.52 yuan", "Costs", "Price"})
            EXPECT_TRUE(hasLine(quotation, line)) << chosen.name << ": " << line << "\n" << offer;
        EXPECT_NE(offer.find("Quoted by (signature):"), std::string::npos) << offer;
        EXPECT_NE(offer.find("Accepted by customer (signature):"), std::string::npos) << offer;
    }
    // A sheet without a result says so in English.
    const std::vector<std::string> empty = sheetIn(kEnglish[0], {"Form2", {"Text1(1)=20"}});
    EXPECT_NE(joined(empty).find("Not calculated yet: the results are empty."), std::string::npos) << joined(empty);
}

// Not one CJK character on an English sheet: the calculator's caption,
// labels, units and material name are English too. (These come from the
// calculators' tables, which are translated in their own catalogue context.)
TEST(SheetCommand, EnglishSheetsHoldNoChinese)
{
    for (const Chosen& chosen : kEnglish)
        for (const Example& example : kEveryForm) {
            const std::vector<std::string> lines = sheetIn(chosen, example);
            EXPECT_EQ(lineWithCjk(lines), "") << chosen.name << " " << example.form << "\n" << joined(lines);
        }
}

// Chinese, however it is chosen, is the one sheet it has always been.
TEST(SheetCommand, ChineseSheetsAreTheSameHoweverChosen)
{
    for (const Example& example : {kEveryForm[0], kEveryForm[5]}) {
        const std::vector<std::string> asEver = sheetIn(kChinese[0], example);
        EXPECT_TRUE(hasLine(asEver, "Kestrum弹簧设计计算软件V2007")) << joined(asEver);
        EXPECT_TRUE(hasLine(asEver, "日期：(time)")) << joined(asEver);
        for (const Chosen& chosen : kChinese) EXPECT_EQ(sheetIn(chosen, example), asEver) << chosen.name;
    }
}

// A saved design prints as the same spring typed after designer-KIND, its
// notes above it; the lines that differ are the notes and the time made.
TEST(SheetCommand, SavedDesignPrintsWithItsNotes)
{
    namespace d = kestrum::designer;
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"grade", "SWP-A"}, {"d", "2"}, {"De", "20"}, {"n", "8"}, {"L0", "60"}, {"L1", "45"}, {"L2", "22"}};
    const std::string file = kestrum::testing::tempFile("saved") + ".kestrum";
    ASSERT_FALSE(d::writeDesignFile(file, d::designOf(*d::findKind("compression"), inputs,
                                                      {"钢丝弹簧", "TH-0815 压簧", "两端并紧磨平"}))
                     .has_value());
    const std::string fromFile = pdfPath("saved"), fromArgs = pdfPath("typed");
    const Outcome saved = runProgram(KESTRUM, {"--sheet", file, "-o", fromFile});
    ASSERT_EQ(saved.status, 0) << saved.err;
    std::vector<std::string> args{"--sheet", "designer-compression", "-o", fromArgs};
    for (const auto& [k, v] : inputs) args.push_back(k + "=" + v);
    const Outcome typed = runProgram(KESTRUM, args);
    ASSERT_EQ(typed.status, 0) << typed.err;
    std::vector<std::string> a = sheetLines(fromFile);
    const std::vector<std::string> b = sheetLines(fromArgs);
    // A sheet of more than one page numbers its pages; the one-page sheet has no number.
    const std::regex pageNumber("第 \\d+ 页");
    std::erase_if(a, [&](const std::string& line) { return std::regex_match(line, pageNumber); });
    std::filesystem::remove(fromFile);
    std::filesystem::remove(fromArgs);
    const std::string all = joined(a);
    for (const char* note : {"客户 钢丝弹簧", "图号/品名 TH-0815 压簧", "备注 两端并紧磨平"})
        EXPECT_TRUE(hasLine(a, note)) << note << "\n" << all;
    // The notes may push the chart onto a second page, which repeats the
    // sheet's frame (footer, title, heading, date): it is counted once.
    std::set<std::string> frame;
    for (const std::string& line : a) {
        frame.insert(line);
        if (line.starts_with("日期：")) break;
    }
    std::set<std::string> framed;
    std::vector<std::string> rest;
    for (const std::string& line : a)
        if (line.find("钢丝弹簧") == std::string::npos && line.find("TH-0815") == std::string::npos &&
            line.find("两端并紧磨平") == std::string::npos && (!frame.contains(line) || framed.insert(line).second))
            rest.push_back(line);
    // The minute a sheet was made may differ between the two runs.
    const auto timeless = [](std::vector<std::string> lines) {
        const std::regex made("日期：\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}");
        for (std::string& l : lines) l = std::regex_replace(l, made, "日期：(time)");
        return lines;
    };
    EXPECT_EQ(timeless(rest), timeless(b)) << all << "\n----\n" << joined(b);

    // What is no design, or a design the designer refuses, is one line and no sheet.
    const std::string broken = kestrum::testing::tempFile("broken") + ".kestrum";
    std::ofstream(broken) << "{\"format\": \"kestrum-design\", \"version\": 9}";
    const std::string refused = kestrum::testing::tempFile("refused") + ".kestrum";
    ASSERT_FALSE(d::writeDesignFile(refused, d::designOf(*d::findKind("torsion"), {{"d", "-2"}})).has_value());
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--sheet", broken, "-o", fromFile},
         "kestrum: cannot open design '" + broken + "': its version 9 is newer than this Kestrum reads (1)\n"},
        {{"--sheet", refused, "-o", fromFile}, "kestrum: '" + refused + "': "},
        {{"--sheet", file, "-o", fromFile, "d=3"},
         "kestrum: a design file is printed as saved: no KEY=VALUE after it\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = runProgram(KESTRUM, c.args);
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_FALSE(std::filesystem::exists(fromFile));
    }
    std::filesystem::remove(file);
    std::filesystem::remove(broken);
    std::filesystem::remove(refused);
}

// The sheet's pages, each as its lines: pdftotext ends every page with a form feed.
std::vector<std::vector<std::string>> sheetPages(const std::string& pdf)
{
    std::vector<std::vector<std::string>> pages(1);
    const Outcome text = runProgram(PDFTOTEXT, {"-raw", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(text.status, 0) << text.err;
    std::string line;
    for (char c : text.out) {
        if (c == '\f') {
            if (!line.empty()) pages.back().push_back(line);
            line.clear();
            pages.emplace_back();
        } else if (c == '\n') {
            pages.back().push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) pages.back().push_back(line);
    // The last form feed ends the last page: nothing follows it.
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

// A chart that finds no room under the checks, or only a strip, goes on a
// second page at its full size, framed as the first: title, what the sheet
// is, date, footer. One that fits keeps the sheet to one page. The spring
// under cyclic load has its chart and Goodman diagram side by side; its
// notes take their room (in English, where the checks' sentences run to
// two lines, all of it; in Chinese all but 9 mm).
TEST(SheetCommand, ChartWithoutRoomGoesOnASecondPage)
{
    const std::string inputs = R"("grade": "SWP-A", "d": "2", "De": "18", "n": "8", "L0": "50", "L1": "40",)"
                               R"( "L2": "30", "dynamic": "1")";
    const std::string withNotes = kestrum::testing::tempFile("notes") + ".kestrum";
    std::ofstream(withNotes) << R"({ "format": "kestrum-design", "version": 1, "kind": "compression", "inputs": { )"
                             << inputs
                             << R"( }, "notes": { "customer": "Acme", "part": "ZX-2044", "remark": "Peened" } })";
    const std::string without = kestrum::testing::tempFile("bare") + ".kestrum";
    std::ofstream(without) << R"({ "format": "kestrum-design", "version": 1, "kind": "compression", "inputs": { )"
                           << inputs << " } }";
    struct Language {
        const char* lang;
        std::string title, heading, checks;
        std::vector<std::string> charts;  // their captions and axes
    } const languages[] = {
        {"en",
         "Kestrum Spring Design Calculator V2007",
         "Spring design check · Compression spring",
         "Checks ",
         {"Load F–Length L curve", "Goodman diagram", "Length L (mm)", "Mean stress τm (MPa)"}},
        {"zh",
         "Kestrum弹簧设计计算软件V2007",
         "弹簧设计校核 · 压缩弹簧",
         "校核 ",
         {"载荷 F–长度 L曲线", "Goodman 图", "长度 L（mm）", "平均应力 τm（MPa）"}},
    };
    struct Case {
        const std::string* file;
        std::size_t pages;
    } const cases[] = {{&withNotes, 2}, {&without, 1}};
    const std::regex made("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$");  // the date line
    for (const Language& l : languages)
        for (const Case& c : cases) {
            const std::string what = std::string(l.lang) + (c.pages == 2 ? " with notes" : " without notes");
            const std::string pdf = pdfPath(std::string("pages_") + l.lang);
            const Outcome o = runProgram(KESTRUM, {"--lang", l.lang, "--sheet", *c.file, "-o", pdf});
            ASSERT_EQ(o.status, 0) << o.err;
            const std::vector<std::vector<std::string>> pages = sheetPages(pdf);
            std::filesystem::remove(pdf);
            ASSERT_EQ(pages.size(), c.pages) << what;
            const auto has = [](const std::vector<std::string>& lines, const std::string& part) {
                return std::any_of(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return line.find(part) != std::string::npos; });
            };
            for (std::size_t i = 0; i < pages.size(); ++i) {
                const std::string all = joined(pages[i]);
                EXPECT_TRUE(hasLine(pages[i], l.title)) << what << " page " << i + 1 << "\n" << all;
                EXPECT_TRUE(hasLine(pages[i], l.heading)) << what << " page " << i + 1 << "\n" << all;
                EXPECT_TRUE(has(pages[i], l.title + " · Kestrum ")) << what << " page " << i + 1 << "\n" << all;
                EXPECT_EQ(std::count_if(pages[i].begin(), pages[i].end(),
                                        [&made](const std::string& line) { return std::regex_search(line, made); }),
                          1)
                    << what << " page " << i + 1 << "\n"
                    << all;
            }
            // The checks on the first page; the chart and the diagram, with
            // their captions and axes, on the last.
            EXPECT_TRUE(has(pages.front(), l.checks)) << what << "\n" << joined(pages.front());
            for (const std::string& caption : l.charts) {
                EXPECT_TRUE(has(pages.back(), caption)) << what << ": " << caption << "\n" << joined(pages.back());
                if (c.pages == 2) {
                    EXPECT_FALSE(has(pages.front(), caption)) << what << ": " << caption << "\n"
                                                              << joined(pages.front());
                }
            }
        }
    std::filesystem::remove(withNotes);
    std::filesystem::remove(without);

    // Every calculator's sheet and the 报价单 of an order fit on one page, as they always have.
    for (const Example& example : kEveryForm) {
        const std::string pdf = pdfPath(std::string("pages_") + example.form);
        std::vector<std::string> args{"--sheet", example.form, "-o", pdf};
        args.insert(args.end(), example.assignments.begin(), example.assignments.end());
        const Outcome o = runProgram(KESTRUM, args);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(sheetPages(pdf).size(), 1u) << example.form;
        std::filesystem::remove(pdf);
    }
}

// Where -o may stand, and that it is said once.
TEST(SheetCommand, TakesOneOutputAnywhere)
{
    const std::string pdf = pdfPath("first"), other = pdfPath("second");
    const Outcome before = runProgram(KESTRUM, {"-o", pdf, "--sheet", "Form7", "Text19(0)=120"});
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_TRUE(hasLine(sheetLines(pdf), "报价单")) << joined(sheetLines(pdf));
    std::remove(pdf.c_str());

    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--sheet", "Form2", "-o", pdf, "-o", other}, "kestrum: -o given twice"},
        {{"-o", pdf, "--sheet", "Form2", "--output=" + other}, "kestrum: -o given twice"},
        {{"--output", pdf, "--sheet", "Form2", "--output", other}, "kestrum: -o given twice"},
        {{"--sheet", "Form2", "--output="}, "kestrum: -o needs a file name"},
        {{"--sheet", "Form2", "-o"}, "kestrum: -o needs a file name"},
        {{"Form2", "--sheet", "-o", pdf}, "kestrum: unexpected 'Form2' before --sheet"},
        {{"a\nb", "--sheet", "Form2", "-o", pdf}, "kestrum: unexpected 'a\\nb' before --sheet"},
    };
    for (const Case& c : cases) {
        const Outcome o = runProgram(KESTRUM, c.args);
        EXPECT_EQ(o.status, 2) << c.reason;
        EXPECT_EQ(o.err.find(c.reason), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.reason;
        EXPECT_FALSE(std::filesystem::exists(other)) << c.reason;
    }
}

// A sheet that cannot be written whole is not written at all: exit status
// 3, one line naming the file and the reason, an old file as it was and no
// piece of the new one left beside it.
// The last line of what a run said: Qt, once started, may have had its say
// before it.
std::string lastLine(const std::string& text)
{
    const std::size_t end = text.ends_with('\n') ? text.size() - 1 : text.size();
    const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

class SheetWriteFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "sheet_failure_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> namesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Runs a shell script with $K the program and $D the folder; its standard
    // error becomes Outcome::err.
    Outcome script(const std::string& body) const
    {
        const std::string err = kestrum::testing::tempFile("sheet_failure_err") + ".txt";
        return kestrum::testing::runCommand(
            "K=" + shellQuoted(KESTRUM) + "; D=" + shellQuoted(dir_.string()) + "; { " + body + "; } 2>" + err, err);
    }
    std::filesystem::path dir_;
};

TEST_F(SheetWriteFailure, RefusesFifosDevicesAndPipesWithoutWaiting)
{
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string command;  // prints the status
        std::string file;
    } cases[] = {
        // timeout only keeps a regression from hanging the suite.
        {"fifo", "timeout 60 \"$K\" --sheet Form2 -o \"$D/fifo\"; echo $?", (dir_ / "fifo").string()},
        {"full_device", "\"$K\" --sheet Form2 -o /dev/full; echo $?", "/dev/full"},
        {"closed_pipe",
         "{ timeout 60 \"$K\" --sheet Form2 -o /dev/stdout; echo $? >\"$D/status\"; } | true; cat \"$D/status\"; rm "
         "\"$D/status\"",
         "/dev/stdout"},
    };
    for (const Case& c : cases) {
        const Outcome o = script(c.command);
        EXPECT_EQ(o.out, "3\n") << c.what << ": " << o.err;
        EXPECT_EQ(o.err, "kestrum: cannot write '" + c.file + "': not a regular file\n") << c.what;
    }
    EXPECT_EQ(namesInDir(), std::vector<std::string>{"fifo"});
}

TEST_F(SheetWriteFailure, SizeLimitLeavesTheOldSheetWhole)
{
    const std::string old(3000, 'o');
    std::ofstream(dir_ / "sheet.pdf", std::ios::binary) << old;
    // 16 blocks: far less than a sheet, more than the old file.
    const Outcome o = script("(ulimit -f 16; exec \"$K\" --sheet Form2 -o \"$D/sheet.pdf\" \"Text1(0)=1.2\"); echo $?");
    EXPECT_EQ(o.out, "3\n") << o.err;
    EXPECT_EQ(lastLine(o.err),
              "kestrum: cannot write '" + (dir_ / "sheet.pdf").string() + "': " + std::strerror(EFBIG) + "\n");
    std::ifstream in(dir_ / "sheet.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    EXPECT_EQ(namesInDir(), std::vector<std::string>{"sheet.pdf"});
}

TEST_F(SheetWriteFailure, FullDiskLeavesTheOldSheetWhole)
{
    // A 16 KiB disk, less than a sheet, of the command's own, in a mount namespace of its own.
    const Outcome o = script(
        "unshare -rm sh -c 'mount -t tmpfs -o size=16k tmpfs \"$1\" || exit 97; printf old >\"$1/sheet.pdf\"; "
        "\"$2\" --sheet Form2 -o \"$1/sheet.pdf\" \"Text1(0)=1.2\"; echo $?; cat \"$1/sheet.pdf\"; echo; ls -A \"$1\"' "
        "sh \"$D\" \"$K\"");
    if (o.status == 97 || o.out.empty()) GTEST_SKIP() << "no mount namespace here to make a small disk in: " << o.err;
    EXPECT_EQ(o.out.substr(0, 200), "3\nold\nsheet.pdf\n");
    EXPECT_EQ(lastLine(o.err),
              "kestrum: cannot write '" + (dir_ / "sheet.pdf").string() + "': " + std::strerror(ENOSPC) + "\n");
}

}  // namespace
