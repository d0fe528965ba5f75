#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "designer/designer.h"
#include "designer/fatigue.h"
#include "designer/grades.h"
#include "designer/kind.h"

namespace kestrum::designer {

struct ExtensionInput {
    const Grade* grade = nullptr;
    double d = 0;              // wire diameter, mm
    double De = 0;             // outer diameter, mm
    double n = 0;              // body coils
    double L0 = 0;             // free length inside the hooks, mm
    std::optional<double> Fi;  // initial tension, N; mid-range when not given
    double L1 = 0, L2 = 0;     // extended lengths, mm; L2 = L1 when not given
    bool dynamic = false;      // under cyclic load between L1 and L2
};

// Every named quantity of an extension spring with full-loop hooks (bend
// radius 2d), in mm, N, MPa unless noted.
struct ExtensionDesign {
    ExtensionInput in;
    double D, C, kW;            // mean diameter; index and Wahl factor (pure numbers)
    double R;                   // N/mm, body coils only
    bool tauiRangeGiven;        // the preferred range exists only for C ≤ 25
    double tau_i_lo, tau_i_hi;  // preferred initial-tension stress range
    double Fi;                  // initial tension used
    double tau_i;               // its stress
    double s1, s2;
    double F1, F2;
    double tau1, tau2;  // Wahl-corrected
    double Rm, tau_allow;
    double KA, sigmaA2;  // hook bending at F2
    double KB, tauB2;    // hook torsion at F2
    double sigmaA_allow, tauB_allow;
    double Lbody;
    double mass;  // g
    // Under cyclic load only: the body's cycle between tau1 and tau2.
    std::optional<Fatigue> fatigue;
};

ExtensionDesign designExtension(const ExtensionInput& in);

std::vector<Quantity> quantities(const ExtensionDesign& s);
// Its checks (checks(s) in kind.h), in order: index, initial_tension, load,
// stress, hook_bending, hook_torsion, grade_range; then fatigue under cyclic
// load.
extern template std::vector<Check> checks(const ExtensionDesign& s);
extern template Verdict worstVerdict(const ExtensionDesign& s);

// Keys: grade, d, De, n, L0, Fi, L1, L2, dynamic. `peened` is refused: the
// coils are wound close and shot cannot reach inside them.
std::variant<ExtensionInput, InputError> readExtension(const Fields& fields);

// At extension s: length, load, Wahl-corrected stress.
struct ExtensionPoint {
    double s, L, F, tau;
};
ExtensionPoint extensionPoint(const ExtensionDesign& s, double extension);
// s from 0 to 1.25·s2.
Curve curve(const ExtensionDesign& s, int points = 51);
// Load against length, from free to a quarter past L2.
Plot plot(const ExtensionDesign& s);

// The extension spring's table.
extern const Kind extensionKind;

}  // namespace kestrum::designer
