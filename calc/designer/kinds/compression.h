#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "designer/designer.h"
#include "designer/fatigue.h"
#include "designer/grades.h"
#include "designer/kind.h"

namespace kestrum::designer {

enum class Ends { ClosedGround, Closed, OpenGround, Open };

// The end types by engine id and Chinese name, in the order of Ends.
struct EndsChoice {
    std::string_view id;    // "closed-ground", "closed", "open-ground", "open"
    std::string_view name;  // "并紧磨平"...
};
std::span<const EndsChoice> endsChoices();
std::string_view endsId(Ends ends);
std::optional<Ends> findEnds(std::string_view id);

// The usual seating coefficients for buckling, as a drop-down offers them:
// the value as typed and its name.
struct NuChoice {
    std::string_view value;  // "0.5"
    std::string_view name;   // "两端固定（0.5）"
};
std::span<const NuChoice> nuChoices();

// The compression spring's table.
extern const Kind compressionKind;

struct CompressionInput {
    const Grade* grade = nullptr;
    double d = 0;   // wire diameter, mm
    double De = 0;  // outer diameter, mm
    double n = 0;   // active coils
    Ends ends = Ends::ClosedGround;
    double L0 = 0, L1 = 0, L2 = 0;  // free and working lengths, mm; L2 = L1 when not given
    double nu = 0.5;                // seating coefficient for buckling
    // Under cyclic load between L1 and L2; shot peened; the frequency that drives it, Hz.
    bool dynamic = false, peened = false;
    std::optional<double> f_drive;
};

// Every named quantity of a compression spring, in mm, N, MPa unless noted.
struct CompressionDesign {
    CompressionInput in;
    double D, C, k, kW;  // mean diameter; index, stress correction, Wahl factor (pure numbers)
    double R;            // N/mm
    double nt;           // total coils
    double Lc, Sa, Ln;   // solid length, least sum of gaps, least working length
    double sc, s1, s2;   // deflections to solid, L1, L2
    double F1, F2, Fn, Fc;
    double tau1, tau2, tauc, tauk1, tauk2;
    double Rm, tau_allow, tau_solid_allow;
    double m;         // free pitch
    double dDe;       // growth of the outer diameter at solid
    double De_solid;  // outer diameter at solid
    double sK;        // buckling deflection; infinite when the spring cannot buckle
    double fe;        // natural frequency, Hz
    double mass;      // g
    // EN 15800 grade 2, only inside that standard's scope.
    bool tolerancesGiven;
    double w;         // C/10
    double aF, kF;    // N, pure number
    double AF1, AF2;  // ± N at F1, F2
    double AL0;       // ± mm on L0
    double AD;        // ± mm on the coil diameter
    // Under cyclic load only: the cycle between tauk1 and tauk2 against the
    // wire's endurance.
    std::optional<Fatigue> fatigue;
    std::optional<double> fe_ratio;  // fe over f_drive, when that is given
};

CompressionDesign designCompression(const CompressionInput& in);

// The quantities in the order springcalc check prints them.
std::vector<Quantity> quantities(const CompressionDesign& s);
// Its checks (checks(s) in kind.h), in order: index, solid, stress,
// stress_solid, buckling, working_range, tolerance, grade_range; then
// fatigue under cyclic load, peening when peened, resonance with a drive
// frequency.
extern template std::vector<Check> checks(const CompressionDesign& s);
extern template Verdict worstVerdict(const CompressionDesign& s);
// The static checks' ids and verdicts alone, without wording a sentence.
inline constexpr std::array<std::string_view, 8> kCompressionCheckIds = {
    "index", "solid", "stress", "stress_solid", "buckling", "working_range", "tolerance", "grade_range"};
std::array<Verdict, 8> verdicts(const CompressionDesign& s);

// Keys: grade, d, De, n, ends, L0, L1, L2, nu, dynamic, peened, f_drive.
// Blank optional fields are not given.
std::variant<CompressionInput, InputError> readCompression(const Fields& fields);

// The load curve: at deflection s, the length, load and uncorrected stress.
struct CompressionPoint {
    double s, L, F, tau;
};
CompressionPoint compressionPoint(const CompressionDesign& s, double deflection);

// s from 0 to sc.
Curve curve(const CompressionDesign& s, int points = 51);
// Load against length, from solid to free.
Plot plot(const CompressionDesign& s);

}  // namespace kestrum::designer
