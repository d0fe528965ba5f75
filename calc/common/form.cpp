/*
 * Resolves controls and their shown texts from a window table, and decides which box names may be
 * filled from outside the window.
 */
#include "form.h"

namespace kestrum {

const Control* findControl(const WindowTable& form, std::string_view name)
{
    for (const Control& c : form.controls)
        if (c.name == name) return &c;
    return nullptr;
}

std::string_view tableText(const WindowTable& form, std::string_view text)
{
    return translated(form.context, text);
}

std::string_view controlText(const WindowTable& form, const Control& control)
{
    // A control's own context wins; otherwise a combo box shows a material name, and anything else
    // uses the table's context.
    if (!control.context.empty()) return translated(control.context, control.text);
    if (control.kind == ControlKind::ComboBox) return materialName(control.text);
    return tableText(form, control.text);
}

bool isSettable(const WindowTable& form, std::string_view name)
{
    // Combo1 counts only when the window has a material list.
    if (name == "Combo1") return form.materials != nullptr;
    for (const Field& f : form.inputs)
        if (f.name == name) return true;
    for (const Field& f : form.readouts)
        if (f.name == name) return true;
    return false;
}

}  // namespace kestrum
