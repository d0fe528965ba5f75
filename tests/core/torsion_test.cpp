#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc_test_support.h"
#include "design/torsion.h"
#include "registry.h"

using namespace kestrum;
using kestrum::testing::Effects;
using kestrum::testing::fault;
using kestrum::testing::message;
using kestrum::testing::text;

namespace {

constexpr const char* kSteel = "普通钢线SWC、SWP";

// The eight inputs, with the material. nullptr leaves a box at its design contents.
struct TorsionInputs {
    const char* material = kSteel;
    const char* d = nullptr;
    const char* D = nullptr;
    const char* n = nullptr;
    const char* theta1 = nullptr;
    const char* theta2 = nullptr;
    const char* L1 = nullptr;
    const char* L2 = nullptr;
    const char* R = nullptr;
};

void typeInputs(MemorySheet& sheet, const TorsionInputs& in)
{
    sheet.type("Combo1", in.material);
    const std::pair<const char*, const char*> boxes[] = {
        {"Text1(0)", in.d},      {"Text1(1)", in.D},  {"Text1(2)", in.n},  {"Text1(3)", in.theta1},
        {"Text1(4)", in.theta2}, {"Text1(5)", in.L1}, {"Text1(6)", in.L2}, {"Text1(7)", in.R}};
    for (const auto& [box, value] : boxes)
        if (value) sheet.type(box, value);
}

Effects pressCompute(const TorsionInputs& in)
{
    MemorySheet sheet(torsion::form);
    typeInputs(sheet, in);
    press(sheet, torsion::Command4_Click);
    return sheet.effects();
}

// ---------------------------------------------------------------------------
// Results, in the order the press writes them.

struct TorsionCase {
    const char* what;
    TorsionInputs in;
    Effects shown;
};

void PrintTo(const TorsionCase& c, std::ostream* os) { *os << c.what; }

class TorsionSpring : public ::testing::TestWithParam<TorsionCase> {};

TEST_P(TorsionSpring, WritesEveryResultInOrder)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressCompute(c.in), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TorsionSpring,
    ::testing::Values(
        // N = 336 000 000, M = 752 850, k = 446.304 05.
        TorsionCase{"worked example",
                    {kSteel, "2", "22", "10", "90", "180", "25", "25", "25"},
                    {text("Text3", "446.304"), text("Text13", "1606.695"), text("Text12", "40167.36"),
                     text("Text4", "11.000"), text("Text6", "52.5"), text("Text7", "1.075"),
                     text("Text8", "0.7854"), text("Text15", "0.7854"), text("Text2", "3213.389")}},
        // M = 733 400.
        TorsionCase{"legs of length 0",
                    {kSteel, "2", "22", "10", "90", "180", "0", "0", "25"},
                    {text("Text3", "458.140"), text("Text13", "1649.305"), text("Text12", "41232.61"),
                     text("Text4", "11.000"), text("Text6", "52.5"), text("Text7", "1.075"),
                     text("Text8", "0.7854"), text("Text15", "0.7854"), text("Text2", "3298.609")}},
        TorsionCase{"stainless SUS302",
                    {"SUS302、304、316", "1.5", "15", "6.5", "120", "200", "20", "30", "18"},
                    {text("Text3", "281.885"), text("Text13", "1879.235"), text("Text12", "33826.23"),
                     text("Text4", "10.000"), text("Text6", "108.2621"), text("Text7", "1.083333"),
                     text("Text8", "0.2485"), text("Text15", "0.3313"), text("Text2", "3132.059")}},
        // The sixth item gives 11000, more than the fifth.
        TorsionCase{"the list's last item",
                    {"白铜、铝青铜线", "1.2", "10", "5", "45", "90", "15", "15", "12"},
                    {text("Text3", "131.834"), text("Text13", "494.3764"), text("Text12", "5932.52"),
                     text("Text4", "8.333"), text("Text6", "37.5"), text("Text7", "1.102273"),
                     text("Text8", "0.1018"), text("Text15", "0.1696"), text("Text2", "988.7528")}},
        // No item matches: E = 0 zeroes the rate, torque, forces and stress.
        TorsionCase{"unlisted material",
                    {"铜", "2", "22", "10", "90", "180", "25", "25", "25"},
                    {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), text("Text4", "11.000"),
                     text("Text6", "0"), text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"),
                     text("Text2", "0")}},
        // The other design windows' wording of the fifth item is not in this list.
        TorsionCase{"another window's item text",
                    {"磷青铜线", "2", "22", "10", "90", "180", "25", "25", "25"},
                    {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), text("Text4", "11.000"),
                     text("Text6", "0"), text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854"),
                     text("Text2", "0")}},
        // Text that is not a number reads as its leading number.
        TorsionCase{"leading numbers",
                    {kSteel, "2mm", " 2 2", "10T", "90°", "180 度", "25,5", "25mm", "2 5"},
                    {text("Text3", "446.304"), text("Text13", "1606.695"), text("Text12", "40167.36"),
                     text("Text4", "11.000"), text("Text6", "52.5"), text("Text7", "1.075"),
                     text("Text8", "0.7854"), text("Text15", "0.7854"), text("Text2", "3213.389")}}));

// ---------------------------------------------------------------------------
// Missing inputs: the first empty box in test order gets its message, and
// nothing is written.

struct TorsionMissingCase {
    TorsionInputs in;
    const char* shown;
};

void PrintTo(const TorsionMissingCase& c, std::ostream* os) { *os << c.shown; }

class TorsionMissingInput : public ::testing::TestWithParam<TorsionMissingCase> {};

TEST_P(TorsionMissingInput, ShowsTheFirstMessageOnly)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressCompute(c.in), Effects{message(c.shown)});
}

INSTANTIATE_TEST_SUITE_P(
    TestOrder, TorsionMissingInput,
    ::testing::Values(
        TorsionMissingCase{{kSteel, nullptr, "22", "10", "90", "180", "25", "25", "25"}, "请输入线径！"},
        TorsionMissingCase{{kSteel, "2", nullptr, "10", "90", "180", "25", "25", "25"}, "请输入外径！"},
        TorsionMissingCase{{kSteel, "2", "22", nullptr, "90", "180", "25", "25", "25"}, "请输入有效圈数！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", nullptr, "180", "25", "25", "25"}, "请输入扭转角度1！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", "90", "180", nullptr, "25", "25"}, "请输入a1作用点！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", "90", "180", "25", nullptr, "25"}, "请输入a2作用点！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", "90", "180", "25", "25", nullptr}, "请输入R作用力臂！"},
        // Several empty: only the first in test order.
        TorsionMissingCase{{kSteel}, "请输入线径！"},
        TorsionMissingCase{{kSteel, nullptr, nullptr, nullptr, nullptr, "180"}, "请输入线径！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", nullptr, "180", nullptr, nullptr, nullptr}, "请输入扭转角度1！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", "90", nullptr, nullptr, nullptr, "25"}, "请输入a1作用点！"},
        TorsionMissingCase{{kSteel, "2", "22", "10", "90", nullptr, "25", nullptr, nullptr}, "请输入a2作用点！"},
        // The boxes are tested before any is read, the second angle too.
        TorsionMissingCase{{kSteel, "1e999", "22", "10", "90", "1e39", "25", "25", nullptr}, "请输入R作用力臂！"}));

TEST(Torsion, MissingInputChangesNoResult)
{
    MemorySheet sheet(torsion::form);
    typeInputs(sheet, {kSteel, "2", "22", "10", "90", "180", "", "25", "25"});
    sheet.type("Text3", "446.304");
    sheet.type("Text2", "3213.389");
    press(sheet, torsion::Command4_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请输入a1作用点！")});
    EXPECT_EQ(sheet.text("Text3"), "446.304");
    EXPECT_EQ(sheet.text("Text2"), "3213.389");
}

// ---------------------------------------------------------------------------
// Faults: the press stops at the step, what was written before stays.

struct TorsionFaultCase {
    const char* what;
    TorsionInputs in;
    Effects shown;
};

void PrintTo(const TorsionFaultCase& c, std::ostream* os) { *os << c.what; }

class TorsionFault : public ::testing::TestWithParam<TorsionFaultCase> {};

TEST_P(TorsionFault, StopsAtItsStep)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressCompute(c.in), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ZeroDivisors, TorsionFault,
    ::testing::Values(
        TorsionFaultCase{"M = 0 with D = d and no legs",
                         {kSteel, "2", "2", "10", "90", "180", "0", "0", "25"},
                         {fault("floating-point")}},
        TorsionFaultCase{"M = 0 with n = 0 and no legs",
                         {kSteel, "2", "22", "0", "90", "180", "0", "0", "25"},
                         {fault("floating-point")}},
        TorsionFaultCase{"R = 0 at the first leg force",
                         {kSteel, "2", "22", "10", "90", "180", "25", "25", "0"},
                         {text("Text3", "446.304"), fault("floating-point")}},
        TorsionFaultCase{"d = 0 at the index",
                         {kSteel, "0", "22", "10", "90", "180", "25", "25", "25"},
                         {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"),
                          fault("floating-point")}},
        TorsionFaultCase{"D = d at the stress",
                         {kSteel, "2", "2", "10", "90", "180", "25", "25", "25"},
                         {text("Text3", "17275.060"), text("Text13", "62190.23"), text("Text12", "1554756.00"),
                          text("Text4", "1.000"), fault("floating-point")}},
        TorsionFaultCase{"n = 0 at the stress",
                         {kSteel, "2", "22", "0", "90", "180", "25", "25", "25"},
                         {text("Text3", "17275.060"), text("Text13", "62190.23"), text("Text12", "1554756.00"),
                          text("Text4", "11.000"), fault("floating-point")}},
        TorsionFaultCase{"D = d with no material",
                         {"铜", "2", "2", "10", "90", "180", "25", "25", "25"},
                         {text("Text3", "0.000"), text("Text13", "0"), text("Text12", "0.00"), text("Text4", "1.000"),
                          fault("floating-point")}},
        // All eight boxes are read before anything is computed.
        TorsionFaultCase{"second angle beyond single range",
                         {kSteel, "2", "22", "10", "90", "1e39", "25", "25", "25"},
                         {fault("floating-point")}},
        TorsionFaultCase{"wire diameter beyond double range",
                         {kSteel, "1e999", "22", "10", "90", "180", "25", "25", "25"},
                         {fault("overflow")}}));

TEST(Torsion, FaultLeavesLaterResultsAsTheyWere)
{
    MemorySheet sheet(torsion::form);
    for (auto box : {"Text2", "Text3", "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"})
        sheet.type(box, "old");
    typeInputs(sheet, {kSteel, "2", "22", "10", "90", "180", "25", "25", "0"});
    press(sheet, torsion::Command4_Click);
    EXPECT_EQ(sheet.text("Text3"), "446.304");
    for (auto box : {"Text2", "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"})
        EXPECT_EQ(sheet.text(box), "old") << box;
}

// ---------------------------------------------------------------------------
// The second angle is optional.

TEST(Torsion, EmptySecondAngleKeepsItsBox)
{
    MemorySheet sheet(torsion::form);
    sheet.type("Text2", "3213.389");
    typeInputs(sheet, {kSteel, "2", "22", "10", "90", "", "25", "25", "25"});
    press(sheet, torsion::Command4_Click);
    EXPECT_EQ(sheet.effects(), (Effects{text("Text3", "446.304"), text("Text13", "1606.695"),
                                        text("Text12", "40167.36"), text("Text4", "11.000"), text("Text6", "52.5"),
                                        text("Text7", "1.075"), text("Text8", "0.7854"), text("Text15", "0.7854")}));
    EXPECT_EQ(sheet.text("Text2"), "3213.389");
}

// ---------------------------------------------------------------------------
// Reset.

TEST(Torsion, ResetEmptiesEveryBoxInOrderAndKeepsTheMaterial)
{
    MemorySheet sheet(torsion::form);
    typeInputs(sheet, {"铍铜线", "2", "22", "10", "90", "180", "25", "25", "25"});
    press(sheet, torsion::Command4_Click);
    sheet.clearEffects();
    press(sheet, torsion::Command10_Click);
    EXPECT_EQ(sheet.effects(),
              (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""), text("Text1(3)", ""),
                       text("Text1(4)", ""), text("Text1(5)", ""), text("Text1(6)", ""), text("Text1(7)", ""),
                       text("Text2", ""), text("Text3", ""), text("Text4", ""), text("Text6", ""), text("Text7", ""),
                       text("Text8", ""), text("Text12", ""), text("Text13", ""), text("Text15", "")}));
    EXPECT_EQ(sheet.text("Combo1"), "铍铜线");
    sheet.clearEffects();
    press(sheet, torsion::Command4_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请输入线径！")});
}

// ---------------------------------------------------------------------------
// The window's table.

TEST(Torsion, Window)
{
    const FormSpec& f = torsion::form;
    EXPECT_EQ(findForm("Form9"), &f);
    EXPECT_EQ(findForm("torsion"), &f);
    EXPECT_EQ(f.caption, "圆柱截面弹簧扭力计算");
    EXPECT_EQ(f.clientWidth, 8910);
    EXPECT_EQ(f.clientHeight, 7980);
    EXPECT_EQ(f.focusAtOpen, "Command10");
    EXPECT_EQ(f.inputArray, "Text1");
    EXPECT_EQ(f.defaultButton, "Command4");
    EXPECT_EQ(f.resetButton, "Command10");
    EXPECT_EQ(f.exitButton, "");
    EXPECT_EQ(f.calculate, &torsion::Command4_Click);
    EXPECT_EQ(f.reset, &torsion::Command10_Click);

    const std::vector<std::string_view> tab(f.tabOrder.begin(), f.tabOrder.end());
    EXPECT_EQ(tab, (std::vector<std::string_view>{"Command10", "Command4", "Text13",   "Text12",   "Text1(0)",
                                                  "Picture1",  "Text2",    "Text3",    "Text4",    "Text6",
                                                  "Text7",     "Text8",    "Text15",   "Text1(1)", "Text1(2)",
                                                  "Text1(3)",  "Text1(4)", "Text1(5)", "Combo1",   "Text1(6)",
                                                  "Text1(7)"}));
    for (auto name : f.tabOrder) EXPECT_NE(findControl(f, name), nullptr) << name;

    ASSERT_NE(f.materials, nullptr);
    EXPECT_EQ(f.materials->atOpen, kSteel);
    std::vector<std::pair<std::string_view, double>> items;
    for (const Material& m : f.materials->items) items.emplace_back(m.item, m.value);
    EXPECT_EQ(items, (std::vector<std::pair<std::string_view, double>>{{"普通钢线SWC、SWP", 21000},
                                                                        {"不锈钢SUS631", 20000},
                                                                        {"SUS302、304、316", 19000},
                                                                        {"铍铜线", 13000},
                                                                        {"磷青铜、黄铜线", 10000},
                                                                        {"白铜、铝青铜线", 11000}}));

    ASSERT_EQ(f.links.size(), 2u);
    EXPECT_EQ(f.links[0].label, "Label2");
    EXPECT_EQ(f.links[0].kind, LinkKind::HomePage);
    EXPECT_EQ(f.links[1].label, "Label4");
    EXPECT_EQ(f.links[1].kind, LinkKind::MailTo);

    const Control* picture = findControl(f, "Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture, "torsion-sketch");
    EXPECT_EQ(findControl(f, "Command5"), nullptr);  // no exit button
}

TEST(Torsion, DesignContents)
{
    MemorySheet sheet(torsion::form);
    EXPECT_EQ(sheet.text("Combo1"), kSteel);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)",
                     "Text2", "Text3", "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"})
        EXPECT_EQ(sheet.text(box), "") << box;
    EXPECT_THROW(sheet.text("Text1(8)"), std::out_of_range);
    EXPECT_THROW(sheet.text("Text5"), std::out_of_range);
}

struct TorsionControlCase {
    const char* name;
    ControlKind kind;
    const char* text;
    Twips rect;
    const char* parent;
};

void PrintTo(const TorsionControlCase& c, std::ostream* os) { *os << c.name; }

class TorsionControl : public ::testing::TestWithParam<TorsionControlCase> {};

TEST_P(TorsionControl, StandsWhereItBelongs)
{
    const auto& c = GetParam();
    const Control* control = findControl(torsion::form, c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->kind, c.kind) << c.name;
    EXPECT_EQ(control->text, c.text) << c.name;
    EXPECT_EQ(control->parent, c.parent) << c.name;
    EXPECT_EQ(control->rect.left, c.rect.left) << c.name;
    EXPECT_EQ(control->rect.top, c.rect.top) << c.name;
    EXPECT_EQ(control->rect.width, c.rect.width) << c.name;
    EXPECT_EQ(control->rect.height, c.rect.height) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Form9, TorsionControl,
    ::testing::Values(
        TorsionControlCase{"Frame2", ControlKind::Frame, "圆柱截面弹簧扭力计算", {120, 240, 5775, 7575}, ""},
        TorsionControlCase{"Command10", ControlKind::Button, "重置", {4800, 240, 735, 375}, "Frame2"},
        TorsionControlCase{"Command4", ControlKind::Button, "计算", {1440, 3960, 615, 375}, "Frame2"},
        TorsionControlCase{"Picture1", ControlKind::PictureBox, "", {6240, 480, 2295, 2295}, ""},
        TorsionControlCase{"Shape1", ControlKind::Shape, "", {6120, 360, 2535, 2535}, ""},
        TorsionControlCase{"Shape2", ControlKind::Shape, "", {6120, 3120, 2535, 4695}, ""},
        TorsionControlCase{"Label33(0)", ControlKind::Label, "请输入以下参数：", {240, 240, 1695, 255}, "Frame2"},
        TorsionControlCase{"Label32(0)", ControlKind::Label, "测试结果为：", {240, 4080, 1095, 255}, "Frame2"},
        TorsionControlCase{"Combo1", ControlKind::ComboBox, kSteel, {2160, 600, 1815, 300}, "Frame2"},
        TorsionControlCase{"Text1(0)", ControlKind::TextBox, "", {2160, 960, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(1)", ControlKind::TextBox, "", {2160, 1320, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(2)", ControlKind::TextBox, "", {2160, 1680, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(3)", ControlKind::TextBox, "", {2160, 2040, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(4)", ControlKind::TextBox, "", {2160, 2400, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(5)", ControlKind::TextBox, "", {2160, 2760, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(6)", ControlKind::TextBox, "", {2160, 3120, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text1(7)", ControlKind::TextBox, "", {2160, 3480, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text12", ControlKind::TextBox, "", {2160, 4560, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text13", ControlKind::TextBox, "", {2160, 4920, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text2", ControlKind::TextBox, "", {2160, 5280, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text3", ControlKind::TextBox, "", {2160, 5640, 735, 270}, "Frame2"},
        TorsionControlCase{"Text4", ControlKind::TextBox, "", {4080, 5640, 735, 270}, "Frame2"},
        TorsionControlCase{"Text7", ControlKind::TextBox, "", {2160, 6000, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text6", ControlKind::TextBox, "", {2160, 6360, 1815, 270}, "Frame2"},
        TorsionControlCase{"Text8", ControlKind::TextBox, "", {2400, 6720, 1575, 270}, "Frame2"},
        TorsionControlCase{"Text15", ControlKind::TextBox, "", {2400, 7080, 1575, 270}, "Frame2"},
        // The contact panel, with this window's sizes of the web caption and the place line.
        TorsionControlCase{"Label32(1)", ControlKind::Label, contact::kSlogan.data(), {6480, 3720, 1935, 495}, ""},
        TorsionControlCase{"Label1", ControlKind::Label, contact::kWebCaption.data(), {6240, 4440, 1575, 255}, ""},
        TorsionControlCase{"Label2", ControlKind::Label, contact::kWebLinkText.data(), {6600, 4800, 1815, 375}, ""},
        TorsionControlCase{"Label3", ControlKind::Label, contact::kMailCaption.data(), {6240, 5520, 1455, 255}, ""},
        TorsionControlCase{"Label4", ControlKind::Label, contact::kMailLinkText.data(), {6600, 5760, 1695, 255}, ""},
        TorsionControlCase{"Label5", ControlKind::Label, contact::kMessaging.data(), {6600, 6000, 1335, 255}, ""},
        TorsionControlCase{"Label6", ControlKind::Label, contact::kTelephone.data(), {6600, 6240, 1575, 255}, ""},
        TorsionControlCase{"Label7", ControlKind::Label, contact::kDateLine.data(), {6960, 6840, 855, 255}, ""},
        TorsionControlCase{"Label8", ControlKind::Label, contact::kPlaceLine.data(), {6960, 7200, 1095, 255}, ""}));

// Every input and read-out row: its label on the box's row, and its unit
// caption where the window shows one.
struct TorsionRowCase {
    const char* box;
    const char* label;
    int labelLeft;
    const char* unit;
    int unitLeft;  // 0: no unit caption
};

void PrintTo(const TorsionRowCase& c, std::ostream* os) { *os << c.box; }

class TorsionRow : public ::testing::TestWithParam<TorsionRowCase> {};

const Control* labelAt(const FormSpec& f, std::string_view text, int left, int top)
{
    for (const Control& c : f.controls)
        if (c.kind == ControlKind::Label && c.text == text && c.rect.left == left && c.rect.top == top) return &c;
    return nullptr;
}

TEST_P(TorsionRow, HasItsLabelAndUnit)
{
    const auto& r = GetParam();
    const FormSpec& f = torsion::form;
    const Control* box = findControl(f, r.box);
    ASSERT_NE(box, nullptr);
    const int top = box->rect.top;
    EXPECT_NE(labelAt(f, r.label, r.labelLeft, top), nullptr) << r.box;
    if (r.unitLeft) {
        EXPECT_NE(labelAt(f, r.unit, r.unitLeft, top), nullptr) << r.box;
    }

    // The command line's description says the same of every box.
    if (r.box == std::string_view("Combo1")) return;
    std::vector<Field> fields(f.inputs.begin(), f.inputs.end());
    fields.insert(fields.end(), f.readouts.begin(), f.readouts.end());
    bool described = false;
    for (const Field& field : fields)
        if (field.name == r.box) {
            described = true;
            EXPECT_EQ(field.label, r.label) << r.box;
            EXPECT_EQ(field.unit, r.unit) << r.box;
        }
    EXPECT_TRUE(described) << r.box;
}

INSTANTIATE_TEST_SUITE_P(
    Form9, TorsionRow,
    ::testing::Values(TorsionRowCase{"Combo1", "E弹性模量：", 1080, "kgf/mm2", 4080},
                      TorsionRowCase{"Text1(0)", "线径：", 1080, "mm", 4080},
                      TorsionRowCase{"Text1(1)", "外径：", 1080, "mm", 4080},
                      TorsionRowCase{"Text1(2)", "有效圈数：", 1080, "T", 4080},
                      TorsionRowCase{"Text1(3)", "扭转角度1：", 1080, "。", 4080},
                      TorsionRowCase{"Text1(4)", "扭转角度2：", 1080, "。", 4080},
                      TorsionRowCase{"Text1(5)", "L1作用点：", 1080, "mm", 4080},
                      TorsionRowCase{"Text1(6)", "L2作用点：", 1080, "mm", 4080},
                      TorsionRowCase{"Text1(7)", "R作用力臂：", 1080, "mm", 4080},
                      TorsionRowCase{"Text12", "扭矩：", 1080, "gf.mm", 4080},
                      TorsionRowCase{"Text13", "扭力1：", 1080, "gf", 4080},
                      TorsionRowCase{"Text2", "扭力2：", 1080, "gf", 4080},
                      TorsionRowCase{"Text3", "扭转刚度：", 1080, "gf/o", 2880},
                      TorsionRowCase{"Text4", "旋绕比：", 3360, "", 0},
                      TorsionRowCase{"Text7", "曲度系数K：", 1080, "", 0},
                      TorsionRowCase{"Text6", "弯曲应力：", 1080, "Mpa", 4080},
                      TorsionRowCase{"Text8", "圆截面惯性矩：", 1080, "mm4", 4080},
                      TorsionRowCase{"Text15", "抗弯截面系数：", 1080, "mm3", 4080}));

}  // namespace
