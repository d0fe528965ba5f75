/*
 * Works out the loads, rate, index, curvature factor and shear stress of a compression spring, and
 * describes the window that shows them. The inputs are wire diameter, outer diameter, active
 * coils, one or two compressions and a shear-modulus class. Command1_Click reads the input boxes
 * through Boxes, checks the four required ones, and writes each result into its readout box in a
 * fixed order. Command4_Click empties the same boxes. The constant tables give the controls, tab
 * order, captions, material list and links, and form ties them to the two handlers.
 */
#include "compression.h"

#include <cmath>

#include "common/money.h"
#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::compression {

// Works only through boxes: every value comes from a box's text, and every result goes back as
// formatted text in its readout.
void Command1_Click(Boxes& boxes)
{
    // The modulus is looked up from the class named in Combo1 before any box is checked, so the
    // lookup runs on every click.
    const float G = lookupMaterialSingle(kShearModulusClasses, boxes.text("Combo1"));  // kgf/mm2

    // The required boxes, in this order; the second compression is not required.
    static constexpr Required kRequired[] = {
        {"Text1(0)", KTEXT("calculators", "请输入线径！")},
        // Names the mean diameter, though the box takes the outer one.
        {"Text1(1)", KTEXT("calculators", "请输入中径！")},
        {"Text1(2)", KTEXT("calculators", "请输入有效圈数！")},
        // Ends in a blank.
        {"Text1(3)", KTEXT("calculators", "请输入压缩量1！ ")},
    };
    // On failure the handler returns before any setText, so the readouts keep whatever they showed
    // before.
    if (!requireFilled(boxes, kRequired)) return;

    // Each value is narrowed to a single by toSingle. The later arithmetic widens these singles to
    // double and narrows each result again.
    const float d = toSingle(readNumber(boxes.text("Text1(0)")));
    const float D = toSingle(readNumber(boxes.text("Text1(1)")));
    const float n = toSingle(readNumber(boxes.text("Text1(2)")));
    const float f1 = toSingle(readNumber(boxes.text("Text1(3)")));

    // Mean coil diameter, from the outer diameter.
    const float Dm = toSingle(static_cast<double>(D) - d);

    // Load at the first compression, gf.
    const float P1 = toSingle(static_cast<double>(G) * f1 * d * d * d * d * 1000 / 8 / n / Dm / Dm / Dm);
    // Example with G taken as 8000, d = 1, D = 10, n = 10 and f1 = 5: Dm = 9, and P1 = 8000 × 5 ×
    // 1000 / 8 / 10 / 729 ≈ 685.87 gf.
    boxes.setText("Text6", format(P1, "0.0000"));

    // The same load in newtons.
    const float P1N = toSingle(static_cast<double>(P1) * 9.8 / 1000);
    // Multiplying by 9.8 / 1000 turns grams-force into newtons; the example gives about 6.72 N.
    boxes.setText("Text7", format(P1N, "0.0000"));

    // Spring rate, gf/mm, held as a money value and never as a single.
    const Money K = Money::fromDouble(std::pow(static_cast<double>(d), 4) * G * 1000 /
                                      std::pow(static_cast<double>(Dm), 3) / n / 8);
    // This is the load formula without the compression, so P1 equals K × f1; the example gives
    // about 137.17 gf/mm.
    boxes.setText("Text8", format(K, "0.0000"));

    // Spring index from the outer diameter; the calculation goes on with the
    // value read back from its shown text.
    const float index = toSingle(static_cast<double>(D) / d);
    // The index here divides the outer diameter by d, while the extension form divides the mean
    // diameter; with the example figures it is 10 here against 9 there.
    boxes.setText("Text5", plainSingle(index));
    const float C = readBack(boxes.text("Text5"));

    // Curvature factor.
    const float Kc = toSingle((4.0 * C - 1) / (4.0 * C - 4) + 0.615 / C);
    // With C = 10: 39 / 36 + 0.615 / 10 ≈ 1.1448.
    boxes.setText("Text10", format(Kc, "0.0000"));

    // Shear stress, from the load in newtons, with the factor 10 as it stands.
    const float tau = toSingle(static_cast<double>(P1N) * 8 * Kc * C * 10 / 3.14159 / d / d);
    // The load enters in newtons, not gf. In the example, 6.72 × 8 × 1.1448 × 10 × 10 / 3.14159 /
    // 1 ≈ 1960, shown with two decimals.
    boxes.setText("Text9", format(tau, "0.00"));

    // The second compression is optional.
    if (!boxes.isEmpty("Text1(4)")) {
        // Text1(4) is read only inside this branch. When the box is empty, Text11 and Text12 are
        // not written and keep their earlier text.
        const float f2 = toSingle(readNumber(boxes.text("Text1(4)")));
        const float P2 = toSingle(static_cast<double>(G) * f2 * d * d * d * d * 1000 / 8 / n / Dm / Dm / Dm);
        boxes.setText("Text11", format(P2, "0.0000"));
        const float P2N = toSingle(static_cast<double>(P2) * 9.8 / 1000);
        boxes.setText("Text12", format(P2N, "0.0000"));
    }
}

// Empties the five input boxes and the eight readouts; Combo1 keeps its selection.
void Command4_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "");
    boxes.setText("Text5", "");
    boxes.setText("Text6", "");
    boxes.setText("Text7", "");
    boxes.setText("Text8", "");
    boxes.setText("Text9", "");
    boxes.setText("Text10", "");
    boxes.setText("Text11", "");
    boxes.setText("Text12", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// Each entry gives kind, name, caption, rect and, for controls inside Frame1, the parent. The
// input rows step the second rect value by 360. contactLabel builds the contact labels from a
// role, a name and a position.
constexpr Control kControls[] = {
    {.kind = Button, .name = "Command4", .text = KTEXT("calculators", "重置"), .rect = {2880, 240, 615, 375}},
    {.kind = Button, .name = "Command5", .text = KTEXT("calculators", "退出"), .rect = {3480, 240, 615, 375}},

    {.kind = Shape, .name = "Shape1", .rect = {5160, 720, 2535, 1695}},
    {.kind = PictureBox, .name = "Picture1", .rect = {5280, 840, 2295, 1455}, .picture = "compression-springs"},
    {.kind = Shape, .name = "Shape2", .rect = {5160, 2520, 2535, 4095}},
    contactLabel(Slogan, "Label32", 5520, 2640),
    contactLabel(WebCaption, "Label31", 5280, 3360),
    contactLabel(WebLink, "Label30", 5640, 3720),
    contactLabel(MailCaption, "Label29", 5280, 4440),
    contactLabel(MailLink, "Label28", 5640, 4680),
    contactLabel(Messaging, "Label27", 5640, 4920),
    contactLabel(Telephone, "Label21", 5640, 5160),
    contactLabel(Date, "Label20", 6000, 5880),
    contactLabel(Place, "Label26", 6000, 6240),

    {.kind = Frame, .name = "Frame1", .rect = {120, 600, 4935, 6015}},
    {.kind = Label,
     .name = "Label34(0)",
     .text = KTEXT("calculators", "请输入以下参数："),
     .rect = {360, 240, 1695, 255},
     .parent = "Frame1"},

    // Inputs: label, box, unit caption, one row every 360 twips.
    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators", "横弹性系数："),
     .rect = {720, 600, 1200, 255},
     .parent = "Frame1"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "普通钢线SWC、SWP"),
     .rect = {1920, 600, 1815, 300},
     .parent = "Frame1"},
    {.kind = Label, .name = "Label7", .text = "Kg/mm2", .rect = {3840, 600, 855, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label2",
     .text = KTEXT("calculators", "线径："),
     .rect = {720, 960, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {1920, 960, 1815, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label8", .text = "mm", .rect = {3960, 960, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "外径："),
     .rect = {720, 1320, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {1920, 1320, 1815, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label9", .text = "mm", .rect = {3960, 1320, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "有效圈数："),
     .rect = {720, 1680, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {1920, 1680, 1815, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label10", .text = "T", .rect = {3960, 1680, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators", "压缩量1："),
     .rect = {720, 2040, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(3)", .rect = {1920, 2040, 1815, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label11", .text = "mm", .rect = {3960, 2040, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label6",
     .text = KTEXT("calculators", "压缩量2："),
     .rect = {720, 2400, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(4)", .rect = {1920, 2400, 1815, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label12", .text = "mm", .rect = {3960, 2400, 375, 255}, .parent = "Frame1"},

    {.kind = Button,
     .name = "Command1",
     .text = KTEXT("calculators", "计算"),
     .rect = {1920, 2880, 735, 375},
     .parent = "Frame1"},
    {.kind = Label,
     .name = "Label35",
     .text = KTEXT("calculators", "测试结果为："),
     .rect = {720, 3000, 1095, 255},
     .parent = "Frame1"},

    // Outputs. The two load rows carry the value in gf and in N.
    {.kind = Label,
     .name = "Label13",
     .text = KTEXT("calculators", "力值1："),
     .rect = {720, 3720, 720, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text6", .rect = {1440, 3720, 975, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label14", .text = "gf;", .rect = {2520, 3720, 375, 255}, .parent = "Frame1"},
    {.kind = TextBox, .name = "Text7", .rect = {2880, 3720, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label15", .text = "N", .rect = {4080, 3720, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label16",
     .text = KTEXT("calculators", "力值2："),
     .rect = {720, 4080, 720, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text11", .rect = {1440, 4080, 975, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label17", .text = "gf;", .rect = {2520, 4080, 375, 255}, .parent = "Frame1"},
    {.kind = TextBox, .name = "Text12", .rect = {2880, 4080, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label18", .text = "N", .rect = {4080, 4080, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label19",
     .text = KTEXT("calculators", "弹簧刚度K："),
     .rect = {720, 4440, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text8", .rect = {1920, 4440, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label22", .text = "gf/mm", .rect = {3120, 4440, 615, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label23",
     .text = KTEXT("calculators", "旋绕比："),
     .rect = {720, 4800, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text5", .rect = {1920, 4800, 1095, 270}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label24",
     .text = KTEXT("calculators", "切应力："),
     .rect = {720, 5160, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text9", .rect = {1920, 5160, 1935, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label25", .text = "Mpa", .rect = {4080, 5160, 495, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label33",
     .text = KTEXT("calculators", "曲度系数："),
     .rect = {720, 5520, 1200, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text10", .rect = {1920, 5520, 1935, 270}, .parent = "Frame1"},
};

// The tab order as listed, not as laid out: the first input is followed by readouts and buttons,
// and the other four inputs come near the end, just before Combo1.
constexpr std::string_view kTabOrder[] = {
    "Text1(0)", "Text6",  "Text7",  "Text8",    "Command4", "Command5", "Text5",    "Text9",    "Text10",
    "Command1", "Text11", "Text12", "Picture1", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Combo1",
};

// Pairs each input box with the caption and unit its labels show.
constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "线径："), "mm"},    {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "有效圈数："), "T"}, {"Text1(3)", KTEXT("calculators", "压缩量1："), "mm"},
    {"Text1(4)", KTEXT("calculators", "压缩量2："), "mm"},
};

// The gf and N readouts of each load share one caption and differ only by unit; index and
// curvature factor carry no unit.
constexpr Field kReadouts[] = {
    {"Text6", KTEXT("calculators", "力值1："), "gf;"},       {"Text7", KTEXT("calculators", "力值1："), "N"},
    {"Text11", KTEXT("calculators", "力值2："), "gf;"},      {"Text12", KTEXT("calculators", "力值2："), "N"},
    {"Text8", KTEXT("calculators", "弹簧刚度K："), "gf/mm"}, {"Text5", KTEXT("calculators", "旋绕比："), ""},
    {"Text9", KTEXT("calculators", "切应力："), "Mpa"},      {"Text10", KTEXT("calculators", "曲度系数："), ""},
};

// The default class is the same text Combo1 starts with.
constexpr MaterialList kMaterials{kShearModulusClasses, KTEXT("materials", "普通钢线SWC、SWP")};

// Label30 and Label28 are the web-link and mail-link contact labels in kControls.
constexpr Link kLinks[] = {
    {"Label30", LinkKind::HomePage},
    {"Label28", LinkKind::MailTo},
};

}  // namespace

// Command1 serves as both the default button and the calculate handler, and Command4 as both the
// reset button and the reset handler. Command5 is the exit button, and focus opens on the first
// input box.
const WindowTable form{
    .name = "Form8",
    .alias = "compression",
    .caption = KTEXT("calculators", "圆柱截面弹簧压力计算"),
    .clientWidth = 7905,
    .clientHeight = 6750,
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

}  // namespace kestrum::compression
