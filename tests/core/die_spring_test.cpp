/*
 * Checks the die-spring weight form, where a material and four inputs Text1(0)–Text1(3) give a
 * single weight in Text13. The worked examples cover the three listed steels, names from other
 * weight forms that match nothing, empty boxes, and text with stray characters. Further tests pin
 * down the order of the missing-input prompts, the faults raised by out-of-range values, the order
 * in which the reset button clears boxes, and the form's initial contents.
 */
#include "weight/die_spring.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// "leading numbers" matches the first case's 51.789, so " 4" reads as 4, "2 5" as 25, "2.5mm" as
// 2.5 and "10abc" as 10. Blanks inside a number are skipped, and reading stops at the first other
// character. An empty box reads as 0, which is how an empty outer diameter yields a negative
// weight.
const std::vector<PressCase> kWorkedExamples = {
    {"carbon steel", typing(die_spring::form, "碳钢线SWC", {"4", "25", "2.5", "10"}), {text("Text13", "51.789")}},
    {"stainless", typing(die_spring::form, "不锈钢线SUS304", {"6", "40", "3.5", "8"}), {text("Text13", "141.764")}},
    {"music wire", typing(die_spring::form, "琴钢线SWP", {"3", "20", "2", "12"}), {text("Text13", "30.186")}},
    // Materials the other weight windows list are no match here.
    {"copper is no die steel",
     typing(die_spring::form, "纯铜线CU", {"4", "25", "2.5", "10"}),
     {text("Text13", "0.000")}},
    {"iron is no die steel", typing(die_spring::form, "铁线SUM", {"4", "25", "2.5", "10"}), {text("Text13", "0.000")}},
    {"aluminium is no die steel",
     typing(die_spring::form, "铝线AL", {"4", "25", "2.5", "10"}),
     {text("Text13", "0.000")}},
    // No straight-wire case: empty coils give 0, an empty outer diameter a negative weight.
    {"coils empty", typing(die_spring::form, "碳钢线SWC", {"4", "25", "2.5", ""}), {text("Text13", "0.000")}},
    {"outer diameter empty", typing(die_spring::form, "碳钢线SWC", {"4", "", "2.5", "10"}), {text("Text13", "-9.865")}},
    {"leading numbers",
     typing(die_spring::form, "碳钢线SWC", {" 4", "2 5", "2.5mm", "10abc"}),
     {text("Text13", "51.789")}}};

INSTANTIATE_TEST_SUITE_P(DieSpringWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// Text1(0) is the width and Text1(2) the thickness. The width is reported first whenever it is
// missing, even when a stale Text13 is present.
TEST(DieSpring, WidthIsAskedBeforeThickness)
{
    EXPECT_EQ(pressWith(die_spring::form, {{"Text1(1)", "25"}, {"Text1(3)", "10"}}),
              Effects{message("请输入线材宽度！")});
    // Once the width is given, the missing thickness is reported, even though the other boxes are
    // filled.
    EXPECT_EQ(pressWith(die_spring::form, {{"Text1(0)", "4"}, {"Text1(1)", "25"}, {"Text1(3)", "10"}}),
              Effects{message("请输入线材厚度！")});
    EXPECT_EQ(pressWith(die_spring::form, {{"Text1(2)", "2.5"}, {"Text13", "51.789"}}),
              Effects{message("请输入线材宽度！")});
}

TEST(DieSpring, FaultsEndThePressBeforeTheResult)
{
    // The boxes are read, as singles, before the width is tested.
    EXPECT_EQ(pressWith(die_spring::form, {{"Text1(3)", "-1e39"}}), Effects{fault("floating-point")});
    // 1e400 cannot be held even by a double, so it reports overflow instead.
    EXPECT_EQ(pressWith(die_spring::form, {{"Text1(1)", "1e400"}}), Effects{fault("overflow")});
    // Each value fits a single but the weight computed from them does not, so the arithmetic
    // faults and Text13 is never written.
    EXPECT_EQ(pressWith(die_spring::form,
                        {{"Text1(0)", "1e10"}, {"Text1(1)", "1e20"}, {"Text1(2)", "1e10"}, {"Text1(3)", "1e5"}}),
              Effects{fault("floating-point")});
}

// Command7 clears the four inputs in index order and then Text13, and leaves the material alone.
// Command10 then finds the width empty.
TEST(DieSpring, ResetClearsInOrderThenAsksForTheWidth)
{
    MemoryBoxes boxes(die_spring::form);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text13"}) boxes.type(box, "7");
    boxes.type("Combo1", "琴钢线SWP");
    press(boxes, die_spring::Command7_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text13", "")}));
    EXPECT_EQ(boxes.text("Combo1"), "琴钢线SWP");
    boxes.clearEffects();
    press(boxes, die_spring::Command10_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入线材宽度！")});
}

// The combo opens on the stainless item, which is third in the list, not the first.
TEST(DieSpring, DesignContents)
{
    MemoryBoxes boxes(die_spring::form);
    EXPECT_EQ(boxes.text("Combo1"), "不锈钢线SUS304");
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text13"}) EXPECT_EQ(boxes.text(box), "") << box;
    // There are only four inputs, so Text1(4) throws.
    EXPECT_THROW(boxes.text("Text1(4)"), std::out_of_range);

    // Three steels only, and the window opens on "退出" with no contact links.
    ASSERT_NE(die_spring::form.materials, nullptr);
    const auto& items = die_spring::form.materials->items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item, "碳钢线SWC");
    EXPECT_EQ(items[1].item, "琴钢线SWP");
    EXPECT_EQ(items[2].item, "不锈钢线SUS304");
    EXPECT_EQ(die_spring::form.focusAtOpen, "Command6(0)");
    EXPECT_TRUE(die_spring::form.links.empty());
}

}  // namespace
