#pragma once

// Wire grades: moduli from the grade's material class, density, and the
// minimum tensile strength as a fit Rm(d) = a − b·log10(d) to the grade's
// standard table over [dmin, dmax].

#include <span>
#include <string_view>

namespace kestrum::designer {

enum class GradeGroup { Steel, Stainless, Copper };

struct Grade {
    std::string_view id;    // "SWP-A"
    std::string_view name;  // "琴钢线SWP-A"
    double Gkgf, Ekgf;      // class moduli, kgf/mm²
    double rho;             // g/cm³
    double a, b;            // MPa, for d in mm
    double dmin, dmax;      // mm, where the fit holds
    GradeGroup group;

    double G() const { return Gkgf * 9.80665; }  // MPa
    double E() const { return Ekgf * 9.80665; }  // MPa
    double Rm(double d) const;                   // MPa; an extrapolation outside [dmin, dmax]
    bool covers(double d) const { return dmin <= d && d <= dmax; }
};

std::span<const Grade> grades();
const Grade* findGrade(std::string_view id);

// Permissible static stresses as fractions of Rm, by the grade's group.
struct Allowables {
    double compression;       // uncorrected τ at the working length
    double compressionSolid;  // uncorrected τ at solid
    double extensionBody;     // Wahl-corrected τ
    double hookBending;       // σA
    double hookTorsion;       // τB
    double torsion;           // Ki-corrected σ
};
const Allowables& allowables(GradeGroup group);

}  // namespace kestrum::designer
