/*
 * Works out an extension spring's free length, initial tension, rate, loads at one or two
 * extensions with their maxima, index, curvature factor and shear stress, and describes its
 * window. The inputs are wire and outer diameters, coils, extensions and a shear-modulus class.
 * Command6_Click reads every box, checks the four required ones and writes each result in turn.
 * Command11_Click empties the boxes. The constant tables give layout, tab order, captions,
 * materials and links, and form binds them to the two handlers.
 */
#include "extension.h"

#include <cmath>

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::extension {

// Results are written in a fixed order: free length, initial tension, rate, first load and its
// maximum, index, curvature factor and stress, then the optional second load.
void Command6_Click(Boxes& boxes)
{
    // Every box is read before any is tested, so a number too large for a
    // single faults even when an earlier box is empty.
    const float d = toSingle(readNumber(boxes.text("Text1(0)")));
    const float D = toSingle(readNumber(boxes.text("Text1(1)")));
    const float n = toSingle(readNumber(boxes.text("Text1(2)")));
    const float f1 = toSingle(readNumber(boxes.text("Text1(3)")));
    // f2 is read here although it is used only when Text1(4) holds text.
    const float f2 = toSingle(readNumber(boxes.text("Text1(4)")));

    // The class lookup runs after every box is read but before the required check.
    const float G = lookupMaterialSingle(kShearModulusClasses, boxes.text("Combo1"));

    static constexpr Required kRequired[] = {
        {"Text1(0)", KTEXT("calculators", "请输入线径！")},
        {"Text1(1)", KTEXT("calculators", "请输入外径！")},
        {"Text1(2)", KTEXT("calculators", "请输入有效圈数")},
        {"Text1(3)", KTEXT("calculators", "请输入拉伸量1！")},
    };
    // Text1(4) is not in the list. On failure nothing is written, and the readouts keep their
    // earlier text.
    if (!requireFilled(boxes, kRequired)) return;

    // Free length: 2.2 inner diameters plus n + 0.5 wire diameters.
    const float L0 = toSingle((static_cast<double>(D) - d - d) * 2.2 + (static_cast<double>(n) + 0.5) * d);
    // With d = 1, D = 10 and n = 10: (10 − 2) × 2.2 + 10.5 × 1 = 28.1, shown as 28.10.
    boxes.setText("Text8", format(L0, "0.00"));

    // Initial tension, gf; D - d is the mean coil diameter.
    const float P0 = toSingle(std::pow(static_cast<double>(d), 4) * (static_cast<double>(G) * 3.14159) * 1000 / 800 /
                              (static_cast<double>(D) - d) / (static_cast<double>(D) - d));
    // With G taken as 8000: 8000 × 3.14159 × 1000 / 800 / 81 ≈ 387.85 gf. The mean diameter
    // divides twice here, against three times in the rate.
    boxes.setText("Text19", format(P0, "0.0000"));

    // Rate, gf per mm of extension.
    const float K = toSingle(std::pow(static_cast<double>(d), 4) * G * 1000 / 8 / (static_cast<double>(D) - d) /
                             (static_cast<double>(D) - d) / (static_cast<double>(D) - d) / n);
    // Example with the same figures: 8000 × 1000 / 8 / 729 / 10 ≈ 137.17.
    boxes.setText("Text21", format(K, "0.0000"));

    // The minimum load carries the initial tension, the maximum 1.8 times it;
    // only the maximum is kept in double.
    const float F1 = toSingle(static_cast<double>(K) * f1 + P0);
    // Example: 137.17 × 5 + 387.85 ≈ 1073.72 gf.
    boxes.setText("Text20", format(F1, "0.0000"));
    const double F1max = toDouble(static_cast<double>(K) * f1 + static_cast<double>(P0) * 1.8);
    // Example: 685.87 + 387.85 × 1.8 ≈ 1384.0 gf.
    boxes.setText("Text6", format(F1max, "0.0000"));

    // Index on the mean diameter.
    const float C = toSingle((static_cast<double>(D) - d) / d);
    // Example: 9 / 1 = 9, shown as 9.00.
    boxes.setText("Text3", format(C, "0.00"));

    // With C = 9: 35 / 32 + 0.615 / 9 ≈ 1.1621.
    const float Kc = toSingle((4.0 * C - 1) / (4.0 * C - 4) + 0.615 / C);
    boxes.setText("Text4", format(Kc, "0.0000"));

    // Shear stress, kgf/mm2. Here each mean-diameter factor is taken as a
    // single before it divides.
    const double stressTop =
        toDouble(std::pow(static_cast<double>(d), 2) * (static_cast<double>(Kc) * 8 * C * G) * f1 / 3.1416);
    // Dm is narrowed to a single once and used for all three divisions below.
    const float Dm = toSingle(static_cast<double>(D) - d);
    // Example: 1 × 1.1621 × 8 × 9 × 8000 × 5 / 3.1416 ≈ 1065330. Dividing by 729 and then by n =
    // 10 gives about 146.1. The stress uses f1 only.
    const float tau = toSingle(stressTop / Dm / Dm / Dm / n);
    boxes.setText("Text5", format(tau, "0.0000"));

    // When Text1(4) is empty, Text2 and Text7 are not touched and keep their earlier text.
    if (!boxes.isEmpty("Text1(4)")) {
        // These are the same formulas as F1 and its maximum, with f2 in place of f1.
        const float F2 = toSingle(static_cast<double>(K) * f2 + P0);
        boxes.setText("Text2", format(F2, "0.0000"));
        const double F2max = toDouble(static_cast<double>(K) * f2 + static_cast<double>(P0) * 1.8);
        boxes.setText("Text7", format(F2max, "0.0000"));
    }
}

// Empties the five inputs and all ten readouts; Combo1 keeps its selection.
void Command11_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "");
    boxes.setText("Text6", "");
    boxes.setText("Text19", "");
    boxes.setText("Text20", "");
    boxes.setText("Text21", "");
    boxes.setText("Text2", "");
    boxes.setText("Text3", "");
    boxes.setText("Text4", "");
    boxes.setText("Text5", "");
    boxes.setText("Text7", "");
    boxes.setText("Text8", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// Controls with a parent sit in Frame3, whose top row also holds the reset button Command11. Of
// the contact labels, only Label26 is given an explicit size.
constexpr Control kControls[] = {
    {.kind = Shape, .name = "Shape1", .rect = {6000, 480, 2535, 1695}},
    {.kind = PictureBox, .name = "Picture1", .rect = {6360, 600, 1935, 1455}, .picture = "extension-springs"},
    {.kind = Shape, .name = "Shape2", .rect = {6000, 2280, 2535, 4575}},
    contactLabel(Slogan, "Label32", 6360, 2400),
    contactLabel(WebCaption, "Label31", 6120, 3120),
    contactLabel(WebLink, "Label30", 6480, 3480),
    contactLabel(MailCaption, "Label29", 6120, 4200),
    contactLabel(MailLink, "Label28", 6480, 4440),
    contactLabel(Messaging, "Label27", 6480, 4680),
    contactLabel(Telephone, "Label21", 6480, 4920),
    contactLabel(Date, "Label20", 6840, 5280),
    contactLabel(Place, "Label26", 6840, 5640, {}, 1455, 255),

    {.kind = Frame,
     .name = "Frame3",
     .text = KTEXT("calculators", "圆柱截面弹簧拉力计算"),
     .rect = {360, 360, 5535, 6495}},
    {.kind = Label,
     .name = "Label36",
     .text = KTEXT("calculators", "请输入以下参数："),
     .rect = {240, 240, 1575, 255},
     .parent = "Frame3"},
    {.kind = Button,
     .name = "Command11",
     .text = KTEXT("calculators", "重置"),
     .rect = {4680, 240, 735, 375},
     .parent = "Frame3"},

    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators", "横弹性系数："),
     .rect = {600, 720, 1155, 255},
     .parent = "Frame3"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "普通钢线SWC、SWP"),
     .rect = {1800, 720, 1815, 300},
     .parent = "Frame3"},
    {.kind = Label, .name = "Label7", .text = "Kg/mm2", .rect = {3720, 720, 735, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label2",
     .text = KTEXT("calculators", "线径："),
     .rect = {720, 1080, 1035, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {1800, 1080, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label10(0)", .text = "mm", .rect = {3840, 1080, 495, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "外径："),
     .rect = {720, 1440, 1035, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {1800, 1440, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label10(1)", .text = "mm", .rect = {3840, 1440, 495, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "圈数："),
     .rect = {720, 1800, 1035, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {1800, 1800, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label11", .text = "T", .rect = {3840, 1800, 255, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators", "拉伸量1："),
     .rect = {720, 2160, 1035, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text1(3)", .rect = {1800, 2160, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label10(2)", .text = "mm", .rect = {3840, 2160, 495, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label6",
     .text = KTEXT("calculators", "拉伸量2："),
     .rect = {720, 2520, 1035, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text1(4)", .rect = {1800, 2520, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label10(3)", .text = "mm", .rect = {3840, 2520, 495, 255}, .parent = "Frame3"},

    {.kind = Button,
     .name = "Command6",
     .text = KTEXT("calculators", "计算"),
     .rect = {1560, 3000, 615, 375},
     .parent = "Frame3"},
    {.kind = Label,
     .name = "Label42",
     .text = KTEXT("calculators", "测试结果为："),
     .rect = {360, 3120, 1095, 255},
     .parent = "Frame3"},

    {.kind = Label,
     .name = "Label12",
     .text = KTEXT("calculators", "拉簧自由高度："),
     .rect = {720, 3480, 1275, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text8", .rect = {2040, 3480, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label10(4)", .text = "mm", .rect = {3960, 3480, 495, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label13",
     .text = KTEXT("calculators", "初拉力Po："),
     .rect = {720, 3840, 1275, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text19", .rect = {2040, 3840, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label9(0)", .text = "gf", .rect = {3960, 3840, 495, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label14",
     .text = KTEXT("calculators", "拉力F1："),
     .rect = {720, 4200, 795, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text20", .rect = {1560, 4200, 975, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label9(1)", .text = "gf", .rect = {2640, 4200, 375, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label15(0)",
     .text = KTEXT("calculators", "最大"),
     .rect = {3120, 4200, 435, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text6", .rect = {3600, 4200, 975, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label9(2)", .text = "gf", .rect = {4680, 4200, 375, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label16",
     .text = KTEXT("calculators", "拉力F2："),
     .rect = {720, 4560, 795, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text2", .rect = {1560, 4560, 975, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label9(3)", .text = "gf", .rect = {2640, 4560, 375, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label15(1)",
     .text = KTEXT("calculators", "最大"),
     .rect = {3120, 4560, 435, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text7", .rect = {3600, 4560, 975, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label9(4)", .text = "gf", .rect = {4680, 4560, 375, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label17",
     .text = KTEXT("calculators", "旋绕比："),
     .rect = {720, 4920, 1275, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text3", .rect = {2040, 4920, 1095, 270}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label18",
     .text = KTEXT("calculators", "弹簧刚度Ｋ："),
     .rect = {720, 5280, 1275, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text21", .rect = {2040, 5280, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label19", .text = "g/mm", .rect = {3960, 5280, 615, 255}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label22",
     .text = KTEXT("calculators", "曲度系数："),
     .rect = {720, 5640, 1275, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text4", .rect = {2040, 5640, 1815, 270}, .parent = "Frame3"},
    {.kind = Label,
     .name = "Label23",
     .text = KTEXT("calculators", "材料切应力："),
     .rect = {720, 6000, 1275, 255},
     .parent = "Frame3"},
    {.kind = TextBox, .name = "Text5", .rect = {2040, 6000, 1815, 270}, .parent = "Frame3"},
    {.kind = Label, .name = "Label24", .text = "kgf/mm2", .rect = {3960, 6000, 735, 255}, .parent = "Frame3"},
};

// Focus moves in the listed order: buttons and readouts come first, then Combo1, then the inputs
// from Text1(4) back to Text1(0), then the remaining readouts.
constexpr std::string_view kTabOrder[] = {
    "Picture1", "Command11", "Command6", "Text21",   "Text20",   "Text19",   "Text2", "Text3", "Text4", "Text5",
    "Combo1",   "Text1(4)",  "Text1(3)", "Text1(2)", "Text1(1)", "Text1(0)", "Text6", "Text7", "Text8",
};

// Pairs each of the five input boxes with its caption and unit.
constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "线径："), "mm"},    {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "圈数："), "T"},     {"Text1(3)", KTEXT("calculators", "拉伸量1："), "mm"},
    {"Text1(4)", KTEXT("calculators", "拉伸量2："), "mm"},
};

// The two maximum readouts share one caption and one unit, so only their order and boxes tell them
// apart.
constexpr Field kReadouts[] = {
    {"Text8", KTEXT("calculators", "拉簧自由高度："), "mm"}, {"Text19", KTEXT("calculators", "初拉力Po："), "gf"},
    {"Text20", KTEXT("calculators", "拉力F1："), "gf"},      {"Text6", KTEXT("calculators", "最大"), "gf"},
    {"Text2", KTEXT("calculators", "拉力F2："), "gf"},       {"Text7", KTEXT("calculators", "最大"), "gf"},
    {"Text3", KTEXT("calculators", "旋绕比："), ""},         {"Text21", KTEXT("calculators", "弹簧刚度Ｋ："), "g/mm"},
    {"Text4", KTEXT("calculators", "曲度系数："), ""},       {"Text5", KTEXT("calculators", "材料切应力："), "kgf/mm2"},
};

// The default class matches the text Combo1 starts with.
constexpr MaterialList kMaterials{kShearModulusClasses, KTEXT("materials", "普通钢线SWC、SWP")};

// Label30 and Label28 are the web-link and mail-link contact labels in kControls.
constexpr Link kLinks[] = {
    {"Label30", LinkKind::HomePage},
    {"Label28", LinkKind::MailTo},
};

}  // namespace

// Command6 serves as both the default button and the calculate handler, and Command11 as both the
// reset button and the reset handler. No exit button is named, and focus opens on Picture1.
const WindowTable form{
    .name = "Form10",
    .alias = "extension",
    .caption = KTEXT("calculators", "拉力弹簧设计"),
    .clientWidth = 8655,
    .clientHeight = 7020,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Picture1",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command6",
    .resetButton = "Command11",
    .exitButton = "",
    .materials = &kMaterials,
    .links = kLinks,
    .calculate = Command6_Click,
    .reset = Command11_Click,
};

}  // namespace kestrum::extension
