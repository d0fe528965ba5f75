/*
 * Holds the table from which FormWindow builds the help window: a frame of numbered note labels, a
 * web-link label and a mail-address label, all placed inside Framel1 through .parent, with no
 * buttons, inputs or handlers. form() hands out a reference to the one static table, which
 * FormWindow keeps as a reference rather than a copy, so the table must live as long as the
 * program.
 */
#include "help_form.h"

#include <string_view>

#include "common/language.h"

namespace kestrum::help {
namespace {

using enum ControlKind;

// Whole, so that it is translated as one sentence; it names the web link below it.
constexpr std::string_view kNote9 =
    KTEXT("calculators", "9.如有任何意见和建议，请到 ks.example 查询最新联系方式进行联系");
// The build fails if note 9 stops containing the link's text, so the two texts can only change
// together.
static_assert(kNote9.find(contact::kWebLinkText) != std::string_view::npos);

// Used only by the web-link label, the one control here with its own font and colour.
constexpr FontSpec kLinkFont{"宋体", 9, false, false, true};

// The blanks in notes 1 and 5 are part of their texts: they move the line break.
// The texts are shown translated, as every window table's are.
const Control kControls[] = {
    {.kind = Frame, .name = "Framel1", .text = KTEXT("calculators", "使用说明"), .rect = {240, 120, 6615, 6855}},
    {.kind = Label,
     .name = "Label4",
     .text = KTEXT("calculators", "1.使用了键盘下箭头控制光标，尽量减少了使用鼠标，从而加快了输入速   度。"),
     .rect = {600, 480, 5775, 735},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label2",
     .text = KTEXT("calculators", "2.数据输入完成，可以直接按回车得到结果。"),
     .rect = {600, 960, 5175, 255},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label1",
     .text = KTEXT("calculators", "3.改进了弹簧重量计算思路，使用起来更加简单明了。"),
     .rect = {600, 1320, 5295, 255},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label69",
     .text = KTEXT("calculators", "4.改进了不能直接在win2000系统下运行的弊端。"),
     .rect = {600, 1680, 4815, 255},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label70",
     .text = KTEXT(
         "calculators",
         "5.弹簧设计方面，还是返回到了3.0那种方式，设计的时候，如果某项不    知道，可以先假设一个数据输入就好了。"),
     .rect = {600, 2040, 5775, 495},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label3",
     .text = KTEXT("calculators", "6.增加了塔形弹簧的荷重计算。"),
     .rect = {600, 2520, 5295, 255},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label5",
     .text = KTEXT("calculators", "7.增加了拉簧的最小和最大荷重的计算。"),
     .rect = {600, 2880, 4935, 255},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label6",
     .text = KTEXT("calculators", "8.增加了常用单位的转换工具。"),
     .rect = {600, 3240, 4935, 375},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label74",
     .text = kNote9,
     .rect = {600, 3600, 5775, 255},
     .parent = "Framel1",
     .wordWrap = true},
    {.kind = Label,
     .name = "Label38(4)",
     .text = contact::kWebLinkText,
     .rect = {2520, 5400, 1335, 255},
     .parent = "Framel1",
     .font = kLinkFont,
     .color = kBlue,
     .wordWrap = true},
    {.kind = Label,
     .name = "Label61",
     .text = contact::kMailAddress,
     .rect = {1560, 6000, 3495, 375},
     .parent = "Framel1",
     .wordWrap = true},
};

// FormWindow::connectLinks finds these labels by name and makes a click on the first open the home
// page and on the second open a mail to the address; a name that is not a TextLabel is skipped.
constexpr Link kLinks[] = {
    {"Label38(4)", LinkKind::HomePage},
    {"Label61", LinkKind::MailTo},
};

// Empty button names and null calculate and reset mean FormWindow wires no buttons, and Enter,
// with no focused button and no default button, passes on to the control.
const WindowTable kForm{
    .name = "Form11",
    .alias = "help",
    .caption = KTEXT("calculators", "帮助系统"),
    .clientWidth = 7020,
    .clientHeight = 7110,
    .controls = kControls,
    .tabOrder = {},
    .focusAtOpen = {},
    .inputs = {},
    .readouts = {},
    .defaultButton = {},
    .resetButton = {},
    .exitButton = {},
    .materials = nullptr,
    .links = kLinks,
    .calculate = nullptr,
    .reset = nullptr,
};

}  // namespace

// Every call returns the same object.
const WindowTable& form()
{
    return kForm;
}

}  // namespace kestrum::help
