#pragma once

// Pieces the three designs share to word their checks. Internal to the
// designer library.

#include <string>
#include <string_view>

#include "designer/designer.h"
#include "designer/grades.h"

namespace kestrum::designer::detail {

// Whether a check words its sentence. The search asks only for verdicts,
// thousands of times over, and skips the text.
enum class Say { VerdictOnly, Sentence };

// A figure with a fixed number of decimals, "." as the point, never "-0".
std::string fixed(double value, int decimals);
// The shortest text that reads back to the same double, for figures the user typed.
std::string shortest(double value);

inline std::string mpa(double v) { return fixed(v, 1) + " MPa"; }
inline std::string mm(double v) { return fixed(v, 2) + " mm"; }
inline std::string newton(double v) { return fixed(v, 2) + " N"; }
inline std::string percent(double ratio) { return fixed(ratio * 100, 1) + "%"; }

// u = stress / allowed: up to 0.9 PASS, up to 1.0 WARN, above FAIL.
Verdict stressVerdict(double stress, double allowed);

// A stress against its limit, worded "工作应力 812.3 MPa，为许用应力 907.5 MPa 的 89.5%"
// with a note for WARN and FAIL. With capAtWarn, over the limit is only WARN.
Check stressCheck(std::string_view id, std::string_view what, double stress, std::string_view limitName,
                  double allowed, std::string_view overNote, Say say, bool capAtWarn = false);

// The spring index C: 4–15 PASS, 3–4 or 15–25 WARN, otherwise FAIL.
Check indexCheck(double C, Say say);

// Inside the grade's tabulated diameters PASS, else WARN: Rm is extrapolated.
Check gradeRangeCheck(const Grade& grade, double d, double Rm, Say say);

// The i-th of `points` evenly spaced abscissas from 0 to end; the last is end exactly.
inline double curveStep(double end, int i, int points) { return i == points - 1 ? end : end * i / (points - 1); }

}  // namespace kestrum::designer::detail
