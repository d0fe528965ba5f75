/*
 * Works out the weight in grams of a spring or straight piece made from tube, treating an empty
 * bore as solid wire. Command1_Click reads five boxes and the density, requires the stock diameter
 * and always computes the straight part. It adds the coil part when diameter or turns is filled
 * and writes the sum to Text5 with four decimals. Command2_Click clears the boxes and puts the
 * straight length back to "0".
 */
#include "hollow_round.h"

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::hollow_round {

// This window works in double precision from the inputs to the shown result,
// the density included; nothing passes through a single.
void Command1_Click(Boxes& boxes)
{
    const double d = readNumber(boxes.text("Text1(0)"));   // stock outer diameter
    const double D = readNumber(boxes.text("Text1(1)"));   // spring outer diameter
    const double di = readNumber(boxes.text("Text1(2)"));  // bore; empty means solid wire
    const double n = readNumber(boxes.text("Text1(3)"));
    const double L = readNumber(boxes.text("Text1(4)"));

    // The density is taken with lookupMaterial, not the single-precision variant the strip and
    // round-wire windows use.
    const double rho = lookupMaterial(kWeightCatalogue, boxes.text("Combo1"));

    static constexpr Required kRequired[] = {{"Text1(0)", KTEXT("calculators", "请输入线经！")}};
    // Only the stock diameter is required; outer diameter, bore, turns and length may be left
    // empty.
    if (!requireFilled(boxes, kRequired)) return;

    // Example: stock 4 and bore 2 give K = 16 - 4 = 12, so the cross-section is 12 * pi / 4, about
    // 9.42 mm2.
    const double K = d * d - di * di;  // the cross-section is K * pi / 4
    // Example: K 12, density 8 and length 100 give 12 * 8 * 3.1416 * 100 * 0.25 * 0.001 = 7.540 g;
    // with the default length 0 this part is 0, so a coil alone comes from the coil term.
    const double Ws = toDouble(K * (rho * 3.1416 * L) * 0.25 * 0.001);  // straight part, g

    double W = Ws;
    // The coil term is added when either diameter or turns holds text; only when both are empty
    // does the straight part stand alone.
    if (!(boxes.isEmpty("Text1(1)") && boxes.isEmpty("Text1(3)"))) {
        // 0.00025 is the straight part's 0.25 * 0.001 folded into one factor.
        const double Wc = toDouble(K * (rho * 3.1416 * 3.1416) * (D - d) * n * 0.00025);  // coils, g
        // Example: K 12, density 8, outer diameter 30, stock 4 and 10 turns give 12 * 8 * 3.1416 *
        // 3.1416 * 26 * 10 * 0.00025 = 61.5866 g; the mean diameter D - d uses the stock's outer
        // diameter.
        W = toDouble(Wc + Ws);
    }
    // Four decimals here, against three in the strip windows.
    boxes.setText("Text5", format(W, "0.0000"));
}

// Text1(4) goes back to "0", its starting text in the control table, so the straight part is zero
// until a length is typed; emptying the bore brings back the solid-wire case.
void Command2_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "0");
    boxes.setText("Text5", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// Frame1 carries an inner Shape1, the material row, the input grid, the "=" row and its own reset
// and exit buttons, all with Frame1 as parent; the contact block stands to its right.
constexpr Control kControls[] = {
    {.kind = Shape, .name = "Shape3", .rect = {6480, 720, 2535, 1935}},
    {.kind = PictureBox, .name = "Picture1", .rect = {6600, 840, 2295, 1695}, .picture = "heavy-coil-spring"},
    {.kind = Shape, .name = "Shape4", .rect = {6480, 2760, 2535, 3135}},
    contactLabel(WebCaption, "Label19", 6600, 3120),
    contactLabel(WebLink, "Label20", 6960, 3480),
    contactLabel(MailCaption, "Label21", 6600, 3960),
    contactLabel(MailLink, "Label22", 6960, 4200),
    contactLabel(Messaging, "Label23", 6960, 4440),
    contactLabel(Telephone, "Label24", 6960, 4680),
    contactLabel(Date, "Label25", 7320, 5160),
    contactLabel(Place, "Label26", 7320, 5520, {}, 1095, 255),

    {.kind = Frame,
     .name = "Frame1",
     .text = KTEXT("calculators", "中空圆形截面材料重量"),
     .rect = {360, 600, 5895, 5295}},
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
     .rect = {480, 1560, 1095, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {1320, 1560, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(0)", .text = "mm", .rect = {2520, 1560, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "外径："),
     .rect = {3120, 1560, 1335, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {3960, 1560, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(1)", .text = "mm", .rect = {5160, 1560, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label11",
     .text = KTEXT("calculators", "线材孔径："),
     .rect = {480, 1920, 1095, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {1320, 1920, 1095, 270}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "总圈数："),
     .rect = {3120, 1920, 735, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(3)", .rect = {3960, 1920, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label8", .text = "T", .rect = {5160, 1920, 255, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label17",
     .text = KTEXT("calculators", "直线长："),
     .rect = {480, 2280, 735, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(4)", .text = "0", .rect = {1320, 2280, 1095, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7(4)", .text = "mm", .rect = {2520, 2280, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label6",
     .text = KTEXT("calculators", "3.你的弹簧重量："),
     .rect = {240, 2880, 1455, 255},
     .parent = "Frame1"},
    {.kind = Button, .name = "Command1", .text = "=", .rect = {1680, 2880, 615, 255}, .parent = "Frame1"},
    {.kind = TextBox, .name = "Text5", .rect = {2400, 2865, 975, 270}, .parent = "Frame1"},
    {.kind = Label, .name = "Label9(0)", .text = "g/pcs", .rect = {3480, 2880, 615, 255}, .parent = "Frame1"},
    {.kind = Button,
     .name = "Command2",
     .text = KTEXT("calculators", "重置"),
     .rect = {1560, 3600, 855, 375},
     .parent = "Frame1"},
    {.kind = Button,
     .name = "Command3",
     .text = KTEXT("calculators", "退出"),
     .rect = {2880, 3600, 855, 375},
     .parent = "Frame1"},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators",
                   "说明：                                                               "
                   "压簧、拉簧计算必须输入线径、线材孔径、外径、圈数；扭簧计算还必须输入直线部分长度；"
                   "如果知道弹簧的展开长度，那么就只输入线径、线材孔径和直线长就可以了，不必输入外径和圈数资料。"),
     .rect = {120, 4320, 5655, 735},
     .parent = "Frame1",
     .wordWrap = true},
};

// The tab order opens on the picture, matching focusAtOpen, and reaches the stock diameter box
// only after the "=" button.
constexpr std::string_view kTabOrder[] = {
    "Picture1", "Text1(3)", "Text1(2)", "Text1(1)", "Combo1",   "Text5",
    "Command1", "Text1(0)", "Text1(4)", "Command2", "Command3",
};

constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "线径："), "mm"},   {"Text1(1)", KTEXT("calculators", "外径："), "mm"},
    {"Text1(2)", KTEXT("calculators", "线材孔径："), ""},  // in mm, though no unit label stands beside it
    {"Text1(3)", KTEXT("calculators", "总圈数："), "T"},  {"Text1(4)", KTEXT("calculators", "直线长："), "mm"},
};

constexpr Field kReadouts[] = {
    {"Text5", KTEXT("calculators", "3.你的弹簧重量："), "g/pcs"},
};

constexpr MaterialList kMaterials{kWeightCatalogue, KTEXT("materials", "不锈钢线SUS304")};

// Label20 and Label22 are the WebLink and MailLink entries built by contactLabel above.
constexpr Link kLinks[] = {
    {"Label20", LinkKind::HomePage},
    {"Label22", LinkKind::MailTo},
};

}  // namespace

// Command1 is the default button and the calculate hook, and Command3 is the exit button.
const WindowTable form{
    .name = "Form3",
    .alias = "hollow-round",
    .caption = KTEXT("calculators", "中空圆形截面材料重量计算"),
    .clientWidth = 9360,
    .clientHeight = 6255,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Picture1",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command1",
    .resetButton = "Command2",
    .exitButton = "Command3",
    .materials = &kMaterials,
    .links = kLinks,
    .calculate = Command1_Click,
    .reset = Command2_Click,
};

}  // namespace kestrum::hollow_round
