/*
 * Drives the three-row unit converter window through MemoryBoxes and press, and checks the effects
 * each press leaves behind. It covers converted text, the messages for empty or over-full rows,
 * faults for values out of range, the reset button and the window's table. Each row pairs two
 * boxes: Text1(0) with Text1(1), Text1(2) with Text1(3), and Text1(4) with Text1(5). The one
 * filled box of a row is converted into its partner. Rows are handled in order within one press,
 * and results land in the input boxes themselves.
 */
#include "units/unit_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc_test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Each case types one box and expects one text effect on the other box of that row, with four
// decimals. The factors follow from the cases: 1000 gf gives 9.8000 N, so 1 N gives 1/0.0098 =
// 102.0408 gf; 500 gf at 453.5970 gf per Lbs gives 1.1023; 1 Inch gives 25.4 mm. The held input
// 123456792 times 25.4 is 3135802516.8, kept to seven significant digits as 3135803000. "2in"
// reads as 2, so leading digits are taken.
const std::vector<PressCase> kConversions = {
    {"100 gf to N", typing(unit_conversion::form, {{"Text1(0)", "100"}}), {text("Text1(1)", "0.9800")}},
    {"1000 gf to N", typing(unit_conversion::form, {{"Text1(0)", "1000"}}), {text("Text1(1)", "9.8000")}},
    {"1 N to gf", typing(unit_conversion::form, {{"Text1(1)", "1"}}), {text("Text1(0)", "102.0408")}},
    {"1 Lbs to gf", typing(unit_conversion::form, {{"Text1(3)", "1"}}), {text("Text1(2)", "453.5970")}},
    {"500 gf to Lbs", typing(unit_conversion::form, {{"Text1(2)", "500"}}), {text("Text1(3)", "1.1023")}},
    {"1 Inch to mm", typing(unit_conversion::form, {{"Text1(4)", "1"}}), {text("Text1(5)", "25.4000")}},
    {"10 mm to Inch", typing(unit_conversion::form, {{"Text1(5)", "10"}}), {text("Text1(4)", "0.3937")}},
    {"-1 N to gf", typing(unit_conversion::form, {{"Text1(1)", "-1"}}), {text("Text1(0)", "-102.0408")}},
    // The result is a single: seven significant digits, then the pattern.
    {"1234567 gf to Lbs", typing(unit_conversion::form, {{"Text1(2)", "1234567"}}), {text("Text1(3)", "2721.7260")}},
    // The input is a single too: 123456789 is held as 123456792.
    {"123456789 Inch to mm",
     typing(unit_conversion::form, {{"Text1(4)", "123456789"}}),
     {text("Text1(5)", "3135803000.0000")}},
    // Text that is not a number, or only blanks, reads as 0 and counts as filled.
    {"abc gf to N", typing(unit_conversion::form, {{"Text1(0)", "abc"}}), {text("Text1(1)", "0.0000")}},
    {"blanks mm to Inch", typing(unit_conversion::form, {{"Text1(5)", "  "}}), {text("Text1(4)", "0.0000")}},
    {"2in Inch to mm", typing(unit_conversion::form, {{"Text1(4)", "2in"}}), {text("Text1(5)", "50.8000")}}};

INSTANTIATE_TEST_SUITE_P(UnitConversionWorkedExamples, Press, ::testing::ValuesIn(kConversions),
                         namesFromWhat(kConversions));

// One press converts all three rows, each from a different side. The effects still come out in row
// order, Text1(0) first, whichever box fed each row.
TEST(UnitConversion, AllThreeRowsInOnePress)
{
    auto effects = pressWith(unit_conversion::form, {{"Text1(1)", "1"}, {"Text1(2)", "500"}, {"Text1(5)", "10"}});
    EXPECT_EQ(effects, (Effects{text("Text1(0)", "102.0408"), text("Text1(3)", "1.1023"), text("Text1(4)", "0.3937")}));
}

// Effects keep row order: a full row puts its message where its result would be, so messages and
// texts interleave. With every box empty there is exactly one message and nothing is written. A
// box holding a blank or "x" counts as filled, so the third row of the third case is refused.
const std::vector<PressCase> kMessages = {
    {"all six empty", typing(unit_conversion::form, {}), {message("请先输入一个数据！")}},
    // Only a row with both boxes filled is refused; the next row is still converted.
    {"first row full, second converted",
     typing(unit_conversion::form, {{"Text1(0)", "1"}, {"Text1(1)", "2"}, {"Text1(2)", "500"}}),
     {message("请先清除数据！"), text("Text1(3)", "1.1023")}},
    {"first and third rows full",
     typing(unit_conversion::form,
            {{"Text1(0)", "1"}, {"Text1(1)", "2"}, {"Text1(3)", "1"}, {"Text1(4)", " "}, {"Text1(5)", "x"}}),
     {message("请先清除数据！"), text("Text1(2)", "453.5970"), message("请先清除数据！")}},
    {"every row full",
     typing(unit_conversion::form, {{"Text1(0)", "1"},
                                    {"Text1(1)", "2"},
                                    {"Text1(2)", "3"},
                                    {"Text1(3)", "4"},
                                    {"Text1(4)", "5"},
                                    {"Text1(5)", "6"}}),
     {message("请先清除数据！"), message("请先清除数据！"), message("请先清除数据！")}}};

INSTANTIATE_TEST_SUITE_P(UnitConversionMessages, Press, ::testing::ValuesIn(kMessages), namesFromWhat(kMessages));

// The first press writes 453.5970 into Text1(2), so that row now has both boxes filled. The second
// press therefore refuses the row and leaves both values as they were.
TEST(UnitConversion, SecondPressAsksToClear)
{
    MemoryBoxes boxes(unit_conversion::form);
    boxes.type("Text1(3)", "1");
    press(boxes, unit_conversion::Command1_Click);
    ASSERT_EQ(boxes.effects(), Effects{text("Text1(2)", "453.5970")});
    // Drops the first press's effects so the next check sees only the second press.
    boxes.clearEffects();
    press(boxes, unit_conversion::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请先清除数据！")});
    EXPECT_EQ(boxes.text("Text1(2)"), "453.5970");
    EXPECT_EQ(boxes.text("Text1(3)"), "1");
}

// A fault stops the press. 1e38 Inch times 25.4 is 2.54e39, 1e36 Lbs is about 4.5e38 gf, and
// 3.3e38 N is about 3.4e40 gf, all past single range. In the second case the first row's 0.9800 is
// already written. A 1e39 box faults while the boxes are read, before row one is written. 1e999 is
// past double range and gives overflow instead.
const std::vector<PressCase> kFaults = {
    // A result beyond single range; the rows before it keep their new values, the rows after it are not looked at.
    {"result beyond single range", typing(unit_conversion::form, {{"Text1(4)", "1e38"}}), {fault("floating-point")}},
    {"rows before a fault keep their results",
     typing(unit_conversion::form, {{"Text1(0)", "100"}, {"Text1(3)", "1e36"}, {"Text1(4)", "1"}}),
     {text("Text1(1)", "0.9800"), fault("floating-point")}},
    {"first row beyond single range",
     typing(unit_conversion::form, {{"Text1(1)", "3.3e38"}, {"Text1(2)", "500"}}),
     {fault("floating-point")}},
    // Every box is read before anything is written: a box beyond single range faults first.
    {"box beyond single range read first",
     typing(unit_conversion::form, {{"Text1(0)", "100"}, {"Text1(5)", "1e39"}}),
     {fault("floating-point")}},
    {"box beyond single range read before a row",
     typing(unit_conversion::form, {{"Text1(0)", "100"}, {"Text1(4)", "1"}, {"Text1(5)", "1e39"}}),
     {fault("floating-point")}},
    {"box beyond double range", typing(unit_conversion::form, {{"Text1(2)", "1e999"}}), {fault("overflow")}}};

INSTANTIATE_TEST_SUITE_P(UnitConversionFaults, Press, ::testing::ValuesIn(kFaults), namesFromWhat(kFaults));

TEST(UnitConversion, ResetEmptiesTheSixBoxes)
{
    MemoryBoxes boxes(unit_conversion::form);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)"}) boxes.type(box, "7");
    // Command2_Click writes an empty text to each of the six boxes in box order.
    press(boxes, unit_conversion::Command2_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text1(4)", ""), text("Text1(5)", "")}));
    boxes.clearEffects();
    // With every box empty again, a convert press gives the same message as a fresh window.
    press(boxes, unit_conversion::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请先输入一个数据！")});
}

// At open all six boxes are empty, and there is no seventh box and no Combo1. The window has no
// materials and no links, and every tab-order name must resolve to a control.
TEST(UnitConversion, WindowTable)
{
    const WindowTable& f = unit_conversion::form;
    MemoryBoxes boxes(f);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)"})
        EXPECT_EQ(boxes.text(box), "") << box;
    EXPECT_FALSE(boxes.has("Text1(6)"));
    EXPECT_FALSE(boxes.has("Combo1"));

    EXPECT_EQ(f.focusAtOpen, "Text1(0)");
    EXPECT_EQ(f.exitButton, "");
    EXPECT_EQ(f.materials, nullptr);
    EXPECT_TRUE(f.links.empty());
    for (auto name : f.tabOrder) EXPECT_NE(findControl(f, name), nullptr) << name;
    // The press writes into the input boxes themselves.
    ASSERT_EQ(f.readouts.size(), f.inputs.size());
    // Readouts and inputs pair by index under the same name, so each box is both read and written.
    for (std::size_t i = 0; i < f.inputs.size(); ++i) EXPECT_EQ(f.readouts[i].name, f.inputs[i].name);
    for (const Control& c : f.controls) {
        EXPECT_NE(c.kind, ControlKind::PictureBox) << c.name;
        EXPECT_NE(c.kind, ControlKind::Frame) << c.name;
    }

    // ASSERT_NE stops the test before a null title is dereferenced.
    const Control* title = findControl(f, "Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.family, "宋体");
    EXPECT_EQ(title->font.points, 15.75);
}

}  // namespace
