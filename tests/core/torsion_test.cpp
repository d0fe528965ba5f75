/*
 * Presses the torsion spring window's buttons and checks each effect in order. Command4_Click
 * first checks seven boxes for emptiness in a fixed order; the second angle is optional. It then
 * reads all eight, with overflow beyond double range and a fault beyond single range. After that
 * it writes the rate, first force, torque, D/d, stress, curvature factor, two section values and,
 * if a second angle was given, the second force. A fault stops the press where it happens, so
 * earlier results stay and later boxes keep their old text.
 */
#include "loads/torsion.h"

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

// The steel item, which is also the combo's design default. The material text sets the modulus,
// and a differently worded item matches nothing, which gives a modulus of 0.
constexpr const char* kSteel = "普通钢线SWC、SWP";

// ---------------------------------------------------------------------------
// Results, in the order the press writes them.

const std::vector<PressCase> kWorkedExamples = {
    // N = 336 000 000, M = 752 850, k = 446.304 05.
    {"worked example",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "25", "25", "25"}),
     {text("Text3", "446.304"), text("Text13", "1606.695"), text("Text12", "40167.36"), text("Text4", "11.000"),
      text("Text6", "52.5"), text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"),
      text("Text2", "3213.389")}},
    // M = 733 400.
    {"legs of length 0",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "0", "0", "25"}),
     {text("Text3", "458.140"), text("Text13", "1649.305"), text("Text12", "41232.61"), text("Text4", "11.000"),
      text("Text6", "52.5"), text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"),
      text("Text2", "3298.609")}},
    {"stainless SUS302",
     typing(torsion::form, "SUS302、304、316", {"1.5", "15", "6.5", "120", "200", "20", "30", "18"}),
     {text("Text3", "281.885"), text("Text13", "1879.235"), text("Text12", "33826.23"), text("Text4", "10.000"),
      text("Text6", "108.2621"), text("Text7", "1.083333"), text("Text8", "0.2485"), text("Text15", "0.3313"),
      text("Text2", "3132.059")}},
    // The sixth item gives 11000, more than the fifth.
    {"the list's last item",
     typing(torsion::form, "白铜、铝青铜线", {"1.2", "10", "5", "45", "90", "15", "15", "12"}),
     {text("Text3", "131.834"), text("Text13", "494.3764"), text("Text12", "5932.52"), text("Text4", "8.333"),
      text("Text6", "37.5"), text("Text7", "1.102273"), text("Text8", "0.1018"), text("Text15", "0.1696"),
      text("Text2", "988.7528")}},
    // No item matches: E = 0 zeroes the rate, torque, forces and stress.
    {"unlisted material",
     typing(torsion::form, "铜", {"2", "22", "10", "90", "180", "25", "25", "25"}),
     {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), text("Text4", "11.000"), text("Text6", "0"),
      text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"), text("Text2", "0")}},
    // The other design windows' wording of the fifth item is not in this list.
    {"another window's item text",
     typing(torsion::form, "磷青铜线", {"2", "22", "10", "90", "180", "25", "25", "25"}),
     {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), text("Text4", "11.000"), text("Text6", "0"),
      text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"), text("Text2", "0")}},
    // Text that is not a number reads as its leading number.
    {"leading numbers",
     typing(torsion::form, kSteel, {"2mm", " 2 2", "10T", "90°", "180 度", "25,5", "25mm", "2 5"}),
     {text("Text3", "446.304"), text("Text13", "1606.695"), text("Text12", "40167.36"), text("Text4", "11.000"),
      text("Text6", "52.5"), text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"),
      text("Text2", "3213.389")}}};

// The rate is k = N / M. The torque is k times the first angle: 446.304 × 90 = 40167.36. Each
// force is k times its angle divided by R: 40167.36 / 25 = 1606.695 and 446.304 × 180 / 25 =
// 3213.389. D/d = 11 gives (4·11 − 1)/(4·11 − 4) = 1.075. 0.7854 is both π·2⁴/64 and π·2³/32.
// Text13, Text6, Text7 and Text2 show up to seven significant digits; the rest use fixed decimals.
// Blanks inside a number are skipped, so ' 2 2' reads as 22.
INSTANTIATE_TEST_SUITE_P(TorsionWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// ---------------------------------------------------------------------------
// Missing inputs: the first empty box in test order gets its message, and
// nothing is written.

const std::vector<PressCase> kMissing = {
    {"wire diameter",
     typing(torsion::form, kSteel, {nullptr, "22", "10", "90", "180", "25", "25", "25"}),
     {message("请输入线径！")}},
    {"outer diameter",
     typing(torsion::form, kSteel, {"2", nullptr, "10", "90", "180", "25", "25", "25"}),
     {message("请输入外径！")}},
    {"active coils",
     typing(torsion::form, kSteel, {"2", "22", nullptr, "90", "180", "25", "25", "25"}),
     {message("请输入有效圈数！")}},
    {"first angle",
     typing(torsion::form, kSteel, {"2", "22", "10", nullptr, "180", "25", "25", "25"}),
     {message("请输入扭转角度1！")}},
    {"leg a1",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", nullptr, "25", "25"}),
     {message("请输入a1作用点！")}},
    {"leg a2",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "25", nullptr, "25"}),
     {message("请输入a2作用点！")}},
    {"arm R",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "25", "25", nullptr}),
     {message("请输入R作用力臂！")}},
    // Several empty: only the first in test order.
    {"all eight empty", typing(torsion::form, kSteel, {}), {message("请输入线径！")}},
    {"all but the second angle empty",
     typing(torsion::form, kSteel, {nullptr, nullptr, nullptr, nullptr, "180"}),
     {message("请输入线径！")}},
    {"first angle and the legs",
     typing(torsion::form, kSteel, {"2", "22", "10", nullptr, "180", nullptr, nullptr, nullptr}),
     {message("请输入扭转角度1！")}},
    {"legs a1 and a2",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", nullptr, nullptr, nullptr, "25"}),
     {message("请输入a1作用点！")}},
    {"leg a2 and the arm",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", nullptr, "25", nullptr, nullptr}),
     {message("请输入a2作用点！")}},
    // The boxes are tested before any is read, the second angle too.
    {"before reading beyond range",
     typing(torsion::form, kSteel, {"1e999", "22", "10", "90", "1e39", "25", "25", nullptr}),
     {message("请输入R作用力臂！")}}};

// The second angle has no message of its own, so a case with it empty names the next missing box
// instead.
INSTANTIATE_TEST_SUITE_P(TorsionMissingInput, Press, ::testing::ValuesIn(kMissing), namesFromWhat(kMissing));

// Pre-filled results show that an empty box stops the press before anything is written.
TEST(Torsion, MissingInputChangesNoResult)
{
    MemoryBoxes boxes(torsion::form);
    typeInto(boxes, typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "", "25", "25"}));
    boxes.type("Text3", "446.304");
    boxes.type("Text2", "3213.389");
    press(boxes, torsion::Command4_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入a1作用点！")});
    EXPECT_EQ(boxes.text("Text3"), "446.304");
    EXPECT_EQ(boxes.text("Text2"), "3213.389");
}

// ---------------------------------------------------------------------------
// Faults: the press stops at the step, what was written before stays.

const std::vector<PressCase> kFaults = {
    {"M = 0 with D = d and no legs",
     typing(torsion::form, kSteel, {"2", "2", "10", "90", "180", "0", "0", "25"}),
     {fault("floating-point")}},
    {"M = 0 with n = 0 and no legs",
     typing(torsion::form, kSteel, {"2", "22", "0", "90", "180", "0", "0", "25"}),
     {fault("floating-point")}},
    {"R = 0 at the first leg force",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "25", "25", "0"}),
     {text("Text3", "446.304"), fault("floating-point")}},
    {"d = 0 at the index",
     typing(torsion::form, kSteel, {"0", "22", "10", "90", "180", "25", "25", "25"}),
     {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), fault("floating-point")}},
    {"D = d at the stress",
     typing(torsion::form, kSteel, {"2", "2", "10", "90", "180", "25", "25", "25"}),
     {text("Text3", "17275.060"), text("Text13", "62190.23"), text("Text12", "1554756.00"), text("Text4", "1.000"),
      fault("floating-point")}},
    {"n = 0 at the stress",
     typing(torsion::form, kSteel, {"2", "22", "0", "90", "180", "25", "25", "25"}),
     {text("Text3", "17275.060"), text("Text13", "62190.23"), text("Text12", "1554756.00"), text("Text4", "11.000"),
      fault("floating-point")}},
    {"D = d with no material",
     typing(torsion::form, "铜", {"2", "2", "10", "90", "180", "25", "25", "25"}),
     {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), text("Text4", "1.000"),
      fault("floating-point")}},
    // All eight boxes are read before anything is computed.
    {"second angle beyond single range",
     typing(torsion::form, kSteel, {"2", "22", "10", "90", "1e39", "25", "25", "25"}),
     {fault("floating-point")}},
    {"wire diameter beyond double range",
     typing(torsion::form, kSteel, {"1e999", "22", "10", "90", "180", "25", "25", "25"}),
     {fault("overflow")}}};

// M is 0 only when both legs are 0 and either D = d or n = 0; the rate then faults with nothing
// written. With legs of 25 and 25, M keeps the 19 450 the legs add (752 850 − 733 400). That gives
// k = 336 000 000 / 19 450 = 17 275.060, and the press runs on to the stress step. d = 0 makes the
// rate 0 but faults at D/d.
INSTANTIATE_TEST_SUITE_P(TorsionFaults, Press, ::testing::ValuesIn(kFaults), namesFromWhat(kFaults));

// R = 0 faults at the first force, just after the rate is written, so every later box keeps its
// old text.
TEST(Torsion, FaultLeavesLaterResultsAsTheyWere)
{
    MemoryBoxes boxes(torsion::form);
    for (auto box : {"Text2", "Text3", "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"})
        boxes.type(box, "old");
    typeInto(boxes, typing(torsion::form, kSteel, {"2", "22", "10", "90", "180", "25", "25", "0"}));
    press(boxes, torsion::Command4_Click);
    EXPECT_EQ(boxes.text("Text3"), "446.304");
    for (auto box : {"Text2", "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"})
        EXPECT_EQ(boxes.text(box), "old") << box;
}

// ---------------------------------------------------------------------------
// The second angle is optional.

TEST(Torsion, EmptySecondAngleKeepsItsBox)
{
    // With the second angle empty, every result except Text2 is written, and Text2 keeps its
    // earlier text rather than being cleared.
    MemoryBoxes boxes(torsion::form);
    boxes.type("Text2", "3213.389");
    typeInto(boxes, typing(torsion::form, kSteel, {"2", "22", "10", "90", "", "25", "25", "25"}));
    press(boxes, torsion::Command4_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text3", "446.304"), text("Text13", "1606.695"),
                                        text("Text12", "40167.36"), text("Text4", "11.000"), text("Text6", "52.5"),
                                        text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854")}));
    EXPECT_EQ(boxes.text("Text2"), "3213.389");
}

// Text1 stops at index 7, and the window has no Text5.
TEST(Torsion, DesignContents)
{
    MemoryBoxes boxes(torsion::form);
    EXPECT_EQ(boxes.text("Combo1"), kSteel);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)",
                     "Text2", "Text3", "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"})
        EXPECT_EQ(boxes.text(box), "") << box;
    EXPECT_THROW(boxes.text("Text1(8)"), std::out_of_range);
    EXPECT_THROW(boxes.text("Text5"), std::out_of_range);
}

class TorsionControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(TorsionControl, StandsWhereItBelongs)
{
    expectControl(torsion::form, GetParam());
}

// Each row gives a control's name, kind, caption, four placement numbers and the frame it sits in,
// or an empty string for none.
const std::vector<ControlCase> kControls = {
    {"Frame2", ControlKind::Frame, "圆柱截面弹簧扭力计算", {120, 240, 5775, 7575}, ""},
    {"Command10", ControlKind::Button, "重置", {4800, 240, 735, 375}, "Frame2"},
    {"Command4", ControlKind::Button, "计算", {1440, 3960, 615, 375}, "Frame2"},
    {"Picture1", ControlKind::PictureBox, "", {6240, 480, 2295, 2295}, ""},
    {"Shape1", ControlKind::Shape, "", {6120, 360, 2535, 2535}, ""},
    {"Shape2", ControlKind::Shape, "", {6120, 3120, 2535, 4695}, ""},
    {"Label33(0)", ControlKind::Label, "请输入以下参数：", {240, 240, 1695, 255}, "Frame2"},
    {"Label32(0)", ControlKind::Label, "测试结果为：", {240, 4080, 1095, 255}, "Frame2"},
    {"Combo1", ControlKind::ComboBox, kSteel, {2160, 600, 1815, 300}, "Frame2"},
    {"Text1(0)", ControlKind::TextBox, "", {2160, 960, 1815, 270}, "Frame2"},
    {"Text1(1)", ControlKind::TextBox, "", {2160, 1320, 1815, 270}, "Frame2"},
    {"Text1(2)", ControlKind::TextBox, "", {2160, 1680, 1815, 270}, "Frame2"},
    {"Text1(3)", ControlKind::TextBox, "", {2160, 2040, 1815, 270}, "Frame2"},
    {"Text1(4)", ControlKind::TextBox, "", {2160, 2400, 1815, 270}, "Frame2"},
    {"Text1(5)", ControlKind::TextBox, "", {2160, 2760, 1815, 270}, "Frame2"},
    {"Text1(6)", ControlKind::TextBox, "", {2160, 3120, 1815, 270}, "Frame2"},
    {"Text1(7)", ControlKind::TextBox, "", {2160, 3480, 1815, 270}, "Frame2"},
    {"Text12", ControlKind::TextBox, "", {2160, 4560, 1815, 270}, "Frame2"},
    {"Text13", ControlKind::TextBox, "", {2160, 4920, 1815, 270}, "Frame2"},
    {"Text2", ControlKind::TextBox, "", {2160, 5280, 1815, 270}, "Frame2"},
    {"Text3", ControlKind::TextBox, "", {2160, 5640, 735, 270}, "Frame2"},
    {"Text4", ControlKind::TextBox, "", {4080, 5640, 735, 270}, "Frame2"},
    {"Text7", ControlKind::TextBox, "", {2160, 6000, 1815, 270}, "Frame2"},
    {"Text6", ControlKind::TextBox, "", {2160, 6360, 1815, 270}, "Frame2"},
    {"Text8", ControlKind::TextBox, "", {2400, 6720, 1575, 270}, "Frame2"},
    {"Text15", ControlKind::TextBox, "", {2400, 7080, 1575, 270}, "Frame2"},
    // The contact panel, with this window's sizes of the web caption and the place line.
    {"Label32(1)", ControlKind::Label, contact::kSlogan.data(), {6480, 3720, 1935, 495}, ""},
    {"Label1", ControlKind::Label, contact::kWebCaption.data(), {6240, 4440, 1575, 255}, ""},
    {"Label2", ControlKind::Label, contact::kWebLinkText.data(), {6600, 4800, 1815, 375}, ""},
    {"Label3", ControlKind::Label, contact::kMailCaption.data(), {6240, 5520, 1455, 255}, ""},
    {"Label4", ControlKind::Label, contact::kMailLinkText.data(), {6600, 5760, 1695, 255}, ""},
    {"Label5", ControlKind::Label, contact::kMessaging.data(), {6600, 6000, 1335, 255}, ""},
    {"Label6", ControlKind::Label, contact::kTelephone.data(), {6600, 6240, 1575, 255}, ""},
    {"Label7", ControlKind::Label, contact::kDateLine.data(), {6960, 6840, 855, 255}, ""},
    {"Label8", ControlKind::Label, contact::kPlaceLine.data(), {6960, 7200, 1095, 255}, ""}};

INSTANTIATE_TEST_SUITE_P(Form9, TorsionControl, ::testing::ValuesIn(kControls), controlNames(kControls));

// Every input and read-out row: its label on the box's row, and its unit
// caption where the window shows one.
class TorsionRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(TorsionRow, HasItsLabelAndUnit)
{
    expectRow(torsion::form, GetParam());
}

// Text3 and Text4 share the row at 5640 and both boxes are 735 wide. So Text3's unit caption is at
// 2880 and Text4's label at 3360, instead of the 4080 and 1080 used elsewhere. Rows without a unit
// give an empty caption and 0.
const std::vector<RowCase> kRows = {{"Combo1", "E弹性模量：", 1080, "kgf/mm2", 4080},
                                    {"Text1(0)", "线径：", 1080, "mm", 4080},
                                    {"Text1(1)", "外径：", 1080, "mm", 4080},
                                    {"Text1(2)", "有效圈数：", 1080, "T", 4080},
                                    {"Text1(3)", "扭转角度1：", 1080, "。", 4080},
                                    {"Text1(4)", "扭转角度2：", 1080, "。", 4080},
                                    {"Text1(5)", "L1作用点：", 1080, "mm", 4080},
                                    {"Text1(6)", "L2作用点：", 1080, "mm", 4080},
                                    {"Text1(7)", "R作用力臂：", 1080, "mm", 4080},
                                    {"Text12", "扭矩：", 1080, "gf.mm", 4080},
                                    {"Text13", "扭力1：", 1080, "gf", 4080},
                                    {"Text2", "扭力2：", 1080, "gf", 4080},
                                    {"Text3", "扭转刚度：", 1080, "gf/o", 2880},
                                    {"Text4", "旋绕比：", 3360, "", 0},
                                    {"Text7", "曲度系数K：", 1080, "", 0},
                                    {"Text6", "弯曲应力：", 1080, "Mpa", 4080},
                                    {"Text8", "圆截面惯性矩：", 1080, "mm4", 4080},
                                    {"Text15", "抗弯截面系数：", 1080, "mm3", 4080}};

INSTANTIATE_TEST_SUITE_P(Form9, TorsionRow, ::testing::ValuesIn(kRows), rowNames(kRows));

}  // namespace
