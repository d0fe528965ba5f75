#pragma once

// The designer turned around: which compression springs of standard wire
// give two loads at two lengths.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "designer/designer.h"
#include "designer/grades.h"
#include "designer/kinds/compression.h"

namespace kestrum::designer {

// The standard series of wire diameters, mm, smallest first.
std::span<const double> standardWireDiameters();

struct SearchInput {
    const Grade* grade = nullptr;
    double F1 = 0, L1 = 0;                         // N at mm
    double F2 = 0, L2 = 0;                         // N at mm; L1 > L2, F2 > F1 > 0
    std::optional<double> De_max, Di_min, L0_max;  // mm
    Ends ends = Ends::ClosedGround;
    double nu = 0.5;
    double ftol = 0.05;  // how far the resulting F2 may miss its target, as a fraction of F2
};

struct SearchHit {
    double d, De, n, L0;  // mm, mm, active coils, mm
    double F1, F2;        // N, at L1 and L2 with the rounded coils
    double mass;          // g
    Verdict worst;        // of the design's checks: PASS or WARN
    // The ids of the checks that gave WARN, in the checks' order; none for a
    // design that passes everything.
    std::vector<std::string_view> warnings = {};
};

struct SearchResult {
    std::vector<SearchHit> designs;  // the best: those passing everything, then those with a WARN, each lightest first
    std::size_t found = 0;           // designs that met every limit, before keeping the best
    // Pairs of standard wire and outer diameter tried: 4 ≤ C ≤ 15, within De_max and Di_min.
    std::size_t candidates = 0;
    // How many candidates each limit removed, in the order the limits are
    // listed: "L0_max", "ftol", then the ids of the compression checks. A
    // candidate removed by several counts for each.
    std::vector<std::pair<std::string_view, std::size_t>> removedBy;
};

SearchResult searchCompression(const SearchInput& in, std::size_t top = 20);

// Why nothing was found: the limit that removed the most candidates, e.g.
// "every candidate failed the buckling check".
std::string emptyReason(const SearchResult& r);
std::string emptyReasonWorded(const SearchResult& r);

// The search's targets and limits, in a sensible order for a form.
std::span<const InputEntry> searchInputs();
std::variant<SearchInput, InputError> readSearch(const Fields& fields);

}  // namespace kestrum::designer
