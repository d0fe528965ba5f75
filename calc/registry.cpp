/*
 * Holds the fixed table of every calculator window and two lookups over it: allForms hands out the
 * whole table, and findForm searches it for one window.
 */
#include "registry.h"

#include "loads/compression.h"
#include "loads/conical.h"
#include "loads/extension.h"
#include "loads/torsion.h"
#include "quote/quotation.h"
#include "units/unit_conversion.h"
#include "weight/clock_spring.h"
#include "weight/die_spring.h"
#include "weight/hollow_round.h"
#include "weight/round_wire.h"
#include "weight/serpentine.h"

namespace kestrum {
namespace {

// One line per calculator, in design-name order.
const WindowTable* const kForms[] = {
    &round_wire::form, &hollow_round::form,    &serpentine::form,  &clock_spring::form,
    &die_spring::form, &quotation::form,       &compression::form, &torsion::form,
    &extension::form,  &unit_conversion::form, &conical::form,
};

}  // namespace

std::span<const WindowTable* const> allForms()
{
    return kForms;
}

const WindowTable* findForm(std::string_view nameOrAlias)
{
    // Linear scan, with the design name tested before the alias; the first hit returns, so an
    // earlier kForms entry shadows a later one with the same name.
    for (const WindowTable* f : kForms)
        if (f->name == nameOrAlias || f->alias == nameOrAlias) return f;
    return nullptr;
}

}  // namespace kestrum
