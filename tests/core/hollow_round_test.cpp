/*
 * Checks the hollow-round weight window: a material name and five typed inputs are pressed, and
 * the press must leave exactly the expected read-out in Text5, or only a message or a fault. The
 * press cases run through the shared Press suite, while the reset and design tests drive
 * MemoryBoxes directly. The table tests check the control tables of this window and three sibling
 * windows for what a window builder relies on. As the cases' own comments show, inputs Text1(0) to
 * Text1(4) are wire diameter, outer diameter, bore, coils and straight length.
 */
#include "weight/hollow_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc_test_support.h"
#include "weight/clock_spring.h"
#include "weight/die_spring.h"
#include "weight/serpentine.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Each case types a material and the five inputs in box order, and expects one text effect in
// Text5. The figures match a cross-section of 0.7854 × (wire² − bore²): the straight tube gives
// 0.7854 × (100 − 36) × 1000 × 7.85 = 394585.0, divided by 1000 to 394.5850. Swapping wire and
// bore makes the sign negative. A material that does not match the list exactly, even by one
// trailing blank, has density 0 and gives 0.0000.
const std::vector<PressCase> kWorkedExamples = {
    {"tube", typing(hollow_round::form, "不锈钢线SUS304", {"10", "60", "6", "5", "0"}), {text("Text5", "311.8810")}},
    // No bore: solid wire.
    {"solid wire",
     typing(hollow_round::form, "不锈钢线SUS304", {"10", "60", "", "5", "0"}),
     {text("Text5", "487.3140")}},
    // Outer diameter and coils empty: the straight part alone.
    {"straight tube",
     typing(hollow_round::form, "碳钢线SWC", {"10", "", "6", "", "1000"}),
     {text("Text5", "394.5850")}},
    {"straight solid wire", typing(hollow_round::form, "铝线AL", {"8", "", "", "", "100"}), {text("Text5", "13.5717")}},
    // The round-wire window's figure for the same spring.
    {"same as the round wire window",
     typing(hollow_round::form, "碳钢线SWC", {"2", "20", "", "10", "0"}),
     {text("Text5", "13.9458")}},
    // Outer diameter alone: the coils count as 0 and only the straight part remains.
    {"outer diameter without coils",
     typing(hollow_round::form, "不锈钢线SUS304", {"2", "20", "", "", "100"}),
     {text("Text5", "2.4819")}},
    // A bore wider than the stock gives a negative weight.
    {"bore wider than the stock",
     typing(hollow_round::form, "碳钢线SWC", {"6", "", "10", "", "1000"}),
     {text("Text5", "-394.5850")}},
    {"unlisted material",
     typing(hollow_round::form, "不锈钢线", {"10", "60", "6", "5", "100"}),
     {text("Text5", "0.0000")}},
    {"material with a trailing blank",
     typing(hollow_round::form, "碳钢线SWC ", {"10", "60", "6", "5", "100"}),
     {text("Text5", "0.0000")}},
    {"leading numbers",
     typing(hollow_round::form, "碳钢线SWC", {"10mm", "", "6,5", "", "1 000"}),
     {text("Text5", "394.5850")}}};

// The "leading numbers" case expects the same figure as the straight tube, so each box is read by
// its leading number: "10mm" as 10, "6,5" as 6, and "1 000" as 1000 with the blank skipped.
INSTANTIATE_TEST_SUITE_P(HollowRoundWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// These cases pin the arithmetic width: each expected figure differs from what a single-precision
// density or result would show.
const std::vector<PressCase> kDoublePrecision = {
    // A density held as a single (8.8999996...) would show 77667.2733, and a
    // result stored as a single only seven digits (77667.2800).
    {"density held as a double",
     typing(hollow_round::form, "纯铜线CU", {"3", "", "", "", "1234567"}),
     {text("Text5", "77667.2766")}},
    // Far beyond single range, still a plain double result.
    {"beyond single range",
     typing(hollow_round::form, "不锈钢线SUS304", {"1e20", "", "", "", "1e10"}),
     {text("Text5", "620466000000000000000000000000000000000000000000.0000")}}};

INSTANTIATE_TEST_SUITE_P(HollowRoundDoublePrecision, Press, ::testing::ValuesIn(kDoublePrecision),
                         namesFromWhat(kDoublePrecision));

TEST(HollowRound, EmptyWireDiameterShowsTheMessageOnly)
{
    // Text1(0), the wire diameter, is left empty, and the other boxes hold the tube example with
    // Text5 already showing its result. The press must show only the message, so Text5 keeps its
    // old figure and no box changes.
    auto effects = pressWith(hollow_round::form,
                             {{"Text1(1)", "60"}, {"Text1(2)", "6"}, {"Text1(3)", "5"}, {"Text5", "311.8810"}});
    EXPECT_EQ(effects, Effects{message("请输入线经！")});
}

// Each fault is the only effect, with no message and no Text5 text. 1e999 in the coils box
// overflows while the boxes are read, before the empty wire diameter is noticed. The 1e200 squared
// straight part and the 1e150, 1e160, 1e160 coil product both exceed double range in the
// arithmetic instead.
TEST(HollowRound, FaultsEndThePressBeforeTheResult)
{
    // The boxes are read before the wire diameter is tested.
    EXPECT_EQ(pressWith(hollow_round::form, {{"Text1(3)", "1e999"}}), Effects{fault("overflow")});
    // Straight part beyond double range.
    EXPECT_EQ(pressWith(hollow_round::form, {{"Text1(0)", "1e200"}, {"Text1(4)", "1e200"}}),
              Effects{fault("floating-point")});
    // Coil part beyond double range, straight part 0.
    EXPECT_EQ(pressWith(hollow_round::form, {{"Text1(0)", "1e150"}, {"Text1(1)", "1e160"}, {"Text1(3)", "1e160"}}),
              Effects{fault("floating-point")});
}

TEST(HollowRound, ResetClearsInOrderThenAsksForTheWireDiameter)
{
    MemoryBoxes boxes(hollow_round::form);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text5"}) boxes.type(box, "7");
    boxes.type("Combo1", "铝线AL");
    // Command2_Click clears the boxes in box order and sets the straight length Text1(4) back to 0
    // rather than empty. It leaves the material combo alone, so the next calculate press finds
    // only the wire diameter missing.
    press(boxes, hollow_round::Command2_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text1(4)", "0"), text("Text5", "")}));
    EXPECT_EQ(boxes.text("Combo1"), "铝线AL");
    boxes.clearEffects();
    press(boxes, hollow_round::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入线经！")});
}

TEST(HollowRound, DesignContents)
{
    MemoryBoxes boxes(hollow_round::form);
    EXPECT_EQ(boxes.text("Combo1"), "不锈钢线SUS304");
    EXPECT_EQ(boxes.text("Text1(4)"), "0");
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text5"}) EXPECT_EQ(boxes.text(box), "") << box;
    // A box outside the table throws out_of_range rather than reading as empty, so Text1(5) proves
    // that the input array stops at index 4.
    EXPECT_THROW(boxes.text("Text1(5)"), std::out_of_range);
}

// ---------------------------------------------------------------------------
// The tables of the four windows built alongside this one: what a window
// builder relies on, checked once for all four.

class HollowSerpentineClockDieTable : public ::testing::TestWithParam<const WindowTable*> {};

TEST_P(HollowSerpentineClockDieTable, NamesResolveAndFramesComeFirst)
{
    const WindowTable& form = *GetParam();
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const Control& c = form.controls[i];
        // Each control is compared against every earlier one, so a name resolves to a single
        // control.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(form.controls[j].name, c.name) << "twice: " << c.name;
        if (!c.parent.empty()) {
            const Control* frame = findControl(form, c.parent);
            ASSERT_NE(frame, nullptr) << c.name;
            EXPECT_EQ(frame->kind, ControlKind::Frame) << c.name;
            // The pointer difference is the frame's index in controls. It must be below i, so
            // every frame is listed before the controls it holds.
            EXPECT_LT(frame - form.controls.data(), static_cast<std::ptrdiff_t>(i)) << c.name << " before its frame";
        }
        // A picture is set on PictureBox and Image controls, and on no other kind.
        const bool drawn = c.kind == ControlKind::PictureBox || c.kind == ControlKind::Image;
        EXPECT_EQ(drawn, !c.picture.empty()) << c.name;
    }
    for (auto name : form.tabOrder) EXPECT_NE(findControl(form, name), nullptr) << name;
    // The control focused at open must also be one of the tab stops.
    EXPECT_NE(std::find(form.tabOrder.begin(), form.tabOrder.end(), form.focusAtOpen), form.tabOrder.end());
    for (auto name : {form.defaultButton, form.resetButton, form.exitButton}) {
        const Control* button = findControl(form, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->kind, ControlKind::Button) << name;
    }
    for (const auto* fields : {&form.inputs, &form.readouts}) {
        for (const Field& f : *fields) {
            const Control* box = findControl(form, f.name);
            ASSERT_NE(box, nullptr) << f.name;
            EXPECT_EQ(box->kind, ControlKind::TextBox) << f.name;
        }
    }
    for (const Link& link : form.links) EXPECT_NE(findControl(form, link.label), nullptr) << link.label;
}

INSTANTIATE_TEST_SUITE_P(WeightWindows, HollowSerpentineClockDieTable,
                         ::testing::Values(&hollow_round::form, &serpentine::form, &clock_spring::form,
                                           &die_spring::form),
                         [](const auto& info) { return std::string(info.param->name); });

// The runs of blanks in the explanatory labels decide where their lines break.
TEST(HollowSerpentineClockDieTable, BlankRunsInTheExplanations)
{
    // Tracks the longest run of consecutive blanks, resetting run on any other character. For "a
    // b c" the runs are 2 and 1, so the result is 2. A missing label gives 0, which fails each
    // expectation below.
    auto longestBlankRun = [](const WindowTable& form, std::string_view label) {
        const Control* c = findControl(form, label);
        if (c == nullptr) return std::size_t{0};
        std::size_t best = 0, run = 0;
        for (char ch : c->text) best = std::max(best, run = ch == ' ' ? run + 1 : 0);
        return best;
    };
    EXPECT_EQ(longestBlankRun(hollow_round::form, "Label16"), 18u);
    EXPECT_EQ(longestBlankRun(hollow_round::form, "Label5"), 63u);
    EXPECT_EQ(longestBlankRun(clock_spring::form, "Label11"), 63u);
    EXPECT_EQ(longestBlankRun(die_spring::form, "Label11"), 63u);
}

}  // namespace
