#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc_test_support.h"
#include "design/compression.h"
#include "registry.h"

using namespace kestrum;
using kestrum::testing::Effects;
using kestrum::testing::fault;
using kestrum::testing::message;
using kestrum::testing::text;

namespace {

constexpr const char* kSteel = "普通钢线SWC、SWP";

// The five inputs, with the material. nullptr leaves a box at its design contents.
struct CompressionInputs {
    const char* material = kSteel;
    const char* d = nullptr;
    const char* D = nullptr;
    const char* n = nullptr;
    const char* f1 = nullptr;
    const char* f2 = nullptr;
};

void typeInputs(MemorySheet& sheet, const CompressionInputs& in)
{
    sheet.type("Combo1", in.material);
    const std::pair<const char*, const char*> boxes[] = {
        {"Text1(0)", in.d}, {"Text1(1)", in.D}, {"Text1(2)", in.n}, {"Text1(3)", in.f1}, {"Text1(4)", in.f2}};
    for (const auto& [box, value] : boxes)
        if (value) sheet.type(box, value);
}

Effects pressCompute(const CompressionInputs& in)
{
    MemorySheet sheet(compression::form);
    typeInputs(sheet, in);
    press(sheet, compression::Command1_Click);
    return sheet.effects();
}

// ---------------------------------------------------------------------------
// Results, in the order the press writes them.

struct CompressionCase {
    const char* what;
    CompressionInputs in;
    Effects shown;
};

void PrintTo(const CompressionCase& c, std::ostream* os) { *os << c.what; }

class CompressionSpring : public ::testing::TestWithParam<CompressionCase> {};

TEST_P(CompressionSpring, WritesEveryResultInOrder)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressCompute(c.in), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompressionSpring,
    ::testing::Values(
        // The load 685.871056... is stored as a single before it is shown.
        CompressionCase{"worked example",
                        {kSteel, "1", "10", "10", "5", "10"},
                        {text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"),
                         text("Text5", "10"), text("Text10", "1.1448"), text("Text9", "1959.53"),
                         text("Text11", "1371.7420"), text("Text12", "13.4431")}},
        CompressionCase{"index shown as plain text",
                        {kSteel, "3", "16", "10", "5"},
                        {text("Text6", "18434.2300"), text("Text7", "180.6554"), text("Text8", "3686.8457"),
                         text("Text5", "5.333333"), text("Text10", "1.2884"), text("Text9", "3512.33")}},
        // 4 / 0.9 shows as 4.444445; the stress from that read-back value is
        // 20448.02, from the unshown single it would be 20448.01.
        CompressionCase{"stress from the index read back",
                        {kSteel, "0.9", "4", "10", "5"},
                        {text("Text6", "11011.7100"), text("Text7", "107.9148"), text("Text8", "2202.3430"),
                         text("Text5", "4.444445"), text("Text10", "1.3561"), text("Text9", "20448.02")}},
        // 9 / single(1.2) is 7.4999998; it shows and reads back as 7.5.
        CompressionCase{"index rounded to seven digits",
                        {kSteel, "1.2", "9", "10", "5"},
                        {text("Text6", "2184.7980"), text("Text7", "21.4110"), text("Text8", "436.9595"),
                         text("Text5", "7.5"), text("Text10", "1.1974"), text("Text9", "3400.25")}},
        CompressionCase{"stainless SUS302",
                        {"SUS302、304、316", "1.5", "12", "8.5", "3", "6"},
                        {text("Text6", "1350.5400"), text("Text7", "13.2353"), text("Text8", "450.1801"),
                         text("Text5", "8"), text("Text10", "1.1840"), text("Text9", "1418.86"),
                         text("Text11", "2701.0800"), text("Text12", "26.4706")}},
        CompressionCase{"phosphor bronze",
                        {"磷青铜线", "0.8", "6.5", "12", "2.5", "4"},
                        {text("Text6", "247.6696"), text("Text7", "2.4272"), text("Text8", "99.0678"),
                         text("Text5", "8.125"), text("Text10", "1.1810"), text("Text9", "926.65"),
                         text("Text11", "396.2713"), text("Text12", "3.8835")}},
        // No item matches: G = 0 zeroes the loads, the rate and the stress,
        // while the index and the curvature factor are computed as usual.
        CompressionCase{"unlisted material",
                        {"铜", "1", "10", "10", "5", "10"},
                        {text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"),
                         text("Text5", "10"), text("Text10", "1.1448"), text("Text9", "0.00"),
                         text("Text11", "0.0000"), text("Text12", "0.0000")}},
        CompressionCase{"material with a trailing blank",
                        {"普通钢线SWC、SWP ", "1", "10", "10", "5"},
                        {text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"),
                         text("Text5", "10"), text("Text10", "1.1448"), text("Text9", "0.00")}},
        // Text that is not a number reads as its leading number.
        CompressionCase{"leading numbers",
                        {kSteel, "1mm", " 1 0", "10T", "5abc", "1,0"},
                        {text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"),
                         text("Text5", "10"), text("Text10", "1.1448"), text("Text9", "1959.53"),
                         text("Text11", "137.1742"), text("Text12", "1.3443")}}));

// ---------------------------------------------------------------------------
// Missing inputs: the first empty box in test order gets its message, and
// nothing is written.

struct CompressionMissingCase {
    CompressionInputs in;
    const char* shown;
};

void PrintTo(const CompressionMissingCase& c, std::ostream* os) { *os << c.shown; }

class CompressionMissingInput : public ::testing::TestWithParam<CompressionMissingCase> {};

TEST_P(CompressionMissingInput, ShowsTheFirstMessageOnly)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressCompute(c.in), Effects{message(c.shown)});
}

INSTANTIATE_TEST_SUITE_P(
    TestOrder, CompressionMissingInput,
    ::testing::Values(CompressionMissingCase{{kSteel, nullptr, "10", "10", "5", "10"}, "请输入线径！"},
                      CompressionMissingCase{{kSteel, "1", nullptr, "10", "5", "10"}, "请输入中径！"},
                      CompressionMissingCase{{kSteel, "1", "10", nullptr, "5", "10"}, "请输入有效圈数！"},
                      CompressionMissingCase{{kSteel, "1", "10", "10", nullptr, "10"}, "请输入压缩量1！ "},
                      // Several empty: only the first in test order, with or
                      // without the second compression.
                      CompressionMissingCase{{kSteel, nullptr, nullptr, nullptr, nullptr, nullptr}, "请输入线径！"},
                      CompressionMissingCase{{kSteel, nullptr, nullptr, nullptr, nullptr, "10"}, "请输入线径！"},
                      CompressionMissingCase{{kSteel, "1", nullptr, nullptr, nullptr, "10"}, "请输入中径！"},
                      CompressionMissingCase{{kSteel, "1", "10", nullptr, nullptr, nullptr}, "请输入有效圈数！"},
                      // The boxes are tested before any is read.
                      CompressionMissingCase{{kSteel, "1e999", "10", "10", nullptr}, "请输入压缩量1！ "},
                      CompressionMissingCase{{"铜", "1e39", nullptr, "10", "5"}, "请输入中径！"}));

TEST(Compression, MissingInputChangesNoResult)
{
    MemorySheet sheet(compression::form);
    typeInputs(sheet, {kSteel, "1", "10", "", "5", "10"});
    sheet.type("Text6", "685.8710");
    sheet.type("Text11", "1371.7420");
    press(sheet, compression::Command1_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请输入有效圈数！")});
    EXPECT_EQ(sheet.text("Text6"), "685.8710");
    EXPECT_EQ(sheet.text("Text11"), "1371.7420");
}

TEST(Compression, BlanksCountAsFilledAndReadAsZero)
{
    // A blank wire diameter reads as 0: the loads and the rate are 0, and the
    // index divides by it.
    EXPECT_EQ(pressCompute({kSteel, " ", "10", "10", "5"}),
              (Effects{text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"),
                       fault("floating-point")}));
}

// ---------------------------------------------------------------------------
// Faults: the press stops at the step, what was written before stays.

struct CompressionFaultCase {
    const char* what;
    CompressionInputs in;
    Effects shown;
};

void PrintTo(const CompressionFaultCase& c, std::ostream* os) { *os << c.what; }

class CompressionFault : public ::testing::TestWithParam<CompressionFaultCase> {};

TEST_P(CompressionFault, StopsAtItsStep)
{
    const auto& c = GetParam();
    EXPECT_EQ(pressCompute(c.in), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ZeroDivisors, CompressionFault,
    ::testing::Values(
        CompressionFaultCase{"n = 0 at the first load", {kSteel, "1", "10", "0", "5", "10"}, {fault("floating-point")}},
        CompressionFaultCase{"D = d at the first load", {kSteel, "2", "2", "10", "5", "10"}, {fault("floating-point")}},
        CompressionFaultCase{"D = d with no material", {"铜", "2", "2", "10", "5"}, {fault("floating-point")}},
        CompressionFaultCase{"d = 0 at the index",
                  {kSteel, "0", "10", "10", "5", "10"},
                  {text("Text6", "0.0000"), text("Text7", "0.0000"), text("Text8", "0.0000"),
                   fault("floating-point")}},
        CompressionFaultCase{"D = 0 at the curvature factor",
                  {kSteel, "1", "0", "10", "5", "10"},
                  {text("Text6", "-500000.0000"), text("Text7", "-4900.0000"), text("Text8", "-100000.0000"),
                   text("Text5", "0"), fault("floating-point")}},
        // The rate, 1e18 gf/mm, does not fit a money value.
        CompressionFaultCase{"rate beyond money range",
                  {kSteel, "1000", "1001", "1", "1e-10"},
                  {text("Text6", "100000000.0000"), text("Text7", "980000.0000"), fault("overflow")}},
        // A second compression too large for a single faults as it is read.
        CompressionFaultCase{"second compression beyond single range",
                  {kSteel, "1", "10", "10", "5", "1e39"},
                  {text("Text6", "685.8710"), text("Text7", "6.7215"), text("Text8", "137.1742"),
                   text("Text5", "10"), text("Text10", "1.1448"), text("Text9", "1959.53"),
                   fault("floating-point")}},
        CompressionFaultCase{"wire diameter beyond double range", {kSteel, "1e999", "10", "10", "5"}, {fault("overflow")}},
        CompressionFaultCase{"outer diameter beyond single range", {kSteel, "1", "1e39", "10", "5"}, {fault("floating-point")}}));

TEST(Compression, FaultLeavesLaterResultsAsTheyWere)
{
    MemorySheet sheet(compression::form);
    for (auto box : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}) sheet.type(box, "old");
    typeInputs(sheet, {kSteel, "0", "10", "10", "5", "10"});
    press(sheet, compression::Command1_Click);
    EXPECT_EQ(sheet.text("Text6"), "0.0000");
    EXPECT_EQ(sheet.text("Text8"), "0.0000");
    for (auto box : {"Text5", "Text9", "Text10", "Text11", "Text12"}) EXPECT_EQ(sheet.text(box), "old") << box;
}

// ---------------------------------------------------------------------------
// The second compression is optional.

TEST(Compression, EmptySecondCompressionKeepsItsBoxes)
{
    MemorySheet sheet(compression::form);
    sheet.type("Text11", "1371.7420");
    sheet.type("Text12", "13.4431");
    typeInputs(sheet, {kSteel, "1", "10", "10", "5", ""});
    press(sheet, compression::Command1_Click);
    EXPECT_EQ(sheet.effects(), (Effects{text("Text6", "685.8710"), text("Text7", "6.7215"),
                                        text("Text8", "137.1742"), text("Text5", "10"), text("Text10", "1.1448"),
                                        text("Text9", "1959.53")}));
    EXPECT_EQ(sheet.text("Text11"), "1371.7420");
    EXPECT_EQ(sheet.text("Text12"), "13.4431");
}

// ---------------------------------------------------------------------------
// Reset.

TEST(Compression, ResetEmptiesEveryBoxInOrderAndKeepsTheMaterial)
{
    MemorySheet sheet(compression::form);
    typeInputs(sheet, {"铍铜线", "1", "10", "10", "5", "10"});
    press(sheet, compression::Command1_Click);
    sheet.clearEffects();
    press(sheet, compression::Command4_Click);
    EXPECT_EQ(sheet.effects(),
              (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""), text("Text1(3)", ""),
                       text("Text1(4)", ""), text("Text5", ""), text("Text6", ""), text("Text7", ""),
                       text("Text8", ""), text("Text9", ""), text("Text10", ""), text("Text11", ""),
                       text("Text12", "")}));
    EXPECT_EQ(sheet.text("Combo1"), "铍铜线");
    sheet.clearEffects();
    press(sheet, compression::Command1_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请输入线径！")});
}

// ---------------------------------------------------------------------------
// The window's table.

TEST(Compression, Window)
{
    const FormSpec& f = compression::form;
    EXPECT_EQ(findForm("Form8"), &f);
    EXPECT_EQ(findForm("compression"), &f);
    EXPECT_EQ(f.caption, "圆柱截面弹簧压力计算");
    EXPECT_EQ(f.clientWidth, 7905);
    EXPECT_EQ(f.clientHeight, 6750);
    EXPECT_EQ(f.focusAtOpen, "Text1(0)");
    EXPECT_EQ(f.inputArray, "Text1");
    EXPECT_EQ(f.defaultButton, "Command1");
    EXPECT_EQ(f.resetButton, "Command4");
    EXPECT_EQ(f.exitButton, "Command5");
    EXPECT_EQ(f.calculate, &compression::Command1_Click);
    EXPECT_EQ(f.reset, &compression::Command4_Click);

    const std::vector<std::string_view> tab(f.tabOrder.begin(), f.tabOrder.end());
    EXPECT_EQ(tab, (std::vector<std::string_view>{"Text1(0)", "Text6", "Text7", "Text8", "Command4", "Command5",
                                                  "Text5", "Text9", "Text10", "Command1", "Text11", "Text12",
                                                  "Picture1", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
                                                  "Combo1"}));
    for (auto name : f.tabOrder) EXPECT_NE(findControl(f, name), nullptr) << name;

    ASSERT_NE(f.materials, nullptr);
    EXPECT_EQ(f.materials->atOpen, kSteel);
    std::vector<std::pair<std::string_view, double>> items;
    for (const Material& m : f.materials->items) items.emplace_back(m.item, m.value);
    EXPECT_EQ(items, (std::vector<std::pair<std::string_view, double>>{{"普通钢线SWC、SWP", 8000},
                                                                        {"不锈钢SUS631", 7500},
                                                                        {"SUS302、304、316", 7000},
                                                                        {"铍铜线", 4500},
                                                                        {"磷青铜线", 4300},
                                                                        {"白、黄、铝青铜线", 4000}}));

    ASSERT_EQ(f.links.size(), 2u);
    EXPECT_EQ(f.links[0].label, "Label30");
    EXPECT_EQ(f.links[0].kind, LinkKind::HomePage);
    EXPECT_EQ(f.links[1].label, "Label28");
    EXPECT_EQ(f.links[1].kind, LinkKind::MailTo);
}

TEST(Compression, DesignContents)
{
    MemorySheet sheet(compression::form);
    EXPECT_EQ(sheet.text("Combo1"), kSteel);
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text5", "Text6", "Text7", "Text8",
                     "Text9", "Text10", "Text11", "Text12"})
        EXPECT_EQ(sheet.text(box), "") << box;
    EXPECT_THROW(sheet.text("Text1(5)"), std::out_of_range);
}

struct CompressionControlCase {
    const char* name;
    ControlKind kind;
    const char* text;
    Twips rect;
    const char* parent;
};

void PrintTo(const CompressionControlCase& c, std::ostream* os) { *os << c.name; }

class CompressionControl : public ::testing::TestWithParam<CompressionControlCase> {};

TEST_P(CompressionControl, StandsWhereItBelongs)
{
    const auto& c = GetParam();
    const Control* control = findControl(compression::form, c.name);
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
    Form8, CompressionControl,
    ::testing::Values(CompressionControlCase{"Frame1", ControlKind::Frame, "", {120, 600, 4935, 6015}, ""},
                      CompressionControlCase{"Command4", ControlKind::Button, "重置", {2880, 240, 615, 375}, ""},
                      CompressionControlCase{"Command5", ControlKind::Button, "退出", {3480, 240, 615, 375}, ""},
                      CompressionControlCase{"Command1", ControlKind::Button, "计算", {1920, 2880, 735, 375}, "Frame1"},
                      CompressionControlCase{"Picture1", ControlKind::PictureBox, "", {5280, 840, 2295, 1455}, ""},
                      CompressionControlCase{"Shape1", ControlKind::Shape, "", {5160, 720, 2535, 1695}, ""},
                      CompressionControlCase{"Shape2", ControlKind::Shape, "", {5160, 2520, 2535, 4095}, ""},
                      CompressionControlCase{"Label34(0)", ControlKind::Label, "请输入以下参数：", {360, 240, 1695, 255}, "Frame1"},
                      CompressionControlCase{"Label35", ControlKind::Label, "测试结果为：", {720, 3000, 1095, 255}, "Frame1"},
                      CompressionControlCase{"Combo1", ControlKind::ComboBox, kSteel, {1920, 600, 1815, 300}, "Frame1"},
                      CompressionControlCase{"Text1(0)", ControlKind::TextBox, "", {1920, 960, 1815, 270}, "Frame1"},
                      CompressionControlCase{"Text1(1)", ControlKind::TextBox, "", {1920, 1320, 1815, 270}, "Frame1"},
                      CompressionControlCase{"Text1(2)", ControlKind::TextBox, "", {1920, 1680, 1815, 270}, "Frame1"},
                      CompressionControlCase{"Text1(3)", ControlKind::TextBox, "", {1920, 2040, 1815, 270}, "Frame1"},
                      CompressionControlCase{"Text1(4)", ControlKind::TextBox, "", {1920, 2400, 1815, 270}, "Frame1"},
                      CompressionControlCase{"Text6", ControlKind::TextBox, "", {1440, 3720, 975, 270}, "Frame1"},
                      CompressionControlCase{"Text7", ControlKind::TextBox, "", {2880, 3720, 1095, 270}, "Frame1"},
                      CompressionControlCase{"Text11", ControlKind::TextBox, "", {1440, 4080, 975, 270}, "Frame1"},
                      CompressionControlCase{"Text12", ControlKind::TextBox, "", {2880, 4080, 1095, 270}, "Frame1"},
                      CompressionControlCase{"Text8", ControlKind::TextBox, "", {1920, 4440, 1095, 270}, "Frame1"},
                      CompressionControlCase{"Text5", ControlKind::TextBox, "", {1920, 4800, 1095, 270}, "Frame1"},
                      CompressionControlCase{"Text9", ControlKind::TextBox, "", {1920, 5160, 1935, 270}, "Frame1"},
                      CompressionControlCase{"Text10", ControlKind::TextBox, "", {1920, 5520, 1935, 270}, "Frame1"},
                      // The contact panel, with its sizes.
                      CompressionControlCase{"Label32", ControlKind::Label, contact::kSlogan.data(), {5520, 2640, 1935, 495}, ""},
                      CompressionControlCase{"Label31", ControlKind::Label, contact::kWebCaption.data(), {5280, 3360, 1575, 375}, ""},
                      CompressionControlCase{"Label30", ControlKind::Label, contact::kWebLinkText.data(), {5640, 3720, 1815, 375}, ""},
                      CompressionControlCase{"Label29", ControlKind::Label, contact::kMailCaption.data(), {5280, 4440, 1455, 255}, ""},
                      CompressionControlCase{"Label28", ControlKind::Label, contact::kMailLinkText.data(), {5640, 4680, 1695, 255}, ""},
                      CompressionControlCase{"Label27", ControlKind::Label, contact::kMessaging.data(), {5640, 4920, 1335, 255}, ""},
                      CompressionControlCase{"Label21", ControlKind::Label, contact::kTelephone.data(), {5640, 5160, 1575, 255}, ""},
                      CompressionControlCase{"Label20", ControlKind::Label, contact::kDateLine.data(), {6000, 5880, 855, 255}, ""},
                      CompressionControlCase{"Label26", ControlKind::Label, contact::kPlaceLine.data(), {6000, 6240, 975, 255}, ""}));

// Every input and read-out row: its label at Left 720 on the box's row, and
// its unit caption where the window shows one.
struct CompressionRowCase {
    const char* box;
    const char* label;
    const char* unit;
    int unitLeft;  // 0: no unit caption
};

void PrintTo(const CompressionRowCase& c, std::ostream* os) { *os << c.box; }

class CompressionRow : public ::testing::TestWithParam<CompressionRowCase> {};

const Control* labelAt(const FormSpec& f, std::string_view text, int left, int top)
{
    for (const Control& c : f.controls)
        if (c.kind == ControlKind::Label && c.text == text && c.rect.left == left && c.rect.top == top) return &c;
    return nullptr;
}

TEST_P(CompressionRow, HasItsLabelAndUnit)
{
    const auto& r = GetParam();
    const FormSpec& f = compression::form;
    const Control* box = findControl(f, r.box);
    ASSERT_NE(box, nullptr);
    const int top = box->rect.top;
    EXPECT_NE(labelAt(f, r.label, 720, top), nullptr) << r.box;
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
    Form8, CompressionRow,
    ::testing::Values(CompressionRowCase{"Combo1", "横弹性系数：", "Kg/mm2", 3840}, CompressionRowCase{"Text1(0)", "线径：", "mm", 3960},
                      CompressionRowCase{"Text1(1)", "外径：", "mm", 3960}, CompressionRowCase{"Text1(2)", "有效圈数：", "T", 3960},
                      CompressionRowCase{"Text1(3)", "压缩量1：", "mm", 3960}, CompressionRowCase{"Text1(4)", "压缩量2：", "mm", 3960},
                      CompressionRowCase{"Text6", "力值1：", "gf;", 2520}, CompressionRowCase{"Text7", "力值1：", "N", 4080},
                      CompressionRowCase{"Text11", "力值2：", "gf;", 2520}, CompressionRowCase{"Text12", "力值2：", "N", 4080},
                      CompressionRowCase{"Text8", "弹簧刚度K：", "gf/mm", 3120}, CompressionRowCase{"Text5", "旋绕比：", "", 0},
                      CompressionRowCase{"Text9", "切应力：", "Mpa", 4080}, CompressionRowCase{"Text10", "曲度系数：", "", 0}));

}  // namespace
