#include "form.h"

namespace kestrum {

const Control* findControl(const WindowTable& form, std::string_view name)
{
    for (const Control& c : form.controls)
        if (c.name == name) return &c;
    return nullptr;
}

bool isSettable(const WindowTable& form, std::string_view name)
{
    if (name == "Combo1") return form.materials != nullptr;
    for (const Field& f : form.inputs)
        if (f.name == name) return true;
    for (const Field& f : form.readouts)
        if (f.name == name) return true;
    return false;
}

}  // namespace kestrum
