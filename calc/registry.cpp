#include "registry.h"

#include "weight/round_wire.h"

namespace kestrum {
namespace {

// One line per calculator, in design-name order.
const FormSpec* const kForms[] = {
    &round_wire::form,
};

}  // namespace

std::span<const FormSpec* const> allForms() { return kForms; }

const FormSpec* findForm(std::string_view nameOrAlias)
{
    for (const FormSpec* f : kForms)
        if (f->name == nameOrAlias || f->alias == nameOrAlias) return f;
    return nullptr;
}

}  // namespace kestrum
