/*
 * Checks the calculator in clock_spring::form, which turns a material and five input boxes into
 * one result in Text13, shown with three decimals. The worked examples run as cases of the shared
 * Press suite. The other tests build a fresh MemoryBoxes, type into boxes by name, press a
 * handler, and compare the recorded effects in order.
 */
#include "weight/clock_spring.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Inputs are typed into Text1(0) to Text1(4) in order. Empty coils or an empty outer diameter
// still give a result. In the last case 1 0 reads as 10, 50mm as 50 and 8,5 as 8, which matches
// the coiled carbon-steel result.
const std::vector<PressCase> kWorkedExamples = {
    {"straight strip",
     typing(clock_spring::form, "碳钢线SWC", {"10", "", "0.5", "", "1000"}),
     {text("Text13", "39.250")}},
    {"coiled carbon steel",
     typing(clock_spring::form, "碳钢线SWC", {"10", "50", "0.5", "8", "100"}),
     {text("Text13", "52.755")}},
    {"coiled stainless",
     typing(clock_spring::form, "不锈钢线SUS304", {"6", "30", "0.3", "10", "0"}),
     {text("Text13", "13.268")}},
    {"coiled iron", typing(clock_spring::form, "铁线SUM", {"20", "80", "1", "5", "50"}), {text("Text13", "203.193")}},
    // Coils empty: the coil part is 0, through the coiled formula.
    {"coils empty", typing(clock_spring::form, "碳钢线SWC", {"10", "50", "0.5", "", "100"}), {text("Text13", "3.925")}},
    // Outer diameter empty: D - t is negative.
    {"outer diameter empty",
     typing(clock_spring::form, "碳钢线SWC", {"10", "", "0.5", "8", "0"}),
     {text("Text13", "-0.493")}},
    {"straight strip of length 0",
     typing(clock_spring::form, "碳钢线SWC", {"10", "", "0.5", "", "0"}),
     {text("Text13", "0.000")}},
    {"unlisted material",
     typing(clock_spring::form, "纯铜线", {"10", "50", "0.5", "8", "100"}),
     {text("Text13", "0.000")}},
    {"leading numbers",
     typing(clock_spring::form, "碳钢线SWC", {"1 0", "50mm", "0.5", "8,5", "100"}),
     {text("Text13", "52.755")}}};

INSTANTIATE_TEST_SUITE_P(ClockSpringWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// Only width and thickness are demanded, width first, and a filled Text13 does not stand in for
// either.
TEST(ClockSpring, WidthIsAskedBeforeThickness)
{
    EXPECT_EQ(pressWith(clock_spring::form, {{"Text1(1)", "50"}, {"Text1(3)", "8"}}),
              Effects{message("请输入线材宽度！")});
    EXPECT_EQ(pressWith(clock_spring::form, {{"Text1(0)", "10"}, {"Text1(1)", "50"}, {"Text1(3)", "8"}}),
              Effects{message("请输入线材厚度！")});
    EXPECT_EQ(pressWith(clock_spring::form, {{"Text1(2)", "0.5"}, {"Text13", "52.755"}}),
              Effects{message("请输入线材宽度！")});
}

// 1e39 fits a double but not a single, so it faults as floating-point. 1e999 fits neither and
// faults as overflow. Both faults come before the empty width is noticed.
TEST(ClockSpring, FaultsEndThePressBeforeTheResult)
{
    // The boxes are read, as singles, before the width is tested.
    EXPECT_EQ(pressWith(clock_spring::form, {{"Text1(4)", "1e39"}}), Effects{fault("floating-point")});
    EXPECT_EQ(pressWith(clock_spring::form, {{"Text1(4)", "1e999"}}), Effects{fault("overflow")});
    // A straight strip beyond single range.
    EXPECT_EQ(pressWith(clock_spring::form, {{"Text1(0)", "1e20"}, {"Text1(2)", "1e20"}, {"Text1(4)", "1e10"}}),
              Effects{fault("floating-point")});
    // A coiled one.
    EXPECT_EQ(pressWith(clock_spring::form,
                        {{"Text1(0)", "1e15"}, {"Text1(1)", "1e15"}, {"Text1(2)", "1e5"}, {"Text1(3)", "1e10"}}),
              Effects{fault("floating-point")});
}

TEST(ClockSpring, ResetClearsInOrderThenAsksForTheWidth)
{
    MemoryBoxes boxes(clock_spring::form);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text13"}) boxes.type(box, "7");
    boxes.type("Combo1", "铁线SUM");
    // Command7 empties the inputs and Text13 in box order, writes 0 into Text1(4), and leaves the
    // chosen material as it was.
    press(boxes, clock_spring::Command7_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text1(4)", "0"), text("Text13", "")}));
    EXPECT_EQ(boxes.text("Combo1"), "铁线SUM");
    // Only Command10's effects are compared; with the width emptied, it asks for the width.
    boxes.clearEffects();
    press(boxes, clock_spring::Command10_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入线材宽度！")});
}

TEST(ClockSpring, DesignContents)
{
    MemoryBoxes boxes(clock_spring::form);
    // The design starts on stainless with Text1(4) at 0, which matches what the reset leaves, and
    // it lists six materials.
    EXPECT_EQ(boxes.text("Combo1"), "不锈钢线SUS304");
    EXPECT_EQ(boxes.text("Text1(4)"), "0");
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text13"}) EXPECT_EQ(boxes.text(box), "") << box;
    ASSERT_NE(clock_spring::form.materials, nullptr);
    EXPECT_EQ(clock_spring::form.materials->items.size(), 6u);
}

}  // namespace
