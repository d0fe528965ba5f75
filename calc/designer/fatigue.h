#pragma once

// Springs that work between two lengths over and over: the safety factor
// against fatigue by the modified Goodman line with Zimmerli's endurance data
// for spring wire (infinite life, about 10⁷ cycles), whether shot peening can
// reach inside the coils, and whether the drive frequency is far enough below
// the spring's own to keep the coils from surging.
//
// The figures take the corrected stresses at the two working points, so the
// same functions serve the compression spring (k-corrected), the extension
// spring's body (Wahl-corrected) and any worked example with a factor of its
// own.

#include <optional>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/grades.h"
#include "designer/wording.h"

namespace kestrum::designer {

// Zimmerli's endurance point for spring wire, the same for every steel and
// stainless grade: alternating and mean shear stress, MPa.
struct EndurancePoint {
    double Ssa, Ssm;
};
EndurancePoint zimmerli(bool peened);  // 241/379, peened 398/534

// Why a fatigue figure is or is not given.
enum class Endurance {
    Given,       // Sse and n_f
    Unstressed,  // Sse only: the body carries no stress at either working point, nothing to fail
    Copper,      // no endurance data for copper alloys
    BelowMean,   // Ssu ≤ Ssm: the wire is weaker than the data's own mean stress
};

struct Fatigue {
    double tau_a, tau_m;  // alternating and mean stress of the cycle, MPa
    double Ssu;           // torsional ultimate strength, 0.67·Rm
    double Ssa, Ssm;      // the endurance point used
    Endurance endurance;
    double Sse;  // endurance limit at zero mean stress; only when given
    double n_f;  // safety factor against fatigue; only when Endurance::Given

    bool SseGiven() const { return endurance == Endurance::Given || endurance == Endurance::Unstressed; }
    bool nfGiven() const { return endurance == Endurance::Given; }
};

// The cycle between the corrected stresses tauLow and tauHigh (MPa) of a wire
// of tensile strength Rm (MPa) in the grade's group.
Fatigue fatigue(double tauLow, double tauHigh, double Rm, GradeGroup group, bool peened);

// The safety factor as the sentences and the diagram write it: two
// decimals, more when two would round it up onto the limit it is under.
std::string safetyFactorText(double n_f);

// The figures of the cycle as a design lists them, after its static ones:
// tau_a, tau_m, Ssu, Ssa, Ssm, Sse, n_f, fe_ratio, each only when given.
void appendQuantities(std::vector<Quantity>& out, const Fatigue& f, std::optional<double> fe_ratio = std::nullopt);

// Which spring the fatigue sentence speaks of.
enum class FatigueBody { Compression, Extension };

// n_f ≥ 1.2 PASS, 1.0 ≤ n_f < 1.2 WARN, below FAIL; no endurance data WARN.
// The extension spring's sentence adds that its hooks are not covered.
Check fatigueCheck(const Fatigue& f, FatigueBody body, detail::Say wording = detail::Say::Sentence);

// A torsion spring under cyclic load: no public endurance data of the same
// standing, always WARN.
Check torsionFatigueCheck(detail::Say wording = detail::Say::Sentence);

// Shot reaches inside the coils of wire thicker than 1 mm, index under 15,
// with a free gap between coils (free pitch m less the wire) wider than the
// wire: PASS, else WARN.
Check peeningCheck(double d, double C, double m, detail::Say wording = detail::Say::Sentence);

// The natural frequency over the drive frequency.
inline double feRatio(double fe, double fDrive)
{
    return fe / fDrive;
}

// fe_ratio ≥ 13 PASS, else WARN: the coils may surge.
Check resonanceCheck(double fe, double fDrive, detail::Say wording = detail::Say::Sentence);

}  // namespace kestrum::designer
