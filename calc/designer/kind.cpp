#include "designer/kind.h"

#include <cmath>
#include <stdexcept>

#include "common/exact_math.h"
#include "designer/input.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/conical.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/parts.h"
#include "designer/kinds/torsion.h"
#include "designer/wording.h"

namespace kestrum::designer {

namespace {

constexpr const Kind* kKinds[] = {&compressionKind, &extensionKind, &torsionKind, &conicalKind};

template <class Entry, class Key>
const Entry* findIn(std::span<const Entry> table, std::string_view key, Key Entry::*member)
{
    for (const Entry& e : table)
        if (e.*member == key) return &e;
    return nullptr;
}

}  // namespace

const InputEntry* Kind::input(std::string_view key) const
{
    return findIn(inputs, key, &InputEntry::key);
}
const QuantityEntry* Kind::quantity(std::string_view key) const
{
    return findIn(quantities, key, &QuantityEntry::key);
}
const CheckEntry* Kind::check(std::string_view id) const
{
    return findIn(checks, id, &CheckEntry::id);
}

std::span<const Kind* const> kinds()
{
    return kKinds;
}

const Kind* findKind(std::string_view id)
{
    for (const Kind* kind : kKinds)
        if (kind->id == id) return kind;
    return nullptr;
}

std::optional<double> Evaluation::value(std::string_view key) const
{
    for (const Quantity& q : quantities)
        if (q.name() == key) return q.value;
    return std::nullopt;
}

namespace {

bool finite(double v)
{
    return std::isfinite(v);
}

// What of an evaluation is not a finite figure, in words; empty when all is.
std::string nonFinite(const Evaluation& e)
{
    for (const Quantity& q : e.quantities)
        if (!finite(q.value) && !(q.entry->mayBeInfinite && q.value > 0)) return std::string(tableText(q.entry->label));
    for (const auto& row : e.curve.rows)
        for (double v : row)
            if (!finite(v)) return std::string(KTR("designer", "载荷曲线"));
    const Plot& p = e.plot;
    bool drawable = finite(p.xMin) && finite(p.xMax) && finite(p.yPeak);
    for (const PlotMark& m : p.marks) drawable = drawable && finite(m.x);
    if (p.shaded) drawable = drawable && finite(p.shaded->first) && finite(p.shaded->second);
    if (p.beyond) drawable = drawable && finite((*p.beyond)[0]) && finite((*p.beyond)[1]);
    if (p.start) drawable = drawable && finite((*p.start)[0]) && finite((*p.start)[1]);
    return drawable ? std::string() : std::string(KTR("designer", "载荷图"));
}

// Inside their ranges the inputs give finite figures except through a
// length with no lower bound typed hugely negative; the input of largest
// magnitude is the one to look at.
InputError refusedAsNonFinite(const Kind& kind, const Fields& fields, const std::string& what)
{
    const detail::FieldReader r(fields, kind.inputs);
    const InputEntry* culprit = nullptr;
    double largest = -1;
    for (const InputEntry& input : kind.inputs) {
        if (input.value != ValueKind::Number && input.value != ValueKind::Nu) continue;
        const auto v = readDecimal(fieldText(fields, input.key));
        if (v && std::fabs(*v) > largest) largest = std::fabs(*v), culprit = &input;
    }
    // "载荷 F1 超出…": in Chinese a space after a trailing symbol, as in the checks' sentences.
    const bool symbol =
        language() == Language::Chinese && !what.empty() && static_cast<unsigned char>(what.back()) < 0x80;
    const std::string subject = what + (symbol ? " " : "");
    if (!culprit) return {{}, filled(KTR("designer", "按这些输入算得的%1超出双精度范围，无法给出"), {subject})};
    const double v = *readDecimal(fieldText(fields, culprit->key));
    return {std::string(culprit->key),
            filled(KTR("designer", "按这些输入算得的%1超出双精度范围，无法给出，请检查%2 = %3"),
                   {subject, r.name(culprit->key), detail::text(detail::shortest(v))})};
}

}  // namespace

Evaluated evaluate(const Kind& kind, const Fields& fields, int curvePoints)
{
    detail::takeUnprintedFigures();
    Evaluated result = kind.work(fields, curvePoints);
    if (auto* e = std::get_if<Evaluation>(&result)) {
        // Once here, not in each kind: no figure that is not a number is
        // ever shown, printed or charted. A ratio in a sentence (s1/sc as a
        // percentage) can overflow where the quantities it is made of do not.
        if (const std::string what = nonFinite(*e); !what.empty()) return refusedAsNonFinite(kind, fields, what);
        if (detail::takeUnprintedFigures() > 0)
            return refusedAsNonFinite(kind, fields, std::string(KTR("designer", "校核中的数值")));
        e->kind = &kind;
        e->inputs.reserve(kind.inputs.size());
        for (const InputEntry& input : kind.inputs) {
            std::string text = fieldText(fields, input.key);
            const auto first = text.find_first_not_of(" \t");
            text = first == std::string::npos ? std::string()
                                              : text.substr(first, text.find_last_not_of(" \t") - first + 1);
            e->inputs.emplace_back(input.key, std::move(text));
        }
        for (const Check& c : e->checks) e->worst = worse(e->worst, c.verdict);
    }
    return result;
}

std::string quantityText(const Quantity& q)
{
    if (std::isnan(q.value)) return "—";
    int decimals = q.entry->decimals;
    // Small figures keep three significant digits.
    const double magnitude = std::fabs(q.value);
    if (magnitude > 0 && magnitude < 1)
        decimals = std::max(decimals, std::min(6, 2 - static_cast<int>(std::floor(exact::log10(magnitude)))));
    return detail::text(detail::fixed(q.value, decimals));
}

std::string fieldText(const Fields& fields, std::string_view key)
{
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

namespace detail {

QuantityList& QuantityList::add(std::string_view key, double value)
{
    while (next_ < table_.size() && table_[next_].key != key) ++next_;
    if (next_ == table_.size()) throw std::logic_error("quantity " + std::string(key) + " is not in its kind's table");
    out_.push_back({&table_[next_++], value});
    return *this;
}

}  // namespace detail
}  // namespace kestrum::designer
