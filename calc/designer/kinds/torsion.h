#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "designer/designer.h"
#include "designer/grades.h"
#include "designer/kind.h"

namespace kestrum::designer {

struct TorsionInput {
    const Grade* grade = nullptr;
    double d = 0;                   // wire diameter, mm
    double De = 0;                  // outer diameter, mm
    double n = 0;                   // body coils
    double theta1 = 0, theta2 = 0;  // leg rotation in the winding direction, degrees; theta2 = theta1 when not given
    std::optional<double> arbor;    // mandrel diameter, mm
    bool dynamic = false;           // under cyclic load
};

// Every named quantity of a torsion spring, in mm, N·mm, MPa unless noted.
struct TorsionDesign {
    TorsionInput in;
    double D, C, Ki;        // mean diameter; index and curvature factor (pure numbers)
    double kt;              // N·mm per degree
    double M1, M2;          // N·mm
    double sigma1, sigma2;  // Ki-corrected
    double Rm, sigma_allow;
    double D2, Di2;  // mean and inner diameter wound up to theta2
    double Lbody2;   // body length at theta2
    double mass;     // g
};

TorsionDesign designTorsion(const TorsionInput& in);

std::vector<Quantity> quantities(const TorsionDesign& s);
// Its checks (checks(s) in kind.h), in order: index, stress, arbor (only with
// an arbor), grade_range; fatigue under cyclic load, always WARN: no public
// endurance data for torsion springs.
extern template std::vector<Check> checks(const TorsionDesign& s);
extern template Verdict worstVerdict(const TorsionDesign& s);

// Keys: grade, d, De, n, theta1, theta2, arbor, dynamic.
std::variant<TorsionInput, InputError> readTorsion(const Fields& fields);

// At a leg rotation theta (degrees): moment, stress, mean diameter wound up.
struct TorsionPoint {
    double theta, M, sigma, D;
};
TorsionPoint torsionPoint(const TorsionDesign& s, double theta);
// The angle at which sigma reaches sigma_allow.
double thetaAtAllowedStress(const TorsionDesign& s);
// theta from 0 to thetaAtAllowedStress.
Curve curve(const TorsionDesign& s, int points = 51);
// Moment against angle, up to the permissible stress or the working angle past it.
Plot plot(const TorsionDesign& s);

// The torsion spring's table.
extern const Kind torsionKind;

}  // namespace kestrum::designer
