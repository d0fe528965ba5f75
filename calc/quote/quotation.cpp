/*
 * Prices one spring from machine, material and plating costs, production speed, spring weight and
 * tax rate, and lays out the window that holds them. Command11_Click checks that all six inputs
 * are filled, reads each one as Money held to four decimals, and works out the cost per spring. It
 * then adds tax and writes the price to Text24. Command1_Click blanks the inputs and the price.
 * The form table wires both handlers up, adds an exit button, has no material list, and marks the
 * window to print as a quotation.
 */
#include "quotation.h"

#include "common/money.h"
#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::quotation {

// Worked example with A = 60, B = 10, P = 2, S = 30, W = 5 and T = 13. H = 1800, so Cm = 60 /
// 1800, held as 0.0333. Cw = 5 × 12 / 1000 = 0.06. C = 0.0933, and Q = 1.13 × 0.0933 = 0.105429,
// shown as "0.1054".
void Command11_Click(Boxes& boxes)
{
    static constexpr Required kRequired[] = {
        {"Text19(0)", KTEXT("calculators", "请输入机器成本！")},
        {"Text19(1)", KTEXT("calculators", "请输入材料成本！")},
        {"Text19(2)", KTEXT("calculators", "请输入电镀成本！")},
        {"Text19(3)", KTEXT("calculators", "请输入生产速度！")},
        {"Text19(4)", KTEXT("calculators", "请输入弹簧单重！")},
        {"Text19(5)", KTEXT("calculators", "请输入应缴税率！")},
    };
    // All six boxes are required, so there is no optional input. On an empty box the handler
    // returns, and Text24 keeps its previous price.
    if (!requireFilled(boxes, kRequired)) return;

    // Every input is held to four decimals as it is read.
    const Money A = Money::fromDouble(readNumber(boxes.text("Text19(0)")));  // machine, 元/hour
    const Money B = Money::fromDouble(readNumber(boxes.text("Text19(1)")));  // material, 元/kg
    const Money P = Money::fromDouble(readNumber(boxes.text("Text19(2)")));  // plating, 元/kg
    const Money S = Money::fromDouble(readNumber(boxes.text("Text19(3)")));  // springs/minute
    const Money W = Money::fromDouble(readNumber(boxes.text("Text19(4)")));  // g/spring
    const Money T = Money::fromDouble(readNumber(boxes.text("Text19(5)")));  // tax, %

    // Springs per minute become springs per hour, to match the machine cost given per hour.
    const Money H = S * 60;                                                          // springs/hour
    // The division is done in double and held back to four decimals. Very high speeds can round
    // the machine share down to a few ten-thousandths, or to zero.
    const Money Cm = Money::fromDouble(A.toDouble() / H.toDouble());                 // machine cost per spring
    // The material and plating prices are added as Money. Dividing by 1000 turns a price per kg
    // into a price per gram, which is then multiplied by the weight in grams.
    const Money Cw = Money::fromDouble(W.toDouble() * ((B + P).toDouble() / 1000));  // material and plating per spring
    // The two parts are each held to four decimals before they are added.
    const Money C = Cw + Cm;
    // T is a percentage, so T × 0.01 + 1 turns 13 into a factor of 1.13 on the pre-tax cost.
    const Money Q = Money::fromDouble((T.toDouble() * 0.01 + 1) * C.toDouble());

    // Four decimals are shown, matching the precision every step is held to.
    boxes.setText("Text24", format(Q, "0.0000"));
}

// Empties the six inputs and the price box, the only boxes the window's handlers write.
void Command1_Click(Boxes& boxes)
{
    boxes.setText("Text19(0)", "");
    boxes.setText("Text19(1)", "");
    boxes.setText("Text19(2)", "");
    boxes.setText("Text19(3)", "");
    boxes.setText("Text19(4)", "");
    boxes.setText("Text19(5)", "");
    boxes.setText("Text24", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// The two buttons have no parent, so they sit on the window itself. Frame7 holds the inputs and
// the "=" button that runs the price. Frame1 holds the picture and the contact labels.
constexpr Control kControls[] = {
    // The two buttons stand on the window above the frames.
    {.kind = Button, .name = "Command1", .text = KTEXT("calculators", "重置"), .rect = {3000, 240, 855, 375}},
    {.kind = Button, .name = "Command2", .text = KTEXT("calculators", "退出"), .rect = {4080, 240, 855, 375}},

    {.kind = Frame, .name = "Frame7", .text = KTEXT("calculators", "价格估算"), .rect = {360, 600, 5175, 5055}},
    {.kind = Label,
     .name = "Label40",
     .text = KTEXT("calculators", "机器成本："),
     .rect = {480, 480, 1335, 255},
     .parent = "Frame7"},
    {.kind = TextBox, .name = "Text19(0)", .rect = {1920, 480, 1935, 270}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label47",
     .text = KTEXT("calculators", "元／小时"),
     .rect = {3960, 480, 975, 255},
     .parent = "Frame7"},
    {.kind = Label,
     .name = "Label41",
     .text = KTEXT("calculators", "材料成本："),
     .rect = {480, 960, 1335, 255},
     .parent = "Frame7"},
    {.kind = TextBox, .name = "Text19(1)", .rect = {1920, 960, 1935, 270}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label48",
     .text = KTEXT("calculators", "元／公斤"),
     .rect = {3960, 960, 975, 255},
     .parent = "Frame7"},
    {.kind = Label,
     .name = "Label42",
     .text = KTEXT("calculators", "电镀成本："),
     .rect = {480, 1440, 1335, 255},
     .parent = "Frame7"},
    {.kind = TextBox, .name = "Text19(2)", .rect = {1920, 1440, 1935, 270}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label49",
     .text = KTEXT("calculators", "元／公斤"),
     .rect = {3960, 1440, 975, 255},
     .parent = "Frame7"},
    {.kind = Label,
     .name = "Label43",
     .text = KTEXT("calculators", "生产速度："),
     .rect = {480, 1920, 1335, 255},
     .parent = "Frame7"},
    {.kind = TextBox, .name = "Text19(3)", .rect = {1920, 1920, 1935, 270}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label50",
     .text = KTEXT("calculators", "个／分钟"),
     .rect = {3960, 1920, 975, 255},
     .parent = "Frame7"},
    {.kind = Label,
     .name = "Label44",
     .text = KTEXT("calculators", "弹簧单重："),
     .rect = {480, 2400, 1335, 255},
     .parent = "Frame7"},
    {.kind = TextBox, .name = "Text19(4)", .rect = {1920, 2400, 1935, 270}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label51",
     .text = KTEXT("calculators", "克／个"),
     .rect = {3960, 2400, 975, 255},
     .parent = "Frame7"},
    {.kind = Label,
     .name = "Label45",
     .text = KTEXT("calculators", "应缴税率："),
     .rect = {480, 3120, 1335, 255},
     .parent = "Frame7"},
    {.kind = TextBox, .name = "Text19(5)", .rect = {1920, 3120, 1095, 270}, .parent = "Frame7"},
    {.kind = Label, .name = "Label52", .text = "%", .rect = {3120, 3120, 375, 255}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label46",
     .text = KTEXT("calculators", "该弹簧的价格："),
     .rect = {480, 3840, 1575, 255},
     .parent = "Frame7"},
    {.kind = Button, .name = "Command11", .text = "=", .rect = {480, 4200, 855, 375}, .parent = "Frame7"},
    {.kind = TextBox, .name = "Text24", .rect = {1320, 4200, 2655, 375}, .parent = "Frame7"},
    {.kind = Label,
     .name = "Label53",
     .text = KTEXT("calculators", "元／个"),
     .rect = {4080, 4200, 735, 255},
     .parent = "Frame7"},

    {.kind = Frame, .name = "Frame1", .rect = {5640, 600, 2775, 5055}},
    contactLabel(Slogan, "Label18", 360, 240, "Frame1"),
    {.kind = PictureBox,
     .name = "Picture1",
     .rect = {240, 840, 2415, 1335},
     .parent = "Frame1",
     .picture = "three-coil-springs"},
    contactLabel(WebCaption, "Label19", 240, 2400, "Frame1", 1575, 255),
    contactLabel(WebLink, "Label20", 720, 2640, "Frame1"),
    contactLabel(MailCaption, "Label21", 240, 3000, "Frame1"),
    contactLabel(MailLink, "Label22", 720, 3240, "Frame1"),
    contactLabel(Messaging, "Label23", 720, 3480, "Frame1"),
    contactLabel(Telephone, "Label24", 720, 3720, "Frame1"),
    contactLabel(Date, "Label25", 960, 4200, "Frame1"),
    contactLabel(Place, "Label26", 960, 4560, "Frame1"),
};

// Command11 is first here and also gets focus at open, so a fresh window starts on the price
// button.
constexpr std::string_view kTabOrder[] = {
    "Command11", "Text19(0)", "Text24",    "Picture1", "Text19(1)", "Text19(2)",
    "Text19(3)", "Text19(4)", "Text19(5)", "Command1", "Command2",
};

// The entries repeat each input row's caption and unit from kControls, in the same top-to-bottom
// order.
constexpr Field kInputs[] = {
    {"Text19(0)", KTEXT("calculators", "机器成本："), KTEXT("calculators", "元／小时")},
    {"Text19(1)", KTEXT("calculators", "材料成本："), KTEXT("calculators", "元／公斤")},
    {"Text19(2)", KTEXT("calculators", "电镀成本："), KTEXT("calculators", "元／公斤")},
    {"Text19(3)", KTEXT("calculators", "生产速度："), KTEXT("calculators", "个／分钟")},
    {"Text19(4)", KTEXT("calculators", "弹簧单重："), KTEXT("calculators", "克／个")},
    {"Text19(5)", KTEXT("calculators", "应缴税率："), "%"},
};

// The price box is the only readout.
constexpr Field kReadouts[] = {
    {"Text24", KTEXT("calculators", "该弹簧的价格："), KTEXT("calculators", "元／个")},
};

// Only the web and mail link labels in Frame1 are live.
constexpr Link kLinks[] = {
    {"Label20", LinkKind::HomePage},
    {"Label22", LinkKind::MailTo},
};

}  // namespace

// No materials table is given because the window has no combo. Unlike the torsion window it names
// an exit button, and it sets printsAsQuotation.
const WindowTable form{
    .name = "Form7",
    .alias = "quotation",
    .caption = KTEXT("calculators", "弹簧报价"),
    .clientWidth = 8565,
    .clientHeight = 5775,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Command11",
    .inputs = kInputs,
    .readouts = kReadouts,
    .defaultButton = "Command11",
    .resetButton = "Command1",
    .exitButton = "Command2",
    .materials = nullptr,
    .links = kLinks,
    .calculate = Command11_Click,
    .reset = Command1_Click,
    .printsAsQuotation = true,
};

}  // namespace kestrum::quotation
