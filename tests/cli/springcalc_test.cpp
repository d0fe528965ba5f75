// springcalc through the real executable: what a script calling it sees.

#include <gtest/gtest.h>

#include <string>

#include "springcalc_runner.h"

namespace {

using kestrum::testing::springcalc;

// Each effect prints as one tab-separated line: a box and its new text, the word message and its
// text, or the word fault and its kind.
TEST(SpringcalcRun, PrintsEachEffectInOrder)
{
    auto o = springcalc("run Form2 'Text1(0)=2' 'Text1(1)=20' 'Text1(2)=10' Combo1=碳钢线SWC");
    EXPECT_EQ(o.out, "Text5\t13.9458\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");

    o = springcalc("run round-wire 'Text1(0)=' 'Text1(1)=20'");
    // A message ends the press without a result, yet the status stays 0, because the calculator's
    // refusal is ordinary output and not a command error.
    EXPECT_EQ(o.out, "message\t请输入线经！\n");
    EXPECT_EQ(o.status, 0);

    o = springcalc("run round-wire 'Text1(0)=1e999'");
    // 1e999 lies past double range, so the press reports an overflow fault on standard output,
    // still with status 0.
    EXPECT_EQ(o.out, "fault\toverflow\n");
    EXPECT_EQ(o.status, 0);

    // Everything after the first "=" is the text, and a text may start with "-".
    o = springcalc("run round-wire 'Text1(0)=-2' 'Text1(3)=a=b'");
    // Text1(3)=a=b gives the text a=b, and -2 is read as a text rather than as an option.
    EXPECT_EQ(o.out, "Text5\t0.0000\n");
}

// Every refusal has the same shape: status 2, nothing on standard output, and one standard-error
// line containing the reason.
TEST(SpringcalcRun, RefusesWhatItDoesNotKnow)
{
    struct Case {
        const char* args;
        const char* reason;
    } cases[] = {
        {"run Form99", "unknown form 'Form99'"},
        {"run Form2 'Text1(9)=1'", "unknown name 'Text1(9)'"},
        {"run Form2 Text1", "malformed argument 'Text1'"},
        {"describe nothing", "unknown form 'nothing'"},
        {"frobnicate", "springcalc: "},
    };
    for (const auto& c : cases) {
        const auto o = springcalc(c.args);
        EXPECT_EQ(o.status, 2) << c.args;
        EXPECT_EQ(o.out, "") << c.args;
        // The reason is matched as a substring, so the unknown command needs only the springcalc:
        // prefix.
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << c.args << ": " << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.args << ": " << o.err;
    }
}

// list pairs Form2 with its short name and title. describe gives each input as kind, box, label,
// unit and a last column (here 0), and gives a readout line for Text5.
TEST(SpringcalcList, NamesEveryCalculator)
{
    const auto o = springcalc("list");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("Form2\tround-wire\t一般弹簧重量计算\n"), std::string::npos);
    const auto d = springcalc("describe Form2");
    EXPECT_NE(d.out.find("input\tText1(3)\t直线长：\tmm\t0\n"), std::string::npos);
    EXPECT_NE(d.out.find("readout\tText5\t"), std::string::npos);
}

// batch reads a header of box names and presses once per CSV row below it. It writes each row back
// with result columns added. Status 1 marks skipped rows, and each one is told on standard error
// by its line number.
TEST(SpringcalcBatch, OnePressPerRowAndBadRowsSkipped)
{
    const std::string input =
        "Combo1,Text1(0),Text1(1),Text1(2),Text5\r\n"
        "碳钢线SWC,2,20,10,\r\n"
        "不锈钢线SUS304,,20,10,kept\r\n"
        "碳钢线SWC,2\r\n"
        "\"bad\"x,2,20,10,\r\n"
        "\"铝线AL\",\"2\",\" 20\",\"1\n0\",\r\n"
        "碳钢线SWC,1e999,,,\r\n";
    const auto o = springcalc("batch Form2", input);
    // Text5 is already a column, so its result column is named Text5 after. A row ending in a
    // message leaves Text5 as typed, so kept shows twice. Output lines end in LF, and fields are
    // quoted only where needed: the quoted material loses its quotes, while the field holding a
    // line break keeps them.
    EXPECT_EQ(o.out,
              "Combo1,Text1(0),Text1(1),Text1(2),Text5,Text5 after,message,fault\n"
              "碳钢线SWC,2,20,10,,13.9458,,\n"
              "不锈钢线SUS304,,20,10,kept,kept,请输入线经！,\n"
              "铝线AL,2, 20,\"1\n0\",,4.7967,,\n"
              "碳钢线SWC,1e999,,,,,,overflow\n");
    // Status 1 rather than 2: skipped rows are reported, but every other row is still pressed and
    // written.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              "springcalc: line 4: expected 5 fields, found 2; row skipped\n"
              "springcalc: line 5: malformed quoting; row skipped\n");
}

// Quote-free lines take a faster road than quoted ones; both must write each
// row back as CSV that reads as the same fields.
TEST(SpringcalcBatch, RowsAreWrittenBackAsTheyCame)
{
    const std::string header = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3)\n";
    const std::string outHeader = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3),Text5,message,fault\n";
    struct Case {
        const char* what;
        std::string rows;
        std::string out;
        std::string err;
    } cases[] = {
        {"a CR inside a field is quoted", "碳钢线SWC,2,20,10\r,0\n", "碳钢线SWC,2,20,\"10\r\",0,13.9458,,\n", ""},
        {"the last line has no newline", "铝线AL,2,20,10,0", "铝线AL,2,20,10,0,4.7967,,\n", ""},
        {"empty fields", ",,,,\n", ",,,,,,请输入线经！,\n", ""},
        {"a quote in the middle of a field", "碳钢线SWC,2,20,1x\"0,0\n", "",
         "springcalc: line 2: malformed quoting; row skipped\n"},
        {"commas on every side of a word", "碳钢线SWC,12345678,,12345678,12345678901234567890\n",
         "碳钢线SWC,12345678,,12345678,12345678901234567890,11600820000000000000000000000000.0000,,\n", ""},
    };
    // A lone CR stays in its field and gets that field quoted, and a last line without a newline
    // gains one. An all-empty row gets the message, and a quote inside an unquoted field skips the
    // row. A 20-digit length gives a result written in full, not as an exponent.
    for (const Case& c : cases) {
        const auto o = springcalc("batch Form2", header + c.rows);
        EXPECT_EQ(o.out, outHeader + c.out) << c.what;
        EXPECT_EQ(o.err, c.err) << c.what;
    }
}

// Each of these inputs ends batch with status 2 before any row is pressed.
TEST(SpringcalcBatch, BadHeaderStopsBeforeAnyRow)
{
    for (const char* input : {"", "Combo1,Nope\n1,2\n", "Text1(0),Text1(0)\n1,2\n"}) {
        const auto o = springcalc("batch Form2", input);
        EXPECT_EQ(o.status, 2) << input;
        EXPECT_EQ(o.out, "") << input;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

// Whatever arrives on standard input, batch tells each bad row by its line,
// skips only that row and still presses every other one.
TEST(SpringcalcBatch, BadRowsAtTheEdgesAreToldByLineAndTheRestGoesOn)
{
    const std::string header = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3)\n";
    const std::string good = "碳钢线SWC,2,20,10,0\n";
    const std::string outHeader = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3),Text5,message,fault\n";
    const std::string goodOut = "碳钢线SWC,2,20,10,0,13.9458,,\n";
    const std::string kGbkHint = " (if it is GBK: iconv -f GBK -t UTF-8)";
    struct Case {
        const char* what;
        std::string line;
        std::string complaint;
        int goodInside = 0;  // good rows among the lines of `line`
    } cases[] = {
        {"a byte that is no UTF-8", "碳钢线SWC,\xff\xfe,20,10,0\n", "field 2 is not valid UTF-8" + kGbkHint},
        {"a character cut short", "\xe7\xa2,2,20,10,0\n", "field 1 is not valid UTF-8" + kGbkHint},
        {"an overlong form", "碳钢线SWC,2,20,\xc0\xaf,0\n", "field 4 is not valid UTF-8" + kGbkHint},
        {"a million columns", std::string(999999, ',') + "x\n", "expected 5 fields, found 1000000"},
        {"text after a closing quote", "\"碳钢线SWC\"x,2,20,10,0\n", "malformed quoting"},
        // An opening quote never closed: the rows after it are rows still.
        {"a quote never closed", "\"碳钢线SWC,2,20,10,0\n", "malformed quoting"},
        {"a quote never closed, with quoted rows after it", "碳钢线SWC,\"2,20,10,0\n" + good + "\"碳钢线SWC\",2,20,10,0\n",
         "malformed quoting", 2},
    };
    for (const Case& c : cases) {
        const auto o = springcalc("batch Form2", header + good + c.line + good + good);
        // Status 1: only the bad row is dropped and batch goes on.
        EXPECT_EQ(o.status, 1) << c.what;
        EXPECT_EQ(o.err, "springcalc: line 3: " + c.complaint + "; row skipped\n") << c.what;
        std::string out = outHeader;
        // After the unclosed quote in the last case, the next two lines are still pressed as rows,
        // which gives five good rows in all.
        for (int i = 0; i < 3 + c.goodInside; ++i) out += goodOut;
        EXPECT_EQ(o.out, out) << c.what;
    }
}

TEST(SpringcalcBatch, HugeFieldsArePressedLikeAnyOther)
{
    const std::string header = "Combo1,Text1(0),Text1(1),Text1(2),Text1(3)\n";
    const std::string good = "碳钢线SWC,2,20,10,0\n";
    // As large as a line may be (1 MiB; a longer one is skipped), less the rest of the row.
    constexpr std::size_t kBig = (1 << 20) - 64;
    const std::string megabyte(kBig, 'x');
    struct Case {
        const char* what;
        std::string row;
        std::string shown;  // Text5, message and fault
    } cases[] = {
        {"1 MB of junk", "碳钢线SWC,2," + megabyte + ",10,0", "-1.5495,,"},
        {"1 MB of digits", "碳钢线SWC,1" + std::string(kBig, '0') + ",20,10,0", ",,overflow"},
        {"1 MB of zeros after the point", "碳钢线SWC,0." + std::string(kBig, '0') + "1,20,10,0", "0.0000,,"},
        {"1 MB of blanks inside a number", "碳钢线SWC,2" + std::string(kBig, ' ') + ".5,,,100", "3.8534,,"},
        {"1 MB of material name", "\"" + megabyte + "\",2,20,10,0", "0.0000,,"},
    };
    for (const Case& c : cases) {
        // The huge row sits between two good rows; status 0 and an empty standard error show it
        // was pressed, not skipped.
        const auto o = springcalc("batch Form2", header + good + c.row + "\n" + good);
        EXPECT_EQ(o.status, 0) << c.what;
        EXPECT_EQ(o.err, "") << c.what;
        const std::string goodOut = "碳钢线SWC,2,20,10,0,13.9458,,\n";
        ASSERT_EQ(o.out.substr(o.out.size() - goodOut.size()), goodOut) << c.what;
        // With the last good row taken off, the output must end with the big row's Text5, message
        // and fault. It must also be longer than kBig, so the big field was written back and not
        // cut.
        const std::string bigOut = o.out.substr(0, o.out.size() - goodOut.size());
        EXPECT_NE(bigOut.find("\n" + goodOut), std::string::npos) << c.what;
        EXPECT_EQ(bigOut.substr(bigOut.size() - c.shown.size() - 1), c.shown + "\n") << c.what;
        EXPECT_GT(bigOut.size(), kBig) << c.what;
    }
}

// A refusal is one line that says where, however the header went wrong.
TEST(SpringcalcBatch, BadHeadersAreRefusedInOneLine)
{
    struct Case {
        const char* what;
        std::string input;
        std::string reason;
    } cases[] = {
        {"no header, rows at once", "碳钢线SWC,2,20,10,0\n", "line 1: unknown column '碳钢线SWC' for Form2"},
        {"an unknown column", "Combo1,Text1(0),Colour\n碳钢线SWC,2,red\n", "line 1: unknown column 'Colour' for Form2"},
        {"a line end in a column name", "\"Text1(0)\nX\",Combo1\n1,2\n", "line 1: unknown column 'Text1(0)\\nX'"},
        {"a 1 MB column name", "Combo1," + std::string(1000000, 'A') + "\n", "line 1: unknown column 'AAAA"},
        {"a 10 MB column name", "Combo1," + std::string(10 << 20, 'A') + "\n",
         "line 1: line longer than 1 MiB in the header"},
        {"a million columns", std::string(999999, ',') + "\n", "line 1: header has 1000000 columns"},
        {"a header that is no UTF-8", "Combo1,Text1(\xff)\n", "line 1: header is not valid UTF-8"},
        {"blank lines before the header", "\n\nNope\n", "line 3: unknown column 'Nope'"},
    };
    // Each refusal stays one line under 300 bytes. A long name is cut short, a 10 MiB line
    // (10485760 bytes) gets its own reason, and blank lines before the header still count toward
    // its line number.
    for (const Case& c : cases) {
        const auto o = springcalc("batch Form2", c.input);
        EXPECT_EQ(o.status, 2) << c.what;
        EXPECT_EQ(o.out, "") << c.what;
        EXPECT_NE(o.err.find("springcalc: " + c.reason), std::string::npos) << c.what << ": " << o.err.substr(0, 200);
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.what;
        EXPECT_LT(o.err.size(), 300u) << c.what;
    }

    // The same for a name given to run.
    const auto o = springcalc("run Form2 \"$(printf 'Text1(0)\\nX=1')\"");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "springcalc: unknown name 'Text1(0)\\nX' for Form2 (springcalc describe round-wire lists them)\n");
}

}  // namespace
