/*
 * Holds the wire grade table, with a lookup by id, and the permissible static stress fractions for
 * each grade group. Each grade gives its minimum tensile strength as Rm(d) = a − b·log10(d), and
 * allowables() turns a group into fractions that callers multiply by that Rm.
 */
#include "designer/grades.h"

#include <cmath>

#include "common/exact_math.h"
#include "common/language.h"

namespace kestrum::designer {

namespace {

using enum GradeGroup;

// The columns follow Grade's members: id, name, G and E in kgf/mm², density, a, b, dmin, dmax and
// group. For SWP-A at d = 1 mm, Rm = 2026 MPa; at its dmax of 10 mm, Rm = 2026 − 719 = 1307 MPa.
constexpr Grade kGrades[] = {
    {"SW-B", KTEXT("designer", "硬钢线SW-B"), 8000, 21000, 7.85, 1661, 671, 0.08, 2.0, Steel},
    {"SW-C", KTEXT("designer", "硬钢线SW-C"), 8000, 21000, 7.85, 1930, 749, 0.08, 1.4, Steel},
    {"SWP-A", KTEXT("designer", "琴钢线SWP-A"), 8000, 21000, 7.85, 2026, 719, 0.08, 10, Steel},
    {"SWP-B", KTEXT("designer", "琴钢线SWP-B"), 8000, 21000, 7.85, 2247, 804, 0.08, 7, Steel},
    {"DH", KTEXT("designer", "弹簧钢丝DH"), 8000, 21000, 7.85, 2220, 820, 0.28, 20, Steel},
    {"SM", KTEXT("designer", "弹簧钢丝SM"), 8000, 21000, 7.85, 1975, 740, 0.3, 20, Steel},
    {"SUS304-WPB", KTEXT("designer", "不锈钢线SUS304-WPB"), 7000, 19000, 7.93, 1803, 610, 0.4, 8, Stainless},
    {"1.4310", KTEXT("designer", "不锈钢丝1.4310"), 7000, 19000, 7.9, 1790, 587, 0.2, 10, Stainless},
    {"PB", KTEXT("designer", "磷青铜线"), 4300, 10000, 8.8, 895.97, 174.78, 0.254, 10.16, Copper},
    {"BECU", KTEXT("designer", "铍铜线"), 4500, 13000, 8.26, 1214.0, 43.69, 0.254, 10.16, Copper},
};

// The order is compression, compressionSolid, extensionBody, hookBending, hookTorsion and torsion.
// Steel therefore allows 0.50·Rm at the working length.
constexpr Allowables kSteel{0.50, 0.56, 0.45, 0.75, 0.40, 0.70};
constexpr Allowables kStainless{0.45, 0.50, 0.35, 0.55, 0.30, 0.60};
constexpr Allowables kCopper{0.40, 0.45, 0.35, 0.55, 0.30, 0.60};

}  // namespace

double Grade::Rm(double d) const
{
    return a - b * exact::log10(d);
}

std::span<const Grade> grades()
{
    return kGrades;
}

// The id must match exactly, case included. The pointer refers into the static table, and null
// means no grade has that id.
const Grade* findGrade(std::string_view id)
{
    for (const Grade& g : kGrades)
        if (g.id == id) return &g;
    return nullptr;
}

const Allowables& allowables(GradeGroup group)
{
    switch (group) {
        case Steel:
            return kSteel;
        case Stainless:
            return kStainless;
        // Copper, and any value outside the three groups, falls through to kCopper.
        case Copper:
            break;
    }
    return kCopper;
}

}  // namespace kestrum::designer
