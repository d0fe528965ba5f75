/*
 * Turns verdicts and figures into text, and builds the verdicts and sentences of the shared
 * checks. Sentences are filled from translated patterns with %1–%9 places: placesOf finds and
 * caches the places of each pattern, and fill splices the parts in. append formats each figure and
 * adds any it cannot print to a per-thread tally, which takeUnprintedFigures reads and clears. The
 * check builders decide the verdict first and return before any wording when only the verdict is
 * asked for.
 */
#include "designer/wording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/shortest.h"

namespace kestrum::designer {

std::string_view verdictName(Verdict v)
{
    // Fail and any value outside the enum both end as FAIL.
    switch (v) {
        case Verdict::Pass:
            return "PASS";
        case Verdict::Warn:
            return "WARN";
        case Verdict::Fail:
            break;
    }
    return "FAIL";
}

std::string_view verdictWord(Verdict v)
{
    switch (v) {
        case Verdict::Pass:
            return KTR("designer", "通过");
        case Verdict::Warn:
            return KTR("designer", "注意");
        case Verdict::Fail:
            break;
    }
    return KTR("designer", "不合格");
}

std::string_view tableText(std::string_view text)
{
    return translated("designer", text);
}

namespace detail {

namespace {

// Where a pattern's places are: the offsets of its "%1".."%9". A sentence is
// worded over and over from the same few patterns, each a text with static
// storage (the source, or its English in the catalogue), so the places are
// found once per pattern and thread, and kept by the pattern's address.
struct Places {
    const char* pattern = nullptr;
    std::size_t size = 0;
    std::uint8_t count = 0;
    std::array<std::uint16_t, 9> at{};
};

const Places& placesOf(std::string_view pattern)
{
    // The cache is per thread, so it needs no lock. Each pattern takes one of 256 slots picked by
    // a hash of its address; a colliding pattern overwrites the slot and is scanned again on its
    // next use.
    thread_local std::array<Places, 256> known;
    const auto address = reinterpret_cast<std::uintptr_t>(pattern.data());
    Places& p = known[(address ^ (address >> 9)) % known.size()];
    // The size is compared too, since a shorter view of the same text starts at the same address.
    if (p.pattern == pattern.data() && p.size == pattern.size()) return p;
    p = Places{pattern.data(), pattern.size()};
    // The scan stops after nine places and skips patterns over 0xFFFF bytes, so the offsets fit
    // uint16_t. The i++ steps over the digit, so "%1%2" yields two places.
    for (std::size_t i = 0; i + 1 < pattern.size() && pattern.size() <= 0xFFFF && p.count < p.at.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            p.at[p.count++] = static_cast<std::uint16_t>(i++);
    return p;
}

}  // namespace

void fill(std::string& s, std::string_view pattern, std::initializer_list<Part> parts)
{
    const Places& places = placesOf(pattern);
    std::size_t from = 0;
    for (std::size_t k = 0; k < places.count; ++k) {
        const std::size_t i = places.at[k];
        const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
        // Places may name parts in any order. With one part, "%1 = %2" becomes the part, then " =
        // ", then a literal %2.
        if (n >= parts.size()) continue;  // a place past the parts stays as written
        s.append(pattern.data() + from, i - from);
        parts.begin()[n].appendTo(s);
        from = i + 2;
    }
    s.append(pattern.data() + from, pattern.size() - from);
}

namespace {
thread_local int unprinted = 0;
}  // namespace

int takeUnprintedFigures()
{
    // Reads and resets the count in one step, so each call sees only the figures since the last
    // one.
    return std::exchange(unprinted, 0);
}

void append(std::string& s, const Figure& f)
{
    // Infinite and NaN values are counted and shown as ∞ or ?.
    if (!std::isfinite(f.value)) ++unprinted;
    if (std::isinf(f.value)) {
        s.append(f.value > 0 ? "∞" : "-∞");
    } else if (std::isnan(f.value)) {
        s.append("?");
    } else {
        // The buffer has room for a fixed-format double near its largest magnitude. If to_chars
        // still fails, digits stays empty, prints as ?, and is counted.
        char buf[400];
        std::string_view digits;
        std::string shortest;
        if (f.decimals < 0) {
            shortest = shortestText(f.value);
            digits = shortest;
        } else {
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f.value, std::chars_format::fixed, f.decimals);
            digits = std::string_view(buf, ec == std::errc{} ? static_cast<std::size_t>(end - buf) : 0);
        }
        // A value that rounds to zero shows as zero, without a minus sign.
        if (!digits.empty() && digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos)
            digits.remove_prefix(1);
        if (digits.empty()) ++unprinted;
        s.append(digits.empty() ? std::string_view("?") : digits);
    }
    s.append(f.unit);
}

std::string text(const Figure& f)
{
    std::string s;
    append(s, f);
    return s;
}

Verdict stressVerdict(double stress, double allowed)
{
    // A ratio of 0.9 passes, 0.95 warns and 1.01 fails. A NaN ratio fails every comparison and
    // ends as Fail.
    const double u = stress / allowed;
    if (u <= 0.9) return Verdict::Pass;
    if (u <= 1.0) return Verdict::Warn;
    return Verdict::Fail;
}

Check stressCheck(std::string_view id, double stress, double allowed, const StressWords& words, Say mode,
                  bool capAtWarn)
{
    Verdict v = stressVerdict(stress, allowed);
    // Capping lowers the verdict but not the wording: the pattern below still follows the ratio,
    // so a capped overstress keeps the over-limit sentence.
    if (capAtWarn && v == Verdict::Fail) v = Verdict::Warn;
    Check c{std::string(id), v, {}};
    if (mode == Say::VerdictOnly) return c;
    const std::string_view pattern = stress / allowed > 1.0 ? words.over
                                     : v == Verdict::Warn   ? words.near
                                                            : words.within;
    say(c.sentence, translated("designer", pattern), mpa(stress), mpa(allowed), percent(stress / allowed));
    return c;
}

Check indexCheck(double C, Say mode, std::string_view name)
{
    Verdict v = Verdict::Fail;
    // Pass for 4 ≤ C ≤ 15, Warn for 3 ≤ C < 4 or 15 < C ≤ 25, and Fail otherwise; for example, C =
    // 3.5 warns.
    if (4 <= C && C <= 15)
        v = Verdict::Pass;
    else if ((3 <= C && C < 4) || (15 < C && C <= 25))
        v = Verdict::Warn;
    Check c{"index", v, {}};
    if (mode == Say::VerdictOnly) return c;
    const std::string_view who = translated("designer", name);
    const Figure index = fixed(C, 2);
    if (v == Verdict::Pass)
        say(c.sentence, KTR("designer", "%1 = %2，在 4～15 之间"), who, index);
    else if (C < 4 && v == Verdict::Warn)
        say(c.sentence, KTR("designer", "%1 = %2，在 3～4 之间，小于 4，难以卷制"), who, index);
    else if (v == Verdict::Warn)
        say(c.sentence, KTR("designer", "%1 = %2，在 15～25 之间，大于 15，尺寸难以控制"), who, index);
    else if (C < 3)
        say(c.sentence, KTR("designer", "%1 = %2，小于 3，无法正常卷制"), who, index);
    else
        say(c.sentence, KTR("designer", "%1 = %2，大于 25，尺寸无法控制"), who, index);
    return c;
}

Check gradeRangeCheck(const Grade& grade, double d, double Rm, Say mode)
{
    const bool inside = grade.covers(d);
    // A wire outside the grade's range only warns; its sentence notes that Rm is then an
    // extrapolated value.
    Check c{"grade_range", inside ? Verdict::Pass : Verdict::Warn, {}};
    if (mode == Say::VerdictOnly) return c;
    const std::string_view name = translated("designer", grade.name);
    if (inside)
        say(c.sentence, KTR("designer", "线径 d = %1 mm 在%2 的线径范围 %3～%4 mm 之内，最小抗拉强度 Rm = %5"),
            shortest(d), name, shortest(grade.dmin), shortest(grade.dmax), mpa(Rm));
    else
        say(c.sentence, KTR("designer", "线径 d = %1 mm 超出%2 的线径范围 %3～%4 mm，最小抗拉强度 Rm = %5 为外推值"),
            shortest(d), name, shortest(grade.dmin), shortest(grade.dmax), mpa(Rm));
    return c;
}

}  // namespace detail
}  // namespace kestrum::designer
