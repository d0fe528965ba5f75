/*
 * Computes the rate of a conical compression spring and its load at a loaded height, and describes
 * its window. The inputs are wire diameter, small and large outer diameters, active coils, free
 * and loaded heights and a shear-modulus class. Command1_Click checks the six required boxes,
 * derives the two end radii, forms the rate as a quotient N / M, then writes the rate and the
 * load. Command2_Click empties the boxes. The constant tables give layout, tab order, captions,
 * materials and links, and form joins them to the two handlers.
 */
#include "conical.h"

#include <cmath>

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::conical {

// The shear-modulus class is looked up first. The handler then returns if any of the six boxes is
// empty, and in that case Text2 and Text3 keep their earlier text.
void Command1_Click(Boxes& boxes)
{
    const float G = lookupMaterialSingle(kShearModulusClasses, boxes.text("Combo1"));

    static constexpr Required kRequired[] = {
        {"Text10(0)", KTEXT("calculators", "请输入线径！")},
        {"Text10(1)", KTEXT("calculators", "请输入小外径！")},
        {"Text10(2)", KTEXT("calculators", "请输入大外径！")},
        {"Text10(3)", KTEXT("calculators", "请输入有效圈数！ ")},
        {"Text10(4)", KTEXT("calculators", "请输入自由高度！ ")},
        {"Text10(5)", KTEXT("calculators", "请输入荷重高度！ ")},
    };
    if (!requireFilled(boxes, kRequired)) return;

    // Each input is narrowed to a single before use, and each intermediate result is narrowed
    // again.
    const float d = toSingle(readNumber(boxes.text("Text10(0)")));
    const float D1 = toSingle(readNumber(boxes.text("Text10(1)")));
    const float D2 = toSingle(readNumber(boxes.text("Text10(2)")));
    const float n = toSingle(readNumber(boxes.text("Text10(3)")));
    const float H0 = toSingle(readNumber(boxes.text("Text10(4)")));
    const float H1 = toSingle(readNumber(boxes.text("Text10(5)")));

    // Mean coil radius at the small and at the large end.
    const float R1 = toSingle((static_cast<double>(D1) - d) / 2);
    // Subtracting d turns each outer diameter into a mean one before halving; with d = 1, D1 = 6
    // and D2 = 11, R1 = 2.5 and R2 = 5.
    const float R2 = toSingle((static_cast<double>(D2) - d) / 2);

    // The rate of a coil whose radius changes evenly from R1 to R2, as
    // numerator over denominator: (R2^4 - R1^4) / (R2 - R1) = (R1 + R2)(R1^2 + R2^2).
    const float N = toSingle(std::pow(static_cast<double>(d), 4) * G * (static_cast<double>(R2) - R1));
    // Swapping the two diameters flips the sign of both N and M, so K comes out the same either
    // way. Equal diameters make both zero, and the quotient then has no finite value.
    const float M = toSingle((std::pow(static_cast<double>(R2), 4) - std::pow(static_cast<double>(R1), 4)) *
                             (static_cast<double>(n) * 16));

    // kgf/mm to gf/mm.
    const float K = toSingle(static_cast<double>(N) / M * 1000);
    // Example with G taken as 8000 and n = 5, using the radii above: N = 20000, M = 585.9375 × 80
    // = 46875, so K ≈ 426.667 gf/mm.
    boxes.setText("Text2", format(K, "0.000"));

    const float f = toSingle(static_cast<double>(H0) - H1);  // deflection
    // With H0 = 20 and H1 = 15, f = 5 and P ≈ 2133.333 gf. A loaded height above the free height
    // gives a negative deflection and load, which are written as they are.
    const float P = toSingle(static_cast<double>(f) * K);
    boxes.setText("Text3", format(P, "0.000"));
}

// Empties the six inputs and both readouts; Combo1 is left as it is.
void Command2_Click(Boxes& boxes)
{
    boxes.setText("Text10(0)", "");
    boxes.setText("Text10(1)", "");
    boxes.setText("Text10(2)", "");
    boxes.setText("Text10(3)", "");
    boxes.setText("Text10(4)", "");
    boxes.setText("Text10(5)", "");
    boxes.setText("Text2", "");
    boxes.setText("Text3", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// Controls with a parent sit in Frame1; of the contact labels, only Label20 is given an explicit
// width and height.
constexpr Control kControls[] = {
    {.kind = Shape, .name = "Shape3", .rect = {5520, 360, 2535, 2295}},
    {.kind = PictureBox, .name = "Picture1", .rect = {5760, 480, 2055, 2055}, .picture = "conical-spring"},
    {.kind = Shape, .name = "Shape4", .rect = {5520, 2760, 2535, 2895}},
    contactLabel(WebCaption, "Label19", 5760, 2880),
    contactLabel(WebLink, "Label20", 6120, 3240, {}, 1815, 255),
    contactLabel(MailCaption, "Label21", 5760, 3600),
    contactLabel(MailLink, "Label22", 6120, 3840),
    contactLabel(Messaging, "Label23", 6120, 4080),
    contactLabel(Telephone, "Label24", 6120, 4320),
    contactLabel(Date, "Label25", 6360, 4800),
    contactLabel(Place, "Label26", 6360, 5160),

    {.kind = Frame,
     .name = "Frame1",
     .text = KTEXT("calculators", "圆柱截面塔形弹簧力度计算"),
     .rect = {240, 240, 4815, 5295}},
    {.kind = Label,
     .name = "Label9",
     .text = KTEXT("calculators", "1.请选择弹簧所用材料："),
     .rect = {120, 360, 2535, 255},
     .parent = "Frame1"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "普通钢线SWC、SWP"),
     .rect = {2040, 360, 1815, 300},
     .parent = "Frame1"},
    {.kind = Label,
     .name = "Label16",
     .text =
         KTEXT("calculators", "2.请输入以下各参数,输入完成后按回车即可：                  （可用下箭头控制光标移动）"),
     .rect = {120, 840, 4455, 375},
     .parent = "Frame1",
     .wordWrap = true},

    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators", "线径："),
     .rect = {600, 1440, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10(0)", .rect = {1560, 1440, 1575, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(0)", .text = "mm", .rect = {3240, 1440, 495, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label2",
     .text = KTEXT("calculators", "小外径："),
     .rect = {600, 1800, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10(1)", .rect = {1560, 1800, 1575, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(1)", .text = "mm", .rect = {3240, 1800, 495, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "大外径："),
     .rect = {600, 2160, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10(2)", .rect = {1560, 2160, 1575, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(2)", .text = "mm", .rect = {3240, 2160, 495, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "有效圈数："),
     .rect = {600, 2520, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10(3)", .rect = {1560, 2520, 1575, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label8", .text = "T", .rect = {3240, 2520, 255, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators", "自由高度："),
     .rect = {600, 2880, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10(4)", .rect = {1560, 2880, 1575, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(3)", .text = "mm", .rect = {3240, 2880, 495, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label6",
     .text = KTEXT("calculators", "荷重高："),
     .rect = {600, 3240, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10(5)", .rect = {1560, 3240, 1575, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(4)", .text = "mm", .rect = {3240, 3240, 495, 255}, .parent = "Frame1"},

    {.kind = Button, .name = "Command1", .text = "=", .rect = {1440, 3840, 735, 375}, .parent = "Frame1"},
    {.kind = Button,
     .name = "Command2",
     .text = KTEXT("calculators", "重置"),
     .rect = {2400, 3840, 735, 375},
     .parent = "Frame1"},

    {.kind = Label,
     .name = "Label12",
     .text = KTEXT("calculators", "弹簧刚度："),
     .rect = {600, 4320, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text2", .rect = {1560, 4320, 2055, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label14", .text = "gf/mm", .rect = {3720, 4320, 615, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label13",
     .text = KTEXT("calculators", "弹簧荷重："),
     .rect = {600, 4800, 915, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text3", .rect = {1560, 4680, 2055, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label15", .text = "gf", .rect = {3720, 4680, 375, 255}, .parent = "Frame1"},
};

// Focus moves in the listed order and opens on Picture1, so the inputs after the first come only
// after the buttons, readouts and Combo1.
constexpr std::string_view kTabOrder[] = {
    "Picture1", "Text10(0)", "Command1",  "Text2",     "Text3",     "Command2",
    "Combo1",   "Text10(1)", "Text10(2)", "Text10(3)", "Text10(4)", "Text10(5)",
};

// Pairs each of the six input boxes with its caption and unit.
constexpr Field kInputs[] = {
    {"Text10(0)", KTEXT("calculators", "线径："), "mm"},     {"Text10(1)", KTEXT("calculators", "小外径："), "mm"},
    {"Text10(2)", KTEXT("calculators", "大外径："), "mm"},   {"Text10(3)", KTEXT("calculators", "有效圈数："), "T"},
    {"Text10(4)", KTEXT("calculators", "自由高度："), "mm"}, {"Text10(5)", KTEXT("calculators", "荷重高："), "mm"},
};

// The two readouts: rate in gf/mm and load in gf.
constexpr Field kReadouts[] = {
    {"Text2", KTEXT("calculators", "弹簧刚度："), "gf/mm"},
    {"Text3", KTEXT("calculators", "弹簧荷重："), "gf"},
};

// The default class matches the text Combo1 starts with.
constexpr MaterialList kMaterials{kShearModulusClasses, KTEXT("materials", "普通钢线SWC、SWP")};

// Label20 and Label22 are the web-link and mail-link contact labels in kControls.
constexpr Link kLinks[] = {
    {"Label20", LinkKind::HomePage},
    {"Label22", LinkKind::MailTo},
};

}  // namespace

// Command1 serves as both the default button and the calculate handler, and Command2 as both the
// reset button and the reset handler. The exit button is left empty, since kControls holds no exit
// button.
const WindowTable form{
    .name = "Form13",
    .alias = "conical",
    .caption = KTEXT("calculators", "塔形弹簧力度计算"),
    .clientWidth = 8220,
    .clientHeight = 5745,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Picture1",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command1",
    .resetButton = "Command2",
    .exitButton = "",
    .materials = &kMaterials,
    .links = kLinks,
    .calculate = Command1_Click,
    .reset = Command2_Click,
};

}  // namespace kestrum::conical
