#include "designer/search.h"

#include <algorithm>
#include <cmath>

#include "common/exact_math.h"
#include "designer/input.h"
#include "designer/kind.h"

namespace kestrum::designer {

namespace {

// clang-format off
constexpr InputEntry kInputs[] = {
    {"grade", KTEXT("designer", "材料牌号"), KTEXT("designer", "材料牌号"), "", true, ValueKind::Grade},
    {"F1", KTEXT("designer", "载荷 F1"), KTEXT("designer", "载荷 F1"), "N", true, ValueKind::Number, {}, -kNoLimit, kLoadMax},
    {"L1", KTEXT("designer", "工作长度 L1"), KTEXT("designer", "工作长度 L1"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"F2", KTEXT("designer", "载荷 F2"), KTEXT("designer", "载荷 F2"), "N", true, ValueKind::Number, {}, -kNoLimit, kLoadMax},
    {"L2", KTEXT("designer", "工作长度 L2"), KTEXT("designer", "工作长度 L2"), "mm", true, ValueKind::Number, {}, -kNoLimit, kLengthMax},
    {"De_max", KTEXT("designer", "最大外径"), KTEXT("designer", "最大外径"), "mm", false, ValueKind::Number, KTEXT("designer", "不限"), -kNoLimit, kLengthMax},
    {"Di_min", KTEXT("designer", "最小内径"), KTEXT("designer", "最小内径"), "mm", false, ValueKind::Number, KTEXT("designer", "不限"), -kNoLimit, kLengthMax},
    {"L0_max", KTEXT("designer", "最大自由长度"), KTEXT("designer", "最大自由长度"), "mm", false, ValueKind::Number, KTEXT("designer", "不限"), -kNoLimit, kLengthMax},
    {"ends", KTEXT("designer", "端部型式"), KTEXT("designer", "端部型式"), "", false, ValueKind::Ends},
    {"nu", KTEXT("designer", "座端系数"), KTEXT("designer", "座端系数 ν"), "", false, ValueKind::Nu, {}, kNuMin, kNuMax},
    {"ftol", KTEXT("designer", "载荷容差"), KTEXT("designer", "载荷容差"), "", false, ValueKind::Number, KTEXT("designer", "不填为 0.05"), 0.001, 1},
};
// clang-format on

constexpr double kWireDiameters[] = {
    0.1, 0.12, 0.14, 0.16, 0.18, 0.2,  0.22, 0.25, 0.28, 0.3, 0.32, 0.35, 0.4, 0.45, 0.5, 0.55,
    0.6, 0.65, 0.7,  0.75, 0.8,  0.85, 0.9,  0.95, 1,    1.1, 1.2,  1.3,  1.4, 1.5,  1.6, 1.7,
    1.8, 1.9,  2,    2.1,  2.2,  2.3,  2.4,  2.5,  2.6,  2.8, 3,    3.2,  3.5, 3.8,  4,   4.5,
    5,   5.5,  6,    6.5,  7,    8,    9,    10,   11,   12,  13,   14,   15,  16,
};

// Limits a candidate can miss, in the order they are reported.
// Range: the coils or the free length lie outside what a design may be
// typed with, so the design could not be taken over and checked.
enum Limit : std::size_t { L0Max, Ftol, Range, FirstCheck };
constexpr std::size_t kLimits = FirstCheck + kCompressionCheckIds.size();

std::string_view limitName(std::size_t limit)
{
    static constexpr std::string_view kNames[] = {"L0_max", "ftol", "range"};
    return limit < FirstCheck ? kNames[limit] : kCompressionCheckIds[limit - FirstCheck];
}

struct Candidate {
    double d, De;
};

// Step 1: every standard wire with every outer diameter De = k/10 whose
// index lies in 4…15 and that fits the diameter limits.
template <class Each>
void eachCandidate(const SearchInput& in, Each&& each)
{
    for (const double d : kWireDiameters) {
        // C = (De − d)/d in 4…15 puts De between 5d and 16d; a tenth either side for rounding.
        const long kFirst = std::max(1L, static_cast<long>(std::floor(50 * d)) - 1);
        const long kLast = static_cast<long>(std::ceil(160 * d)) + 1;
        for (long k = kFirst; k <= kLast; ++k) {
            const double De = k / 10.0;
            const double C = (De - d) / d;
            if (!(4 <= C && C <= 15)) continue;
            if (in.De_max && !(De <= *in.De_max)) continue;
            if (in.Di_min && !(De - 2 * d >= *in.Di_min)) continue;
            each(Candidate{d, De});
        }
    }
}

// Step 2: the active coils that give the needed rate, to the nearest quarter
// coil (halves away from zero), at least 2.
double coilsForRate(const Grade& grade, double d, double De, double Rt)
{
    const double D = De - d;
    const double exact = grade.G() * exact::pow(d, 4) / (8 * exact::pow(D, 3) * Rt);
    return std::max(2.0, std::round(exact * 4) / 4);
}

// Step 3: the spring those coils make, free length set so that it carries F1
// at L1; kept when it meets every limit.
std::optional<SearchHit> tryDesign(const SearchInput& in, const Candidate& c, double n, std::size_t (&removed)[kLimits])
{
    CompressionInput spring;
    spring.grade = in.grade;
    spring.d = c.d;
    spring.De = c.De;
    spring.n = n;
    spring.ends = in.ends;
    spring.nu = in.nu;
    spring.L1 = in.L1;
    spring.L2 = in.L2;
    const double D = c.De - c.d;
    const double R = in.grade->G() * exact::pow(c.d, 4) / (8 * exact::pow(D, 3) * n);
    spring.L0 = in.L1 + in.F1 / R;
    const CompressionDesign s = designCompression(spring);

    bool kept = true;
    const bool typable = kCoilsMin <= n && n <= kCoilsMax && 0 < spring.L0 && spring.L0 <= kLengthMax &&
                         std::isfinite(s.F1) && std::isfinite(s.F2) && std::isfinite(s.mass);
    if (!typable) ++removed[Range], kept = false;
    if (in.L0_max && spring.L0 > *in.L0_max) ++removed[L0Max], kept = false;
    if (std::abs(s.F2 - in.F2) > in.ftol * in.F2) ++removed[Ftol], kept = false;
    const auto v = verdicts(s);
    Verdict worst = Verdict::Pass;
    std::vector<std::string_view> warnings;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == Verdict::Fail) ++removed[FirstCheck + i], kept = false;
        if (v[i] == Verdict::Warn) warnings.push_back(kCompressionCheckIds[i]);
        worst = worse(worst, v[i]);
    }
    if (!kept) return std::nullopt;
    return SearchHit{c.d, c.De, n, spring.L0, s.F1, s.F2, s.mass, worst, std::move(warnings)};
}

// Step 4: a spring maker wants the lightest spring that passes everything; a
// lighter one that only just works comes after it. So the designs passing
// every check come first, then those with a WARN, each lightest first; equal
// masses by the thinner wire, then the smaller De.
bool better(const SearchHit& a, const SearchHit& b)
{
    if (a.worst != b.worst) return a.worst == Verdict::Pass;
    if (a.mass != b.mass) return a.mass < b.mass;
    if (a.d != b.d) return a.d < b.d;
    return a.De < b.De;
}

}  // namespace

std::span<const double> standardWireDiameters()
{
    return kWireDiameters;
}

SearchResult searchCompression(const SearchInput& in, std::size_t top)
{
    SearchResult result;
    std::size_t removed[kLimits] = {};
    const double Rt = (in.F2 - in.F1) / (in.L1 - in.L2);

    std::vector<SearchHit> kept;
    eachCandidate(in, [&](const Candidate& c) {
        ++result.candidates;
        const double n = coilsForRate(*in.grade, c.d, c.De, Rt);
        if (auto hit = tryDesign(in, c, n, removed)) kept.push_back(*hit);
    });

    result.found = kept.size();
    const std::size_t keep = std::min(top, kept.size());
    std::partial_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(keep), kept.end(), better);
    kept.resize(keep);
    result.designs = std::move(kept);
    for (std::size_t i = 0; i < kLimits; ++i) result.removedBy.emplace_back(limitName(i), removed[i]);
    return result;
}

namespace {

// The limit that removed the most candidates; the first listed on a tie.
std::pair<std::string_view, std::size_t> worstLimit(const SearchResult& r)
{
    std::pair<std::string_view, std::size_t> most{"", 0};
    for (const auto& entry : r.removedBy)
        if (entry.second > most.second) most = entry;
    return most;
}

bool isCheck(std::string_view limit)
{
    return std::find(kCompressionCheckIds.begin(), kCompressionCheckIds.end(), limit) != kCompressionCheckIds.end();
}

}  // namespace

std::string emptyReason(const SearchResult& r)
{
    const auto [limit, count] = worstLimit(r);
    if (r.candidates == 0) return "no standard wire and outer diameter with 4 <= C <= 15 fit De_max and Di_min";
    const std::string name = isCheck(limit) ? "the " + std::string(limit) + " check" : std::string(limit);
    if (count == r.candidates) {
        if (isCheck(limit)) return "every candidate failed the " + std::string(limit) + " check";
        if (limit == "L0_max") return "every candidate is longer than L0_max";
        if (limit == "range") return "every candidate needs more than 10000 coils or a free length outside 0-100000 mm";
        return "every candidate misses F2 by more than ftol";
    }
    return name + " removed the most candidates (" + std::to_string(count) + " of " + std::to_string(r.candidates) +
           ")";
}

std::string emptyReasonWorded(const SearchResult& r)
{
    const auto [limit, count] = worstLimit(r);
    if (r.candidates == 0)
        return std::string(KTR("designer", "没有旋绕比在 4～15 之间且满足最大外径、最小内径的标准线径和外径"));
    std::string name;
    if (isCheck(limit))
        name = filled(KTR("designer", "%1校核"), {tableText(compressionKind.check(limit)->label)});
    else if (limit == "L0_max")
        name = KTR("designer", "最大自由长度");
    else if (limit == "range")
        name = KTR("designer", "设计范围（圈数不超过 10000，自由长度在 0～100000 mm 内）");
    else
        name = KTR("designer", "载荷容差");
    if (count == r.candidates)
        return filled(KTR("designer", "所有 %1 个候选设计都未满足%2"), {std::to_string(count), name});
    return filled(KTR("designer", "未满足%1的候选设计最多（%2 / %3）"),
                  {name, std::to_string(count), std::to_string(r.candidates)});
}

std::variant<SearchInput, InputError> readSearch(const Fields& fields)
{
    try {
        const detail::FieldReader r(fields, kInputs);
        SearchInput in;
        in.grade = &r.grade();
        in.F1 = r.positive("F1");
        in.L1 = r.required("L1");
        in.F2 = r.required("F2");
        in.L2 = r.required("L2");
        in.De_max = r.optionalPositive("De_max");
        in.Di_min = r.optionalNonNegative("Di_min");
        in.L0_max = r.optionalPositive("L0_max");
        in.ends = detail::readEnds(r);
        in.nu = r.optionalPositive("nu").value_or(0.5);
        in.ftol = r.optionalNonNegative("ftol").value_or(0.05);
        if (!(in.F2 > in.F1)) r.refuseAbout("F2", KTR("designer", "%1须大于载荷 F1（F2 > F1 > 0）"));
        if (!(in.L1 > in.L2)) r.refuseAbout("L2", KTR("designer", "%1须小于工作长度 L1（L1 > L2）"));
        return in;
    } catch (const detail::Refusal& refusal) {
        return refusal.error;
    }
}

std::span<const InputEntry> searchInputs()
{
    return kInputs;
}

}  // namespace kestrum::designer
