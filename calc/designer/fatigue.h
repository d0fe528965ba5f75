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

#include <span>
#include <string>
#include <string_view>

#include "designer/designer.h"
#include "designer/grades.h"
#include "designer/kinds/parts.h"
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
// tau_a, tau_m, Ssu, Ssa, Ssm, Sse, n_f, each only when given.
void addQuantities(detail::QuantityList& out, const Fatigue& f);

// The entries of those figures, and of the frequency ratio, for a kind's table.
inline constexpr QuantityEntry kFatigueQuantities[] = {
    {"tau_a", KTEXT("designer", "应力幅 τa"), "MPa", 1},
    {"tau_m", KTEXT("designer", "平均应力 τm"), "MPa", 1},
    {"Ssu", KTEXT("designer", "抗剪强度 Ssu"), "MPa", 1},
    {"Ssa", KTEXT("designer", "耐久应力幅 Ssa"), "MPa", 1},
    {"Ssm", KTEXT("designer", "耐久平均应力 Ssm"), "MPa", 1},
    {"Sse", KTEXT("designer", "零平均应力疲劳极限 Sse"), "MPa", 1},
    {"n_f", KTEXT("designer", "疲劳安全系数 n"), "-", 2},
};
inline constexpr QuantityEntry kResonanceQuantities[] = {
    {"fe_ratio", KTEXT("designer", "固有频率与激振频率之比"), "-", 1}};

// The checks of a spring under cyclic load, for a kind's table.
inline constexpr CheckEntry kFatigueCheck = {"fatigue", KTEXT("designer", "疲劳")};
inline constexpr CheckEntry kPeeningCheck = {"peening", KTEXT("designer", "喷丸")};
inline constexpr CheckEntry kResonanceCheck = {"resonance", KTEXT("designer", "共振")};

// The inputs of a spring under cyclic load (dynamic, peened, f_drive), and
// whether typed fields ask for any of them: cyclic load, peening or a drive
// frequency.
bool isCycleInput(std::string_view key);
bool cycleAskedFor(const Fields& fields);

// The choices of the two yes-or-no inputs, as a form offers them: the value
// as typed and its name.
struct SwitchChoice {
    std::string_view value;  // "0", "1"
    std::string_view name;
};
std::span<const SwitchChoice> switchChoices(ValueKind kind);  // ValueKind::Load, YesNo or Hand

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
