#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "contact.h"
#include "materials.h"

namespace kestrum {

class Boxes;

enum class ControlKind { Frame, Shape, Label, TextBox, ComboBox, Button, PictureBox, Image };

// (Left, Top, Width, Height) in twips, 1/1440 inch; 15 twips to a pixel.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontSpec {
    std::string_view family = "宋体";
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline constexpr FontSpec kDefaultFont{};
inline constexpr std::uint32_t kDefaultColor = 0xFFFFFFFFu;  // the platform's text colour
inline constexpr std::uint32_t kBlue = 0x0000FFu;
inline constexpr std::uint32_t kRed = 0xFF0000u;

// One control of a calculator window, by its design name ("Text1(0)",
// "Command1", "Label7(1)").
struct Control {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    std::string_view text = {};  // caption, or the box's design contents
    Twips rect;
    std::string_view parent = {};  // the frame it stands in, "" for the window
    FontSpec font = kDefaultFont;
    std::uint32_t color = kDefaultColor;  // text colour 0xRRGGBB
    bool wordWrap = false;                // a label's text is broken into lines at its width; else one line
    std::string_view picture = {};        // art name, for picture boxes and images
    // Where the catalogue holds the English of its text; "" for its table's
    // context (a combo box's text is a material's name).
    std::string_view context = {};
};

// A box the user fills or reads, with the label and unit shown beside it.
struct Field {
    std::string_view name;
    std::string_view label;
    std::string_view unit;
};

enum class LinkKind { HomePage, MailTo };

// A label that reacts to a click.
struct Link {
    std::string_view label;
    LinkKind kind;
};

using Handler = void (*)(Boxes&);

// Everything there is to know about one calculator window, as data.
struct WindowTable {
    std::string_view name;              // "Form2"
    std::string_view alias;             // "round-wire", for the command line
    std::string_view caption;           // the window's title
    int clientWidth = 0;                // twips
    int clientHeight = 0;               // twips
    std::span<const Control> controls;  // in the order they are drawn, frames before their children
    std::span<const std::string_view> tabOrder;
    std::string_view focusAtOpen;
    std::span<const Field> inputs;    // the input array, index order
    std::span<const Field> readouts;  // every box a press can write, in table order
    std::string_view defaultButton;
    std::string_view resetButton;
    std::string_view exitButton;              // "" when the window has none
    const MaterialList* materials = nullptr;  // Combo1's list, nullptr when there is no Combo1
    std::span<const Link> links;
    Handler calculate = nullptr;     // the default button's click
    Handler reset = nullptr;         // the reset button's click
    bool printsAsQuotation = false;  // its sheet is an offer to a customer, not a calculation
    std::string_view context = "calculators";  // where the catalogue holds the English of its texts
};

// The contact panel's labels, by role. Texts and styles come from one place;
// each window places them.
enum class ContactRole { Slogan, WebCaption, WebLink, MailCaption, MailLink, Messaging, Telephone, Date, Place };

constexpr Control contactLabel(ContactRole role, std::string_view name, int left, int top, std::string_view parent = {},
                               int width = 0, int height = 0)
{
    struct Style {
        std::string_view text;
        int width, height;
        FontSpec font;
        std::uint32_t color;
    };
    constexpr FontSpec link{"宋体", 9, false, false, true};
    constexpr FontSpec slogan{"宋体", 10.5};
    Style s{};
    switch (role) {
        case ContactRole::Slogan:
            s = {contact::kSlogan, 1935, 495, slogan, kDefaultColor};
            break;
        case ContactRole::WebCaption:
            s = {contact::kWebCaption, 1575, 375, kDefaultFont, kDefaultColor};
            break;
        case ContactRole::WebLink:
            s = {contact::kWebLinkText, 1815, 375, link, kBlue};
            break;
        case ContactRole::MailCaption:
            s = {contact::kMailCaption, 1455, 255, kDefaultFont, kDefaultColor};
            break;
        case ContactRole::MailLink:
            s = {contact::kMailLinkText, 1695, 255, link, kBlue};
            break;
        case ContactRole::Messaging:
            s = {contact::kMessaging, 1335, 255, kDefaultFont, kBlue};
            break;
        case ContactRole::Telephone:
            s = {contact::kTelephone, 1575, 255, kDefaultFont, kBlue};
            break;
        case ContactRole::Date:
            s = {contact::kDateLine, 855, 255, kDefaultFont, kDefaultColor};
            break;
        case ContactRole::Place:
            s = {contact::kPlaceLine, 975, 255, kDefaultFont, kDefaultColor};
            break;
    }
    return Control{.kind = ControlKind::Label,
                   .name = name,
                   .text = s.text,
                   .rect = {left, top, width ? width : s.width, height ? height : s.height},
                   .parent = parent,
                   .font = s.font,
                   .color = s.color,
                   .wordWrap = true,
                   .context = "contact"};
}

const Control* findControl(const WindowTable& form, std::string_view name);

// A table's texts as the user reads them, in the language now spoken: its
// caption, a field's label or unit, a control's text. The tables, the boxes
// and the handlers keep the Chinese; only what is shown is translated.
std::string_view tableText(const WindowTable& form, std::string_view text);
std::string_view controlText(const WindowTable& form, const Control& control);

// May a box of this name be given a text from outside the window (a command
// line's NAME=TEXT, a CSV column)? Combo1, an input or a read-out.
bool isSettable(const WindowTable& form, std::string_view name);

}  // namespace kestrum
