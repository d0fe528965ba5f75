/*
 * Checks the calculator in compression::form. Command1 reads a material and five input boxes and
 * writes loads, rate, index, curvature factor and stress, adding the second loads only when a
 * second compression is given. Three PressCase tables (worked results, missing inputs and faults)
 * run through the shared Press suite. Separate tests check that a message writes nothing, that a
 * fault keeps earlier writes, and that each control and label row stands where the form's table
 * puts it.
 */
#include "loads/compression.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc_test_support.h"
#include "registry.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// This is both Combo1's design contents and a listed material, unlike an unlisted name, which
// zeroes G.
constexpr const char* kSteel = "普通钢线SWC、SWP";

// ---------------------------------------------------------------------------
// Results, in the order the press writes them.

const std::vector<PressCase> kWorkedExamples = {
    // The load 685.871056... is stored as a single before it is shown.
    {"worked example",
     typing(compression::form, kSteel, {"1", "10", "10", "5", "10"}),
     {text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"), text("Text5", "10"),
      text("Text10", "1.1448"), text("Text9", "1959.53"), text("Text11", "1371.7420"), text("Text12", "13.4431")}},
    {"index shown as plain text",
     typing(compression::form, kSteel, {"3", "16", "10", "5"}),
     {text("Text6", "18434.2300"), text("Text7", "180.6554"), text("Text8", "3686.8457"), text("Text5", "5.333333"),
      text("Text10", "1.2884"), text("Text9", "3512.33")}},
    // 4 / 0.9 shows as 4.444445; the stress from that read-back value is
    // 20448.02, from the unshown single it would be 20448.01.
    {"stress from the index read back",
     typing(compression::form, kSteel, {"0.9", "4", "10", "5"}),
     {text("Text6", "11011.7100"), text("Text7", "107.9148"), text("Text8", "2202.3430"), text("Text5", "4.444445"),
      text("Text10", "1.3561"), text("Text9", "20448.02")}},
    // 9 / single(1.2) is 7.4999998; it shows and reads back as 7.5.
    {"index rounded to seven digits",
     typing(compression::form, kSteel, {"1.2", "9", "10", "5"}),
     {text("Text6", "2184.7980"), text("Text7", "21.4110"), text("Text8", "436.9595"), text("Text5", "7.5"),
      text("Text10", "1.1974"), text("Text9", "3400.25")}},
    {"stainless SUS302",
     typing(compression::form, "SUS302、304、316", {"1.5", "12", "8.5", "3", "6"}),
     {text("Text6", "1350.5400"), text("Text7", "13.2353"), text("Text8", "450.1801"), text("Text5", "8"),
      text("Text10", "1.1840"), text("Text9", "1418.86"), text("Text11", "2701.0800"), text("Text12", "26.4706")}},
    {"phosphor bronze",
     typing(compression::form, "磷青铜线", {"0.8", "6.5", "12", "2.5", "4"}),
     {text("Text6", "247.6696"), text("Text7", "2.4272"), text("Text8", "99.0678"), text("Text5", "8.125"),
      text("Text10", "1.1810"), text("Text9", "926.65"), text("Text11", "396.2713"), text("Text12", "3.8835")}},
    // No item matches: G = 0 zeroes the loads, the rate and the stress,
    // while the index and the curvature factor are computed as usual.
    {"unlisted material",
     typing(compression::form, "铜", {"1", "10", "10", "5", "10"}),
     {text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"), text("Text5", "10"),
      text("Text10", "1.1448"), text("Text9", "0.00"), text("Text11", "0.0000"), text("Text12", "0.0000")}},
    {"material with a trailing blank",
     typing(compression::form, "普通钢线SWC、SWP ", {"1", "10", "10", "5"}),
     {text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"), text("Text5", "10"),
      text("Text10", "1.1448"), text("Text9", "0.00")}},
    // Text that is not a number reads as its leading number.
    {"leading numbers",
     typing(compression::form, kSteel, {"1mm", " 1 0", "10T", "5abc", "1,0"}),
     {text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"), text("Text5", "10"),
      text("Text10", "1.1448"), text("Text9", "1959.53"), text("Text11", "137.1742"), text("Text12", "1.3443")}}};

// The effects run Text6, Text7, Text8, Text5, Text10, Text9, then Text11 and Text12 only when
// there is a second compression. The numbers tie together: Text7 is Text6 times 0.0098 (685.8710 ×
// 0.0098 = 6.7215), and Text8 is Text6 over the first compression (685.871 / 5 = 137.1742). Text5
// is the outer diameter over the wire diameter (16 / 3 shows as 5.333333). Text11 is Text8 times
// the second compression (137.1742 × 10 = 1371.742), and in the leading-numbers case 1,0 reads as
// 1, so Text11 equals Text8.
INSTANTIATE_TEST_SUITE_P(CompressionWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// ---------------------------------------------------------------------------
// Missing inputs: the first empty box in test order gets its message, and
// nothing is written.

const std::vector<PressCase> kMissing = {
    {"wire diameter", typing(compression::form, kSteel, {nullptr, "10", "10", "5", "10"}), {message("请输入线径！")}},
    {"outer diameter", typing(compression::form, kSteel, {"1", nullptr, "10", "5", "10"}), {message("请输入中径！")}},
    {"active coils", typing(compression::form, kSteel, {"1", "10", nullptr, "5", "10"}), {message("请输入有效圈数！")}},
    {"first compression",
     typing(compression::form, kSteel, {"1", "10", "10", nullptr, "10"}),
     {message("请输入压缩量1！ ")}},
    // Several empty: only the first in test order, with or
    // without the second compression.
    {"all five empty",
     typing(compression::form, kSteel, {nullptr, nullptr, nullptr, nullptr, nullptr}),
     {message("请输入线径！")}},
    {"all but the second compression empty",
     typing(compression::form, kSteel, {nullptr, nullptr, nullptr, nullptr, "10"}),
     {message("请输入线径！")}},
    {"outer diameter and on",
     typing(compression::form, kSteel, {"1", nullptr, nullptr, nullptr, "10"}),
     {message("请输入中径！")}},
    {"coils and on",
     typing(compression::form, kSteel, {"1", "10", nullptr, nullptr, nullptr}),
     {message("请输入有效圈数！")}},
    // The boxes are tested before any is read.
    {"before reading beyond double range",
     typing(compression::form, kSteel, {"1e999", "10", "10", nullptr}),
     {message("请输入压缩量1！ ")}},
    {"before reading beyond single range",
     typing(compression::form, "铜", {"1e39", nullptr, "10", "5"}),
     {message("请输入中径！")}}};

// Empty boxes are tested in the order wire diameter, outer diameter, coils, first compression, all
// before any box is read, so an out-of-range later value never faults first. The second
// compression is never demanded. The cases pass nullptr, which leaves a box at its empty design
// contents, because a blank would count as filled.
INSTANTIATE_TEST_SUITE_P(CompressionMissingInput, Press, ::testing::ValuesIn(kMissing), namesFromWhat(kMissing));

// A message ends the press before any write, so results typed in beforehand survive.
TEST(Compression, MissingInputChangesNoResult)
{
    MemoryBoxes boxes(compression::form);
    typeInto(boxes, typing(compression::form, kSteel, {"1", "10", "", "5", "10"}));
    boxes.type("Text6", "685.8710");
    boxes.type("Text11", "1371.7420");
    press(boxes, compression::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入有效圈数！")});
    EXPECT_EQ(boxes.text("Text6"), "685.8710");
    EXPECT_EQ(boxes.text("Text11"), "1371.7420");
}

// A single blank counts as filled and reads as 0, and the press runs until the index divides by
// it, after three writes.
TEST(Compression, BlanksCountAsFilledAndReadAsZero)
{
    // A blank wire diameter reads as 0: the loads and the rate are 0, and the
    // index divides by it.
    EXPECT_EQ(
        pressWith(typing(compression::form, kSteel, {" ", "10", "10", "5"})),
        (Effects{text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"), fault("floating-point")}));
}

// ---------------------------------------------------------------------------
// Faults: the press stops at the step, what was written before stays.

const std::vector<PressCase> kFaults = {
    {"n = 0 at the first load",
     typing(compression::form, kSteel, {"1", "10", "0", "5", "10"}),
     {fault("floating-point")}},
    {"D = d at the first load",
     typing(compression::form, kSteel, {"2", "2", "10", "5", "10"}),
     {fault("floating-point")}},
    {"D = d with no material", typing(compression::form, "铜", {"2", "2", "10", "5"}), {fault("floating-point")}},
    {"d = 0 at the index",
     typing(compression::form, kSteel, {"0", "10", "10", "5", "10"}),
     {text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"), fault("floating-point")}},
    {"D = 0 at the curvature factor",
     typing(compression::form, kSteel, {"1", "0", "10", "5", "10"}),
     {text("Text6", "-500000.0000"), text("Text7", "-4900.0000"), text("Text8", "-100000.0000"), text("Text5", "0"),
      fault("floating-point")}},
    // The rate, 1e18 gf/mm, does not fit a money value.
    {"rate beyond money range",
     typing(compression::form, kSteel, {"1000", "1001", "1", "1e-10"}),
     {text("Text6", "100000000.0000"), text("Text7", "980000.0000"), fault("overflow")}},
    // A second compression too large for a single faults as it is read.
    {"second compression beyond single range",
     typing(compression::form, kSteel, {"1", "10", "10", "5", "1e39"}),
     {text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"), text("Text5", "10"),
      text("Text10", "1.1448"), text("Text9", "1959.53"), fault("floating-point")}},
    {"wire diameter beyond double range",
     typing(compression::form, kSteel, {"1e999", "10", "10", "5"}),
     {fault("overflow")}},
    {"outer diameter beyond single range",
     typing(compression::form, kSteel, {"1", "1e39", "10", "5"}),
     {fault("floating-point")}}};

// Each fault stops the press at its step. With n = 0 or D = d nothing is written. d = 0 faults at
// the index after three writes, D = 0 at the curvature factor after four, and a rate past money
// range after two. A value past range faults when it is read: 1e39 as floating-point and 1e999 as
// overflow.
INSTANTIATE_TEST_SUITE_P(CompressionFaults, Press, ::testing::ValuesIn(kFaults), namesFromWhat(kFaults));

// Boxes preset to old show how far the fault reaches: d = 0 rewrites Text6 to Text8, and every box
// written later still holds old.
TEST(Compression, FaultLeavesLaterResultsAsTheyWere)
{
    MemoryBoxes boxes(compression::form);
    for (auto box : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}) boxes.type(box, "old");
    typeInto(boxes, typing(compression::form, kSteel, {"0", "10", "10", "5", "10"}));
    press(boxes, compression::Command1_Click);
    EXPECT_EQ(boxes.text("Text6"), "0.0000");
    EXPECT_EQ(boxes.text("Text8"), "0.0000");
    for (auto box : {"Text5", "Text9", "Text10", "Text11", "Text12"}) EXPECT_EQ(boxes.text(box), "old") << box;
}

// ---------------------------------------------------------------------------
// The second compression is optional.

TEST(Compression, EmptySecondCompressionKeepsItsBoxes)
{
    // With Text1(4) empty, the press writes its first six results and leaves Text11 and Text12 as
    // typed, even when they hold an earlier second load.
    MemoryBoxes boxes(compression::form);
    boxes.type("Text11", "1371.7420");
    boxes.type("Text12", "13.4431");
    typeInto(boxes, typing(compression::form, kSteel, {"1", "10", "10", "5", ""}));
    press(boxes, compression::Command1_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"),
                                        text("Text5", "10"), text("Text10", "1.1448"), text("Text9", "1959.53")}));
    EXPECT_EQ(boxes.text("Text11"), "1371.7420");
    EXPECT_EQ(boxes.text("Text12"), "13.4431");
}

// Combo1 starts on kSteel and every other box is empty, which the missing-input table relies on
// when it passes nullptr.
TEST(Compression, DesignContents)
{
    MemoryBoxes boxes(compression::form);
    EXPECT_EQ(boxes.text("Combo1"), kSteel);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text5", "Text6", "Text7", "Text8",
                     "Text9", "Text10", "Text11", "Text12"})
        EXPECT_EQ(boxes.text(box), "") << box;
    // The inputs end at Text1(4), and asking for a box beyond them throws rather than reading as
    // empty.
    EXPECT_THROW(boxes.text("Text1(5)"), std::out_of_range);
}

class CompressionControl : public ::testing::TestWithParam<ControlCase> {};

// One test per row of kControls, comparing kind, caption, parent and each side of the rectangle.
TEST_P(CompressionControl, StandsWhereItBelongs)
{
    expectControl(compression::form, GetParam());
}

// Each row gives name, kind, caption, Twips rectangle and parent. Frame1, the two buttons above
// it, the picture, the shapes and the panel labels have an empty parent, while everything in the
// entry area names Frame1.
const std::vector<ControlCase> kControls = {
    {"Frame1", ControlKind::Frame, "", {120, 600, 4935, 6015}, ""},
    {"Command4", ControlKind::Button, "重置", {2880, 240, 615, 375}, ""},
    {"Command5", ControlKind::Button, "退出", {3480, 240, 615, 375}, ""},
    {"Command1", ControlKind::Button, "计算", {1920, 2880, 735, 375}, "Frame1"},
    {"Picture1", ControlKind::PictureBox, "", {5280, 840, 2295, 1455}, ""},
    {"Shape1", ControlKind::Shape, "", {5160, 720, 2535, 1695}, ""},
    {"Shape2", ControlKind::Shape, "", {5160, 2520, 2535, 4095}, ""},
    {"Label34(0)", ControlKind::Label, "请输入以下参数：", {360, 240, 1695, 255}, "Frame1"},
    {"Label35", ControlKind::Label, "测试结果为：", {720, 3000, 1095, 255}, "Frame1"},
    {"Combo1", ControlKind::ComboBox, kSteel, {1920, 600, 1815, 300}, "Frame1"},
    {"Text1(0)", ControlKind::TextBox, "", {1920, 960, 1815, 270}, "Frame1"},
    {"Text1(1)", ControlKind::TextBox, "", {1920, 1320, 1815, 270}, "Frame1"},
    {"Text1(2)", ControlKind::TextBox, "", {1920, 1680, 1815, 270}, "Frame1"},
    {"Text1(3)", ControlKind::TextBox, "", {1920, 2040, 1815, 270}, "Frame1"},
    {"Text1(4)", ControlKind::TextBox, "", {1920, 2400, 1815, 270}, "Frame1"},
    {"Text6", ControlKind::TextBox, "", {1440, 3720, 975, 270}, "Frame1"},
    {"Text7", ControlKind::TextBox, "", {2880, 3720, 1095, 270}, "Frame1"},
    {"Text11", ControlKind::TextBox, "", {1440, 4080, 975, 270}, "Frame1"},
    {"Text12", ControlKind::TextBox, "", {2880, 4080, 1095, 270}, "Frame1"},
    {"Text8", ControlKind::TextBox, "", {1920, 4440, 1095, 270}, "Frame1"},
    {"Text5", ControlKind::TextBox, "", {1920, 4800, 1095, 270}, "Frame1"},
    {"Text9", ControlKind::TextBox, "", {1920, 5160, 1935, 270}, "Frame1"},
    {"Text10", ControlKind::TextBox, "", {1920, 5520, 1935, 270}, "Frame1"},
    // The contact panel, with its sizes.
    {"Label32", ControlKind::Label, contact::kSlogan.data(), {5520, 2640, 1935, 495}, ""},
    {"Label31", ControlKind::Label, contact::kWebCaption.data(), {5280, 3360, 1575, 375}, ""},
    {"Label30", ControlKind::Label, contact::kWebLinkText.data(), {5640, 3720, 1815, 375}, ""},
    {"Label29", ControlKind::Label, contact::kMailCaption.data(), {5280, 4440, 1455, 255}, ""},
    {"Label28", ControlKind::Label, contact::kMailLinkText.data(), {5640, 4680, 1695, 255}, ""},
    {"Label27", ControlKind::Label, contact::kMessaging.data(), {5640, 4920, 1335, 255}, ""},
    {"Label21", ControlKind::Label, contact::kTelephone.data(), {5640, 5160, 1575, 255}, ""},
    {"Label20", ControlKind::Label, contact::kDateLine.data(), {6000, 5880, 855, 255}, ""},
    {"Label26", ControlKind::Label, contact::kPlaceLine.data(), {6000, 6240, 975, 255}, ""}};

// The test names come from the control names.
INSTANTIATE_TEST_SUITE_P(Form8, CompressionControl, ::testing::ValuesIn(kControls), controlNames(kControls));

// Every input and read-out row: its label at Left 720 on the box's row, and
// its unit caption where the window shows one.
class CompressionRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(CompressionRow, HasItsLabelAndUnit)
{
    expectRow(compression::form, GetParam());
}

// Every label sits at Left 720. Text5 and Text10 have no unit caption, so only their label is
// sought. Combo1 skips the check against the form's input and readout list.
const std::vector<RowCase> kRows = {
    {"Combo1", "横弹性系数：", 720, "Kg/mm2", 3840}, {"Text1(0)", "线径：", 720, "mm", 3960},
    {"Text1(1)", "外径：", 720, "mm", 3960},         {"Text1(2)", "有效圈数：", 720, "T", 3960},
    {"Text1(3)", "压缩量1：", 720, "mm", 3960},      {"Text1(4)", "压缩量2：", 720, "mm", 3960},
    {"Text6", "力值1：", 720, "gf;", 2520},          {"Text7", "力值1：", 720, "N", 4080},
    {"Text11", "力值2：", 720, "gf;", 2520},         {"Text12", "力值2：", 720, "N", 4080},
    {"Text8", "弹簧刚度K：", 720, "gf/mm", 3120},    {"Text5", "旋绕比：", 720, "", 0},
    {"Text9", "切应力：", 720, "Mpa", 4080},         {"Text10", "曲度系数：", 720, "", 0}};

// expectRow looks for each label and unit caption at the box's own Top, so a label moved off its
// row fails here.
INSTANTIATE_TEST_SUITE_P(Form8, CompressionRow, ::testing::ValuesIn(kRows), rowNames(kRows));

}  // namespace
