/*
 * Tests the extension-spring load form. A material and five inputs (wire diameter, outer diameter,
 * coils and two extensions) produce ten readouts, written in a fixed order. Effects are recorded
 * in sequence, so a fault partway through leaves the readouts written before it and keeps the
 * later ones as they were. A missing-input message writes nothing. Every box is read before any is
 * tested, so an out-of-range value faults ahead of any prompt. Layout tests check initial
 * contents, registry names, tab order, frame nesting, and that the readout list matches the write
 * order.
 */
#include "loads/extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "registry.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The material Combo1 shows when the form opens, and the listed steel item most cases use.
constexpr const char* kSteel = "普通钢线SWC、SWP";

// Every read-out, in the order a full press writes them.
constexpr const char* kWriteOrder[] = {"Text8", "Text19", "Text21", "Text20", "Text6",
                                       "Text3", "Text4",  "Text5",  "Text2",  "Text7"};

// The figures fit Text8 = n·d + 2.2·D − 3.9·d (steel: 10 + 22 − 3.9 = 28.10), Text3 = (D − d)/d =
// 9/1, and Text4 = (4C − 1)/(4C − 4) + 0.615/C = 35/32 + 0.068 ≈ 1.1621. They also fit Text20 =
// Text19 + 5 × Text21 ≈ 1073.722, with Text2 formed the same way from the second extension. The
// trailing space in unlistedMaterial and the partial name in typedMaterialName each fail to match
// an item. typedMaterialName also leaves the second extension empty, so Text2 and Text7 are not
// written.
const std::vector<PressCase> kWorkedExamples = {
    // The minimum loads are singles (their seventh digit is the last), the
    // maximum loads doubles.
    {"steel",
     typing(extension::form, kSteel, {"1", "10", "10", "5", "10"}),
     {text("Text8", "28.10"), text("Text19", "387.8506"), text("Text21", "137.1742"), text("Text20", "1073.7220"),
      text("Text6", "1384.0022"), text("Text3", "9.00"), text("Text4", "1.1621"), text("Text5", "146.1340"),
      text("Text2", "1759.5930"), text("Text7", "2069.8732")}},
    {"stainless",
     typing(extension::form, "不锈钢SUS631", {"0.8", "6.5", "12.5", "7.3", "15"}),
     {text("Text8", "21.18"), text("Text19", "371.3052"), text("Text21", "165.8810"), text("Text20", "1582.2370"),
      text("Text6", "1879.2808"), text("Text3", "7.13"), text("Text4", "1.2088"), text("Text5", "331.9673"),
      text("Text2", "2859.5210"), text("Text7", "3156.5646")}},
    {"phosphorBronze",
     typing(extension::form, "磷青铜线", {"1.2", "9", "7.75", "12", "20.5"}),
     {text("Text8", "24.42"), text("Text19", "575.5245"), text("Text21", "303.0526"), text("Text20", "4212.1560"),
      text("Text6", "4672.5755"), text("Text3", "6.50"), text("Text4", "1.2310"), text("Text5", "411.6516"),
      text("Text2", "6788.1030"), text("Text7", "7248.5227")}},
    // A material that is no item gives G = 0: only the free length, the
    // index and the curvature factor are left.
    {"unlistedMaterial",
     typing(extension::form, "普通钢线SWC、SWP ", {"1", "10", "10", "5", "10"}),
     {text("Text8", "28.10"), text("Text19", "0.0000"), text("Text21", "0.0000"), text("Text20", "0.0000"),
      text("Text6", "0.0000"), text("Text3", "9.00"), text("Text4", "1.1621"), text("Text5", "0.0000"),
      text("Text2", "0.0000"), text("Text7", "0.0000")}},
    {"typedMaterialName",
     typing(extension::form, "普通钢线", {"1", "10", "10", "5", ""}),
     {text("Text8", "28.10"), text("Text19", "0.0000"), text("Text21", "0.0000"), text("Text20", "0.0000"),
      text("Text6", "0.0000"), text("Text3", "9.00"), text("Text4", "1.1621"), text("Text5", "0.0000")}}};

INSTANTIATE_TEST_SUITE_P(ExtensionWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// The writes before each fault show which step divides. D = d stops after Text8 and no coils after
// Text19. d = 0 stops after Text6. Index 1 stops after Text3, since 4C − 4 = 0 in the curvature
// factor.
const std::vector<PressCase> kZeroDivisors = {
    // D = d: the mean diameter is 0 in the initial tension.
    {"meanDiameterZero",
     typing(extension::form, kSteel, {"1", "1", "10", "5", "10"}),
     {text("Text8", "8.30"), fault("floating-point")}},
    {"noCoils",
     typing(extension::form, kSteel, {"1", "10", "0", "5", "10"}),
     {text("Text8", "18.10"), text("Text19", "387.8506"), fault("floating-point")}},
    // d = 0 divides only in the index.
    {"noWire",
     typing(extension::form, kSteel, {"0", "10", "10", "5", "10"}),
     {text("Text8", "22.00"), text("Text19", "0.0000"), text("Text21", "0.0000"), text("Text20", "0.0000"),
      text("Text6", "0.0000"), fault("floating-point")}},
    // D = 2d makes the index 1 and the curvature factor divide by 0.
    {"indexOne",
     typing(extension::form, kSteel, {"1", "2", "10", "5", "10"}),
     {text("Text8", "10.50"), text("Text19", "31415.9000"), text("Text21", "100000.0000"),
      text("Text20", "531415.9000"), text("Text6", "556548.6207"), text("Text3", "1.00"), fault("floating-point")}}};

INSTANTIATE_TEST_SUITE_P(ExtensionZeroDivisors, Press, ::testing::ValuesIn(kZeroDivisors),
                         namesFromWhat(kZeroDivisors));

// The first empty box in input order is reported, and outerBeforeLaterOnes shows that filled later
// boxes do not change this. The coils prompt has no exclamation mark, and the match is exact.
// blankIsFilled behaves like noWire, because the fault arrives before the empty second extension
// matters.
const std::vector<PressCase> kMissingInputs = {
    {"wire", typing(extension::form, kSteel, {"", "", "", "", "10"}), {message("请输入线径！")}},
    {"outer", typing(extension::form, kSteel, {"1", "", "", "", ""}), {message("请输入外径！")}},
    {"outerBeforeLaterOnes", typing(extension::form, kSteel, {"1", "", "", "5", "10"}), {message("请输入外径！")}},
    {"coils", typing(extension::form, kSteel, {"1", "10", "", "", "10"}), {message("请输入有效圈数")}},
    {"firstExtension", typing(extension::form, kSteel, {"1", "10", "10", "", "10"}), {message("请输入拉伸量1！")}},
    // Blanks fill a box; they read as 0.
    {"blankIsFilled",
     typing(extension::form, kSteel, {" ", "10", "10", "5", ""}),
     {text("Text8", "22.00"), text("Text19", "0.0000"), text("Text21", "0.0000"), text("Text20", "0.0000"),
      text("Text6", "0.0000"), fault("floating-point")}}};

INSTANTIATE_TEST_SUITE_P(ExtensionMissingInputs, Press, ::testing::ValuesIn(kMissingInputs),
                         namesFromWhat(kMissingInputs));

// 1e39 overflows a single and 1e999 even a double. Each faults although the wire diameter is
// empty, so reading comes before the emptiness checks.
TEST(Extension, EveryBoxIsReadBeforeAnyIsTested)
{
    // A second extension too large for a single faults before the empty wire
    // diameter is noticed.
    EXPECT_EQ(pressWith(extension::form, {{"Text1(4)", "1e39"}}), Effects{fault("floating-point")});
    EXPECT_EQ(pressWith(extension::form, {{"Text1(2)", "1e999"}}), Effects{fault("overflow")});
}

// All ten readouts are preset. With the outer diameter empty, the press shows only the prompt and
// none of them change.
TEST(Extension, MessageLeavesEveryBoxAsItWas)
{
    MemoryBoxes boxes(extension::form);
    for (auto box : kWriteOrder) boxes.type(box, "old");
    boxes.type("Text1(0)", "1");
    boxes.type("Text1(2)", "10");
    boxes.type("Text1(3)", "5");
    boxes.type("Text1(4)", "10");
    press(boxes, extension::Command6_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入外径！")});
    for (auto box : kWriteOrder) EXPECT_EQ(boxes.text(box), "old") << box;
}

// With the second extension blank, the press writes eight readouts ending with Text5 and skips
// Text2 and Text7, which keep what was typed into them.
TEST(Extension, EmptySecondExtensionKeepsItsLoads)
{
    MemoryBoxes boxes(extension::form);
    boxes.type("Text1(0)", "1");
    boxes.type("Text1(1)", "10");
    boxes.type("Text1(2)", "10");
    boxes.type("Text1(3)", "5");
    boxes.type("Text2", "1759.5930");
    boxes.type("Text7", "kept");
    press(boxes, extension::Command6_Click);
    ASSERT_EQ(boxes.effects().size(), 8u);
    EXPECT_EQ(boxes.effects().back(), text("Text5", "146.1340"));
    EXPECT_EQ(boxes.text("Text2"), "1759.5930");
    EXPECT_EQ(boxes.text("Text7"), "kept");
}

// Zero coils divides while Text21 is worked out. Text8 (0 + 22 − 3.9 = 18.10) and Text19 are
// updated, and the eight boxes after them keep "old".
TEST(Extension, FaultKeepsTheLaterBoxes)
{
    MemoryBoxes boxes(extension::form);
    for (auto box : kWriteOrder) boxes.type(box, "old");
    boxes.type("Text1(0)", "1");
    boxes.type("Text1(1)", "10");
    boxes.type("Text1(2)", "0");
    boxes.type("Text1(3)", "5");
    boxes.type("Text1(4)", "10");
    press(boxes, extension::Command6_Click);
    EXPECT_EQ(boxes.text("Text8"), "18.10");
    EXPECT_EQ(boxes.text("Text19"), "387.8506");
    for (auto box : {"Text21", "Text20", "Text6", "Text3", "Text4", "Text5", "Text2", "Text7"})
        EXPECT_EQ(boxes.text(box), "old") << box;
}

// There are five inputs, Text1(0)–Text1(4), so Text1(5) throws. The registry finds the form under
// both names.
TEST(Extension, DesignContents)
{
    MemoryBoxes boxes(extension::form);
    EXPECT_EQ(boxes.text("Combo1"), kSteel);
    for (const Field& f : extension::form.inputs) EXPECT_EQ(boxes.text(f.name), "") << f.name;
    for (const Field& f : extension::form.readouts) EXPECT_EQ(boxes.text(f.name), "") << f.name;
    EXPECT_THROW(boxes.text("Text1(5)"), std::out_of_range);
    EXPECT_EQ(findForm("extension"), &extension::form);
    EXPECT_EQ(findForm("Form10"), &extension::form);
}

TEST(Extension, TabOrderHoldsEveryFocusableControlOnce)
{
    std::multiset<std::string> focusable;
    for (const Control& c : extension::form.controls)
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox || c.kind == ControlKind::Button ||
            c.kind == ControlKind::PictureBox)
            focusable.emplace(c.name);
    const std::multiset<std::string> tabbed(extension::form.tabOrder.begin(), extension::form.tabOrder.end());
    EXPECT_EQ(tabbed, focusable);
    EXPECT_EQ(extension::form.tabOrder.front(), extension::form.focusAtOpen);

    // The read-outs are exactly the boxes a full press writes.
    std::vector<std::string> readouts;
    // Sorting both lists compares them as collections of names, so every readout must be written
    // by a full press and every written box must be a readout.
    for (const Field& f : extension::form.readouts) readouts.emplace_back(f.name);
    std::vector<std::string> written(std::begin(kWriteOrder), std::end(kWriteOrder));
    std::sort(readouts.begin(), readouts.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(readouts, written);
}

// Child coordinates are compared with the frame's size alone, so they count from the frame's
// corner. Every link label must also resolve to a control.
TEST(Extension, EveryChildStandsInItsFrame)
{
    for (const Control& c : extension::form.controls) {
        if (c.parent.empty()) continue;
        const Control* frame = findControl(extension::form, c.parent);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_LE(c.rect.left + c.rect.width, frame->rect.width) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, frame->rect.height) << c.name;
    }
    for (const Link& link : extension::form.links) EXPECT_NE(findControl(extension::form, link.label), nullptr);
}

}  // namespace
