#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc_test_support.h"
#include "units/unit_conversion.h"

using namespace kestrum;
using kestrum::testing::Effects;
using kestrum::testing::fault;
using kestrum::testing::message;
using kestrum::testing::pressWith;
using kestrum::testing::text;

namespace {

using Typed = std::vector<std::pair<std::string, std::string>>;

Effects pressTyped(const Typed& typed)
{
    MemorySheet sheet(unit_conversion::form);
    for (const auto& [box, value] : typed) sheet.type(box, value);
    press(sheet, unit_conversion::Command1_Click);
    return sheet.effects();
}

}  // namespace

namespace {

struct ConversionCase {
    const char* from;
    const char* typed;
    const char* to;
    const char* shown;
};

}  // namespace

class UnitConversionRow : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversionRow, FillsTheOtherBoxOfTheRow)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressWith(unit_conversion::form, {{c.from, c.typed}}), Effects{text(c.to, c.shown)});
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, UnitConversionRow,
    ::testing::Values(ConversionCase{"Text1(0)", "100", "Text1(1)", "0.9800"},
                      ConversionCase{"Text1(0)", "1000", "Text1(1)", "9.8000"},
                      ConversionCase{"Text1(1)", "1", "Text1(0)", "102.0408"},
                      ConversionCase{"Text1(3)", "1", "Text1(2)", "453.5970"},
                      ConversionCase{"Text1(2)", "500", "Text1(3)", "1.1023"},
                      ConversionCase{"Text1(4)", "1", "Text1(5)", "25.4000"},
                      ConversionCase{"Text1(5)", "10", "Text1(4)", "0.3937"},
                      ConversionCase{"Text1(1)", "-1", "Text1(0)", "-102.0408"},
                      // The result is a single: seven significant digits, then the pattern.
                      ConversionCase{"Text1(2)", "1234567", "Text1(3)", "2721.7260"},
                      // The input is a single too: 123456789 is held as 123456792.
                      ConversionCase{"Text1(4)", "123456789", "Text1(5)", "3135803000.0000"},
                      // Text that is not a number, or only blanks, reads as 0 and counts as filled.
                      ConversionCase{"Text1(0)", "abc", "Text1(1)", "0.0000"},
                      ConversionCase{"Text1(5)", "  ", "Text1(4)", "0.0000"},
                      ConversionCase{"Text1(4)", "2in", "Text1(5)", "50.8000"}));

TEST(UnitConversion, AllThreeRowsInOnePress)
{
    auto effects = pressWith(unit_conversion::form, {{"Text1(1)", "1"}, {"Text1(2)", "500"}, {"Text1(5)", "10"}});
    EXPECT_EQ(effects, (Effects{text("Text1(0)", "102.0408"), text("Text1(3)", "1.1023"), text("Text1(4)", "0.3937")}));
}

namespace {

struct MessageCase {
    Typed typed;
    Effects expected;
};

}  // namespace

class UnitConversionMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(UnitConversionMessages, InRowOrder)
{
    EXPECT_EQ(pressTyped(GetParam().typed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, UnitConversionMessages,
    ::testing::Values(
        MessageCase{{}, {message("请先输入一个数据！")}},
        // Only a row with both boxes filled is refused; the next row is still converted.
        MessageCase{{{"Text1(0)", "1"}, {"Text1(1)", "2"}, {"Text1(2)", "500"}},
                    {message("请先清除数据！"), text("Text1(3)", "1.1023")}},
        MessageCase{{{"Text1(0)", "1"}, {"Text1(1)", "2"}, {"Text1(3)", "1"}, {"Text1(4)", " "}, {"Text1(5)", "x"}},
                    {message("请先清除数据！"), text("Text1(2)", "453.5970"), message("请先清除数据！")}},
        MessageCase{{{"Text1(0)", "1"},
                     {"Text1(1)", "2"},
                     {"Text1(2)", "3"},
                     {"Text1(3)", "4"},
                     {"Text1(4)", "5"},
                     {"Text1(5)", "6"}},
                    {message("请先清除数据！"), message("请先清除数据！"), message("请先清除数据！")}}));

TEST(UnitConversion, SecondPressAsksToClear)
{
    MemorySheet sheet(unit_conversion::form);
    sheet.type("Text1(3)", "1");
    press(sheet, unit_conversion::Command1_Click);
    ASSERT_EQ(sheet.effects(), Effects{text("Text1(2)", "453.5970")});
    sheet.clearEffects();
    press(sheet, unit_conversion::Command1_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请先清除数据！")});
    EXPECT_EQ(sheet.text("Text1(2)"), "453.5970");
    EXPECT_EQ(sheet.text("Text1(3)"), "1");
}

namespace {

struct FaultCase {
    Typed typed;
    Effects expected;
};

}  // namespace

class UnitConversionFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnitConversionFault, EndsTheConversionThere)
{
    EXPECT_EQ(pressTyped(GetParam().typed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnitConversionFault,
    ::testing::Values(
        // A result beyond single range; the rows before it keep their new values, the rows after it are not looked at.
        FaultCase{{{"Text1(4)", "1e38"}}, {fault("floating-point")}},
        FaultCase{{{"Text1(0)", "100"}, {"Text1(3)", "1e36"}, {"Text1(4)", "1"}},
                  {text("Text1(1)", "0.9800"), fault("floating-point")}},
        FaultCase{{{"Text1(1)", "3.3e38"}, {"Text1(2)", "500"}}, {fault("floating-point")}},
        // Every box is read before anything is written: a box beyond single range faults first.
        FaultCase{{{"Text1(0)", "100"}, {"Text1(5)", "1e39"}}, {fault("floating-point")}},
        FaultCase{{{"Text1(0)", "100"}, {"Text1(4)", "1"}, {"Text1(5)", "1e39"}}, {fault("floating-point")}},
        FaultCase{{{"Text1(2)", "1e999"}}, {fault("overflow")}}));

TEST(UnitConversion, ResetEmptiesTheSixBoxes)
{
    MemorySheet sheet(unit_conversion::form);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)"}) sheet.type(box, "7");
    press(sheet, unit_conversion::Command2_Click);
    EXPECT_EQ(sheet.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text1(4)", ""), text("Text1(5)", "")}));
    sheet.clearEffects();
    press(sheet, unit_conversion::Command1_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请先输入一个数据！")});
}

TEST(UnitConversion, WindowTable)
{
    const FormSpec& f = unit_conversion::form;
    MemorySheet sheet(f);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)"})
        EXPECT_EQ(sheet.text(box), "") << box;
    EXPECT_FALSE(sheet.has("Text1(6)"));
    EXPECT_FALSE(sheet.has("Combo1"));

    EXPECT_EQ(f.focusAtOpen, "Text1(0)");
    EXPECT_EQ(f.exitButton, "");
    EXPECT_EQ(f.materials, nullptr);
    EXPECT_TRUE(f.links.empty());
    for (auto name : f.tabOrder) EXPECT_NE(findControl(f, name), nullptr) << name;
    // The press writes into the input boxes themselves.
    ASSERT_EQ(f.readouts.size(), f.inputs.size());
    for (std::size_t i = 0; i < f.inputs.size(); ++i) EXPECT_EQ(f.readouts[i].name, f.inputs[i].name);
    for (const Control& c : f.controls) {
        EXPECT_NE(c.kind, ControlKind::PictureBox) << c.name;
        EXPECT_NE(c.kind, ControlKind::Frame) << c.name;
    }

    const Control* title = findControl(f, "Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.family, "宋体");
    EXPECT_EQ(title->font.points, 15.75);
}
