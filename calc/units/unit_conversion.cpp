/*
 * Converts three pairs of units on one window: each row holds two boxes, and the box the user
 * filled decides the direction. Command1_Click reads all six boxes and stops with a message when
 * all are empty. Otherwise it handles each row on its own, writing the result into the empty
 * partner box with four decimals. Command2_Click empties every box, and the form table wires both
 * handlers to its calculate and reset hooks.
 */
#include "unit_conversion.h"

#include "common/numbers.h"
#include "common/text.h"

namespace kestrum::unit_conversion {

void Command1_Click(Boxes& boxes)
{
    // All six values are read before anything is written, so a row converted
    // below never feeds a later one.
    const float gf1 = toSingle(readNumber(boxes.text("Text1(0)")));
    const float N = toSingle(readNumber(boxes.text("Text1(1)")));
    const float gf2 = toSingle(readNumber(boxes.text("Text1(2)")));
    const float Lbs = toSingle(readNumber(boxes.text("Text1(3)")));
    const float inch = toSingle(readNumber(boxes.text("Text1(4)")));
    const float mm = toSingle(readNumber(boxes.text("Text1(5)")));

    // Only when every box is empty does the click stop here; with any one filled, each row below
    // is checked on its own, and a row left empty is skipped with no message.
    if (boxes.isEmpty("Text1(0)") && boxes.isEmpty("Text1(1)") && boxes.isEmpty("Text1(2)") &&
        boxes.isEmpty("Text1(3)") && boxes.isEmpty("Text1(4)") && boxes.isEmpty("Text1(5)")) {
        boxes.message(KTEXT("calculators", "请先输入一个数据！"));
        return;
    }

    // gf and N: one gram-force taken as 9.8 / 1000 newton.
    if (!boxes.isEmpty("Text1(0)") && boxes.isEmpty("Text1(1)")) {
        // Example: 1000 in the gf box gives 1000 * 9.8 / 1000 = 9.8, shown as "9.8000" in the N
        // box.
        const float r = toSingle(static_cast<double>(gf1) * 9.8 / 1000);
        boxes.setText("Text1(1)", format(r, "0.0000"));
    } else if (boxes.isEmpty("Text1(0)") && !boxes.isEmpty("Text1(1)")) {
        const float r = toSingle(static_cast<double>(N) * 1000 / 9.8);
        boxes.setText("Text1(0)", format(r, "0.0000"));
    } else if (!boxes.isEmpty("Text1(0)") && !boxes.isEmpty("Text1(1)")) {
        // A row with both boxes filled is refused with this message and left as it is; the other
        // rows are still processed, so one click can show up to three messages.
        boxes.message(KTEXT("calculators", "请先清除数据！"));
    }

    // gf and Lbs.
    if (!boxes.isEmpty("Text1(2)") && boxes.isEmpty("Text1(3)")) {
        // Example: 1000 gf times 2.2046 / 1000 shows "2.2046" in the Lbs box; the reverse
        // direction divides by the same factor.
        const float r = toSingle(static_cast<double>(gf2) * 2.2046 / 1000);
        boxes.setText("Text1(3)", format(r, "0.0000"));
    } else if (boxes.isEmpty("Text1(2)") && !boxes.isEmpty("Text1(3)")) {
        const float r = toSingle(static_cast<double>(Lbs) * 1000 / 2.2046);
        boxes.setText("Text1(2)", format(r, "0.0000"));
    } else if (!boxes.isEmpty("Text1(2)") && !boxes.isEmpty("Text1(3)")) {
        boxes.message(KTEXT("calculators", "请先清除数据！"));
    }

    // Inch and mm.
    if (!boxes.isEmpty("Text1(4)") && boxes.isEmpty("Text1(5)")) {
        // Example: 1 inch gives 25.4 mm, shown as "25.4000"; 254 typed in the mm box instead gives
        // "10.0000" inches.
        const float r = toSingle(static_cast<double>(inch) * 25.4);
        boxes.setText("Text1(5)", format(r, "0.0000"));
    } else if (boxes.isEmpty("Text1(4)") && !boxes.isEmpty("Text1(5)")) {
        const float r = toSingle(static_cast<double>(mm) / 25.4);
        boxes.setText("Text1(4)", format(r, "0.0000"));
    } else if (!boxes.isEmpty("Text1(4)") && !boxes.isEmpty("Text1(5)")) {
        boxes.message(KTEXT("calculators", "请先清除数据！"));
    }
}

// Empties all six boxes, which lets every row convert again, since a row with both boxes filled is
// refused.
void Command2_Click(Boxes& boxes)
{
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "");
    boxes.setText("Text1(5)", "");
}

namespace {

using enum ControlKind;

constexpr FontSpec kTitleFont{"宋体", 15.75};

constexpr Control kControls[] = {
    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators", "常用单位转换"),
     .rect = {1320, 120, 1935, 375},
     .font = kTitleFont},

    {.kind = TextBox, .name = "Text1(0)", .rect = {600, 840, 1335, 375}},
    {.kind = Label, .name = "Label2", .text = "gf", .rect = {2040, 840, 495, 255}},
    {.kind = TextBox, .name = "Text1(1)", .rect = {2640, 840, 1335, 375}},
    {.kind = Label, .name = "Label3", .text = "N", .rect = {4200, 840, 495, 255}},

    {.kind = TextBox, .name = "Text1(2)", .rect = {600, 1560, 1335, 375}},
    {.kind = Label, .name = "Label4", .text = "gf", .rect = {2040, 1560, 495, 255}},
    {.kind = TextBox, .name = "Text1(3)", .rect = {2640, 1560, 1335, 375}},
    {.kind = Label, .name = "Label5", .text = "Lbs", .rect = {4200, 1560, 495, 255}},

    {.kind = TextBox, .name = "Text1(4)", .rect = {600, 2280, 1335, 375}},
    {.kind = Label, .name = "Label6", .text = "Inch", .rect = {2040, 2280, 495, 255}},
    {.kind = TextBox, .name = "Text1(5)", .rect = {2640, 2280, 1335, 375}},
    {.kind = Label, .name = "Label7", .text = "mm", .rect = {4200, 2280, 495, 255}},

    {.kind = Button, .name = "Command1", .text = KTEXT("calculators", "转换"), .rect = {1200, 3000, 1095, 375}},
    {.kind = Button, .name = "Command2", .text = KTEXT("calculators", "重置"), .rect = {2520, 3000, 1095, 375}},
    {.kind = Label,
     .name = "Label8",
     .text = KTEXT("calculators", "说明：在左边或右边任意输入一个数据后按回车即可。"),
     .rect = {240, 3600, 4455, 255}},
};

// The tab order lists the six boxes in row order, then the convert and reset buttons.
constexpr std::string_view kTabOrder[] = {
    "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Command1", "Command2",
};

// Each box is an input and, for the other box of its row, the read-out.
constexpr Field kBoxes[] = {
    {"Text1(0)", "", "gf"},  {"Text1(1)", "", "N"},    {"Text1(2)", "", "gf"},
    {"Text1(3)", "", "Lbs"}, {"Text1(4)", "", "Inch"}, {"Text1(5)", "", "mm"},
};

}  // namespace

// There is no exit button and no material list; the same kBoxes array serves as both inputs and
// read-outs, because either box of a row can hold the result.
const WindowTable form{
    .name = "Form12",
    .alias = "units",
    .caption = KTEXT("calculators", "常用单位转换"),
    .clientWidth = 4950,
    .clientHeight = 3915,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Text1(0)",
    .inputs = kBoxes,
    .readouts = kBoxes,
    .defaultButton = "Command1",
    .resetButton = "Command2",
    .exitButton = "",
    .materials = nullptr,
    .links = {},
    .calculate = Command1_Click,
    .reset = Command2_Click,
};

}  // namespace kestrum::unit_conversion
