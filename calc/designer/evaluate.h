#pragma once

// One call from typed fields to everything shown about a spring: what the
// designer window and springcalc check/curve both need.

#include <variant>
#include <vector>

#include "designer/designer.h"

namespace kestrum::designer {

struct Evaluation {
    std::vector<Quantity> quantities;  // in the order check prints them
    std::vector<Check> checks;
    Curve curve;
};

// Reads the fields strictly for the kind, designs the spring, checks it and
// samples its load curve at curvePoints points (none for 0); or says which field was refused and why.
std::variant<Evaluation, InputError> evaluate(DesignKind kind, const Fields& fields, int curvePoints = 51);

}  // namespace kestrum::designer
