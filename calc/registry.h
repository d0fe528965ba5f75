#pragma once

#include <span>
#include <string_view>

#include "common/form.h"

namespace kestrum {

// Every calculator there is, in design-name order.
std::span<const WindowTable* const> allForms();

// By design name ("Form8") or alias ("compression"); nullptr when unknown.
const WindowTable* findForm(std::string_view nameOrAlias);

}  // namespace kestrum
