#pragma once

#include <functional>

#include "designer/designer_window.h"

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

}  // namespace kestrum::designer_ui
