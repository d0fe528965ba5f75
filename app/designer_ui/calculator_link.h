#pragma once

#include <functional>
#include <optional>

#include "designer_ui/designer_window.h"

class QWidget;

// The compression, extension, torsion and conical calculator windows hand their spring
// to the designer: "校核此弹簧…" (Ctrl+K) in their right-click menu.
namespace kestrum::designer_ui {

// Whether the window of that design name can hand its spring over.
bool handsOver(std::string_view formName);

// What the window's boxes say, as the designer takes it: the wire and outer
// diameters and the coils as typed, the material's grade where one fits, and
// the deflections, angles or heights.
Prefill prefillFrom(const QWidget& calculator, std::string_view formName);

// Adds the command to the window's right-click menu, after a separator;
// `open` is handed what prefillFrom read. A window that has computed nothing
// says so in `messages` and hands nothing over.
void addCheckAction(QWidget& calculator, std::string_view formName, MessageBoxes& messages,
                    std::function<void(const Prefill&)> open);

inline constexpr char kCheckActionName[] = "checkSpring";

// The other way: a worked-out design handed to the calculators that price it.

// The round-wire weight window's material for a grade ("琴钢线SWP" for
// SWP-A), or an empty text when its list has none of that metal.
QString weightMaterialFor(std::string_view grade);

// Fills the round-wire weight window (Form2) with the design's wire and outer
// diameters and its total coils, chooses the material and presses "=", as a
// person would. When no material fits, the boxes are filled, nothing is
// pressed, and the returned text says why.
std::optional<QString> fillWeightWindow(QWidget& window, const Evaluation& design);

// Fills the quotation window's (Form7) weight of one spring with the
// design's mass, and gives its 报价单 the spring's description.
void fillQuotationWindow(QWidget& window, const Evaluation& design);

// The spring in one line: kind, grade, d × De × n and L0.
QString springDescription(const Evaluation& design);

}  // namespace kestrum::designer_ui
