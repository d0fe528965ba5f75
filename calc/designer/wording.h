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

// A figure in a sentence: fixed decimals ("." as the point, never "-0"), or
// the shortest text that reads back to the same double (decimals < 0, for
// figures the user typed), then its unit.
struct Figure {
    double value;
    int decimals;
    std::string_view unit = {};
};

inline Figure fixed(double v, int decimals) { return {v, decimals}; }
inline Figure shortest(double v) { return {v, -1}; }
inline Figure mpa(double v) { return {v, 1, " MPa"}; }
inline Figure mm(double v) { return {v, 2, " mm"}; }
inline Figure newton(double v) { return {v, 2, " N"}; }
inline Figure percent(double ratio) { return {ratio * 100, 1, "%"}; }

void append(std::string& s, std::string_view text);
void append(std::string& s, const Figure& f);
inline void append(std::string& s, const char* text) { append(s, std::string_view(text)); }
inline void append(std::string& s, const std::string& text) { append(s, std::string_view(text)); }

// Appends the parts (texts and figures) to a sentence in one buffer.
template <class... Parts>
void say(std::string& s, const Parts&... parts)
{
    if (s.capacity() < 256) s.reserve(256);
    (append(s, parts), ...);
}

// A figure alone, as text.
std::string text(const Figure& f);

// u = stress / allowed: up to 0.9 PASS, up to 1.0 WARN, above FAIL.
Verdict stressVerdict(double stress, double allowed);

// A stress against its limit, worded "工作应力 812.3 MPa，为许用应力 907.5 MPa 的 89.5%"
// with a note for WARN and FAIL. With capAtWarn, over the limit is only WARN.
Check stressCheck(std::string_view id, std::string_view what, double stress, std::string_view limitName, double allowed,
                  std::string_view overNote, Say wording, bool capAtWarn = false);

// The spring index C: 4–15 PASS, 3–4 or 15–25 WARN, otherwise FAIL.
Check indexCheck(double C, Say wording);

// Inside the grade's tabulated diameters PASS, else WARN: Rm is extrapolated.
Check gradeRangeCheck(const Grade& grade, double d, double Rm, Say wording);

// The i-th of `points` evenly spaced abscissas from 0 to end; the last is end exactly.
inline double curveStep(double end, int i, int points) { return i == points - 1 ? end : end * i / (points - 1); }

}  // namespace kestrum::designer::detail
