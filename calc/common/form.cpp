#include "form.h"

namespace kestrum {

const Control* findControl(const FormSpec& form, std::string_view name)
{
    for (const Control& c : form.controls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace kestrum
