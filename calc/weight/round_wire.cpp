/*
 * Works out the weight in grams of a spring or straight piece of round wire. Command1_Click takes
 * Combo1's density and requires the wire diameter. It weighs the straight length alone when outer
 * diameter and turns are both empty; otherwise it adds a coil part built from a cross-section and
 * a coil length. The result goes to Text5 with four decimals. Command4_Click clears the boxes and
 * sets the straight length to "0".
 */
#include "round_wire.h"

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::round_wire {

void Command1_Click(Boxes& boxes)
{
    // The density is held as a single, as in the clock spring window, while the hollow-round
    // window keeps it in double.
    const float rho = lookupMaterialSingle(kWeightCatalogue, boxes.text("Combo1"));

    // Wire diameter and straight length stay double, while outer diameter and turns are held as
    // singles; these mixed widths carry into the results below.
    const double d = readNumber(boxes.text("Text1(0)"));
    const double L = readNumber(boxes.text("Text1(3)"));
    const float D = toSingle(readNumber(boxes.text("Text1(1)")));
    const float n = toSingle(readNumber(boxes.text("Text1(2)")));

    static constexpr Required kRequired[] = {{"Text1(0)", KTEXT("calculators", "请输入线经！")}};
    // Nothing is written when the wire diameter is missing, so Text5 keeps its old value.
    if (!requireFilled(boxes, kRequired)) return;

    float W = 0;
    // The straight-only branch needs both boxes empty; with either one filled, the coil part runs.
    // Straight example: diameter 2, length 100 and density 8 give 2 * 3.1416 * 2 * 100 * 8 * 0.25
    // * 0.001 = 2.51328, shown as "2.5133".
    if (boxes.isEmpty("Text1(1)") && boxes.isEmpty("Text1(2)")) {
        // Straight wire only.
        W = toSingle(d * 3.1416 * d * L * rho * 0.25 * 0.001);
    } else {
        // Example: diameter 2 gives 4 * 3.1416 / 4 = 3.1416 mm2.
        const float A = toSingle(d * d * 3.1416 / 4);         // cross-section, mm2
        // With outer diameter 20 and 10 turns, this is 18 * 3.1416 * 10 = 565.488 mm of wire,
        // using the mean diameter D - d.
        const float B = toSingle((D - d) * 3.1416 * n);       // wire in the coils, mm
        // With density 8 the coils weigh 3.1416 * 8 * 565.488 * 0.001, about 14.2123 g; each step
        // is stored as a single before the next uses it.
        const float Wc = toSingle(A * static_cast<double>(rho) * B * 0.001);  // coils, g
        // Same formula as the straight-only branch; with the default length 0 it adds nothing.
        const float Ws = toSingle(d * 3.1416 * d * L * rho * 0.25 * 0.001);   // straight legs, g
        // The sum is taken in double and held as a single once more, so the example shows
        // "14.2123".
        W = toSingle(static_cast<double>(Ws) + Wc);
    }
    boxes.setText("Text5", format(W, "0.0000"));
}

// Text1(3) here is the straight length, set to "0" to match its starting text, while diameter,
// outer diameter and turns are emptied.
void Command4_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "0");
    boxes.setText("Text5", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// The layout follows the hollow-round window without the bore row: turns and straight length share
// the second input row.
constexpr Control kControls[] = {
    {.kind = Shape, .name = "Shape3", .rect = {6360, 600, 2535, 1935}},
    {.kind = PictureBox, .name = "Picture1", .rect = {6480, 720, 2295, 1695}, .picture = "assorted-coil-springs"},
    {.kind = Shape, .name = "Shape4", .rect = {6360, 2640, 2535, 3135}},
    contactLabel(WebCaption, "Label19", 6480, 3000),
    contactLabel(WebLink, "Label20", 6840, 3360),
    contactLabel(MailCaption, "Label21", 6480, 3840),
    contactLabel(MailLink, "Label22", 6840, 4080),
    contactLabel(Messaging, "Label23", 6840, 4320),
    contactLabel(Telephone, "Label24", 6840, 4560),
    contactLabel(Date, "Label25", 7080, 5040),
    contactLabel(Place, "Label26", 7080, 5400),

    {.kind = Frame,
     .name = "Frame1",
     .text = KTEXT("calculators", "圆形截面弹簧重量计算"),
     .rect = {360, 480, 5895, 5295}},
    {.kind = Shape, .name = "Shape1", .rect = {120, 240, 5655, 3975}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators", "1.请选择弹簧所用材料："),
     .rect = {240, 480, 2535, 255},
     .parent = "Frame1"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "不锈钢线SUS304"),
     .rect = {2520, 480, 1695, 300},
     .parent = "Frame1"},
    {.kind = Label, .name = "Label10(0)", .text = "g/cm3", .rect = {4320, 480, 855, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label16",
     .text =
         KTEXT("calculators", "2.请输入以下各参数,输入完成后按回车即可：                  （可用下箭头控制光标移动）"),
     .rect = {240, 960, 5055, 375},
     .parent = "Frame1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label2",
     .text = KTEXT("calculators", "线径："),
     .rect = {480, 1680, 1095, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {1320, 1680, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(0)", .text = "mm", .rect = {2520, 1680, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "外径："),
     .rect = {3120, 1680, 1335, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {3960, 1680, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(1)", .text = "mm", .rect = {5160, 1680, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "总圈数："),
     .rect = {480, 2160, 855, 375},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {1320, 2160, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label8", .text = "T", .rect = {2520, 2160, 255, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label17",
     .text = KTEXT("calculators", "直线长："),
     .rect = {3120, 2160, 735, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(3)", .text = "0", .rect = {3960, 2160, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(4)", .text = "mm", .rect = {5160, 2160, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label6",
     .text = KTEXT("calculators", "3.你的弹簧重量："),
     .rect = {240, 2880, 1455, 255},
     .parent = "Frame1"},
    {.kind = Button, .name = "Command1", .text = "=", .rect = {1680, 2880, 615, 255}, .parent = "Frame1"},
    {.kind = TextBox, .name = "Text5", .rect = {2400, 2865, 975, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label9(0)", .text = "g/pcs", .rect = {3480, 2880, 615, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators",
                   "说明：                                                               "
                   "压簧、拉簧计算必须输入线径、外径、圈数；扭簧计算还必须输入直线部分长度；"
                   "如果知道弹簧的展开长度，那么就只输入线径和直线长就可以了，不必输入外径和圈数资料。"),
     .rect = {120, 4320, 5655, 735},
     .parent = "Frame1",
     .wordWrap = true},

    // The buttons stand on the window, over the lower part of the frame.
    {.kind = Button, .name = "Command4", .text = KTEXT("calculators", "重置"), .rect = {2160, 4080, 975, 375}},
    {.kind = Button, .name = "Command5", .text = KTEXT("calculators", "退出"), .rect = {3240, 4080, 855, 375}},
};

// The tab order starts at the wire diameter and the "=" button, matching focusAtOpen, and leaves
// outer diameter, turns and length for last.
constexpr std::string_view kTabOrder[] = {
    "Text1(0)", "Command1", "Text5",    "Combo1",   "Command4",
    "Command5", "Picture1", "Text1(1)", "Text1(2)", "Text1(3)",
};

constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "线径："), "mm"},
    {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "总圈数："), "T"},
    {"Text1(3)", KTEXT("calculators", "直线长："), "mm"},
};

constexpr Field kReadouts[] = {
    {"Text5", KTEXT("calculators", "3.你的弹簧重量："), "g/pcs"},
};

constexpr MaterialList kMaterials{kWeightCatalogue, KTEXT("materials", "不锈钢线SUS304")};

// Label20 and Label22 match the WebLink and MailLink labels placed above.
constexpr Link kLinks[] = {
    {"Label20", LinkKind::HomePage},
    {"Label22", LinkKind::MailTo},
};

}  // namespace

// Command1 is the default button and the calculate hook; Command4 resets and Command5 exits.
const WindowTable form{
    .name = "Form2",
    .alias = "round-wire",
    .caption = KTEXT("calculators", "一般弹簧重量计算"),
    .clientWidth = 9090,
    .clientHeight = 5940,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Text1(0)",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command1",
    .resetButton = "Command4",
    .exitButton = "Command5",
    .materials = &kMaterials,
    .links = kLinks,
    .calculate = Command1_Click,
    .reset = Command4_Click,
};

}  // namespace kestrum::round_wire
