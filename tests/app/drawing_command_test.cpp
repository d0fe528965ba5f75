// `kestrum --drawing` through the real program: what it writes for each
// file type, what it refuses (status 2, naming what is wrong) and a file it
// cannot write (status 3, the old file left whole).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "springcalc_runner.h"

namespace {

using kestrum::testing::Outcome;

// Wraps s in single quotes so the shell takes it literally; each embedded quote becomes '\''
// (close, escaped quote, reopen), so it's turns into 'it'\''s'.
std::string shellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class DrawingCommand : public ::testing::Test {
protected:
    // Each test gets its own folder, named by process id and test name, so concurrent runs never
    // share files; any leftover from an earlier run is removed before the folder is made afresh.
    void SetUp() override
    {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("drawing_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs a shell body with $K the program and $D the test's folder.
    Outcome script(const std::string& body) const
    {
        // Standard error goes to its own temporary file, whose path runCommand is given along with
        // the command.
        const std::string err = kestrum::testing::tempFile("drawing_err") + ".txt";
        // The braces group the whole body so the one 2> redirect covers every command in it; K and
        // D are quoted, so paths with spaces or quotes survive.
        return kestrum::testing::runCommand(
            "K=" + shellQuoted(KESTRUM) + "; D=" + shellQuoted(dir_.string()) + "; { " + body + "; } 2>" + err, err);
    }
    // Appending echo $? makes the exit status the last line of standard output, so "0\n" as the
    // whole output also shows the program printed nothing there.
    Outcome kestrum(const std::vector<std::string>& args) const
    {
        std::string line = "\"$K\"";
        for (const std::string& a : args) line += " " + shellQuoted(a);
        return script(line + "; echo $?");
    }
    std::string read(const std::string& name) const
    {
        // A missing file reads as an empty string rather than failing, which tests comparing
        // contents rely on.
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> names() const
    {
        // Directory order is unspecified, so the names are sorted before being compared with a
        // fixed list.
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

// One complete set of designer-compression inputs, reused by tests that only vary the other
// arguments.
const std::vector<std::string> kWorked = {"grade=SWP-A", "d=2", "De=18", "n=8", "L0=50", "L1=40", "L2=30"};

// Takes head by value and appends tail to that copy, so the caller's vectors are not changed.
std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(DrawingCommand, WritesEachFileTypeFromTheDesignersInputs)
{
    for (const char* name : {"spring.pdf", "spring.svg", "spring.dxf"}) {
        SCOPED_TRACE(name);
        const Outcome o = kestrum(with({"--drawing", "designer-compression", "-o", path(name)}, kWorked));
        // ASSERT stops the test at the first type that fails, before the checks below read files
        // that may not exist.
        ASSERT_EQ(o.out, "0\n") << o.err;
    }
    // rfind at position 0 only matches at the start, so this checks that the file begins with the
    // PDF header.
    EXPECT_EQ(read("spring.pdf").rfind("%PDF-", 0), 0u);
    const std::string svg = read("spring.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << "the whole document";
    const std::string dxf = read("spring.dxf");
    EXPECT_NE(dxf.find("AC1009"), std::string::npos);
    // The DXF must end exactly with EOF and a newline, showing the file was written to its end.
    EXPECT_EQ(dxf.substr(dxf.size() - 4), "EOF\n");

    // The PDF's text holds the 技术要求 with the designer's developed length.
    const Outcome text = script("pdftotext -enc UTF-8 \"$D/spring.pdf\" -");
    EXPECT_NE(text.out.find("技术要求"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("502.65"), std::string::npos) << text.out;
}

TEST_F(DrawingCommand, DrawsASavedDesignWithItsNotes)
{
    // The temporary stream is flushed and closed at the end of this statement, before the program
    // reads the file.
    std::ofstream(dir_ / "part.kestrum") << R"({"format": "kestrum-design", "version": 1, "kind": "torsion",
        "inputs": {"grade": "SWP-B", "d": "1.5", "De": "16", "n": "6.5", "theta1": "45", "theta2": "90", "hand": "left"},
        "notes": {"customer": "东方机电", "part": "ZH-0042", "remark": "首件送检"}})";
    const Outcome o = kestrum({"--drawing", path("part.kestrum"), "-o", path("part.pdf")});
    ASSERT_EQ(o.out, "0\n") << o.err;
    const Outcome text = script("pdftotext -enc UTF-8 \"$D/part.pdf\" -");
    // The PDF text must show each note, the left hand and the grade text from the saved design.
    for (const char* s : {"东方机电", "ZH-0042", "首件送检", "左旋", "琴钢线SWP-B"})
        EXPECT_NE(text.out.find(s), std::string::npos) << s << "\n" << text.out;
}

TEST_F(DrawingCommand, RefusesEachBadInputNamingIt)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        // Matched as a substring, so only a distinctive part of the message is given.
        const char* says;  // part of the one line on standard error
    } cases[] = {
        {"no output", with({"--drawing", "designer-compression"}, kWorked), "--drawing needs -o"},
        {"no design", {"--drawing", "-o", "x.pdf"}, "--drawing needs a form"},
        {"unknown kind", with({"--drawing", "designer-spiral", "-o", "x.pdf"}, kWorked), "designer-spiral"},
        {"calculator form", {"--drawing", "Form8", "-o", "x.pdf"}, "Form8"},
        {"unknown type", with({"--drawing", "designer-compression", "-o", "x.png"}, kWorked), "x.png"},
        {"unknown key", with({"--drawing", "designer-compression", "-o", "x.pdf", "colour=red"}, kWorked), "colour"},
        {"malformed number",
         {"--drawing", "designer-compression", "-o", "x.pdf", "grade=SWP-A", "d=2mm", "De=18", "n=8", "L0=50", "L1=40"},
         "线径 d"},
        {"missing input", {"--drawing", "designer-compression", "-o", "x.pdf", "grade=SWP-A", "d=2"}, "外径 De"},
        {"bad hand", with({"--drawing", "designer-compression", "-o", "x.pdf", "hand=up"}, kWorked), "旋向 “up”"},
        {"not an assignment", with({"--drawing", "designer-compression", "-o", "x.pdf", "d"}, kWorked), "KEY=VALUE"},
        {"missing design file", {"--drawing", "nowhere.kestrum", "-o", "x.pdf"}, "nowhere.kestrum"},
        {"two outputs", with({"--drawing", "designer-compression", "-o", "x.pdf", "-o", "y.pdf"}, kWorked),
         "-o given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Running from the test folder means a relative x.pdf would land there, so names() below
        // catches any file written.
        const Outcome o = script("cd \"$D\" && \"$K\"" + [&] {
            std::string s;
            for (const std::string& a : c.args) s += " " + shellQuoted(a);
            return s;
        }() + "; echo $?");
        EXPECT_EQ(o.out, "2\n") << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        // Exactly one newline: the refusal is a single line, with nothing else on standard error.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << "one line: " << o.err;
        EXPECT_TRUE(names().empty()) << "nothing written";
    }
}

TEST_F(DrawingCommand, AWriteFailureIsStatusThreeAndLeavesTheOldFileWhole)
{
    // 3000 bytes is larger than the size limit below, so any partial write over the old file would
    // show up as changed contents.
    const std::string old(3000, 'o');
    for (const char* name : {"old.dxf", "old.pdf"}) {
        SCOPED_TRACE(name);
        std::ofstream(dir_ / name, std::ios::binary) << old;
        // 2 blocks: far less than a drawing, less than the old file.
        const Outcome o = script("(ulimit -f 2; exec \"$K\" --drawing designer-compression -o \"$D/" +
                                 std::string(name) + "\" grade=SWP-A d=2 De=18 n=8 L0=50 L1=40); echo $?");
        EXPECT_EQ(o.out, "3\n") << o.err;
        EXPECT_NE(o.err.find("kestrum: cannot write '" + path(name) + "': " + std::strerror(EFBIG)), std::string::npos)
            << o.err;
        EXPECT_EQ(read(name), old);
    }
    // Only the two old files may remain, so nothing else written during the failed runs was left
    // behind.
    EXPECT_EQ(names(), (std::vector<std::string>{"old.dxf", "old.pdf"})) << "no temporary file left";

    // /dev/full has no file type to choose a format by, so it is refused as bad input (status 2)
    // before any write.
    const Outcome device = kestrum(with({"--drawing", "designer-compression", "-o", "/dev/full"}, kWorked));
    EXPECT_EQ(device.out, "2\n") << "no file type: " << device.err;
    // A path under a folder that does not exist is a write failure, status 3.
    const Outcome missing = kestrum(with({"--drawing", "designer-compression", "-o", path("no/such/x.dxf")}, kWorked));
    EXPECT_EQ(missing.out, "3\n") << missing.err;
    EXPECT_NE(missing.err.find("cannot write"), std::string::npos) << missing.err;
}

}  // namespace
