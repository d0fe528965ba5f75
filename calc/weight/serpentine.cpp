/*
 * Computes the developed length and the single-piece weight of a serpentine spring, and lays out
 * the window that asks for them. Command1_Click takes the density for the material named in Combo1
 * and reads the inputs. It writes the length to Text6 with four decimals, then reads that text
 * back to work out the weight for Text7. Command2_Click empties the inputs. The form table joins
 * the two handlers to the controls, tab order, fields and material list under the alias
 * serpentine, and other code reaches the calculation through form.calculate and form.reset.
 */
#include "serpentine.h"

#include <cmath>

#include "common/numbers.h"
#include "common/required.h"
#include "common/text.h"

namespace kestrum::serpentine {

void Command1_Click(Boxes& boxes)
{
    // The density is looked up before the required inputs are checked, from whatever Combo1 shows;
    // the weight formula later treats it as g/cm3, the unit Label10 shows.
    const float rho = lookupMaterialSingle(kWeightCatalogue, boxes.text("Combo1"));

    // Every input is required, the length too, though it takes no part in the results.
    static constexpr Required kRequired[] = {
        {"Text1(0)", KTEXT("calculators", "请输入线径！")}, {"Text1(1)", KTEXT("calculators", "请输入波距！")},
        {"Text1(2)", KTEXT("calculators", "请输入波数！")}, {"Text1(3)", KTEXT("calculators", "请输入长度！")},
        {"Text1(4)", KTEXT("calculators", "请输入波高！")},
    };
    // Nothing is written to Text6 or Text7 unless all five boxes are filled, so the previous
    // results stay on screen after a refused press.
    if (!requireFilled(boxes, kRequired)) return;

    const float d = toSingle(readNumber(boxes.text("Text1(0)")));  // wire diameter
    const float p = toSingle(readNumber(boxes.text("Text1(1)")));  // wave pitch
    const float N = toSingle(readNumber(boxes.text("Text1(2)")));  // number of waves
    // Text1(3) is never read: it is only checked as required above.
    const float h = toSingle(readNumber(boxes.text("Text1(4)")));  // wave height, over the wire

    // Two straight legs per wave, and two half-circle bends on a centre line of diameter p/2.
    const double legs = toDouble(((static_cast<double>(h) - d) - p / 2.0) * (static_cast<double>(N) + N));
    // Two half circles of diameter p/2 make π·p/2 per wave, with 3.1416 for π. With the numbers
    // above: 5 × 3.1416 × 10 / 2 = 78.54, so L = 308.54 and Text6 shows 308.5400.
    const float L = toSingle(legs + N * 3.1416 * p / 2);
    boxes.setText("Text6", format(L, "0.0000"));

    // The weight is taken from the length as shown, not as computed, with 40 mm
    // of wire added for the ends.
    const float Ls = readBack(boxes.text("Text6"));
    // With Ls = 308.54 this gives 348.54.
    const double ends = toDouble(static_cast<double>(Ls) + 40);
    // π·d²/4 × length is the volume in mm³, and dividing by 1000 turns it into cm³ to match the
    // density, hence / 4000. Example: d = 2 and a density of 8 give 4 × 348.54 × 3.1416 × 8 / 4000
    // ≈ 8.7598 g, shown as 8.7598.
    const float W = toSingle(std::pow(static_cast<double>(d), 2) * ends * 3.1416 * rho / 4000);
    boxes.setText("Text7", format(W, "0.0000"));
}

void Command2_Click(Boxes& boxes)
{
    // The results stay: only the inputs are cleared.
    boxes.setText("Text1(0)", "");
    boxes.setText("Text1(1)", "");
    boxes.setText("Text1(2)", "");
    boxes.setText("Text1(3)", "");
    boxes.setText("Text1(4)", "");
}

namespace {

using enum ControlKind;
using enum ContactRole;

// Everything stands in Frame1, the contact panel included. Three labels are
// too narrow for the English the other windows show for their texts: they
// take shorter English of their own.
constexpr Control kControls[] = {
    {.kind = Frame,
     .name = "Frame1",
     .text = contact::kMailCaption,
     .rect = {360, 360, 8175, 7095},
     .context = "contact"},
    {.kind = Button,
     .name = "Command2",
     .text = KTEXT("calculators", "重置"),
     .rect = {3720, 240, 735, 375},
     .parent = "Frame1"},
    {.kind = Button,
     .name = "Command3",
     .text = KTEXT("calculators", "退出"),
     .rect = {4560, 240, 735, 375},
     .parent = "Frame1"},
    {.kind = Shape, .name = "Shape1", .rect = {600, 720, 4335, 3855}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label9",
     .text = KTEXT("calculators", "材料："),
     .rect = {960, 1200, 735, 255},
     .parent = "Frame1"},
    {.kind = ComboBox,
     .name = "Combo1",
     .text = KTEXT("materials", "不锈钢线SUS304"),
     .rect = {1800, 1080, 1695, 300},
     .parent = "Frame1"},
    {.kind = Label, .name = "Label10", .text = "g/cm3", .rect = {3600, 1080, 615, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators.short", "线径："),
     .rect = {960, 1800, 615, 255},
     .parent = "Frame1",
     .context = "calculators.short"},
    {.kind = TextBox, .name = "Text1(0)", .rect = {1800, 1560, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label2", .text = "mm", .rect = {4440, 1680, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "波距："),
     .rect = {960, 2400, 615, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(1)", .rect = {1800, 2160, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label6", .text = "mm", .rect = {4440, 2280, 375, 135}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "波数："),
     .rect = {960, 3000, 735, 255},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text1(2)", .rect = {1800, 2760, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label8", .text = "pcs", .rect = {4440, 2880, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators.short", "长度："),
     .rect = {960, 3600, 615, 255},
     .parent = "Frame1",
     .context = "calculators.short"},
    {.kind = TextBox, .name = "Text1(3)", .rect = {1800, 3360, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label7", .text = "mm", .rect = {4440, 3480, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label11",
     .text = KTEXT("calculators.short", "波高："),
     .rect = {960, 4080, 615, 255},
     .parent = "Frame1",
     .context = "calculators.short"},
    {.kind = TextBox, .name = "Text1(4)", .rect = {1800, 3960, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label12", .text = "mm", .rect = {4440, 4080, 375, 255}, .parent = "Frame1"},
    {.kind = Shape, .name = "Shape2", .rect = {600, 5040, 4335, 1695}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label17",
     .text = KTEXT("calculators", "计算结果："),
     .rect = {960, 5280, 975, 375},
     .parent = "Frame1"},
    {.kind = Button, .name = "Command1", .text = "=", .rect = {1920, 5160, 975, 375}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label13",
     .text = KTEXT("calculators", "展开长度："),
     .rect = {960, 5880, 975, 375},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text6", .rect = {1800, 5760, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label16", .text = "mm", .rect = {4440, 5880, 375, 255}, .parent = "Frame1"},
    {.kind = Label,
     .name = "Label14",
     .text = KTEXT("calculators", "单个重量："),
     .rect = {960, 6360, 1335, 375},
     .parent = "Frame1"},
    {.kind = TextBox, .name = "Text7", .rect = {1800, 6240, 2535, 375}, .parent = "Frame1"},
    {.kind = Label, .name = "Label15", .text = "g/pcs", .rect = {4440, 6240, 735, 375}, .parent = "Frame1"},
    {.kind = Shape, .name = "Shape3", .rect = {5160, 720, 2535, 1935}, .parent = "Frame1"},
    {.kind = PictureBox,
     .name = "Picture1",
     .rect = {5280, 840, 2295, 1695},
     .parent = "Frame1",
     .picture = "serpentine-springs"},
    {.kind = Shape, .name = "Shape4", .rect = {5160, 2880, 2535, 3855}, .parent = "Frame1"},
    contactLabel(Slogan, "Label18", 5520, 3120, "Frame1"),
    contactLabel(WebCaption, "Label19", 5280, 3840, "Frame1"),
    contactLabel(WebLink, "Label20", 5640, 4200, "Frame1"),
    contactLabel(MailCaption, "Label21", 5280, 4920, "Frame1"),
    contactLabel(MailLink, "Label22", 5640, 5160, "Frame1"),
    contactLabel(Messaging, "Label23", 5640, 5400, "Frame1"),
    contactLabel(Telephone, "Label24", 5640, 5640, "Frame1"),
    contactLabel(Date, "Label25", 6000, 6000, "Frame1"),
    contactLabel(Place, "Label26", 6000, 6360, "Frame1"),
};

// Tab follows this list as written, so from the wire diameter it goes to the two result boxes and
// the buttons before Combo1 and the other inputs; Text1(0) also takes focus at open.
constexpr std::string_view kTabOrder[] = {
    "Text1(0)", "Text6",  "Text7",    "Command1", "Command2", "Command3",
    "Picture1", "Combo1", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
};

// These labels use the full "calculators" texts, not the shorter ones some on-screen labels carry,
// and the units match the labels beside each box.
constexpr Field kInputs[] = {
    {"Text1(0)", KTEXT("calculators", "线径："), "mm"},  {"Text1(1)", KTEXT("calculators", "波距："), "mm"},
    {"Text1(2)", KTEXT("calculators", "波数："), "pcs"}, {"Text1(3)", KTEXT("calculators", "长度："), "mm"},
    {"Text1(4)", KTEXT("calculators", "波高："), "mm"},
};

// The order here sets the order of the result columns that batch writes and of the readout lines
// that describe prints.
constexpr Field kReadouts[] = {
    {"Text6", KTEXT("calculators", "展开长度："), "mm"},
    {"Text7", KTEXT("calculators", "单个重量："), "g/pcs"},
};

// The item selected at open is the same material Combo1 shows in the design; describe prints it as
// material-at-open.
constexpr MaterialList kMaterials{kWeightCatalogue, KTEXT("materials", "不锈钢线SUS304")};

// These are the WebLink and MailLink labels of the contact panel in kControls.
constexpr Link kLinks[] = {
    {"Label20", LinkKind::HomePage},
    {"Label22", LinkKind::MailTo},
};

}  // namespace

// name and alias are both accepted where a form is looked up, for example by formNamed; calculate
// and reset are the two handlers above.
const WindowTable form{
    .name = "Form4",
    .alias = "serpentine",
    .caption = KTEXT("calculators", "蛇形弹簧重量计算"),
    .clientWidth = 8820,
    .clientHeight = 7740,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .focusAtOpen = "Text1(0)",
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

}  // namespace kestrum::serpentine
