// The designer's speed: compression springs checked per second (with and
// without the sentences, in Chinese and in English), conical ones against
// them, and the backwards search over the whole wire series.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/language.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/conical.h"
#include "designer/search.h"

using namespace kestrum::designer;

namespace {

// Plausible springs of every grade: standard wire, index 3–20, 2–30 coils,
// free length from solid to three times solid and more, two working lengths.
std::vector<CompressionInput> randomSprings(std::size_t count)
{
    std::mt19937 rng(2007);
    const auto wires = standardWireDiameters();
    const auto all = grades();
    std::uniform_int_distribution<std::size_t> wire(0, wires.size() - 1), grade(0, all.size() - 1);
    std::uniform_int_distribution<int> ends(0, 3);
    std::uniform_real_distribution<double> index(3, 20), coils(2, 30), slack(1.05, 4), first(0.05, 0.5), more(0, 0.5);
    std::vector<CompressionInput> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CompressionInput in;
        in.grade = &all[grade(rng)];
        in.d = wires[wire(rng)];
        in.De = in.d * (index(rng) + 1);
        in.n = coils(rng);
        in.ends = static_cast<Ends>(ends(rng));
        in.L0 = (in.n + 2) * in.d * slack(rng);
        in.L1 = in.L0 * (1 - first(rng));
        in.L2 = in.L1 * (1 - more(rng));
        out.push_back(in);
    }
    return out;
}

// What springcalc check and the window do: every quantity, every check worded.
void CheckCompressionWorded(benchmark::State& state)
{
    const auto springs = randomSprings(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto s = designCompression(springs[i++ % springs.size()]);
        auto c = checks(s);
        benchmark::DoNotOptimize(c.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));  // springs
    state.counters["checks"] = benchmark::Counter(static_cast<double>(state.iterations() * kCompressionCheckIds.size()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(CheckCompressionWorded);

// What the search does per candidate: every quantity, verdicts only.
void CheckCompressionVerdicts(benchmark::State& state)
{
    const auto springs = randomSprings(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto s = designCompression(springs[i++ % springs.size()]);
        benchmark::DoNotOptimize(worstVerdict(s));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));  // springs
    state.counters["checks"] = benchmark::Counter(static_cast<double>(state.iterations() * kCompressionCheckIds.size()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(CheckCompressionVerdicts);

// Plausible cones of every grade: standard wire, index 3–20 at the small end
// and up to half as much again at the large one, 2–20 coils, free length from
// solid to three times solid and more, working lengths from light to past
// the first coil's bottoming, half of them with the drawing's solid length.
std::vector<ConicalInput> randomCones(std::size_t count)
{
    std::mt19937 rng(2011);
    const auto wires = standardWireDiameters();
    const auto all = grades();
    std::uniform_int_distribution<std::size_t> wire(0, wires.size() - 1), grade(0, all.size() - 1);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_real_distribution<double> index(3, 20), taper(0.05, 0.5), coils(2, 20), slack(1.05, 4),
        first(0.05, 0.5), more(0, 0.5);
    std::vector<ConicalInput> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        ConicalInput in;
        in.grade = &all[grade(rng)];
        in.d = wires[wire(rng)];
        const double C2 = index(rng);
        in.De2 = in.d * (C2 + 1);
        in.De1 = in.d * (C2 * (1 + taper(rng)) + 1);
        in.n = coils(rng);
        const double Lc = (in.n + 2) * in.d;
        if (coin(rng)) in.Lc = Lc;
        in.L0 = Lc * slack(rng);
        in.L1 = in.L0 - (in.L0 - Lc) * first(rng);
        in.L2 = in.L1 - (in.L1 - Lc) * more(rng);
        out.push_back(in);
    }
    return out;
}

// What springcalc check and the window do for a cone: every quantity (two
// loads solved on the progressive curve), every check worded.
void CheckConicalWorded(benchmark::State& state)
{
    const auto cones = randomCones(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto s = designConical(cones[i++ % cones.size()]);
        auto c = checks(s);
        benchmark::DoNotOptimize(c.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));  // springs
    state.counters["checks"] = benchmark::Counter(static_cast<double>(state.iterations() * conicalKind.checks.size()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(CheckConicalWorded);

// The same two worded in English: each sentence's pattern looked up in the
// catalogue first.
template <void (*Check)(benchmark::State&)>
void InEnglish(benchmark::State& state)
{
    kestrum::setLanguage(kestrum::Language::English);
    Check(state);
    kestrum::setLanguage(kestrum::Language::Chinese);
}
BENCHMARK(InEnglish<CheckCompressionWorded>)->Name("EnglishCheckCompressionWorded");
BENCHMARK(InEnglish<CheckConicalWorded>)->Name("EnglishCheckConicalWorded");

// The same springs working over and over, half of them peened, each driven
// at 50 Hz: the cycle's figures and the fatigue, peening and resonance
// checks on top of the static ones.
std::vector<CompressionInput> cyclicSprings(std::size_t count)
{
    auto springs = randomSprings(count);
    for (std::size_t i = 0; i < springs.size(); ++i) {
        springs[i].dynamic = true;
        springs[i].peened = i % 2 == 0;
        springs[i].f_drive = 50;
    }
    return springs;
}

void CheckCompressionCyclicVerdicts(benchmark::State& state)
{
    const auto springs = cyclicSprings(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto s = designCompression(springs[i++ % springs.size()]);
        benchmark::DoNotOptimize(worstVerdict(s));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));  // springs
}
BENCHMARK(CheckCompressionCyclicVerdicts);

void CheckCompressionCyclicWorded(benchmark::State& state)
{
    const auto springs = cyclicSprings(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto s = designCompression(springs[i++ % springs.size()]);
        auto c = checks(s);
        benchmark::DoNotOptimize(c.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));  // springs
}
BENCHMARK(CheckCompressionCyclicWorded);

// The whole series, every outer diameter, no diameter or length limit.
void FullSearch(benchmark::State& state)
{
    SearchInput in;
    in.grade = findGrade("SWP-A");
    in.F1 = 50;
    in.L1 = 40;
    in.F2 = 100;
    in.L2 = 30;
    std::size_t candidates = 0;
    for (auto _ : state) {
        const auto r = searchCompression(in);
        candidates += r.candidates;
        benchmark::DoNotOptimize(r.designs.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(candidates));
    state.counters["candidates"] = static_cast<double>(candidates) / static_cast<double>(state.iterations());
}
BENCHMARK(FullSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
