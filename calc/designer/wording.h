#pragma once

// Pieces the three designs share to word their checks. Internal to the
// designer library.

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/language.h"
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

inline Figure fixed(double v, int decimals)
{
    return {v, decimals};
}
inline Figure shortest(double v)
{
    return {v, -1};
}
inline Figure mpa(double v)
{
    return {v, 1, " MPa"};
}
inline Figure mm(double v)
{
    return {v, 2, " mm"};
}
inline Figure newton(double v)
{
    return {v, 2, " N"};
}
inline Figure percent(double ratio)
{
    return {ratio * 100, 1, "%"};
}

// A short phrase put in a sentence's place: its pattern, already in the
// language spoken, with one figure for its %1 ("（相邻两圈错开 δ = %1 叠放）").
struct Phrase {
    std::string_view pattern;
    Figure figure;
};

// What fills one %n place of a sentence: a text, a figure or a phrase.
class Part {
public:
    Part(std::string_view text) : text_(text) {}
    Part(const char* text) : text_(text) {}
    Part(const std::string& text) : text_(text) {}
    Part(const Figure& figure) : figure_(&figure) {}
    Part(const Phrase& phrase) : text_(phrase.pattern), figure_(&phrase.figure) {}
    inline void appendTo(std::string& s) const;

private:
    std::string_view text_;
    const Figure* figure_ = nullptr;
};

void append(std::string& s, const Figure& f);

// How many figures that are not numbers (shown as "∞" or "?") this thread
// has worded since it last asked, counting back to zero: a design whose
// sentences would quote one is refused as a whole, not shown.
int takeUnprintedFigures();

// Appends the sentence `pattern` (in the language spoken: KTR at the call)
// with %1..%9 filled by the parts, in one pass and in the one buffer, so that
// every language words the same figures its own way.
void fill(std::string& s, std::string_view pattern, std::initializer_list<Part> parts);

inline void Part::appendTo(std::string& s) const
{
    if (!figure_)
        s.append(text_);
    else if (text_.empty())
        append(s, *figure_);
    else
        fill(s, text_, {Part(*figure_)});
}

template <class... Parts>
void say(std::string& s, std::string_view pattern, const Parts&... parts)
{
    if (s.capacity() < 256) s.reserve(256);
    fill(s, pattern, {Part(parts)...});
}

// A figure alone, as text.
std::string text(const Figure& f);

// u = stress / allowed: up to 0.9 PASS, up to 1.0 WARN, above FAIL.
Verdict stressVerdict(double stress, double allowed);

// The three sentences of a stress against its limit, each with the stress
// in %1, the limit in %2 and their ratio in %3: within it, near it (WARN),
// over it. Marked with KTEXT where written, translated when worded.
struct StressWords {
    std::string_view within, near, over;
};

// The working stress and the stress pressed solid of a compression spring.
inline constexpr StressWords kWorkingStressWords = {
    KTEXT("designer", "工作应力 %1，为许用应力 %2 的 %3"),
    KTEXT("designer", "工作应力 %1，为许用应力 %2 的 %3，接近上限"),
    KTEXT("designer", "工作应力 %1，为许用应力 %2 的 %3，超过许用应力"),
};
inline constexpr StressWords kSolidStressWords = {
    KTEXT("designer", "并紧应力 %1，为并紧许用应力 %2 的 %3"),
    KTEXT("designer", "并紧应力 %1，为并紧许用应力 %2 的 %3，接近上限"),
    KTEXT("designer", "并紧应力 %1，为并紧许用应力 %2 的 %3，压并时会产生永久变形"),
};

// A stress against its limit, worded "工作应力 812.3 MPa，为许用应力 907.5 MPa 的 89.5%"
// with a note for WARN and FAIL. With capAtWarn, over the limit is only WARN.
Check stressCheck(std::string_view id, double stress, double allowed, const StressWords& words, Say wording,
                  bool capAtWarn = false);

// The spring index C: 4–15 PASS, 3–4 or 15–25 WARN, otherwise FAIL. The
// sentence calls it `name`, in %1 of its pattern ("旋绕比 C", or "小端旋绕比
// C2" for one end of a cone), translated in the context "designer".
Check indexCheck(double C, Say wording, std::string_view name = KTEXT("designer", "旋绕比 C"));

// Inside the grade's tabulated diameters PASS, else WARN: Rm is extrapolated.
Check gradeRangeCheck(const Grade& grade, double d, double Rm, Say wording);

// The i-th of `points` evenly spaced abscissas from 0 to end; the last is end exactly.
inline double curveStep(double end, int i, int points)
{
    return i == points - 1 ? end : end * i / (points - 1);
}

}  // namespace kestrum::designer::detail
