#include "designer/kind.h"

#include <cmath>
#include <stdexcept>

#include "designer/kinds/compression.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/parts.h"
#include "designer/kinds/torsion.h"
#include "designer/wording.h"

namespace kestrum::designer {

namespace {

constexpr const Kind* kKinds[] = {&compressionKind, &extensionKind, &torsionKind};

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

Evaluated evaluate(const Kind& kind, const Fields& fields, int curvePoints)
{
    Evaluated result = kind.work(fields, curvePoints);
    if (auto* e = std::get_if<Evaluation>(&result)) {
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
        decimals = std::max(decimals, std::min(6, 2 - static_cast<int>(std::floor(std::log10(magnitude)))));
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
