#include "quote/quotation.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The six boxes in index order: machine, material, plating, speed, weight, tax.
const std::vector<PressCase> kPrices = {
    // Cm 0.0133, Cw 0.0390, C 0.0523, Q from 0.061191.
    {"worked example",
     typing(quotation::form, nullptr, {"36", "12", "3", "45", "2.6", "17"}),
     {text("Text24", "0.0612")}},
    // Cm 0.0250, Cw 0.1845, C 0.2095, Q from 0.22207.
    {"second worked example",
     typing(quotation::form, nullptr, {"120", "9.8", "2.5", "80", "15", "6"}),
     {text("Text24", "0.2221")}},
    // Cm = 1 / 90, held to four decimals.
    {"machine cost per spring held to four decimals",
     typing(quotation::form, nullptr, {"1", "0", "0", "1.5", "0", "0"}),
     {text("Text24", "0.0111")}},
    // Cm 0.0444 (from 0.044444) and Cw 0 (from 0.0000444): the unrounded sum would give 0.0445.
    {"each part held to four decimals before the sum",
     typing(quotation::form, nullptr, {"4", "0.1", "0", "1.5", "0.4444", "0"}),
     {text("Text24", "0.0444")}},
    // No tax gives C; a tax of -100 gives nothing.
    {"no tax", typing(quotation::form, nullptr, {"36", "12", "3", "45", "2.6", "0"}), {text("Text24", "0.0523")}},
    {"tax of minus 100",
     typing(quotation::form, nullptr, {"36", "12", "3", "45", "2.6", "-100"}),
     {text("Text24", "0.0000")}},
    // The weight is held to four decimals as it is read: 2.0000 x 10, not 2.00004 x 10.
    {"weight held to four decimals as read",
     typing(quotation::form, nullptr, {"0", "10000", "0", "1", "2.00004", "0"}),
     {text("Text24", "20.0000")}},
    // Q exactly half way between two money values goes to the even one.
    {"half way goes to the even 0.0012",
     typing(quotation::form, nullptr, {"0", "1", "0", "1", "2.5", "-50"}),
     {text("Text24", "0.0012")}},
    {"half way goes to the even 0.0018",
     typing(quotation::form, nullptr, {"0", "1", "0", "1", "3.5", "-50"}),
     {text("Text24", "0.0018")}},
    // Negative costs are computed as typed: Cm -0.0133, C 0.0257, Q from 0.030069.
    {"negative machine cost",
     typing(quotation::form, nullptr, {"-36", "12", "3", "45", "2.6", "17"}),
     {text("Text24", "0.0301")}},
    // Text that is not a number reads as its leading number or 0: Cw 0.0078, C 0.0211, Q from 0.024687.
    {"leading numbers",
     typing(quotation::form, nullptr, {"36", " ", "3abc", "45", "2.6g", "17%"}),
     {text("Text24", "0.0247")}}};

INSTANTIATE_TEST_SUITE_P(QuotationWorkedExamples, Press, ::testing::ValuesIn(kPrices), namesFromWhat(kPrices));

const std::vector<PressCase> kMissing = {
    {"machine cost",
     typing(quotation::form, nullptr, {"", "12", "3", "45", "2.6", "17"}),
     {message("请输入机器成本！")}},
    {"material cost",
     typing(quotation::form, nullptr, {"36", "", "3", "45", "2.6", "17"}),
     {message("请输入材料成本！")}},
    {"plating cost",
     typing(quotation::form, nullptr, {"36", "12", "", "45", "2.6", "17"}),
     {message("请输入电镀成本！")}},
    {"speed", typing(quotation::form, nullptr, {"36", "12", "3", "", "2.6", "17"}), {message("请输入生产速度！")}},
    {"weight", typing(quotation::form, nullptr, {"36", "12", "3", "45", "", "17"}), {message("请输入弹簧单重！")}},
    {"tax", typing(quotation::form, nullptr, {"36", "12", "3", "45", "2.6", ""}), {message("请输入应缴税率！")}},
    {"all six empty", typing(quotation::form, nullptr, {"", "", "", "", "", ""}), {message("请输入机器成本！")}},
    {"speed and tax",
     typing(quotation::form, nullptr, {"36", "12", "3", "", "2.6", ""}),
     {message("请输入生产速度！")}},
    // The test comes before any reading: a box that would fault is not read.
    {"before reading beyond range",
     typing(quotation::form, nullptr, {"1e999", "12", "3", "0", "", "17"}),
     {message("请输入弹簧单重！")}}};

INSTANTIATE_TEST_SUITE_P(QuotationMissingInput, Press, ::testing::ValuesIn(kMissing), namesFromWhat(kMissing));

const std::vector<PressCase> kFaults = {
    // A speed of 0 divides by zero, with or without a machine cost.
    {"speed 0", typing(quotation::form, nullptr, {"36", "12", "3", "0", "2.6", "17"}), {fault("floating-point")}},
    {"speed and machine cost 0",
     typing(quotation::form, nullptr, {"0", "12", "3", "0", "2.6", "17"}),
     {fault("floating-point")}},
    {"speed held as 0",
     typing(quotation::form, nullptr, {"36", "12", "3", "0.00004", "2.6", "17"}),
     {fault("floating-point")}},
    // An input beyond money range, beyond double range.
    {"machine cost beyond money range",
     typing(quotation::form, nullptr, {"1e15", "12", "3", "45", "2.6", "17"}),
     {fault("overflow")}},
    {"tax beyond double range",
     typing(quotation::form, nullptr, {"36", "12", "3", "45", "2.6", "1e999"}),
     {fault("overflow")}},
    // All inputs are read before the division: the overflow comes first.
    {"overflow before the division",
     typing(quotation::form, nullptr, {"36", "12", "3", "0", "2.6", "1e15"}),
     {fault("overflow")}},
    // H = S x 60 out of range.
    {"hourly output beyond money range",
     typing(quotation::form, nullptr, {"36", "12", "3", "2e14", "2.6", "17"}),
     {fault("overflow")}},
    // Cm out of range.
    {"machine cost per spring beyond money range",
     typing(quotation::form, nullptr, {"1e14", "12", "3", "0.0001", "2.6", "17"}),
     {fault("overflow")}},
    // B + P out of range.
    {"material and plating beyond money range",
     typing(quotation::form, nullptr, {"36", "9e14", "9e14", "45", "2.6", "17"}),
     {fault("overflow")}},
    // Cw out of range.
    {"material cost per spring beyond money range",
     typing(quotation::form, nullptr, {"36", "100000", "0", "45", "1e14", "17"}),
     {fault("overflow")}},
    // Cm and Cw each in range, their sum not.
    {"sum beyond money range",
     typing(quotation::form, nullptr, {"6e14", "1000", "0", "0.0167", "5e14", "0"}),
     {fault("overflow")}},
    // Q out of range.
    {"price beyond money range",
     typing(quotation::form, nullptr, {"36", "1000", "0", "45", "1e12", "1e6"}),
     {fault("overflow")}}};

INSTANTIATE_TEST_SUITE_P(QuotationFaults, Press, ::testing::ValuesIn(kFaults), namesFromWhat(kFaults));

TEST(Quotation, FaultLeavesThePriceShown)
{
    MemoryBoxes boxes(quotation::form);
    for (auto [box, typed] : {std::pair{"Text19(0)", "36"},
                              {"Text19(1)", "12"},
                              {"Text19(2)", "3"},
                              {"Text19(3)", "45"},
                              {"Text19(4)", "2.6"},
                              {"Text19(5)", "17"}})
        boxes.type(box, typed);
    press(boxes, quotation::Command11_Click);
    ASSERT_EQ(boxes.text("Text24"), "0.0612");
    boxes.clearEffects();
    boxes.type("Text19(3)", "0");
    press(boxes, quotation::Command11_Click);
    EXPECT_EQ(boxes.effects(), Effects{fault("floating-point")});
    EXPECT_EQ(boxes.text("Text24"), "0.0612");
    // The window goes on working.
    boxes.clearEffects();
    boxes.type("Text19(3)", "80");
    press(boxes, quotation::Command11_Click);
    EXPECT_EQ(boxes.effects(), Effects{text("Text24", "0.0544")});
}

TEST(Quotation, ResetEmptiesAllSevenBoxesInOrder)
{
    MemoryBoxes boxes(quotation::form);
    for (auto box : {"Text19(0)", "Text19(1)", "Text19(2)", "Text19(3)", "Text19(4)", "Text19(5)"})
        boxes.type(box, "5");
    boxes.type("Text24", "0.0612");
    press(boxes, quotation::Command1_Click);
    EXPECT_EQ(boxes.effects(),
              (Effects{text("Text19(0)", ""), text("Text19(1)", ""), text("Text19(2)", ""), text("Text19(3)", ""),
                       text("Text19(4)", ""), text("Text19(5)", ""), text("Text24", "")}));
    boxes.clearEffects();
    press(boxes, quotation::Command11_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入机器成本！")});
}

TEST(Quotation, WindowTable)
{
    const WindowTable& f = quotation::form;
    MemoryBoxes boxes(f);
    for (auto box : {"Text19(0)", "Text19(1)", "Text19(2)", "Text19(3)", "Text19(4)", "Text19(5)", "Text24"})
        EXPECT_EQ(boxes.text(box), "") << box;
    EXPECT_FALSE(boxes.has("Text19(6)"));
    EXPECT_FALSE(boxes.has("Combo1"));

    EXPECT_EQ(f.focusAtOpen, "Command11");
    EXPECT_EQ(f.defaultButton, "Command11");
    for (auto name : f.tabOrder) EXPECT_NE(findControl(f, name), nullptr) << name;
    ASSERT_EQ(f.inputs.size(), 6u);
    EXPECT_EQ(f.inputs[3].unit, "个／分钟");
    EXPECT_EQ(f.inputs[5].unit, "%");

    // Frames come before what stands in them.
    for (std::size_t i = 0; i < f.controls.size(); ++i) {
        if (f.controls[i].parent.empty()) continue;
        const Control* frame = findControl(f, f.controls[i].parent);
        ASSERT_NE(frame, nullptr) << f.controls[i].name;
        EXPECT_LT(frame - f.controls.data(), static_cast<std::ptrdiff_t>(i)) << f.controls[i].name;
    }

    const Control* picture = findControl(f, "Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parent, "Frame1");
    EXPECT_EQ(picture->picture, "three-coil-springs");
    // The panel stands in Frame1; its web caption is shorter here than elsewhere.
    const Control* webCaption = findControl(f, "Label19");
    ASSERT_NE(webCaption, nullptr);
    EXPECT_EQ(webCaption->parent, "Frame1");
    EXPECT_EQ(webCaption->rect.width, 1575);
    EXPECT_EQ(webCaption->rect.height, 255);
    const Control* slogan = findControl(f, "Label18");
    ASSERT_NE(slogan, nullptr);
    EXPECT_EQ(slogan->font.points, 10.5);
}

}  // namespace
