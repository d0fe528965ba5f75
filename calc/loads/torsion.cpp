/*
 * Works out a round-wire torsion spring's rate, torque, leg forces, index, curvature factor,
 * bending stress and wire section values, and lays out the window that holds them. Command4_Click
 * reads the modulus through the material combo and the numbers from Text1(0) to Text1(7), then
 * writes each result into its own readout box. Command10_Click blanks those boxes again. The
 * control table, tab order, field lists, material list and links are gathered into the form table,
 * which also names the two handlers as its calculate and reset. The handlers reach the window only
 * through the Boxes they are given, by the box names used in the control table.
 */
#include "torsion.h"

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::torsion {

// Each intermediate is worked in double and narrowed back to float through toSingle, so results
// carry single precision from step to step. The section values are the exception: they stay in
// double. When a required box is empty, nothing below the check runs, and every readout keeps its
// old text.
void Command4_Click(Boxes& boxes)
{
    // E is taken from kElasticModulusClasses by the combo's current text. This happens before the
    // required check, so it runs even when the handler then stops.
    const float E = lookupMaterialSingle(kElasticModulusClasses, boxes.text("Combo1"));  // kgf/mm2

    // The required boxes, in this order; the second angle is not required.
    static constexpr Required kRequired[] = {
        {"Text1(0)", KTEXT("calculators", "请输入线径！")},
        {"Text1(1)", KTEXT("calculators", "请输入外径！")},
        {"Text1(2)", KTEXT("calculators", "请输入有效圈数！")},
        {"Text1(3)", KTEXT("calculators", "请输入扭转角度1！")},
        // The leg messages say a1 and a2.
        {"Text1(5)", KTEXT("calculators", "请输入a1作用点！")},
        {"Text1(6)", KTEXT("calculators", "请输入a2作用点！")},
        {"Text1(7)", KTEXT("calculators", "请输入R作用力臂！")},
    };
    // The boxes are checked in table order. Text1(4) is left out, so the second angle may stay
    // empty and the other results are still worked.
    if (!requireFilled(boxes, kRequired)) return;

    // Every box is parsed the same way, with readNumber and then toSingle. The unit of each value
    // is shown on the label beside its box in kControls.
    const float d = toSingle(readNumber(boxes.text("Text1(0)")));
    const float D = toSingle(readNumber(boxes.text("Text1(1)")));
    const float n = toSingle(readNumber(boxes.text("Text1(2)")));
    const float theta1 = toSingle(readNumber(boxes.text("Text1(3)")));
    // Text1(4) is read even when it is empty. Its value is used only when the box holds text.
    // Otherwise Text2 is not written at all and keeps whatever it showed before.
    const float theta2 = toSingle(readNumber(boxes.text("Text1(4)")));
    const float L1 = toSingle(readNumber(boxes.text("Text1(5)")));
    const float L2 = toSingle(readNumber(boxes.text("Text1(6)")));
    const float R = toSingle(readNumber(boxes.text("Text1(7)")));

    // Torsional rate k = N / M, gf.mm per degree; D - d is the mean coil diameter.
    const float N = toSingle(static_cast<double>(d) * E * d * d * d * 1000);
    // Worked example for the rate, with d = 1, D = 11, n = 5, L1 = L2 = 10 and E = 20000. N = 1 ×
    // 20000 × 1 × 1 × 1 × 1000 = 20,000,000. M = 10 × 3667 × 5 + 20 × 389 = 183,350 + 7,780 =
    // 191,130. So k ≈ 104.641, which Text3 shows as "104.641".
    const float M = toSingle((static_cast<double>(D) - d) * 3667 * n + (static_cast<double>(L2) + L1) * 389);
    // The same k feeds the torque, both leg forces and, indirectly, nothing else. The stress and
    // index are worked from the raw inputs instead.
    const float k = toSingle(static_cast<double>(N) / M);
    boxes.setText("Text3", format(k, "0.000"));

    // Leg force and torque at the first angle.
    boxes.setText("Text13", plainSingle(toSingle(static_cast<double>(theta1) * k / R)));
    // Torque is the first angle times the rate, and the leg force is that torque over the arm R.
    // Continuing the example with theta1 = 90 and R = 20: the torque is about 9417.69 gf.mm and
    // the force about 470.88 gf.
    boxes.setText("Text12", format(toSingle(static_cast<double>(theta1) * k), "0.00"));

    // Spring index, from the outer diameter.
    const float C = toSingle(static_cast<double>(D) / d);
    // The index here divides by the outer diameter D, not the mean diameter D - d used in the rate
    // and stress. It also drives the curvature factor below. With C = 11 that factor is (44 - 1) /
    // (44 - 4) = 1.075.
    boxes.setText("Text4", format(C, "0.000"));

    // Bending stress, from E in kgf/mm2 as it stands.
    boxes.setText("Text6",
                  plainSingle(toSingle(static_cast<double>(d) * E * theta1 / 360 / (static_cast<double>(D) - d) / n)));

    // Curvature factor, not applied to the stress.
    boxes.setText("Text7", plainSingle(toSingle((4.0 * C - 1) / (4.0 * C - 4))));

    // Moment of inertia and section modulus of the wire section, in double precision.
    boxes.setText("Text8", format(toDouble(static_cast<double>(d) * 3.14159 * d * d * d / 64), "0.0000"));
    // The section modulus is pi d^3 / 32, written as d × 3.14159 × d × d / 32. For d = 1 it is
    // about 0.0982, and Text15 shows "0.0982". The moment of inertia above uses d^4 / 64 in the
    // same way and gives about 0.0491.
    boxes.setText("Text15", format(toDouble(static_cast<double>(d) * 3.14159 * d * d / 32), "0.0000"));

    // Leg force at the optional second angle.
    if (!boxes.isEmpty("Text1(4)")) boxes.setText("Text2", plainSingle(toSingle(static_cast<double>(theta2) * k / R)));
}

// Empties the eight input boxes and the nine readouts that Command4_Click can write, Text2
// included. Combo1 is not touched, so the chosen material survives a reset.
void Command10_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "");
    boxes.setText("Text1(5)", "");
    boxes.setText("Text1(6)", "");
    boxes.setText("Text1(7)", "");
    boxes.setText("Text2", "");
    boxes.setText("Text3", "");
    boxes.setText("Text4", "");
    boxes.setText("Text6", "");
    boxes.setText("Text7", "");
    boxes.setText("Text8", "");
    boxes.setText("Text12", "");
    boxes.setText("Text13", "");
    boxes.setText("Text15", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// Entries with a parent are placed inside Frame2. The sketch picture, its outline shapes and the
// contact labels sit on the window to the right of the frame. Inputs and readouts go in rows of
// label, box and unit caption. The box names here are the ones the two handlers read and write, so
// renaming a box means changing both places.
constexpr Control kControls[] = {
    {.kind = Shape, .name = "Shape1", .rect = {6120, 360, 2535, 2535}},
    {.kind = PictureBox, .name = "Picture1", .rect = {6240, 480, 2295, 2295}, .picture = "torsion-sketch"},
    {.kind = Shape, .name = "Shape2", .rect = {6120, 3120, 2535, 4695}},
    contactLabel(Slogan, "Label32(1)", 6480, 3720),
    contactLabel(WebCaption, "Label1", 6240, 4440, {}, 1575, 255),
    contactLabel(WebLink, "Label2", 6600, 4800),
    contactLabel(MailCaption, "Label3", 6240, 5520),
    contactLabel(MailLink, "Label4", 6600, 5760),
    contactLabel(Messaging, "Label5", 6600, 6000),
    contactLabel(Telephone, "Label6", 6600, 6240),
    contactLabel(Date, "Label7", 6960, 6840),
    contactLabel(Place, "Label8", 6960, 7200, {}, 1095, 255),

    {.kind = Frame,
     .name = "Frame2",
     .text = KTEXT("calculators", "圆柱截面弹簧扭力计算"),
     .rect = {120, 240, 5775, 7575}},
    {.kind = Label,
     .name = "Label33(0)",
     .text = KTEXT("calculators", "请输入以下参数："),
     .rect = {240, 240, 1695, 255},
     .parent = "Frame2"},
    {.kind = Button,
     .name = "Command10",
     .text = KTEXT("calculators", "重置"),
     .rect = {4800, 240, 735, 375},
     .parent = "Frame2"},

    // Inputs: label, box, unit caption, one row every 360 twips.
    {.kind = Label,
     .name = "Label9",
     .text = KTEXT("calculators", "E弹性模量："),
     .rect = {1080, 600, 1080, 255},
     .parent = "Frame2"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "普通钢线SWC、SWP"),
     .rect = {2160, 600, 1815, 300},
     .parent = "Frame2"},
    {.kind = Label, .name = "Label18", .text = "kgf/mm2", .rect = {4080, 600, 855, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label10",
     .text = KTEXT("calculators", "线径："),
     .rect = {1080, 960, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {2160, 960, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label19", .text = "mm", .rect = {4080, 960, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label11",
     .text = KTEXT("calculators", "外径："),
     .rect = {1080, 1320, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {2160, 1320, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label20", .text = "mm", .rect = {4080, 1320, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label12",
     .text = KTEXT("calculators", "有效圈数："),
     .rect = {1080, 1680, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {2160, 1680, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label21", .text = "T", .rect = {4080, 1680, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label13",
     .text = KTEXT("calculators", "扭转角度1："),
     .rect = {1080, 2040, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(3)", .rect = {2160, 2040, 1815, 270}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label22",
     .text = KTEXT("calculators", "。"),
     .rect = {4080, 2040, 375, 255},
     .parent = "Frame2"},
    {.kind = Label,
     .name = "Label14",
     .text = KTEXT("calculators", "扭转角度2："),
     .rect = {1080, 2400, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(4)", .rect = {2160, 2400, 1815, 270}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label23",
     .text = KTEXT("calculators", "。"),
     .rect = {4080, 2400, 375, 255},
     .parent = "Frame2"},
    {.kind = Label,
     .name = "Label15",
     .text = KTEXT("calculators", "L1作用点："),
     .rect = {1080, 2760, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(5)", .rect = {2160, 2760, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label24", .text = "mm", .rect = {4080, 2760, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label16",
     .text = KTEXT("calculators", "L2作用点："),
     .rect = {1080, 3120, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(6)", .rect = {2160, 3120, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label25", .text = "mm", .rect = {4080, 3120, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label17",
     .text = KTEXT("calculators", "R作用力臂："),
     .rect = {1080, 3480, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text1(7)", .rect = {2160, 3480, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label26", .text = "mm", .rect = {4080, 3480, 375, 255}, .parent = "Frame2"},

    {.kind = Button,
     .name = "Command4",
     .text = KTEXT("calculators", "计算"),
     .rect = {1440, 3960, 615, 375},
     .parent = "Frame2"},
    {.kind = Label,
     .name = "Label32(0)",
     .text = KTEXT("calculators", "测试结果为："),
     .rect = {240, 4080, 1095, 255},
     .parent = "Frame2"},

    // Outputs.
    {.kind = Label,
     .name = "Label27",
     .text = KTEXT("calculators", "扭矩："),
     .rect = {1080, 4560, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text12", .rect = {2160, 4560, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label38", .text = "gf.mm", .rect = {4080, 4560, 615, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label28",
     .text = KTEXT("calculators", "扭力1："),
     .rect = {1080, 4920, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text13", .rect = {2160, 4920, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label39", .text = "gf", .rect = {4080, 4920, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label29",
     .text = KTEXT("calculators", "扭力2："),
     .rect = {1080, 5280, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text2", .rect = {2160, 5280, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label40", .text = "gf", .rect = {4080, 5280, 375, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label30",
     .text = KTEXT("calculators", "扭转刚度："),
     .rect = {1080, 5640, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text3", .rect = {2160, 5640, 735, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label41", .text = "gf/o", .rect = {2880, 5640, 480, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label31",
     .text = KTEXT("calculators", "旋绕比："),
     .rect = {3360, 5640, 720, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text4", .rect = {4080, 5640, 735, 270}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label34",
     .text = KTEXT("calculators", "曲度系数K："),
     .rect = {1080, 6000, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text7", .rect = {2160, 6000, 1815, 270}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label35",
     .text = KTEXT("calculators", "弯曲应力："),
     .rect = {1080, 6360, 1080, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text6", .rect = {2160, 6360, 1815, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label42", .text = "Mpa", .rect = {4080, 6360, 495, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label36",
     .text = KTEXT("calculators", "圆截面惯性矩："),
     .rect = {1080, 6720, 1320, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text8", .rect = {2400, 6720, 1575, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label43", .text = "mm4", .rect = {4080, 6720, 495, 255}, .parent = "Frame2"},
    {.kind = Label,
     .name = "Label37",
     .text = KTEXT("calculators", "抗弯截面系数："),
     .rect = {1080, 7080, 1320, 255},
     .parent = "Frame2"},
    {.kind = TextBox, .name = "Text15", .rect = {2400, 7080, 1575, 270}, .parent = "Frame2"},
    {.kind = Label, .name = "Label44", .text = "mm3", .rect = {4080, 7080, 495, 255}, .parent = "Frame2"},
};

// The list covers both buttons, the combo, the picture, all eight inputs and all nine readouts, 21
// entries in all. It gives no place to labels or shapes. The order is as listed, which does not
// follow the rows on screen.
constexpr std::string_view kTabOrder[] = {
    "Command10", "Command4", "Text13",   "Text12",   "Text1(0)", "Picture1", "Text2",
    "Text3",     "Text4",    "Text6",    "Text7",    "Text8",    "Text15",   "Text1(1)",
    "Text1(2)",  "Text1(3)", "Text1(4)", "Text1(5)", "Combo1",   "Text1(6)", "Text1(7)",
};

// Each input box is paired with the same caption and unit that its row shows in kControls. Combo1
// is not listed here; the material list below covers it.
constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "线径："), "mm"},
    {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "有效圈数："), "T"},
    {"Text1(3)", KTEXT("calculators", "扭转角度1："), KTEXT("calculators", "。")},
    {"Text1(4)", KTEXT("calculators", "扭转角度2："), KTEXT("calculators", "。")},
    {"Text1(5)", KTEXT("calculators", "L1作用点："), "mm"},
    {"Text1(6)", KTEXT("calculators", "L2作用点："), "mm"},
    {"Text1(7)", KTEXT("calculators", "R作用力臂："), "mm"},
};

// The readouts are given in their on-screen row order. The index and curvature factor have no
// unit, so their third entry is an empty string.
constexpr Field kReadouts[] = {
    {"Text12", KTEXT("calculators", "扭矩："), "gf.mm"},       {"Text13", KTEXT("calculators", "扭力1："), "gf"},
    {"Text2", KTEXT("calculators", "扭力2："), "gf"},          {"Text3", KTEXT("calculators", "扭转刚度："), "gf/o"},
    {"Text4", KTEXT("calculators", "旋绕比："), ""},           {"Text7", KTEXT("calculators", "曲度系数K："), ""},
    {"Text6", KTEXT("calculators", "弯曲应力："), "Mpa"},      {"Text8", KTEXT("calculators", "圆截面惯性矩："), "mm4"},
    {"Text15", KTEXT("calculators", "抗弯截面系数："), "mm3"},
};

// This is the same modulus table the handler searches, with Combo1's initial text as the default
// entry.
constexpr MaterialList kMaterials{kElasticModulusClasses, KTEXT("materials", "普通钢线SWC、SWP")};

// Only the web and mail link labels are live. The other contact labels are plain text.
constexpr Link kLinks[] = {
    {"Label2", LinkKind::HomePage},
    {"Label4", LinkKind::MailTo},
};

}  // namespace

// Focus opens on the reset button, while Command4 is the default button. An empty exitButton means
// this window has no exit control.
const WindowTable form{
    .name = "Form9",
    .alias = "torsion",
    .caption = KTEXT("calculators", "圆柱截面弹簧扭力计算"),
    .clientWidth = 8910,
    .clientHeight = 7980,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Command10",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command4",
    .resetButton = "Command10",
    .exitButton = "",
    .materials = &kMaterials,
    .links = kLinks,
    .calculate = Command4_Click,
    .reset = Command10_Click,
};

}  // namespace kestrum::torsion
