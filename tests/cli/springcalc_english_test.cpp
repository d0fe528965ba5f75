// springcalc's calculators in an English locale: the messages, captions,
// labels and material names in English; the keys, box names, columns and
// figures as in Chinese.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "springcalc_runner.h"

namespace {

using kestrum::testing::Outcome;
using kestrum::testing::springcalcScript;

// springcalc run in the given locale, with a shell-quoted argument string.
Outcome inLocale(const std::string& lang, const std::string& args, const std::string& input = "")
{
    return springcalcScript("LANG=" + lang + " \"$S\" " + args + " <\"$IN\" 2>\"$ERR\"", input);
}

Outcome english(const std::string& args, const std::string& input = "")
{
    return inLocale("en_US.UTF-8", args, input);
}

bool hasCjk(const std::string& text)
{
    // A UTF-8 lead byte of U+2E80 and beyond: E2 BA 80 onwards.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(text[i + 1]);
        if (c > 0xE2 && c < 0xF0) return true;
        if (c == 0xE2 && next >= 0xBA) return true;
        if (c >= 0xF0) return true;
    }
    return false;
}

std::vector<std::string> calculators()
{
    std::vector<std::string> aliases;
    std::istringstream list(english("list").out);
    for (std::string line; std::getline(list, line);) {
        const auto tab = line.find('\t');
        aliases.push_back(line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1));
    }
    return aliases;
}

TEST(SpringcalcEnglish, RefusalsAreEnglish)
{
    struct Case {
        const char* args;
        const char* out;
    } cases[] = {
        {"run round-wire", "message\tPlease enter the wire diameter!\n"},
        {"run compression 'Text1(0)=2'", "message\tPlease enter the mean diameter!\n"},
        {"run units", "message\tEnter a value first!\n"},
        {"run quotation 'Text19(0)=30'", "message\tPlease enter the material cost!\n"},
    };
    for (const auto& c : cases) {
        const auto o = english(c.args);
        EXPECT_EQ(o.out, c.out) << c.args;
        EXPECT_EQ(o.status, 0) << c.args;
        EXPECT_EQ(o.err, "") << c.args;
    }
}

// Every calculator pressed with nothing typed refuses, in English; in the C
// locale and in Chinese the same refusal is the Chinese one.
TEST(SpringcalcEnglish, EveryCalculatorRefusesInTheLocalesLanguage)
{
    const auto aliases = calculators();
    ASSERT_EQ(aliases.size(), 11u);
    for (const std::string& alias : aliases) {
        // The boxes a window opens with filled are emptied.
        std::istringstream described(english("describe " + alias).out);
        std::string args = "run " + alias;
        for (std::string line; std::getline(described, line);)
            if (line.starts_with("input\t")) args += " '" + line.substr(6, line.find('\t', 6) - 6) + "='";
        const auto en = english(args);
        ASSERT_TRUE(en.out.starts_with("message\t")) << alias << ": " << en.out;
        EXPECT_FALSE(hasCjk(en.out)) << alias << ": " << en.out;
        for (const char* chinese : {"C.UTF-8", "zh_CN.UTF-8"}) {
            const auto zh = inLocale(chinese, args);
            EXPECT_TRUE(zh.out.starts_with("message\t")) << alias;
            EXPECT_TRUE(hasCjk(zh.out)) << alias << " in " << chinese << ": " << zh.out;
        }
    }
}

// The figures, keys and box names are the same in both languages; only the
// words differ, and the English has no Chinese left.
TEST(SpringcalcEnglish, DescribeAndListAreEnglishWithTheSameKeys)
{
    const auto list = english("list");
    EXPECT_EQ(list.status, 0);
    EXPECT_FALSE(hasCjk(list.out)) << list.out;
    EXPECT_NE(list.out.find("Form2\tround-wire\tSpring weight\n"), std::string::npos) << list.out;

    for (const std::string& alias : calculators()) {
        const auto en = english("describe " + alias), zh = inLocale("C.UTF-8", "describe " + alias);
        EXPECT_FALSE(hasCjk(en.out)) << en.out;
        // Line for line the same keys and box names.
        std::istringstream a(en.out), b(zh.out);
        std::string x, y;
        while (std::getline(a, x) && std::getline(b, y)) {
            EXPECT_EQ(x.substr(0, x.find('\t')), y.substr(0, y.find('\t')));
            if (!x.starts_with("material"))
                EXPECT_EQ(x.substr(0, x.find('\t', x.find('\t') + 1)), y.substr(0, y.find('\t', y.find('\t') + 1)));
        }
        EXPECT_FALSE(std::getline(a, x) || std::getline(b, y)) << alias << ": line counts differ";
    }
    const auto form2 = english("describe round-wire");
    EXPECT_NE(form2.out.find("input\tText1(0)\tWire d:\tmm\t\n"), std::string::npos) << form2.out;
    EXPECT_NE(form2.out.find("material\tCopper CU\n"), std::string::npos) << form2.out;
    EXPECT_NE(form2.out.find("material-at-open\tStainl. SUS304\n"), std::string::npos) << form2.out;
}

// A material may be named as describe shows it in the locale's language, or
// by its Chinese name; both weigh the same.
TEST(SpringcalcEnglish, MaterialsByEitherName)
{
    const std::string boxes = " 'Text1(0)=2' 'Text1(1)=20' 'Text1(2)=10'";
    const auto chinese = inLocale("C.UTF-8", "run round-wire Combo1=碳钢线SWC" + boxes);
    EXPECT_EQ(chinese.out, "Text5\t13.9458\n");
    EXPECT_EQ(english("run round-wire 'Combo1=Carbon SWC'" + boxes).out, chinese.out);
    EXPECT_EQ(english("run round-wire Combo1=碳钢线SWC" + boxes).out, chinese.out);
    // The English name means nothing in Chinese: no density, no weight.
    EXPECT_EQ(inLocale("C.UTF-8", "run round-wire 'Combo1=Carbon SWC'" + boxes).out, "Text5\t0.0000\n");

    const std::string csv =
        "Combo1,Text1(0),Text1(1),Text1(2)\n"
        "Carbon SWC,2,20,10\n"
        "碳钢线SWC,2,20,10\n"
        "Carbon SWC,,20,10\n";
    const auto batch = english("batch round-wire", csv);
    EXPECT_EQ(batch.out,
              "Combo1,Text1(0),Text1(1),Text1(2),Text5,message,fault\n"
              "Carbon SWC,2,20,10,13.9458,,\n"
              "碳钢线SWC,2,20,10,13.9458,,\n"
              "Carbon SWC,,20,10,,Please enter the wire diameter!,\n");
    EXPECT_EQ(batch.status, 0);
}

}  // namespace
