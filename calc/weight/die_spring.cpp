/*
 * Works out the weight in grams of a die spring wound from rectangular wire, with the wire's width
 * across the coil. Command10_Click takes the density for Combo1's material from a three-entry
 * slice of the weight catalogue and requires width and thickness. It then writes a coil-only
 * weight to Text13 with three decimals. Command7_Click empties the four inputs and the result. The
 * form table wires both handlers and builds Combo1's list on the same slice.
 */
#include "die_spring.h"

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::die_spring {
namespace {

// Die springs come in the three spring steels only: carbon, music wire and
// stainless. Any other material name, even one the other windows list, is no match.
constexpr auto kDieSteels = std::span(kWeightCatalogue).subspan<1, 3>();

}  // namespace

// Reads the material and the four boxes, checks the two required ones, then computes a single coil
// weight.
void Command10_Click(Boxes& boxes)
{
    // The lookup runs against kDieSteels, catalogue entries 1 to 3, so the catalogue's first entry
    // and anything after the fourth cannot match here.
    const float rho = lookupMaterialSingle(kDieSteels, boxes.text("Combo1"));

    const float b = toSingle(readNumber(boxes.text("Text1(0)")));  // width, across the coil
    const float D = toSingle(readNumber(boxes.text("Text1(1)")));  // outer diameter
    const float t = toSingle(readNumber(boxes.text("Text1(2)")));  // thickness, along the axis
    const float n = toSingle(readNumber(boxes.text("Text1(3)")));

    static constexpr Required kRequired[] = {
        {"Text1(0)", KTEXT("calculators", "请输入线材宽度！")},
        {"Text1(2)", KTEXT("calculators", "请输入线材厚度！")},
    };
    // The inputs are read before this check; when a required box is empty, nothing further is
    // written.
    if (!requireFilled(boxes, kRequired)) return;

    // The width lies across the coil, so the mean diameter is D - b, not D - t.
    const float W = toSingle(static_cast<double>(b) * rho * t * 3.1416 * (static_cast<double>(D) - b) * n * 0.001);
    // The value written is the coil weight alone, with no straight part. Example: width 5,
    // thickness 3, density 8, outer diameter 40 and 8 turns give 5 * 8 * 3 * 3.1416 * 35 * 8 *
    // 0.001 = 105.558, shown as "105.558".
    boxes.setText("Text13", format(W, "0.000"));
}

// Empties all four inputs and the result; with no straight-length box, nothing is put back to "0".
void Command7_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text13", "");
}

namespace {

using enum ControlKind;

// Frame6 holds the material, inputs and result; the reset and exit buttons have no parent, and the
// four die spring images lie inside Shape1's rectangle below the frame.
constexpr Control kControls[] = {
    {.kind = Frame, .name = "Frame6", .text = KTEXT("calculators", "模具弹簧重量："), .rect = {120, 120, 6375, 4260}},
    {.kind = Label,
     .name = "Label27",
     .text = KTEXT("calculators", "1.请选择材料："),
     .rect = {360, 480, 1335, 255},
     .parent = "Frame6"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "不锈钢线SUS304"),
     .rect = {1680, 480, 1695, 300},
     .parent = "Frame6"},
    {.kind = Label, .name = "Label10(3)", .text = "g/cm3", .rect = {3480, 480, 855, 255}, .parent = "Frame6"},
    {.kind = Label,
     .name = "Label31",
     .text = KTEXT("calculators", "2.请输入以下参数：(可用下箭头控制光标）"),
     .rect = {360, 1080, 4455, 255},
     .parent = "Frame6"},
    {.kind = Label,
     .name = "Label30",
     .text = KTEXT("calculators", "材料宽度："),
     .rect = {480, 1560, 1455, 255},
     .parent = "Frame6"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {1320, 1560, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label7(7)", .text = "mm", .rect = {2520, 1560, 375, 255}, .parent = "Frame6"},
    {.kind = Label,
     .name = "Label29",
     .text = KTEXT("calculators", "外径："),
     .rect = {3120, 1560, 1335, 255},
     .parent = "Frame6"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {3720, 1560, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label7(6)", .text = "mm", .rect = {4920, 1560, 375, 255}, .parent = "Frame6"},
    {.kind = Label,
     .name = "Label35",
     .text = KTEXT("calculators", "材料厚度："),
     .rect = {480, 1920, 975, 255},
     .parent = "Frame6"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {1320, 1920, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label7(8)", .text = "mm", .rect = {2520, 1920, 375, 255}, .parent = "Frame6"},
    {.kind = Label,
     .name = "Label28",
     .text = KTEXT("calculators", "圈数："),
     .rect = {3120, 1920, 855, 375},
     .parent = "Frame6"},
    {.kind = TextBox, .name = "Text1(3)", .rect = {3720, 1920, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label25", .text = "T", .rect = {4920, 1920, 255, 255}, .parent = "Frame6"},
    // The "=" button overlaps the end of its label and is drawn over it.
    {.kind = Label,
     .name = "Label26",
     .text = KTEXT("calculators", "发条重量："),
     .rect = {480, 2520, 1215, 255},
     .parent = "Frame6"},
    {.kind = Button, .name = "Command10", .text = "=", .rect = {1440, 2520, 615, 255}, .parent = "Frame6"},
    {.kind = TextBox, .name = "Text13", .rect = {2160, 2505, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label9(5)", .text = "g/pcs", .rect = {3360, 2520, 855, 255}, .parent = "Frame6"},
    {.kind = Label,
     .name = "Label11",
     .text = KTEXT("calculators",
                   "说明：                                                               "
                   "如果知道弹簧的展开长度，那么就只输入材料宽度和厚度以及直线长度就可以了，不必输入外径和圈数资料。"),
     .rect = {120, 3480, 5655, 735},
     .parent = "Frame6",
     .color = kBlue,
     .wordWrap = true},

    // The buttons stand on the window, over the frame.
    {.kind = Button, .name = "Command7", .text = KTEXT("calculators", "重置"), .rect = {1560, 3120, 975, 375}},
    {.kind = Button, .name = "Command6(0)", .text = KTEXT("calculators", "退出"), .rect = {2760, 3120, 855, 375}},

    {.kind = Shape, .name = "Shape1", .rect = {120, 4440, 6375, 2175}},
    {.kind = Image, .name = "Image1", .rect = {480, 4560, 2130, 660}, .picture = "die-spring-red"},
    {.kind = Image, .name = "Image2", .rect = {3480, 4560, 2130, 660}, .picture = "die-spring-yellow"},
    {.kind = Image, .name = "Image3", .rect = {480, 5280, 2130, 1155}, .picture = "die-spring-green"},
    {.kind = Image, .name = "Image4", .rect = {3480, 5280, 2130, 1155}, .picture = "die-spring-blue"},
};

// The tab order begins at the exit button, matching focusAtOpen in the form table, and ends at the
// width box.
constexpr std::string_view kTabOrder[] = {
    "Command6(0)", "Command7", "Combo1", "Text1(3)", "Text1(2)", "Text1(1)", "Text13", "Command10", "Text1(0)",
};

constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "材料宽度："), "mm"},
    {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "材料厚度："), "mm"},
    {"Text1(3)", KTEXT("calculators", "圈数："), "T"},
};

constexpr Field kReadouts[] = {
    {"Text13", KTEXT("calculators", "发条重量："), "g/pcs"},
};

// The material list is built on the same kDieSteels slice that Command10_Click looks up, so the
// list and the lookup draw on one span.
constexpr MaterialList kMaterials{kDieSteels, KTEXT("materials", "不锈钢线SUS304")};

}  // namespace

// Focus opens on the exit button, and the window has no links, in step with its lack of contact
// labels.
const WindowTable form{
    .name = "Form6",
    .alias = "die-spring",
    .caption = KTEXT("calculators", "模具弹簧重量计算"),
    .clientWidth = 6705,
    .clientHeight = 6780,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Command6(0)",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command10",
    .resetButton = "Command7",
    .exitButton = "Command6(0)",
    .materials = &kMaterials,
    .links = {},
    .calculate = Command10_Click,
    .reset = Command7_Click,
};

}  // namespace kestrum::die_spring
