/*
 * Works out the weight in grams of one spiral spring wound from flat strip, or of a straight
 * strip. Command10_Click takes the density for the material named in Combo1 and reads width, outer
 * diameter, thickness, turns and straight length. It insists on width and thickness, then writes
 * the weight to Text13 with three decimals. Command7_Click clears the boxes and puts the straight
 * length back to "0". The form table ties both handlers to the "=" and reset buttons.
 */
#include "clock_spring.h"

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::clock_spring {

void Command10_Click(Boxes& boxes)
{
    // The density comes from the full weight catalogue, looked up by the text shown in Combo1 and
    // held as a single like the inputs below.
    const float rho = lookupMaterialSingle(kWeightCatalogue, boxes.text("Combo1"));

    const float b = toSingle(readNumber(boxes.text("Text1(0)")));  // strip width
    const float D = toSingle(readNumber(boxes.text("Text1(1)")));  // outer diameter
    const float t = toSingle(readNumber(boxes.text("Text1(2)")));  // strip thickness
    const float n = toSingle(readNumber(boxes.text("Text1(3)")));
    const float L = toSingle(readNumber(boxes.text("Text1(4)")));  // straight ends

    static constexpr Required kRequired[] = {
        {"Text1(0)", KTEXT("calculators", "请输入线材宽度！")},
        {"Text1(2)", KTEXT("calculators", "请输入线材厚度！")},
    };
    // Every box has already been read, but nothing is written when a required box is missing, so
    // Text13 keeps its old value.
    if (!requireFilled(boxes, kRequired)) return;

    float W = 0;
    // The straight-strip formula is used only when diameter and turns are both empty; with just
    // one of them filled, the coil formula runs on whatever readNumber gave for the empty box.
    // Straight example: width 10, thickness 0.5, length 100 and density 8 give 10 * 8 * 0.5 * 100
    // / 1000 = 4, shown as "4.000".
    if (boxes.isEmpty("Text1(1)") && boxes.isEmpty("Text1(3)")) {
        // A straight strip.
        W = toSingle(static_cast<double>(b) * rho * t * L / 1000);
    } else {
        // D - t is the mean coil diameter. The two parts are summed in double
        // and only the total is stored.
        const double Wc = toDouble(static_cast<double>(b) * rho * t * 3.1416 * (static_cast<double>(D) - t) * n * 0.001);
        // Coil example: width 10, thickness 0.5, density 8, outer diameter 50 and 10 turns give 40
        // * 3.1416 * 49.5 * 10 * 0.001 = 62.204 g for the coils; with the straight length at 0
        // this part adds nothing.
        const double Ws = toDouble(static_cast<double>(b) * rho * t * L * 0.001);
        W = toSingle(Wc + Ws);
    }
    boxes.setText("Text13", format(W, "0.000"));
}

// Text1(4) is set to "0" rather than emptied, matching its text in the control table, so the
// straight part contributes nothing until a length is typed.
void Command7_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "0");
    boxes.setText("Text13", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// The contact block on the right is built by contactLabel, each call giving a role, a name and a
// position, and for Label20 and Label1 also a width and height.
constexpr Control kControls[] = {
    {.kind = Shape, .name = "Shape3", .rect = {6480, 720, 2535, 1935}},
    {.kind = PictureBox, .name = "Picture1", .rect = {6600, 840, 2295, 1695}, .picture = "spiral-clock-springs"},
    {.kind = Shape, .name = "Shape4", .rect = {6480, 2760, 2535, 3135}},
    contactLabel(WebCaption, "Label19", 6600, 3120),
    contactLabel(WebLink, "Label20", 6960, 3480, {}, 1815, 255),
    contactLabel(MailCaption, "Label6", 6600, 3960),
    contactLabel(MailLink, "Label5", 6960, 4200),
    contactLabel(Messaging, "Label4", 6960, 4440),
    contactLabel(Telephone, "Label3", 6960, 4680),
    contactLabel(Date, "Label2", 7320, 5160),
    contactLabel(Place, "Label1", 7320, 5520, {}, 1215, 255),

    {.kind = Frame, .name = "Frame6", .text = KTEXT("calculators", "发条弹簧重量："), .rect = {120, 650, 6255, 5340}},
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
    {.kind = Label,
     .name = "Label8",
     .text = KTEXT("calculators", "直线部份长度："),
     .rect = {480, 2280, 1335, 255},
     .parent = "Frame6"},
    {.kind = TextBox, .name = "Text1(4)", .text = "0", .rect = {2160, 2280, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label7(0)", .text = "mm", .rect = {3360, 2280, 375, 255}, .parent = "Frame6"},
    // The "=" button overlaps the end of its label and is drawn over it.
    {.kind = Label,
     .name = "Label26",
     .text = KTEXT("calculators", "发条重量："),
     .rect = {480, 3120, 1215, 255},
     .parent = "Frame6"},
    {.kind = Button, .name = "Command10", .text = "=", .rect = {1440, 3120, 615, 255}, .parent = "Frame6"},
    {.kind = TextBox, .name = "Text13", .rect = {2160, 3105, 1095, 270}, .parent = "Frame6"},
    {.kind = Label, .name = "Label9(5)", .text = "g/pcs", .rect = {3360, 3120, 855, 255}, .parent = "Frame6"},
    {.kind = Label,
     .name = "Label11",
     .text = KTEXT("calculators",
                   "说明：                                                               "
                   "如果知道弹簧的展开长度，那么就只输入材料宽度和厚度以及直线长度就可以了，不必输入外径和圈数资料。"),
     .rect = {240, 4440, 5655, 735},
     .parent = "Frame6",
     .wordWrap = true},

    // The buttons stand on the window, over the frame.
    {.kind = Button, .name = "Command7", .text = KTEXT("calculators", "重置"), .rect = {1920, 4440, 975, 375}},
    {.kind = Button, .name = "Command6(0)", .text = KTEXT("calculators", "退出"), .rect = {3000, 4440, 855, 375}},
};

// The tab order starts at the width box and the "=" button, then the result, the buttons and the
// picture, with the remaining inputs and the material list last.
constexpr std::string_view kTabOrder[] = {
    "Text1(0)", "Command10", "Text13",   "Command7", "Command6(0)", "Picture1",
    "Text1(1)", "Text1(2)",  "Text1(3)", "Combo1",   "Text1(4)",
};

constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "材料宽度："), "mm"},     {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "材料厚度："), "mm"},     {"Text1(3)", KTEXT("calculators", "圈数："), "T"},
    {"Text1(4)", KTEXT("calculators", "直线部份长度："), "mm"},
};

constexpr Field kReadouts[] = {
    {"Text13", KTEXT("calculators", "发条重量："), "g/pcs"},
};

// Combo1 is offered the whole weight catalogue, with the same material name as Combo1's starting
// text in the control table.
constexpr MaterialList kMaterials{kWeightCatalogue, KTEXT("materials", "不锈钢线SUS304")};

// Label20 and Label5 are the WebLink and MailLink entries of the control table.
constexpr Link kLinks[] = {
    {"Label20", LinkKind::HomePage},
    {"Label5", LinkKind::MailTo},
};

}  // namespace

// Command10 is both the default button and the calculate hook, and Command6(0) is the exit button.
const WindowTable form{
    .name = "Form5",
    .alias = "clock-spring",
    .caption = KTEXT("calculators", "发条蜗卷簧重量计算"),
    .clientWidth = 9285,
    .clientHeight = 6210,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Text1(0)",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command10",
    .resetButton = "Command7",
    .exitButton = "Command6(0)",
    .materials = &kMaterials,
    .links = kLinks,
    .calculate = Command10_Click,
    .reset = Command7_Click,
};

}  // namespace kestrum::clock_spring
