#pragma once

// The spring designer: a spring as an engineer specifies it, checked in SI
// units (mm, N, MPa, N·mm, degrees, g, Hz) and double precision. Unlike the
// calculator windows it keeps no record of single-precision steps: it is
// ordinary engineering code, shared by the designer window, springcalc and
// the tests.

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrum::designer {

enum class Verdict { Pass, Warn, Fail };

std::string_view verdictName(Verdict v);  // "PASS", "WARN", "FAIL"
// The verdict as a reader sees it, in the language spoken: "通过", "注意",
// "不合格" in Chinese.
std::string_view verdictWord(Verdict v);

// A text of the designer's tables (a kind's name, an input's caption, a
// quantity's label, a check's, a grade's name, a chart's) in the language
// spoken. The tables hold them in Chinese, marked for the catalogue under
// the context "designer"; whoever shows one puts it through here (or through
// Qt's translate() in that same context).
std::string_view tableText(std::string_view text);

inline Verdict worse(Verdict a, Verdict b)
{
    return a < b ? b : a;
}

// One check of a design: its id ("stress", "buckling"...), the verdict, and a
// sentence quoting the figures compared, in the language spoken.
struct Check {
    std::string id;
    Verdict verdict;
    std::string sentence;
};

// A computed figure of a kind: its key as the formulas name it, its Chinese
// label, its unit ("-" for a pure number) and the decimals it is shown with.
struct QuantityEntry {
    std::string_view key;
    std::string_view label;
    std::string_view unit;
    int decimals;
    // Whether +∞ is a meaningful value (a spring that never buckles); any
    // other figure that is not finite refuses the design.
    bool mayBeInfinite = false;
};

// One computed figure of a design. A quantity that is not given for a design
// (tolerances outside their scope, the initial-tension range above C = 25) is
// left out of the list, not marked.
struct Quantity {
    const QuantityEntry* entry;
    double value;

    std::string_view name() const { return entry->key; }
    std::string_view unit() const { return entry->unit; }
};

// Evenly spaced points of a load curve, both ends included, under four
// column names ("s,L,F,tau" or "theta,M,sigma,D").
struct Curve {
    std::array<std::string_view, 4> columns;
    std::vector<std::array<double, 4>> rows;
};

// Inputs as the user typed them: key and text, in any order.
using Fields = std::vector<std::pair<std::string, std::string>>;

// What kind of value an input takes, so that a form knows which box to give it.
// Load and YesNo take 0 or 1: static or cyclic load, and a plain no or yes.
// Hand takes "right" or "left", the spring's winding, which only its drawing shows.
enum class ValueKind { Number, Grade, Ends, Nu, Load, YesNo, Hand };

// One input of a kind: its key, its plain Chinese name ("线径"), its caption
// on a form, a sheet and in messages ("线径 d"), its unit ("" for
// a grade id, an end type or a pure number), whether it must be given (an
// optional field left blank is not given), the kind of value, and what a
// blank optional box says.
struct InputEntry {
    std::string_view key;
    std::string_view name;
    std::string_view caption;
    std::string_view unit;
    bool required;
    ValueKind value = ValueKind::Number;
    std::string_view hint = {};
    // The range a number must lie in; no limit where none is set.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

// Where the formulas mean something: beyond these an input is refused like
// a malformed one, and every figure worked out from inputs inside them is a
// finite double.
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();
inline constexpr double kWireMin = 0.01, kWireMax = 100;  // mm
inline constexpr double kDiameterMax = 2000;              // mm, an outer diameter
inline constexpr double kCoilsMin = 1, kCoilsMax = 10000;
inline constexpr double kLengthMax = 100000;  // mm, any length
inline constexpr double kLoadMax = 1e7;       // N
inline constexpr double kAngleMax = 36000;    // degrees
inline constexpr double kNuMin = 0.1, kNuMax = 10;
inline constexpr double kFrequencyMax = 1e6;  // Hz, a driving frequency

// A check a kind makes: its id and Chinese label ("buckling", "屈曲").
struct CheckEntry {
    std::string_view id;
    std::string_view label;
};

// Why an input was refused: the key of the field at fault and one sentence
// naming it, in the language spoken.
struct InputError {
    std::string field;
    std::string message;
};

}  // namespace kestrum::designer
