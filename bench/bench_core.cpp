// Raw speed of the pieces a batch row goes through, and the floor a whole
// round-wire batch is measured against.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/materials.h"
#include "common/numbers.h"
#include "common/text.h"

using namespace kestrum;

namespace {

struct Row {
    std::string material, d, D, n, L;
};

// The same shape of rows as bench/batch_throughput generates.
std::vector<Row> rows(std::size_t count)
{
    // A fixed seed draws the same rows on every run, so timings compare between runs.
    std::mt19937 rng(2007);
    std::uniform_int_distribution<int> pick(0, 5), tenths(1, 100), coils(1, 400);
    std::vector<Row> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // pick takes one of the catalogue's first six entries; d runs 0.1 to 10, D is
        // tenths*2/10+5, so 5.2 to 25, n 0.1 to 40 coils and L 1 to 100, all held as text.
        out.push_back({std::string(kWeightCatalogue[pick(rng)].item), std::to_string(tenths(rng) / 10.0),
                       std::to_string(tenths(rng) * 2 / 10.0 + 5), std::to_string(coils(rng) / 10.0),
                       std::to_string(tenths(rng))});
    }
    return out;
}

void RawRoundWireLoop(benchmark::State& state)
{
    const auto data = rows(100000);
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycling through 100000 rows makes each pass parse different text rather than one
        // repeated row.
        const Row& r = data[i++ % data.size()];
        const float rho = lookupMaterialSingle(kWeightCatalogue, r.material);
        const double d = readNumber(r.d), L = readNumber(r.L);
        const float D = toSingle(readNumber(r.D)), n = toSingle(readNumber(r.n));
        // The coil part is A*rho*B/1000, with A the wire's cross-section and B the coiled wire's
        // length (D - d)·π·n; the straight part is π·d²·L·rho/4/1000; each result passes through
        // toSingle before the two are summed.
        const float A = toSingle(d * d * 3.1416 / 4);
        const float B = toSingle((D - d) * 3.1416 * n);
        const float Wc = toSingle(A * static_cast<double>(rho) * B * 0.001);
        const float Ws = toSingle(d * 3.1416 * d * L * rho * 0.25 * 0.001);
        const float W = toSingle(static_cast<double>(Ws) + Wc);
        // Keeping the formatted text stops the compiler from dropping the whole calculation.
        benchmark::DoNotOptimize(format(W, "0.0000"));
    }
    // One item is one row, a row per iteration.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(RawRoundWireLoop);

void FormatSingle(benchmark::State& state)
{
    float v = 1.2345678f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(v, "0.0000"));
        // v changes each pass, so no two format calls see the same value.
        v += 0.37f;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(FormatSingle);

void ReadNumberText(benchmark::State& state)
{
    const std::string text = "123.456";
    for (auto _ : state) benchmark::DoNotOptimize(readNumber(text));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ReadNumberText);

}  // namespace

BENCHMARK_MAIN();
