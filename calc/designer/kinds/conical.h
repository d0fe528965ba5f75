#pragma once

// A conical (塔形) compression spring of round wire: the mean coil diameter
// falls evenly from D1 at the large end to D2 at the small end over the
// active coils, wound at one pitch, both ends closed and ground. The largest
// coils are the softest and bottom first, so past the load Fb the spring
// stiffens until it is solid at Fc. Every coil is taken to deflect
// 8·F·Dx³/(G·d⁴) until it closes its gap: an equal-pitch model, and the
// window and the sheet say so.

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "designer/designer.h"
#include "designer/grades.h"
#include "designer/kind.h"

namespace kestrum::designer {

// The conical spring's table.
extern const Kind conicalKind;

struct ConicalInput {
    const Grade* grade = nullptr;
    double d = 0;                   // wire diameter, mm
    double De1 = 0;                 // outer diameter at the large end, mm
    double De2 = 0;                 // outer diameter at the small end, mm (De2 < De1)
    double n = 0;                   // active coils
    double L0 = 0, L1 = 0, L2 = 0;  // free and working lengths, mm; L2 = L1 when not given
    std::optional<double> Lc;       // solid length from the drawing; worked out when not given
};

// Every named quantity of a conical spring, in mm, N, MPa unless noted.
struct ConicalDesign {
    ConicalInput in;
    double D1, D2;  // mean diameters at the large and small end
    double C1, C2;  // indices at either end (pure numbers)
    double k1, k2;  // stress corrections at C1, C2 (pure numbers)
    double R0;      // N/mm, the rate before any coil bottoms
    double nt;      // total coils
    double delta;   // radial step from one coil to the next
    double Lc;      // solid length, given or worked out
    double sc;      // deflection to solid
    double a;       // axial gap of one active coil
    double Fb, sb;  // load and deflection at which the largest coil bottoms
    double Fc;      // load at solid
    double s1, s2;  // deflections at L1, L2
    double F1, F2;
    // Rate at L2 with the coils still free there. Not given (infinite) when
    // the spring is solid at L2: no coil is left to deflect.
    bool R2Given;
    double R2;   // N/mm
    double Dx2;  // largest coil diameter still free at L2
    double n2;   // coils still free at L2
    double tau1, tau2, tauc;
    double Rm, tau_allow, tau_solid_allow;
    double mass;  // g
};

ConicalDesign designConical(const ConicalInput& in);

// Deflection under a load F, 0 ≤ F ≤ Fc: linear up to Fb, progressive above.
double conicalDeflection(const ConicalDesign& s, double F);
// The load at a deflection, the inverse of conicalDeflection to a relative
// 1e-12; Fc at and beyond sc.
double conicalLoad(const ConicalDesign& s, double deflection);
// The rate dF/ds under a load F (infinite at solid).
double conicalRate(const ConicalDesign& s, double F);
// The largest coil diameter still free under a load F: D1 up to Fb, then the
// diameter of the coil bottoming at F.
double conicalFreeDiameter(const ConicalDesign& s, double F);

// The quantities in the order springcalc check prints them.
std::vector<Quantity> quantities(const ConicalDesign& s);
// Its checks (checks(s) in kind.h), in order: index, solid, stress, stress_solid, grade_range.
extern template std::vector<Check> checks(const ConicalDesign& s);
extern template Verdict worstVerdict(const ConicalDesign& s);

// Keys: grade, d, De1, De2, n, L0, L1, L2, Lc. Blank optional fields are not given.
std::variant<ConicalInput, InputError> readConical(const Fields& fields);

// At deflection s: the length, the load and the uncorrected stress in the
// largest coil still free.
struct ConicalPoint {
    double s, L, F, tau;
};
ConicalPoint conicalPoint(const ConicalDesign& s, double deflection);

// s from 0 to sc.
Curve curve(const ConicalDesign& s, int points = 51);
// Load against length, from solid to free, with the first coil's bottoming
// marked and the cone sketched beside it.
Plot plot(const ConicalDesign& s);

}  // namespace kestrum::designer
