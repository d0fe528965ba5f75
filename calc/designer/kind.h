#pragma once

// A spring kind of the designer as data, the way a calculator is its window
// as data: its id and Chinese name, its inputs, its quantities and its checks,
// and the one evaluation from typed fields to everything shown about a
// spring. springcalc, the designer window, its sheet and the tests all read
// these tables; a kind is added by its table and its formulas.
// The tables' texts are Chinese, marked for the catalogue in the context
// "designer"; whoever shows one puts it through tableText().

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "designer/designer.h"

namespace kestrum::designer {

// How a line marking an abscissa on the load chart is drawn: a working
// point, the free length, where caution starts, a hard limit, a limit
// worked out from an estimate.
enum class MarkStyle { Working, Free, Caution, Limit, SoftLimit };

struct PlotMark {
    double x;
    std::string_view label;
    MarkStyle style;
};

// A conical spring's shape as a side sketch beside its chart draws it, in mm.
struct ConeShape {
    double d, De1, De2, n, L0;  // wire, outer diameters at the large and small end, active coils, free length
};

// How a design's load curve is charted: which of the curve's columns are the
// axes, what is marked on it, and the ranges worth showing.
struct Plot {
    std::string_view xName, xUnit;  // "长度 L", "mm"
    std::string_view yName, yUnit;  // "载荷 F", "N"
    int xColumn = 0, yColumn = 1;   // of the curve's rows
    bool backwards = false;         // the rows run from right to left (a length shrinking under load)
    // A working point past the curve's end (a torsion leg turned beyond the
    // permissible stress), joined to the curve and shaded.
    std::optional<std::array<double, 2>> beyond;
    double xMin = 0, xMax = 1;
    double yPeak = 1;  // the largest load worth showing
    std::vector<PlotMark> marks;
    std::optional<std::pair<double, double>> shaded;  // an x range to avoid
    std::string_view shadedLabel;
    std::optional<std::array<double, 2>> start;  // a point to mark on the curve (initial tension, a knee)
    std::string_view startLabel;
    std::optional<ConeShape> cone;  // a conical spring, sketched beside the curve
};

struct Kind;

// Everything worked out for a spring from typed fields.
struct Evaluation {
    const Kind* kind = nullptr;
    // Every input of the kind in its table's order, as read: the text trimmed,
    // empty when not given.
    Fields inputs;
    std::vector<Quantity> quantities;  // in the order check prints them
    std::vector<Check> checks;
    Verdict worst = Verdict::Pass;
    Curve curve;
    Plot plot;

    // The figure of the quantity of that key; none when this design gives none.
    std::optional<double> value(std::string_view key) const;
};

using Evaluated = std::variant<Evaluation, InputError>;

struct Kind {
    std::string_view id;    // "compression"
    std::string_view name;  // "压缩弹簧"
    std::string_view tab;   // its tab in the designer window: "压缩"
    std::span<const InputEntry> inputs;
    std::span<const QuantityEntry> quantities;  // every quantity the kind may give
    std::span<const CheckEntry> checks;
    // Reads the fields strictly, designs the spring, checks it and samples
    // its load curve at curvePoints points (none for 0). Called through
    // evaluate(), which also fills in the kind, the inputs read and the worst verdict.
    Evaluated (*work)(const Fields& fields, int curvePoints);
    // How the figures are worked out, where the kind rests on a model the
    // reader should know of; the window and the sheet say it. Empty for none.
    std::string_view model = {};

    const InputEntry* input(std::string_view key) const;
    const QuantityEntry* quantity(std::string_view key) const;
    const CheckEntry* check(std::string_view id) const;
};

// The kinds in the order the designer shows them.
std::span<const Kind* const> kinds();
const Kind* findKind(std::string_view id);

// Reads the fields strictly for the kind and works out everything about the
// spring; or says which field was refused and why.
Evaluated evaluate(const Kind& kind, const Fields& fields, int curvePoints = 51);

// A design's checks in its kind's order, each worded; and the worst of
// their verdicts alone, without wording a sentence, as the search wants it.
// Made once for every kind's design type, in the kind's own file.
template <class Design>
std::vector<Check> checks(const Design& s);
template <class Design>
Verdict worstVerdict(const Design& s);

// A quantity's value as the window and the sheet show it: the entry's
// decimals, three significant digits for a figure below 1, "∞" for an
// unbounded one.
std::string quantityText(const Quantity& q);

// The text of a field by key, empty when absent.
std::string fieldText(const Fields& fields, std::string_view key);

}  // namespace kestrum::designer
