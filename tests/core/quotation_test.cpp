#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "quote/quotation.h"

using namespace kestrum;
using kestrum::testing::Effects;
using kestrum::testing::fault;
using kestrum::testing::message;
using kestrum::testing::pressWith;
using kestrum::testing::text;

namespace {

// The six boxes in index order: machine, material, plating, speed, weight, tax.
struct Inputs {
    const char* A;
    const char* B;
    const char* P;
    const char* S;
    const char* W;
    const char* T;
};

Effects pressQuotation(const Inputs& in)
{
    return pressWith(quotation::form, {{"Text19(0)", in.A},
                                       {"Text19(1)", in.B},
                                       {"Text19(2)", in.P},
                                       {"Text19(3)", in.S},
                                       {"Text19(4)", in.W},
                                       {"Text19(5)", in.T}});
}

}  // namespace

namespace {

struct PriceCase {
    Inputs in;
    const char* shown;
};

}  // namespace

class QuotationPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(QuotationPrice, ShowsThePrice)
{
    EXPECT_EQ(pressQuotation(GetParam().in), Effects{text("Text24", GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, QuotationPrice,
    ::testing::Values(
        // Cm 0.0133, Cw 0.0390, C 0.0523, Q from 0.061191.
        PriceCase{{"36", "12", "3", "45", "2.6", "17"}, "0.0612"},
        // Cm 0.0250, Cw 0.1845, C 0.2095, Q from 0.22207.
        PriceCase{{"120", "9.8", "2.5", "80", "15", "6"}, "0.2221"},
        // Cm = 1 / 90, held to four decimals.
        PriceCase{{"1", "0", "0", "1.5", "0", "0"}, "0.0111"},
        // Cm 0.0444 (from 0.044444) and Cw 0 (from 0.0000444): the unrounded sum would give 0.0445.
        PriceCase{{"4", "0.1", "0", "1.5", "0.4444", "0"}, "0.0444"},
        // No tax gives C; a tax of -100 gives nothing.
        PriceCase{{"36", "12", "3", "45", "2.6", "0"}, "0.0523"},
        PriceCase{{"36", "12", "3", "45", "2.6", "-100"}, "0.0000"},
        // The weight is held to four decimals as it is read: 2.0000 x 10, not 2.00004 x 10.
        PriceCase{{"0", "10000", "0", "1", "2.00004", "0"}, "20.0000"},
        // Q exactly half way between two money values goes to the even one.
        PriceCase{{"0", "1", "0", "1", "2.5", "-50"}, "0.0012"},
        PriceCase{{"0", "1", "0", "1", "3.5", "-50"}, "0.0018"},
        // Negative costs are computed as typed: Cm -0.0133, C 0.0257, Q from 0.030069.
        PriceCase{{"-36", "12", "3", "45", "2.6", "17"}, "0.0301"},
        // Text that is not a number reads as its leading number or 0: Cw 0.0078, C 0.0211, Q from 0.024687.
        PriceCase{{"36", " ", "3abc", "45", "2.6g", "17%"}, "0.0247"}));

namespace {

struct MissingCase {
    Inputs in;
    const char* shown;
};

}  // namespace

class QuotationMissingInput : public ::testing::TestWithParam<MissingCase> {};

TEST_P(QuotationMissingInput, NamesTheFirstEmptyBoxOnly)
{
    EXPECT_EQ(pressQuotation(GetParam().in), Effects{message(GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QuotationMissingInput,
    ::testing::Values(MissingCase{{"", "12", "3", "45", "2.6", "17"}, "请输入机器成本！"},
                      MissingCase{{"36", "", "3", "45", "2.6", "17"}, "请输入材料成本！"},
                      MissingCase{{"36", "12", "", "45", "2.6", "17"}, "请输入电镀成本！"},
                      MissingCase{{"36", "12", "3", "", "2.6", "17"}, "请输入生产速度！"},
                      MissingCase{{"36", "12", "3", "45", "", "17"}, "请输入弹簧单重！"},
                      MissingCase{{"36", "12", "3", "45", "2.6", ""}, "请输入应缴税率！"},
                      MissingCase{{"", "", "", "", "", ""}, "请输入机器成本！"},
                      MissingCase{{"36", "12", "3", "", "2.6", ""}, "请输入生产速度！"},
                      // The test comes before any reading: a box that would fault is not read.
                      MissingCase{{"1e999", "12", "3", "0", "", "17"}, "请输入弹簧单重！"}));

namespace {

struct FaultCase {
    Inputs in;
    const char* kind;
};

}  // namespace

class QuotationFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(QuotationFault, EndsWithoutAPrice)
{
    EXPECT_EQ(pressQuotation(GetParam().in), Effects{fault(GetParam().kind)});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, QuotationFault,
    ::testing::Values(
        // A speed of 0 divides by zero, with or without a machine cost.
        FaultCase{{"36", "12", "3", "0", "2.6", "17"}, "floating-point"},
        FaultCase{{"0", "12", "3", "0", "2.6", "17"}, "floating-point"},
        FaultCase{{"36", "12", "3", "0.00004", "2.6", "17"}, "floating-point"},
        // An input beyond money range, beyond double range.
        FaultCase{{"1e15", "12", "3", "45", "2.6", "17"}, "overflow"},
        FaultCase{{"36", "12", "3", "45", "2.6", "1e999"}, "overflow"},
        // All inputs are read before the division: the overflow comes first.
        FaultCase{{"36", "12", "3", "0", "2.6", "1e15"}, "overflow"},
        // H = S x 60 out of range.
        FaultCase{{"36", "12", "3", "2e14", "2.6", "17"}, "overflow"},
        // Cm out of range.
        FaultCase{{"1e14", "12", "3", "0.0001", "2.6", "17"}, "overflow"},
        // B + P out of range.
        FaultCase{{"36", "9e14", "9e14", "45", "2.6", "17"}, "overflow"},
        // Cw out of range.
        FaultCase{{"36", "100000", "0", "45", "1e14", "17"}, "overflow"},
        // Cm and Cw each in range, their sum not.
        FaultCase{{"6e14", "1000", "0", "0.0167", "5e14", "0"}, "overflow"},
        // Q out of range.
        FaultCase{{"36", "1000", "0", "45", "1e12", "1e6"}, "overflow"}));

TEST(Quotation, FaultLeavesThePriceShown)
{
    MemorySheet sheet(quotation::form);
    for (auto [box, typed] : {std::pair{"Text19(0)", "36"}, {"Text19(1)", "12"}, {"Text19(2)", "3"},
                              {"Text19(3)", "45"}, {"Text19(4)", "2.6"}, {"Text19(5)", "17"}})
        sheet.type(box, typed);
    press(sheet, quotation::Command11_Click);
    ASSERT_EQ(sheet.text("Text24"), "0.0612");
    sheet.clearEffects();
    sheet.type("Text19(3)", "0");
    press(sheet, quotation::Command11_Click);
    EXPECT_EQ(sheet.effects(), Effects{fault("floating-point")});
    EXPECT_EQ(sheet.text("Text24"), "0.0612");
    // The window goes on working.
    sheet.clearEffects();
    sheet.type("Text19(3)", "80");
    press(sheet, quotation::Command11_Click);
    EXPECT_EQ(sheet.effects(), Effects{text("Text24", "0.0544")});
}

TEST(Quotation, ResetEmptiesAllSevenBoxesInOrder)
{
    MemorySheet sheet(quotation::form);
    for (auto box : {"Text19(0)", "Text19(1)", "Text19(2)", "Text19(3)", "Text19(4)", "Text19(5)"})
        sheet.type(box, "5");
    sheet.type("Text24", "0.0612");
    press(sheet, quotation::Command1_Click);
    EXPECT_EQ(sheet.effects(),
              (Effects{text("Text19(0)", ""), text("Text19(1)", ""), text("Text19(2)", ""), text("Text19(3)", ""),
                       text("Text19(4)", ""), text("Text19(5)", ""), text("Text24", "")}));
    sheet.clearEffects();
    press(sheet, quotation::Command11_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请输入机器成本！")});
}

TEST(Quotation, WindowTable)
{
    const FormSpec& f = quotation::form;
    MemorySheet sheet(f);
    for (auto box : {"Text19(0)", "Text19(1)", "Text19(2)", "Text19(3)", "Text19(4)", "Text19(5)", "Text24"})
        EXPECT_EQ(sheet.text(box), "") << box;
    EXPECT_FALSE(sheet.has("Text19(6)"));
    EXPECT_FALSE(sheet.has("Combo1"));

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
