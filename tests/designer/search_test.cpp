// The backwards search, against a plain brute-force loop written out here.

#include "designer/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace kestrum::designer;

// The standard wire series, as the catalogue lists it.
const std::vector<double> kSeries = {
    0.1, 0.12, 0.14, 0.16, 0.18, 0.2,  0.22, 0.25, 0.28, 0.3, 0.32, 0.35, 0.4, 0.45, 0.5, 0.55,
    0.6, 0.65, 0.7,  0.75, 0.8,  0.85, 0.9,  0.95, 1,    1.1, 1.2,  1.3,  1.4, 1.5,  1.6, 1.7,
    1.8, 1.9,  2,    2.1,  2.2,  2.3,  2.4,  2.5,  2.6,  2.8, 3,    3.2,  3.5, 3.8,  4,   4.5,
    5,   5.5,  6,    6.5,  7,    8,    9,    10,   11,   12,  13,   14,   15,  16,
};

// A small request whose loads need (40 - 20) / (30 - 25) = 4 N/mm and whose De_max, Di_min and
// L0_max keep the hits few. Each test builds it afresh and then loosens or tightens single fields.
SearchInput smallSearch()
{
    SearchInput in;
    in.grade = findGrade("SWP-A");
    in.F1 = 20;
    in.L1 = 30;
    in.F2 = 40;
    in.L2 = 25;
    in.De_max = 10;
    in.Di_min = 6;
    in.L0_max = 40;
    return in;
}

// Every pair of standard wire and tenth-of-a-millimetre outer diameter, tried
// one by one, kept when it meets every limit, then sorted.
std::vector<SearchHit> bruteForce(const SearchInput& in)
{
    // The grade is dereferenced, so findGrade must have found "SWP-A" for every request this loop
    // is given.
    const double G = in.grade->G();
    std::vector<SearchHit> out;
    for (double d : kSeries) {
        // k runs from 1 to 3000, so De runs from 0.1 to 300.0 mm. Each value is k / 10.0 rather
        // than a running sum of 0.1, so no rounding error builds up over the steps.
        for (int k = 1; k <= 3000; ++k) {
            const double De = k / 10.0;
            // Index C = D / d with D = De - d, kept only from 4 to 15 inclusive. For example, d =
            // 1 with De = 5 gives C = 4 and is kept, while De = 4.9 gives 3.9 and is skipped.
            const double C = (De - d) / d;
            if (C < 4 || C > 15) continue;
            // Each limit is optional and applies only when it is set. The inner diameter below is
            // De - 2d.
            if (in.De_max && De > *in.De_max) continue;
            if (in.Di_min && De - 2 * d < *in.Di_min) continue;
            const double D = De - d;
            const double needed = (in.F2 - in.F1) / (in.L1 - in.L2);
            // The rate formula R = G d^4 / (8 D^3 n) is solved for n and rounded to the nearest
            // quarter coil by scaling by 4, rounding, then dividing by 4. For example, 7.38
            // becomes 29.52, then 30, then 7.5.
            double n = std::round(G * std::pow(d, 4) / (8 * std::pow(D, 3) * needed) * 4) / 4;
            if (n < 2) n = 2;
            // With n rounded, the rate no longer equals the needed one. L0 is therefore chosen so
            // that F1 is met exactly at L1, and F2 is left to drift within ftol of its target.
            const double R = G * std::pow(d, 4) / (8 * std::pow(D, 3) * n);
            // For example, R = 4 N/mm, F1 = 20 and L1 = 30 give L0 = 35.
            const double L0 = in.L1 + in.F1 / R;
            if (in.L0_max && L0 > *in.L0_max) continue;
            const double F2 = R * (L0 - in.L2);
            // The drift allowed is relative: ftol times the target F2.
            if (std::abs(F2 - in.F2) > in.ftol * in.F2) continue;
            // The candidate is rebuilt as a full compression design and run through every check;
            // any Fail drops it.
            CompressionInput spring{in.grade, d, De, n, in.ends, L0, in.L1, in.L2, in.nu, false, false, {}};
            const auto s = designCompression(spring);
            if (worstVerdict(s) == Verdict::Fail) continue;
            std::vector<std::string_view> warnings;
            const auto v = verdicts(s);
            // The verdicts line up index for index with kCompressionCheckIds, so the warnings list
            // check ids in that fixed order.
            for (std::size_t i = 0; i < v.size(); ++i)
                if (v[i] == Verdict::Warn) warnings.push_back(kCompressionCheckIds[i]);
            // F1 is stored as R * (L0 - L1), which equals the target only up to rounding;
            // expectSameHits therefore compares it with a tolerance.
            out.push_back({d, De, n, L0, R * (L0 - in.L1), F2, s.mass, worstVerdict(s), warnings});
        }
    }
    // Everything that passes, then what warns, each lightest first.
    std::sort(out.begin(), out.end(), [](const SearchHit& a, const SearchHit& b) {
        // Passing designs sort before warned ones.
        const bool aPasses = a.worst == Verdict::Pass, bPasses = b.worst == Verdict::Pass;
        if (aPasses != bPasses) return aPasses;
        if (a.mass != b.mass) return a.mass < b.mass;
        // Ties in mass fall back to d and then De, so the expected order is fully determined and
        // can be compared position by position.
        return a.d != b.d ? a.d < b.d : a.De < b.De;
    });
    return out;
}

// Counts the pairs that survive only the index and diameter limits, before coils, lengths or
// checks are considered. An unset De_max acts as 1e9 and an unset Di_min as 0, so a missing limit
// removes nothing.
std::size_t bruteForceCandidates(const SearchInput& in)
{
    std::size_t count = 0;
    for (double d : kSeries)
        for (int k = 1; k <= 3000; ++k) {
            const double De = k / 10.0, C = (De - d) / d;
            // Each comparison result adds 0 or 1 to the count.
            count += C >= 4 && C <= 15 && De <= in.De_max.value_or(1e9) && De - 2 * d >= in.Di_min.value_or(0);
        }
    return count;
}

void expectSameHits(const std::vector<SearchHit>& got, const std::vector<SearchHit>& want)
{
    // The size is asserted first so that the indexing below stays in range.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("design " + std::to_string(i));
        // d, De and n come from the series, from whole tenths and from whole quarters, so exact
        // equality is expected. L0, F2 and mass are held to within a few ULPs.
        EXPECT_EQ(got[i].d, want[i].d);
        EXPECT_EQ(got[i].De, want[i].De);
        EXPECT_EQ(got[i].n, want[i].n);
        EXPECT_DOUBLE_EQ(got[i].L0, want[i].L0);
        EXPECT_NEAR(got[i].F1, want[i].F1, 1e-12);
        EXPECT_DOUBLE_EQ(got[i].F2, want[i].F2);
        EXPECT_DOUBLE_EQ(got[i].mass, want[i].mass);
        EXPECT_EQ(got[i].worst, want[i].worst);
        EXPECT_EQ(got[i].warnings, want[i].warnings);
    }
}

TEST(Search, StandardSeries)
{
    const auto series = standardWireDiameters();
    // The returned range is copied into a vector so it can be compared with kSeries element by
    // element.
    EXPECT_EQ(std::vector<double>(series.begin(), series.end()), kSeries);
}

TEST(Search, SmallSearchListsWhatAPlainLoopFinds)
{
    const auto want = bruteForce(smallSearch());
    // Guards the fixture itself: with fewer hits the comparison would prove little.
    ASSERT_GE(want.size(), 3u);
    // The limit of 1000 is well above the number of hits, so the search returns all of them.
    const auto r = searchCompression(smallSearch(), 1000);
    EXPECT_EQ(r.found, want.size());
    expectSameHits(r.designs, want);
    for (const SearchHit& h : r.designs) {
        EXPECT_NE(h.worst, Verdict::Fail);
        // Four times n has no fractional part when n is a whole number of quarters.
        EXPECT_EQ(std::fmod(h.n * 4, 1.0), 0.0);  // whole quarter coils
        EXPECT_GE(h.n, 2);
        // F1 is met exactly by the choice of L0, up to rounding.
        EXPECT_NEAR(h.F1, 20, 1e-9);
    }
}

TEST(Search, KeepsTheLightest)
{
    const auto want = bruteForce(smallSearch());
    const auto r = searchCompression(smallSearch(), 2);
    // found counts every hit even though only the top 2 are returned.
    EXPECT_EQ(r.found, want.size());
    expectSameHits(r.designs, {want.begin(), want.begin() + 2});
}

TEST(Search, WithoutLimitsMatchesThePlainLoopToo)
{
    SearchInput in = smallSearch();
    in.De_max.reset();
    in.Di_min.reset();
    in.L0_max.reset();
    in.ends = Ends::Open;
    in.ftol = 0.02;
    const auto want = bruteForce(in);
    // All limits are removed, ends are open and ftol is 2%.
    const auto r = searchCompression(in, 20);
    EXPECT_EQ(r.found, want.size());
    // At least 20 hits are needed so that the top-20 cut actually truncates the list.
    ASSERT_GE(want.size(), 20u);
    expectSameHits(r.designs, {want.begin(), want.begin() + 20});
}

// The customer's job: 50 N at 40 mm, 100 N at 30 mm, no wider than 12 mm.
// Lighter designs that only just work exist; every one that passes comes first.
TEST(Search, PassingDesignsComeBeforeLighterOnesWithAWarning)
{
    SearchInput in;
    in.grade = findGrade("SWP-A");
    in.F1 = 50;
    in.L1 = 40;
    in.F2 = 100;
    in.L2 = 30;
    in.De_max = 12;
    const auto r = searchCompression(in, 1000);
    // found equals the number returned, so no design was cut off by the limit of 1000.
    ASSERT_EQ(r.designs.size(), r.found);
    const auto firstWarn =
        std::find_if(r.designs.begin(), r.designs.end(), [](const SearchHit& h) { return h.worst == Verdict::Warn; });
    // A warned design at the front would mean no design passes everything.
    ASSERT_NE(firstWarn, r.designs.begin()) << "the fixture needs designs that pass everything";
    ASSERT_NE(firstWarn, r.designs.end()) << "the fixture needs designs with a warning";
    const auto lightest = std::min_element(r.designs.begin(), r.designs.end(),
                                           [](const SearchHit& a, const SearchHit& b) { return a.mass < b.mass; });
    // The lightest design warns, so a sort by mass alone would put a warned design first; this is
    // what makes the ordering check meaningful.
    ASSERT_EQ(lightest->worst, Verdict::Warn) << "the fixture needs a warning design lighter than any passing one";
    for (auto h = r.designs.begin(); h != r.designs.end(); ++h) {
        SCOPED_TRACE("design " + std::to_string(h - r.designs.begin()));
        // Everything before the first warned design passes and everything after it warns, so no
        // Fail is ever listed.
        EXPECT_EQ(h->worst, h < firstWarn ? Verdict::Pass : Verdict::Warn);
        EXPECT_EQ(h->warnings.empty(), h->worst == Verdict::Pass);
        // Mass may fall at the boundary, where the warned group starts over from its own lightest
        // design, so that step is skipped.
        if (h != r.designs.begin() && h != firstWarn) EXPECT_GE(h->mass, (h - 1)->mass);
    }
    // Each warning names a check that really warns for that design.
    for (const SearchHit& h : r.designs) {
        // The checks are rerun independently from the hit's own d, De, n and L0.
        CompressionInput spring{in.grade, h.d, h.De, h.n, in.ends, h.L0, in.L1, in.L2, in.nu, false, false, {}};
        const auto v = verdicts(designCompression(spring));
        std::vector<std::string_view> warned;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == Verdict::Warn) warned.push_back(kCompressionCheckIds[i]);
        EXPECT_EQ(h.warnings, warned);
    }
}

TEST(Search, EmptyNamesTheLimitThatRemovedMost)
{
    SearchInput in = smallSearch();
    // With F1 = 20 and L1 = 30, an L0 of at most 30.5 needs a rate of at least 20 / 0.5 = 40 N/mm.
    in.L0_max = 30.5;
    auto r = searchCompression(in);
    EXPECT_TRUE(r.designs.empty());
    // Candidates are counted before lengths and checks are applied, so the count matches the
    // brute-force count of index and diameter fits.
    EXPECT_EQ(r.candidates, bruteForceCandidates(in));
    EXPECT_EQ(emptyReason(r), "every candidate is longer than L0_max");

    // Long and slender with unguided ends: nothing stands.
    in = SearchInput{};
    in.grade = findGrade("SWP-A");
    in.F1 = 10;
    in.L1 = 300;
    in.F2 = 20;
    in.L2 = 200;
    in.nu = 2;
    r = searchCompression(in);
    EXPECT_TRUE(r.designs.empty());
    EXPECT_EQ(emptyReason(r), "every candidate failed the buckling check");
    // The worded reason embeds the candidate count.
    EXPECT_EQ(emptyReasonWorded(r), "所有 " + std::to_string(r.candidates) + " 个候选设计都未满足屈曲校核");

    // Diameter limits that leave no candidate at all.
    in = smallSearch();
    // The thinnest wire, 0.1 mm, at C = 4 already needs De = 0.5 mm, so 0.3 mm admits no pair.
    in.De_max = 0.3;
    r = searchCompression(in);
    EXPECT_TRUE(r.designs.empty());
    EXPECT_EQ(r.candidates, 0u);
    EXPECT_EQ(emptyReason(r), "no standard wire and outer diameter with 4 <= C <= 15 fit De_max and Di_min");
}

}  // namespace
