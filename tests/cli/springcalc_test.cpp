// springcalc through the real executable: what a script calling it sees.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs springcalc with a shell-quoted argument string and optional standard input.
Outcome springcalc(const std::string& args, const std::string& input = "")
{
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "springcalc_in.csv", err = dir + "springcalc_err.txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string(SPRINGCALC) + " " + args + " <" + in + " 2>" + err;
    Outcome o;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) o.out.append(buf, n);
    const int raw = pclose(p);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(err, std::ios::binary);
    o.err.assign(std::istreambuf_iterator<char>(e), {});
    return o;
}

TEST(SpringcalcRun, PrintsEachEffectInOrder)
{
    auto o = springcalc("run Form2 'Text1(0)=2' 'Text1(1)=20' 'Text1(2)=10' Combo1=碳钢线SWC");
    EXPECT_EQ(o.out, "Text5\t13.9458\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");

    o = springcalc("run round-wire 'Text1(0)=' 'Text1(1)=20'");
    EXPECT_EQ(o.out, "message\t请输入线经！\n");
    EXPECT_EQ(o.status, 0);

    o = springcalc("run round-wire 'Text1(0)=1e999'");
    EXPECT_EQ(o.out, "fault\toverflow\n");
    EXPECT_EQ(o.status, 0);

    // Everything after the first "=" is the text, and a text may start with "-".
    o = springcalc("run round-wire 'Text1(0)=-2' 'Text1(3)=a=b'");
    EXPECT_EQ(o.out, "Text5\t0.0000\n");
}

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
        {"", "springcalc: "},
    };
    for (const auto& c : cases) {
        const auto o = springcalc(c.args);
        EXPECT_EQ(o.status, 2) << c.args;
        EXPECT_EQ(o.out, "") << c.args;
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << c.args << ": " << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.args << ": " << o.err;
    }
}

TEST(SpringcalcList, NamesEveryCalculator)
{
    const auto o = springcalc("list");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("Form2\tround-wire\t一般弹簧重量计算\n"), std::string::npos);
    const auto d = springcalc("describe Form2");
    EXPECT_NE(d.out.find("input\tText1(3)\t直线长：\tmm\t0\n"), std::string::npos);
    EXPECT_NE(d.out.find("readout\tText5\t"), std::string::npos);
}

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
    EXPECT_EQ(o.out,
              "Combo1,Text1(0),Text1(1),Text1(2),Text5,Text5 after,message,fault\n"
              "碳钢线SWC,2,20,10,,13.9458,,\n"
              "不锈钢线SUS304,,20,10,kept,kept,请输入线经！,\n"
              "铝线AL,2, 20,\"1\n0\",,4.7967,,\n"
              "碳钢线SWC,1e999,,,,,,overflow\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              "springcalc: line 4: expected 5 fields, found 2; row skipped\n"
              "springcalc: line 5: malformed quoting; row skipped\n");
}

TEST(SpringcalcBatch, BadHeaderStopsBeforeAnyRow)
{
    for (const char* input : {"", "Combo1,Nope\n1,2\n", "Text1(0),Text1(0)\n1,2\n"}) {
        const auto o = springcalc("batch Form2", input);
        EXPECT_EQ(o.status, 2) << input;
        EXPECT_EQ(o.out, "") << input;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

}  // namespace
