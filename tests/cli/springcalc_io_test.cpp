// springcalc at the edges of its input and output: failed reads and writes,
// records that do not end, line ends, byte-order marks and other encodings,
// the command line's own rules.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <string>

#include "springcalc_runner.h"

namespace {

using kestrum::testing::springcalc;
using kestrum::testing::springcalcScript;

const std::string kHeader = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3)\n";
const std::string kOutHeader = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3),Text5,message,fault\n";
const std::string kGood = "碳钢线SWC,2,20,10,0\n";
const std::string kGoodOut = "碳钢线SWC,2,20,10,0,13.9458,,\n";

std::string times(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// Output that cannot be written is an error, never a silent success.
TEST(SpringcalcOutput, AFailedWriteIsToldAndTheExitStatusSaysSo)
{
    const std::string rows = kHeader + times(kGood, 100);
    for (const char* command : {"list", "describe Form2", "run Form2 'Text1(0)=2' 'Text1(1)=20' 'Text1(2)=10'",
                                "batch Form2 <\"$IN\"", "batch Form2 \"$IN\""}) {
        const auto o = springcalcScript(std::string("\"$S\" ") + command + " >/dev/full 2>\"$ERR\"; echo $?", rows);
        EXPECT_EQ(o.out, "3\n") << command;
        EXPECT_EQ(o.err, "springcalc: cannot write standard output: No space left on device\n") << command;
    }

    // A reader that went away, with SIGPIPE ignored as many a caller leaves it:
    // the write fails with EPIPE and that is an error too.
    const auto o = springcalcScript(
        "trap '' PIPE; { { \"$S\" batch Form2 <\"$IN\" 2>\"$ERR\"; echo $? >&3; } | true; } 3>&1",
        kHeader + times(kGood, 20000));
    EXPECT_EQ(o.out, "3\n");
    EXPECT_EQ(o.err, "springcalc: cannot write standard output: Broken pipe\n");
}

TEST(SpringcalcInput, AFailedReadIsNotTheEndOfInput)
{
    struct Case {
        const char* command;
        const char* err;
    } cases[] = {
        {"batch Form2 </", "springcalc: cannot read standard input: Is a directory\n"},
        {"batch Form2 /", "springcalc: cannot read /: Is a directory\n"},
        {"batch Form2 /nonexistent/rows.csv", "springcalc: cannot open /nonexistent/rows.csv: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const auto o = springcalcScript(std::string("\"$S\" ") + c.command + " 2>\"$ERR\"; echo $?");
        EXPECT_EQ(o.out, "3\n") << c.command;
        EXPECT_EQ(o.err, c.err) << c.command;
    }
}

// A quote left open may not take the rest of the input into one field: past
// 1,000 lines or 1 MiB the record is malformed, and the lines after its first
// are rows again.
TEST(SpringcalcBatch, AnOpenQuoteHoldsABoundedPartOfTheInput)
{
    struct Case {
        const char* what;
        std::string input;
        std::string out;
        std::string err;
    } cases[] = {
        {"a quote that closes 1,501 lines later",
         kHeader + kGood + "\"碳钢线SWC,2,20,10,0\n" + times(kGood, 1500) + "碳钢线SWC\",2,20,10,0\n" + kGood,
         kOutHeader + times(kGoodOut, 1502),
         "springcalc: line 3: malformed quoting: a quoted record runs past 1000 lines or 1 MiB; row skipped\n"
         "springcalc: line 1504: malformed quoting; row skipped\n"},
        {"a quote that closes 2 MiB later, on the next line",
         kHeader + "\"" + std::string(2 << 20, 'x') + "\n" + "x\",2,20,10,0\n" + kGood,
         kOutHeader + kGoodOut,
         "springcalc: line 2: line longer than 1 MiB; row skipped\n"
         "springcalc: line 3: malformed quoting; row skipped\n"},
        {"a quote that closes 1.2 MB later, two lines on",
         kHeader + "\"x\n" + std::string(600000, 'x') + "\n" + std::string(600000, 'x') + "\nx\",2,20,10,0\n" + kGood,
         kOutHeader + kGoodOut,
         "springcalc: line 2: malformed quoting: a quoted record runs past 1000 lines or 1 MiB; row skipped\n"
         "springcalc: line 3: expected 5 fields, found 1; row skipped\n"
         "springcalc: line 4: expected 5 fields, found 1; row skipped\n"
         "springcalc: line 5: malformed quoting; row skipped\n"},
        {"a quote that closes 999 lines later", kHeader + "\"碳钢" + times("\n", 998) + "线SWC\",2,20,10,0\n" + kGood,
         kOutHeader + "\"碳钢" + times("\n", 998) + "线SWC\",2,20,10,0,0.0000,,\n" + kGoodOut, ""},
    };
    for (const Case& c : cases) {
        const auto o = springcalc("batch Form2", c.input);
        EXPECT_EQ(o.status, c.err.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(o.err, c.err) << c.what;
        EXPECT_EQ(lines(o.out), lines(c.out)) << c.what;
        EXPECT_TRUE(o.out == c.out) << c.what;
    }
}

// A single line is held to 1 MiB like a record: a longer one is reported by
// its number and skipped, and the rows after it are read as ever.
TEST(SpringcalcBatch, ALineLongerThanARecordIsSkipped)
{
    const std::string mib(1 << 20, 'x');
    struct Case {
        const char* what;
        std::string input;
        std::string out;
        std::string err;
        int status;
    } cases[] = {
        {"3 MB between good rows", kHeader + kGood + std::string(3000000, 'x') + "\n" + kGood,
         kOutHeader + kGoodOut + kGoodOut, "springcalc: line 3: line longer than 1 MiB; row skipped\n", 1},
        {"1 MiB and a byte", kHeader + mib + "x\n" + kGood, kOutHeader + kGoodOut,
         "springcalc: line 2: line longer than 1 MiB; row skipped\n", 1},
        {"1 MiB and a byte, CR LF", kHeader + mib + "x\r\n" + kGood, kOutHeader + kGoodOut,
         "springcalc: line 2: line longer than 1 MiB; row skipped\n", 1},
        // Up to the cap a line is a row like any other, here one with too few fields.
        {"exactly 1 MiB", kHeader + mib + "\n" + kGood, kOutHeader + kGoodOut,
         "springcalc: line 2: expected 5 fields, found 1; row skipped\n", 1},
        {"exactly 1 MiB, CR LF", kHeader + mib + "\r\n" + kGood, kOutHeader + kGoodOut,
         "springcalc: line 2: expected 5 fields, found 1; row skipped\n", 1},
        {"last, with no line end", kHeader + kGood + std::string(3000000, 'x'), kOutHeader + kGoodOut,
         "springcalc: line 3: line longer than 1 MiB; row skipped\n", 1},
        {"a long line of NUL bytes", kHeader + std::string(5000000, '\0') + "\n" + kGood, kOutHeader + kGoodOut,
         "springcalc: line 2: line longer than 1 MiB; row skipped\n", 1},
        {"the header", std::string(3000000, 'x') + "\n" + kGood, "",
         "springcalc: line 1: line longer than 1 MiB in the header\n", 2},
    };
    for (const Case& c : cases) {
        const auto o = springcalc("batch Form2", c.input);
        EXPECT_EQ(o.status, c.status) << c.what;
        EXPECT_EQ(o.err, c.err) << c.what;
        EXPECT_TRUE(o.out == c.out) << c.what << ": " << o.out.substr(0, 300);
    }
}

// What a line without end costs: springcalc's peak memory while it reads
// 64 MB of one line from a pipe, then a good row, stays a few MiB.
TEST(SpringcalcBatch, AnEndlessLineCostsNoMoreThanARecord)
{
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(toChild[0], 0);
        ::dup2(fromChild[1], 1);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], devNull}) ::close(fd);
        ::execl(SPRINGCALC, SPRINGCALC, "batch", "Form2", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The row comes out only after the long line has been read through, so
    // the writing is done first and the output read after: the output is small.
    std::signal(SIGPIPE, SIG_IGN);
    bool wrote = ::write(toChild[1], kHeader.data(), kHeader.size()) == static_cast<ssize_t>(kHeader.size());
    const std::string chunk(1 << 20, '7');
    for (int i = 0; i < 64 && wrote; ++i)
        wrote = ::write(toChild[1], chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
    const std::string tail = "\n" + kGood;
    wrote = wrote && ::write(toChild[1], tail.data(), tail.size()) == static_cast<ssize_t>(tail.size());
    ::close(toChild[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fromChild[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fromChild[0]);
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
    EXPECT_TRUE(wrote);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out, kOutHeader + kGoodOut);
    // ru_maxrss is in KiB; the program itself takes about 7 MiB. Under
    // AddressSanitizer the shadow memory and the quarantine alone exceed any
    // such bound, so the peak is held to it in the ordinary build only.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(usage.ru_maxrss, 16 * 1024) << "peak KiB";
#endif
}

// One rule for a carriage return whichever road a line takes: only as part of
// CR LF does it end a record; anywhere else it is data.
TEST(SpringcalcBatch, ABareCarriageReturnIsDataOnEitherRoad)
{
    struct Case {
        const char* what;
        std::string row;
        std::string out;
    } cases[] = {
        {"inside a plain line", "碳钢线SWC,2,20,10\r,0\n", "碳钢线SWC,2,20,\"10\r\",0,13.9458,,\n"},
        {"inside a line with quotes", "\"碳钢线SWC\",2,20,10\r,0\n", "碳钢线SWC,2,20,\"10\r\",0,13.9458,,\n"},
        {"before CR LF, plain", "碳钢线SWC,2,20,10,0\r\r\n", "碳钢线SWC,2,20,10,\"0\r\",13.9458,,\n"},
        {"before CR LF, quoted", "\"碳钢线SWC\",2,20,10,0\r\r\n", "碳钢线SWC,2,20,10,\"0\r\",13.9458,,\n"},
        {"CR LF ends a quoted line", "\"碳钢线SWC\",2,20,10,0\r\n", kGoodOut},
        {"inside quotes", "碳钢线SWC,\"2\r\",20,10,0\n", "碳钢线SWC,\"2\r\",20,10,0,13.9458,,\n"},
    };
    for (const Case& c : cases) {
        const auto o = springcalc("batch Form2", kHeader + c.row + kGood);
        EXPECT_EQ(o.err, "") << c.what;
        EXPECT_EQ(o.status, 0) << c.what;
        EXPECT_EQ(o.out, kOutHeader + c.out + kGoodOut) << c.what;
    }
}

TEST(SpringcalcBatch, MarksAndEncodingsAreShownNotHidden)
{
    // A byte-order mark before the header is no part of its first name.
    auto o = springcalc("batch Form2", "\xEF\xBB\xBF" + kHeader + kGood);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, kOutHeader + kGoodOut);

    struct Case {
        const char* what;
        std::string input;
        int status;
        std::string err;
    } cases[] = {
        {"a mark inside the header", "Combo1,\xEF\xBB\xBFText1(0)\n", 2,
         "springcalc: line 1: unknown column '\\ufeffText1(0)' for Form2\n"},
        {"a zero-width space", "Combo1,Text1(0)\xE2\x80\x8B\n", 2,
         "springcalc: line 1: unknown column 'Text1(0)\\u200b' for Form2\n"},
        {"a header in GBK", "Combo1,\xB2\xC4\xC1\xCF\n", 2,
         "springcalc: line 1: header is not valid UTF-8 (if it is GBK: iconv -f GBK -t UTF-8)\n"},
        {"rows in GBK", kHeader + "\xCC\xBC\xB8\xD6\xCF\xDFSWC,2,20,10,0\n" + kGood, 1,
         "springcalc: line 2: field 1 is not valid UTF-8 (if it is GBK: iconv -f GBK -t UTF-8); row skipped\n"},
    };
    for (const Case& c : cases) {
        o = springcalc("batch Form2", c.input);
        EXPECT_EQ(o.status, c.status) << c.what;
        EXPECT_EQ(o.err, c.err) << c.what;
    }

    // Bytes that are no UTF-8 at all, in a name given to run.
    o = springcalc("run Form2 \"$(printf 'Text1(\\377)=1')\"");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "springcalc: unknown name 'Text1(\\xff)' for Form2 (springcalc describe round-wire lists them)\n");
}

TEST(SpringcalcCommandLine, FilesDoubleDashAndNothingAtAll)
{
    // A file named after the form; "--" ends the options, so a file may start with "-".
    auto o = springcalcScript(
        "cd \"$(dirname \"$IN\")\" && cp \"$IN\" ./-rows$$.csv && \"$S\" batch round-wire -- -rows$$.csv 2>\"$ERR\"; "
        "echo $?; rm -f ./-rows$$.csv",
        kHeader + kGood);
    EXPECT_EQ(o.out, kOutHeader + kGoodOut + "0\n");
    EXPECT_EQ(o.err, "");

    o = springcalc("run -- Form2 'Text1(0)=2' 'Text1(1)=20' 'Text1(2)=10' Combo1=碳钢线SWC");
    EXPECT_EQ(o.out, "Text5\t13.9458\n");

    // Nothing after the name: the help, as for any command line it cannot run.
    o = springcalc("");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    for (const char* command : {"list", "describe", "run", "batch"})
        EXPECT_NE(o.err.find(command), std::string::npos) << command << " missing from the help:\n" << o.err;
    EXPECT_GT(lines(o.err), 4);
}

// --strict refuses a text the number reader would read only in part, or read
// as 0 without a number in it; without it such a text is pressed as ever.
TEST(SpringcalcStrict, TextsThatAreNotWholeNumbersAreRefused)
{
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {"abc", true}, {"2x", true},    {"1.2.3", true}, {"  ", true},  {"-", true},    {".", true},
        {"&H", true},  {"&HZ", true},   {"1e", true},    {"1e+", true}, {"2,5", true},  {"", false},
        {"2", false},  {"-2", false},   {" 2.5 ", false}, {"1e3", false}, {"&H1F", false}, {"+.5", false},
        {"2 5", false}, {"1E-3", false}, {"&o17", false},
    };
    for (const Case& c : cases) {
        const std::string arg = std::string("'Text1(0)=") + c.text + "'";
        auto o = springcalc("run --strict Form2 " + arg + " 'Text1(1)=20' 'Text1(2)=10'");
        if (c.refused) {
            EXPECT_EQ(o.status, 1) << c.text;
            EXPECT_EQ(o.out, "") << c.text;
            EXPECT_EQ(o.err, "springcalc: Text1(0) '" + std::string(c.text) + "' is not a number; nothing pressed\n")
                << c.text;
        } else {
            EXPECT_EQ(o.status, 0) << c.text << ": " << o.err;
            EXPECT_EQ(o.err, "") << c.text;
        }
        // Without --strict the same text is pressed.
        o = springcalc("run Form2 " + arg + " 'Text1(1)=20' 'Text1(2)=10'");
        EXPECT_EQ(o.status, 0) << c.text;
        EXPECT_NE(o.out, "") << c.text;
    }

    // In a batch, the row is skipped and told by its line; the material is no number and is not checked.
    const std::string input = kHeader + kGood + "碳钢线SWC,2mm,20,10,0\n" + "碳钢线SWC,2,20,10,x\n" + kGood;
    auto o = springcalc("batch --strict Form2", input);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, kOutHeader + kGoodOut + kGoodOut);
    EXPECT_EQ(o.err,
              "springcalc: line 3: field 2 (Text1(0)) '2mm' is not a number; row skipped\n"
              "springcalc: line 4: field 5 (Text1(3)) 'x' is not a number; row skipped\n");
    o = springcalc("batch Form2", input);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(lines(o.out), 5);
}

}  // namespace
