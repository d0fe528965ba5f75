// The calculator windows' tables as one table of cases: what each window is
// (caption, size, buttons, handlers, tab order, inputs, materials, links),
// and what its reset button does after a press.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc_test_support.h"
#include "loads/compression.h"
#include "loads/conical.h"
#include "loads/extension.h"
#include "loads/torsion.h"
#include "registry.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The material each window's Combo1 shows at open; it is compared against materials->atOpen and is
// also the first catalogue entry in both kWindows rows.
constexpr const char* kSteel = "普通钢线SWC、SWP";

using Names = std::vector<std::string_view>;

// One row per window, compared field by field against its WindowTable in IsTheWindowItDescribes.
// pictures and absent default to empty, so a row may leave them out.
struct WindowCase {
    const WindowTable* form;
    // designName and alias are both passed to findForm and must give the same table; designName
    // also names the test instance.
    std::string_view designName, alias, caption;
    int clientWidth, clientHeight;
    std::string_view focusAtOpen, defaultButton, resetButton, exitButton;
    // Compared by pointer equality with the table's calculate and reset handlers.
    Handler calculate, reset;
    // Compared as a whole sequence, so order matters.
    Names tabOrder;
    Names inputs;
    std::vector<std::pair<std::string_view, double>> materials;                // the catalogue, the first at open
    std::vector<std::pair<std::string_view, LinkKind>> links;                  // label, what it opens
    std::vector<std::pair<std::string_view, std::string_view>> pictures = {};  // control, picture
    Names absent = {};                                                         // controls the window does not have
};

// gtest finds this overload to print the parameter in failure messages, showing the alias instead
// of every field.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.alias;
}

// In the torsion row, focusAtOpen and resetButton are both Command10, and Command5 is listed as
// absent.
const std::vector<WindowCase> kWindows = {
    {&compression::form,
     "Form8",
     "compression",
     "圆柱截面弹簧压力计算",
     7905,
     6750,
     "Text1(0)",
     "Command1",
     "Command4",
     "Command5",
     &compression::Command1_Click,
     &compression::Command4_Click,
     {"Text1(0)", "Text6", "Text7", "Text8", "Command4", "Command5", "Text5", "Text9", "Text10", "Command1", "Text11",
      "Text12", "Picture1", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Combo1"},
     {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)"},
     {{"普通钢线SWC、SWP", 8000},
      {"不锈钢SUS631", 7500},
      {"SUS302、304、316", 7000},
      {"铍铜线", 4500},
      {"磷青铜线", 4300},
      {"白、黄、铝青铜线", 4000}},
     {{"Label30", LinkKind::HomePage}, {"Label28", LinkKind::MailTo}}},
    {&torsion::form,
     "Form9",
     "torsion",
     "圆柱截面弹簧扭力计算",
     8910,
     7980,
     "Command10",
     "Command4",
     "Command10",
     "",
     &torsion::Command4_Click,
     &torsion::Command10_Click,
     {"Command10", "Command4", "Text13",   "Text12",   "Text1(0)", "Picture1", "Text2",
      "Text3",     "Text4",    "Text6",    "Text7",    "Text8",    "Text15",   "Text1(1)",
      "Text1(2)",  "Text1(3)", "Text1(4)", "Text1(5)", "Combo1",   "Text1(6)", "Text1(7)"},
     {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)"},
     {{"普通钢线SWC、SWP", 21000},
      {"不锈钢SUS631", 20000},
      {"SUS302、304、316", 19000},
      {"铍铜线", 13000},
      {"磷青铜、黄铜线", 10000},
      {"白铜、铝青铜线", 11000}},
     {{"Label2", LinkKind::HomePage}, {"Label4", LinkKind::MailTo}},
     {{"Picture1", "torsion-sketch"}},
     {"Command5"}},  // no exit button
};

class CalculatorWindows : public ::testing::TestWithParam<WindowCase> {};

// Instances are named by designName, giving for example
// Calculators/CalculatorWindows.IsTheWindowItDescribes/Form8.
INSTANTIATE_TEST_SUITE_P(Calculators, CalculatorWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.designName); });

TEST_P(CalculatorWindows, IsTheWindowItDescribes)
{
    const WindowCase& c = GetParam();
    const WindowTable& f = *c.form;
    // Both lookups must return the very address of the table, not an equal copy.
    EXPECT_EQ(findForm(c.designName), &f);
    EXPECT_EQ(findForm(c.alias), &f);
    EXPECT_EQ(f.caption, c.caption);
    EXPECT_EQ(f.clientWidth, c.clientWidth);
    EXPECT_EQ(f.clientHeight, c.clientHeight);
    EXPECT_EQ(f.focusAtOpen, c.focusAtOpen);
    EXPECT_EQ(f.defaultButton, c.defaultButton);
    EXPECT_EQ(f.resetButton, c.resetButton);
    EXPECT_EQ(f.exitButton, c.exitButton);
    EXPECT_EQ(f.calculate, c.calculate);
    EXPECT_EQ(f.reset, c.reset);

    // Copied into Names so it compares against the case's vector element by element.
    EXPECT_EQ(Names(f.tabOrder.begin(), f.tabOrder.end()), c.tabOrder);
    for (auto name : f.tabOrder) EXPECT_NE(findControl(f, name), nullptr) << name;

    Names inputs;
    for (const Field& in : f.inputs) inputs.push_back(in.name);
    EXPECT_EQ(inputs, c.inputs);

    // Stops before the null materials pointer would be dereferenced below.
    ASSERT_NE(f.materials, nullptr);
    EXPECT_EQ(f.materials->atOpen, kSteel);
    std::vector<std::pair<std::string_view, double>> items;
    // Only item and value are compared, in catalogue order.
    for (const Material& m : f.materials->items) items.emplace_back(m.item, m.value);
    EXPECT_EQ(items, c.materials);

    std::vector<std::pair<std::string_view, LinkKind>> links;
    for (const auto& link : f.links) links.emplace_back(link.label, link.kind);
    EXPECT_EQ(links, c.links);

    // Only the controls listed in pictures have their picture checked.
    for (const auto& [name, picture] : c.pictures) {
        const Control* control = findControl(f, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->picture, picture) << name;
    }
    // An absent name must not resolve to any control at all.
    for (auto name : c.absent) EXPECT_EQ(findControl(f, name), nullptr) << name;
}

// Reset after a press: every box the window clears, in the order it clears
// them; the material stays as chosen, and a press right after asks for the
// first input again.
struct ResetCase {
    // Covers four windows, including extension and conical, which kWindows does not describe.
    const WindowTable* form;
    Handler calculate, reset;
    // Typed into Combo1 before the first press, and expected to survive the reset.
    const char* material;
    // Typed in order into the form's first inputs; there may be fewer than the form has.
    std::vector<const char*> inputs;
    // Expected empty-text effects, in the exact order the reset writes them.
    Names cleared;
};

// Prints the table's own name, which also names the instance.
void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << c.form->name;
}

const std::vector<ResetCase> kResets = {
    {&compression::form,
     &compression::Command1_Click,
     &compression::Command4_Click,
     "铍铜线",
     {"1", "10", "10", "5", "10"},
     {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
      "Text11", "Text12"}},
    {&torsion::form,
     &torsion::Command4_Click,
     &torsion::Command10_Click,
     "铍铜线",
     {"2", "22", "10", "90", "180", "25", "25", "25"},
     {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)", "Text2", "Text3",
      "Text4", "Text6", "Text7", "Text8", "Text12", "Text13", "Text15"}},
    {&extension::form,
     &extension::Command6_Click,
     &extension::Command11_Click,
     "铍铜线",
     {"1", "10", "10", "5", "10"},
     {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text6", "Text19", "Text20", "Text21", "Text2",
      "Text3", "Text4", "Text5", "Text7", "Text8"}},
    {&conical::form,
     &conical::Command1_Click,
     &conical::Command2_Click,
     "磷青铜线",
     {"1", "10", "20", "5", "30", "20"},
     {"Text10(0)", "Text10(1)", "Text10(2)", "Text10(3)", "Text10(4)", "Text10(5)", "Text2", "Text3"}},
};

class ResetTable : public ::testing::TestWithParam<ResetCase> {};

// Shares the prefix Calculators with the other suite; the different fixture names keep the test
// names apart.
INSTANTIATE_TEST_SUITE_P(Calculators, ResetTable, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return std::string(info.param.form->name); });

TEST_P(ResetTable, EmptiesEveryBoxInOrderAndKeepsTheMaterial)
{
    const ResetCase& c = GetParam();
    MemoryBoxes boxes(*c.form);
    boxes.type("Combo1", c.material);
    // Guards the index into c.form->inputs in the loop below.
    ASSERT_LE(c.inputs.size(), c.form->inputs.size());
    for (std::size_t i = 0; i < c.inputs.size(); ++i) boxes.type(c.form->inputs[i].name, c.inputs[i]);
    // A calculate press first fills the output boxes, so the reset has something to clear.
    press(boxes, c.calculate);
    // Drops the press's effects so only the reset's are compared.
    boxes.clearEffects();

    press(boxes, c.reset);
    Effects cleared;
    // Each cleared name becomes an empty-text effect, so both the set of boxes and their order are
    // checked.
    for (auto box : c.cleared) cleared.push_back(text(std::string(box), ""));
    EXPECT_EQ(boxes.effects(), cleared);
    EXPECT_EQ(boxes.text("Combo1"), c.material);

    boxes.clearEffects();
    // After a reset, each of the four windows answers a calculate press with the same single
    // message and writes nothing.
    press(boxes, c.calculate);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入线径！")});
}

}  // namespace
