#pragma once

// What every kind's formulas share to fill in an evaluation. Internal to the
// designer library.

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "designer/kind.h"
#include "designer/wording.h"

namespace kestrum::designer::detail {

// A design's quantities in its kind's table order, each with its table entry.
// Adding a key the table does not list further on is a fault in the formulas
// and throws std::logic_error.
class QuantityList {
public:
    explicit QuantityList(std::span<const QuantityEntry> table) : table_(table) { out_.reserve(table.size()); }
    QuantityList& add(std::string_view key, double value);
    std::vector<Quantity> take() { return std::move(out_); }

private:
    std::span<const QuantityEntry> table_;
    std::size_t next_ = 0;
    std::vector<Quantity> out_;
};

// Table parts written once and shared by kinds, joined into one table.
template <class T, std::size_t... N>
constexpr auto joined(const T (&... parts)[N])
{
    std::array<T, (N + ...)> out{};
    std::size_t i = 0;
    ((std::copy(std::begin(parts), std::end(parts), out.begin() + i), i += N), ...);
    return out;
}

// Designs the spring read from the fields and works out the rest by the
// kind's own quantities, checks, curve and plot.
template <class Input, class Design>
Evaluated evaluated(std::variant<Input, InputError> read, Design (*design)(const Input&), int curvePoints)
{
    if (auto* error = std::get_if<InputError>(&read)) return *error;
    const Design s = design(std::get<Input>(read));
    Evaluation e;
    e.quantities = quantities(s);
    e.checks = checks(s);
    e.curve = curve(s, curvePoints);
    e.plot = plot(s);
    return e;
}

}  // namespace kestrum::designer::detail

namespace kestrum::designer {

// A kind's checks are one walk over them in its order,
// `eachCheck(design, wording, each)`, declared beside its design's type in
// the kind's file, which makes these two for its design.
template <class Design>
std::vector<Check> checks(const Design& s)
{
    // No kind has more checks than this: one allocation a design.
    constexpr std::size_t kMostChecks = 16;
    std::vector<Check> out;
    out.reserve(kMostChecks);
    eachCheck(s, detail::Say::Sentence, [&out](Check&& c) { out.push_back(std::move(c)); });
    return out;
}

template <class Design>
Verdict worstVerdict(const Design& s)
{
    Verdict worst = Verdict::Pass;
    eachCheck(s, detail::Say::VerdictOnly, [&worst](const Check& c) { worst = worse(worst, c.verdict); });
    return worst;
}

}  // namespace kestrum::designer
