// The designer's sheets and part drawings in English, through the real
// program: not one CJK character in a PDF's text, an SVG or a DXF (whose
// texts spell what is not ASCII as \U+XXXX), while the Chinese program, the
// default, still writes Chinese.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "designer/design_file.h"
#include "designer/kind.h"
#include "springcalc_runner.h"

namespace {

using kestrum::testing::Outcome;

std::string shellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The scripts of China, Japan and Korea and their full-width punctuation
// (，：（）　 included): none belongs in an English text.
bool isCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// The CJK characters of a UTF-8 text, each with a little of the text around
// it; a DXF's \U+XXXX escapes are read as the characters they stand for.
std::vector<std::string> cjkIn(const std::string& text)
{
    std::vector<std::string> found;
    const auto report = [&](std::size_t at) {
        const std::size_t from = at < 40 ? 0 : at - 40;
        found.push_back(text.substr(from, 100));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size()) {
            const char32_t c = static_cast<char32_t>(std::stoul(text.substr(i + 3, 4), nullptr, 16));
            if (isCjk(c)) report(i);
            i += 7;
            continue;
        }
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + len > text.size()) break;
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (isCjk(c)) report(i);
        i += len;
    }
    return found;
}

std::string listed(const std::vector<std::string>& found)
{
    std::string out = std::to_string(found.size()) + " CJK character(s), first at:\n";
    for (std::size_t i = 0; i < found.size() && i < 5; ++i) out += "  …" + found[i] + "…\n";
    return out;
}

struct Example {
    const char* kind;
    std::vector<std::string> inputs;
};

// Each kind the designer prints, with everything a sheet and a drawing show:
// a cyclic load (the Goodman diagram), tolerances, a left-hand spring.
const Example kExamples[] = {
    {"compression",
     {"grade=SWP-A", "d=2", "De=18", "n=8", "L0=50", "L1=40", "L2=30", "dynamic=1", "f_drive=30", "hand=left"}},
    {"conical", {"grade=SWP-A", "d=2", "De1=32", "De2=16", "n=6", "L0=40", "L1=30"}},
    {"extension", {"grade=SUS304-WPB", "d=1", "De=10", "n=10", "L0=28.1", "Fi=2.5", "L1=33.1", "L2=38.1"}},
    {"torsion", {"grade=SWP-B", "d=1.5", "De=16", "n=6.5", "theta1=45", "theta2=90", "arbor=10", "hand=left"}},
};

class EnglishDesigner : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("english_designer_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs kestrum with `environment` before it (LANG=...), the arguments
    // quoted; Outcome::out is its exit status.
    Outcome kestrum(const std::string& environment, const std::vector<std::string>& args) const
    {
        std::string line = environment + " " + shellQuoted(KESTRUM);
        for (const std::string& a : args) line += " " + shellQuoted(a);
        const std::string err = kestrum::testing::tempFile("english_designer_err") + ".txt";
        return kestrum::testing::runCommand("{ " + line + "; echo $?; } 2>" + err, err);
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A PDF's text as pdftotext reads it.
    std::string pdfText(const std::string& name) const
    {
        const std::string err = kestrum::testing::tempFile("english_designer_pdf") + ".txt";
        return kestrum::testing::runCommand(
                   std::string(PDFTOTEXT) + " -enc UTF-8 " + shellQuoted(path(name)) + " - 2>" + err, err)
            .out;
    }
    // What a reader finds in a file kestrum wrote: a PDF's text, an SVG's or
    // a DXF's bytes. The SVG names the program's face by its family, 宋体, in
    // its markup: a name for the renderer, not a text of the drawing.
    std::string contents(const std::string& name) const
    {
        if (name.ends_with(".pdf")) return pdfText(name);
        std::string text = read(name);
        if (name.ends_with(".svg")) {
            const std::string face = "font-family=\"宋体\"";
            EXPECT_NE(text.find(face), std::string::npos) << "the face is named as this test expects";
            for (std::size_t at; (at = text.find(face)) != std::string::npos;) text.erase(at, face.size());
        }
        return text;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The frame of the drawing, its 技术要求 and title block, are the drawing's
// own; the kind's name, the grade's and the end type's come from the
// designer's engine (its English must be there too for this to pass).
TEST_F(EnglishDesigner, PartDrawingsHoldNoChineseInAnyFormat)
{
    for (const Example& e : kExamples) {
        for (const char* type : {"pdf", "svg", "dxf"}) {
            const std::string name = std::string(e.kind) + "." + type;
            SCOPED_TRACE(name);
            const Outcome o = kestrum(
                "LANG=C.UTF-8",
                with({"--lang", "en", "--drawing", std::string("designer-") + e.kind, "-o", path(name)}, e.inputs));
            ASSERT_EQ(o.out, "0\n") << o.err;
            const std::string text = contents(name);
            EXPECT_NE(text.find("Technical requirements"), std::string::npos) << text;
            const auto found = cjkIn(text);
            EXPECT_TRUE(found.empty()) << listed(found);
        }
    }
    // The English locale alone chooses English too.
    const Outcome o = kestrum(
        "LANG=en_US.UTF-8", with({"--drawing", "designer-compression", "-o", path("locale.dxf")}, kExamples[0].inputs));
    ASSERT_EQ(o.out, "0\n") << o.err;
    EXPECT_NE(read("locale.dxf").find("Left-hand"), std::string::npos);
    EXPECT_TRUE(cjkIn(read("locale.dxf")).empty()) << listed(cjkIn(read("locale.dxf")));
}

// The sheet's headings, tables, chart and Goodman labels are the window's;
// the captions, quantities, check sentences and verdicts come from the
// engine (its English must be there too for this to pass).
TEST_F(EnglishDesigner, SheetsHoldNoChinese)
{
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.kind);
        const std::string name = std::string(e.kind) + ".pdf";
        const Outcome o =
            kestrum("LANG=C.UTF-8",
                    with({"--lang", "en", "--sheet", std::string("designer-") + e.kind, "-o", path(name)}, e.inputs));
        ASSERT_EQ(o.out, "0\n") << o.err;
        const std::string text = pdfText(name);
        EXPECT_NE(text.find("Check sheet"), std::string::npos) << text;
        const auto found = cjkIn(text);
        EXPECT_TRUE(found.empty()) << listed(found) << text;
    }

    // A saved design, with its notes (written in English by its user).
    namespace d = kestrum::designer;
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const std::string& a : kExamples[0].inputs)
        inputs.emplace_back(a.substr(0, a.find('=')), a.substr(a.find('=') + 1));
    const std::string file = path("saved.kestrum");
    ASSERT_FALSE(d::writeDesignFile(file, d::designOf(*d::findKind("compression"), inputs,
                                                      {"Acme Springs", "TH-0815 valve spring", "first article"}))
                     .has_value());
    const Outcome o = kestrum("LANG=en_US.UTF-8", {"--sheet", file, "-o", path("saved.pdf")});
    ASSERT_EQ(o.out, "0\n") << o.err;
    const std::string text = pdfText("saved.pdf");
    // The sheet is one page: with the notes above them, the English checks
    // (longer than the Chinese, some over two lines) leave no room for the
    // chart and the Goodman diagram, which are left off as on any full page.
    for (const char* s : {"Customer", "Acme Springs", "Part No./name", "TH-0815 valve spring", "Fatigue safety factor"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    const auto found = cjkIn(text);
    EXPECT_TRUE(found.empty()) << listed(found) << text;
}

// Chinese stays the default, and --lang zh wins over an English locale.
TEST_F(EnglishDesigner, ChineseUnlessEnglishIsChosen)
{
    struct Case {
        const char* environment;
        std::vector<std::string> choice;
    } cases[] = {{"LANG=C.UTF-8", {}}, {"LANG=zh_CN.UTF-8", {}}, {"LANG=en_US.UTF-8", {"--lang", "zh"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const Outcome drawing =
            kestrum(c.environment,
                    with(with(c.choice, {"--drawing", "designer-torsion", "-o", path("zh.pdf")}), kExamples[3].inputs));
        ASSERT_EQ(drawing.out, "0\n") << drawing.err;
        const std::string text = pdfText("zh.pdf");
        for (const char* s : {"技术要求", "左旋", "图号/品名", "展开长度"})
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        const Outcome sheet = kestrum(
            c.environment,
            with(with(c.choice, {"--sheet", "designer-compression", "-o", path("zh_sheet.pdf")}), kExamples[0].inputs));
        ASSERT_EQ(sheet.out, "0\n") << sheet.err;
        const std::string sheetText = pdfText("zh_sheet.pdf");
        for (const char* s : {"校核计算单", "计算结果", "Goodman 图（应力幅–平均应力）"})
            EXPECT_NE(sheetText.find(s), std::string::npos) << s << "\n" << sheetText;
    }
}

}  // namespace
