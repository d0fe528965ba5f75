/*
 * Drives the conical-spring form through the shared press harness. Each PressCase types a material
 * and six inputs, presses the button, and compares the recorded effects (text writes, message
 * boxes and faults) in the order they happened. The worked examples check the rate in Text2 and
 * the load in Text3. Other tables check which inputs lead to a division by zero, and which empty
 * box is reported first. The remaining tests check that outputs survive a fault or a message, that
 * huge values fault at the right step, and the form's layout: initial contents, registry names,
 * tab order and frame nesting.
 */
#include "loads/conical.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc_test_support.h"
#include "registry.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The material Combo1 shows when the form opens (see DesignContents), and the listed steel item
// most cases choose.
constexpr const char* kSteel = "普通钢线SWC、SWP";

// The inputs run: wire diameter, small end, large end, coils, free height, loaded height. Each
// load is the rate times (free minus loaded height): 64.641 × (30 − 20) ≈ 646.412, and 55.860 ×
// (25 − 13.4) ≈ 647.975. R1 is (10 − 1)/2 = 4.5. No wire, a name that is not a list item, or a
// blank box gives zero for both outputs rather than a message.
const std::vector<PressCase> kWorkedExamples = {
    // R1 = 4.5, R2 = 9.5, N = 40000, M = 618800.
    {"steel",
     typing(conical::form, kSteel, {"1", "10", "20", "5", "30", "20"}),
     {text("Text2", "64.641"), text("Text3", "646.412")}},
    // Small and large end swapped: N and M both change sign.
    {"endsSwapped",
     typing(conical::form, kSteel, {"1", "20", "10", "5", "30", "20"}),
     {text("Text2", "64.641"), text("Text3", "646.412")}},
    {"stainless",
     typing(conical::form, "SUS302、304、316", {"0.6", "4.2", "9.8", "6.5", "25", "13.4"}),
     {text("Text2", "55.860"), text("Text3", "647.975")}},
    {"berylliumCopperSwapped",
     typing(conical::form, "铍铜线", {"1.5", "18", "8", "4.25", "40", "28"}),
     {text("Text2", "370.519"), text("Text3", "4446.225")}},
    // A loaded height above the free height is not refused.
    {"negativeDeflection",
     typing(conical::form, kSteel, {"1", "10", "20", "5", "20", "30"}),
     {text("Text2", "64.641"), text("Text3", "-646.412")}},
    {"noWire",
     typing(conical::form, kSteel, {"0", "10", "20", "5", "30", "20"}),
     {text("Text2", "0.000"), text("Text3", "0.000")}},
    {"unlistedMaterial",
     typing(conical::form, "铍铜", {"1", "10", "20", "5", "30", "20"}),
     {text("Text2", "0.000"), text("Text3", "0.000")}},
    // Blanks fill a box and read as 0.
    {"blankIsFilled",
     typing(conical::form, kSteel, {" ", "10", "20", "5", "30", "20"}),
     {text("Text2", "0.000"), text("Text3", "0.000")}}};

// namesFromWhat names each instance from the case's first string.
INSTANTIATE_TEST_SUITE_P(ConicalWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// Each of these reaches a division by zero, which shows up as a floating-point fault with no
// output written before it. In oppositeRadii, R1 = (0 − 1)/2 = −0.5 and R2 = (2 − 1)/2 = 0.5.
const std::vector<PressCase> kZeroDivisors = {
    // A cylindrical spring: N and M are both 0.
    {"equalDiameters", typing(conical::form, kSteel, {"1", "15", "15", "5", "30", "20"}), {fault("floating-point")}},
    {"noCoils", typing(conical::form, kSteel, {"1", "10", "20", "0", "30", "20"}), {fault("floating-point")}},
    // Radii of equal size and opposite sign: M is 0, N is not.
    {"oppositeRadii", typing(conical::form, kSteel, {"1", "0", "2", "5", "30", "20"}), {fault("floating-point")}}};

INSTANTIATE_TEST_SUITE_P(ConicalZeroDivisors, Press, ::testing::ValuesIn(kZeroDivisors), namesFromWhat(kZeroDivisors));

// Boxes are tested in input order and only the first empty one is reported. largeEnd also leaves
// the coils and loaded height blank, yet only the large-end prompt appears. Several prompts end in
// a space, and the expected text must keep it.
const std::vector<PressCase> kMissingInputs = {
    {"wire", typing(conical::form, kSteel, {"", "", "", "", "", ""}), {message("请输入线径！")}},
    {"smallEnd", typing(conical::form, kSteel, {"1", "", "20", "5", "30", "20"}), {message("请输入小外径！")}},
    {"largeEnd", typing(conical::form, kSteel, {"1", "10", "", "", "30", ""}), {message("请输入大外径！")}},
    {"coils", typing(conical::form, kSteel, {"1", "10", "20", "", "30", "20"}), {message("请输入有效圈数！ ")}},
    {"freeHeight", typing(conical::form, kSteel, {"1", "10", "20", "5", "", ""}), {message("请输入自由高度！ ")}},
    {"loadedHeight", typing(conical::form, kSteel, {"1", "10", "20", "5", "30", ""}), {message("请输入荷重高度！ ")}},
    // A box is tested before anything is read.
    {"beforeReading",
     typing(conical::form, kSteel, {"1e999", "10", "20", "5", "30", ""}),
     {message("请输入荷重高度！ ")}}};

INSTANTIATE_TEST_SUITE_P(ConicalMissingInputs, Press, ::testing::ValuesIn(kMissingInputs),
                         namesFromWhat(kMissingInputs));

// Neither a fault nor a message may overwrite the readouts: values typed into Text2 and Text3
// beforehand must still be there after both presses.
TEST(Conical, FaultAndMessageLeaveTheOutputs)
{
    MemoryBoxes boxes(conical::form);
    // Equal diameters, so the first press faults.
    typeInto(boxes, typing(conical::form, kSteel, {"1", "15", "15", "5", "30", "20"}));
    boxes.type("Text2", "64.641");
    boxes.type("Text3", "646.412");
    press(boxes, conical::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{fault("floating-point")});

    // Effects accumulate across presses, so they are cleared before the second press is checked.
    boxes.clearEffects();
    // Blanking the coils box turns the next press into a message instead of a fault, because
    // emptiness is tested before any arithmetic.
    boxes.type("Text10(3)", "");
    press(boxes, conical::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入有效圈数！ ")});
    EXPECT_EQ(boxes.text("Text2"), "64.641");
    EXPECT_EQ(boxes.text("Text3"), "646.412");
}

// Text10(4) is the free height and Text10(5) the loaded height, so the deflection equals the free
// height here.
TEST(Conical, OverflowingValuesFault)
{
    // 1e39 fits a double but not a single, so the press faults before the rate is written.
    EXPECT_EQ(pressWith(conical::form, {{"Text10(0)", "1"},
                                        {"Text10(1)", "10"},
                                        {"Text10(2)", "20"},
                                        {"Text10(3)", "5"},
                                        {"Text10(4)", "1e39"},
                                        {"Text10(5)", "0"}}),
              Effects{fault("floating-point")});
    // The rate is written before the load overflows a single.
    EXPECT_EQ(pressWith(conical::form, {{"Text10(0)", "1"},
                                        {"Text10(1)", "10"},
                                        {"Text10(2)", "20"},
                                        {"Text10(3)", "5"},
                                        {"Text10(4)", "3e38"},
                                        {"Text10(5)", "0"}}),
              (Effects{text("Text2", "64.641"), fault("floating-point")}));
    // 1e999 exceeds even a double, and that reports overflow rather than the floating-point fault.
    EXPECT_EQ(pressWith(conical::form, {{"Text10(0)", "1e999"},
                                        {"Text10(1)", "10"},
                                        {"Text10(2)", "20"},
                                        {"Text10(3)", "5"},
                                        {"Text10(4)", "30"},
                                        {"Text10(5)", "20"}}),
              Effects{fault("overflow")});
}

// This form names its inputs Text10(n), so asking for Text1(0) throws. The registry finds the same
// form under both names.
TEST(Conical, DesignContents)
{
    MemoryBoxes boxes(conical::form);
    EXPECT_EQ(boxes.text("Combo1"), kSteel);
    for (const Field& f : conical::form.inputs) EXPECT_EQ(boxes.text(f.name), "") << f.name;
    for (const Field& f : conical::form.readouts) EXPECT_EQ(boxes.text(f.name), "") << f.name;
    EXPECT_THROW(boxes.text("Text1(0)"), std::out_of_range);
    EXPECT_EQ(findForm("conical"), &conical::form);
    EXPECT_EQ(findForm("Form13"), &conical::form);
}

// Comparing multisets makes a control listed twice in tabOrder fail, and so does a focusable
// control that is left out. Control kinds other than these four are not counted.
TEST(Conical, TabOrderHoldsEveryFocusableControlOnce)
{
    std::multiset<std::string> focusable;
    for (const Control& c : conical::form.controls)
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox || c.kind == ControlKind::Button ||
            c.kind == ControlKind::PictureBox)
            focusable.emplace(c.name);
    const std::multiset<std::string> tabbed(conical::form.tabOrder.begin(), conical::form.tabOrder.end());
    EXPECT_EQ(tabbed, focusable);
    // The control focused when the form opens must head the tab order.
    EXPECT_EQ(conical::form.tabOrder.front(), conical::form.focusAtOpen);
}

// A child's rect is checked against its frame's width and height, not the frame's own position, so
// child coordinates are taken as relative to the frame.
TEST(Conical, EveryChildStandsInItsFrame)
{
    for (const Control& c : conical::form.controls) {
        if (c.parent.empty()) continue;
        const Control* frame = findControl(conical::form, c.parent);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_LE(c.rect.left + c.rect.width, frame->rect.width) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, frame->rect.height) << c.name;
    }
    // Every link's label must name an existing control.
    for (const Link& link : conical::form.links) EXPECT_NE(findControl(conical::form, link.label), nullptr);
}

}  // namespace
