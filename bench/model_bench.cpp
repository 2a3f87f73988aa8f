// Benchmarks of the geometry model: computeCharacteristics (seven Simpson integrals),
// buildRunTable, single integrand evaluations and the frames of the two views.
// The literal panel-by-panel form of the integrals is measured beside them as
// the baseline.
#include "model/geometry/Characteristics.h"
#include "model/geometry/Kernels.h"
#include "model/parameters/Startup.h"
#include "model/run/Run.h"
#include "model/run/RunTable.h"
#include "model/run/SceneFrame.h"
#include "tests/support/KernelLiteral.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

Dimensions defaults() {
    return startupDimensions();
}

void BM_ComputeCharacteristics(benchmark::State &state) {
    const Dimensions d = defaults();
    for (auto _ : state) {
        const Characteristics c = computeCharacteristics(d);
        benchmark::DoNotOptimize(c.inserted->volume);
    }
}
BENCHMARK(BM_ComputeCharacteristics)->Unit(benchmark::kMillisecond);

// The seven integrals of computeCharacteristics panel by panel: 3n evaluations each of
// the straight integrand.
void BM_ComputeCharacteristicsLiteralIntegrals(benchmark::State &state) {
    const Dimensions d = defaults();
    const double pi = std::numbers::pi, full = computeCharacteristics(d).fullContactAngle;
    const int n = simpsonIntervals;
    const IntegrandInputs in = integrandInputs(d);
    auto literal = [&](double a, double b, int kind) {
        return model_detail::integrateSimpson_literal_with(
            in, a, b, n, static_cast<Integrand>(kind), model_detail::integrand_literal);
    };
    for (auto _ : state) {
        double v = literal(0, pi / 2, 1) + literal(pi / 2, full, 4) + literal(0, full, 2) +
                   literal(full, pi, 2) + literal(full, pi, 5) + literal(0, full, 6) +
                   literal(full, pi, 6);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ComputeCharacteristicsLiteralIntegrals)->Unit(benchmark::kMillisecond);

void BM_BuildRunTable(benchmark::State &state) {
    const Dimensions d = defaults();
    for (auto _ : state) {
        const RunTable table = buildRunTable(d);
        benchmark::DoNotOptimize(table.contacts.data());
    }
}
BENCHMARK(BM_BuildRunTable)->Unit(benchmark::kMicrosecond);

// One evaluation of integrand of the given kind, at angles spread over 0..pi.
void BM_Integrand(benchmark::State &state) {
    const IntegrandInputs in = integrandInputs(defaults(), 40);
    const auto kind = static_cast<Integrand>(state.range(0));
    // The angle moves on by 0.001 a pass and starts again once past 3.14, so about 3140 angles are
    // visited and neither 0 nor pi is evaluated.
    double theta = 0.001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(integrand(in, theta, kind));
        theta += 0.001;
        if (theta > 3.14)
            theta = 0.001;
    }
}
// Both ends are included: kinds 1 to 6, one benchmark each.
BENCHMARK(BM_Integrand)->DenseRange(1, 6);

// Uses the same inputs and angle sweep as BM_Integrand, so timings for equal arguments compare
// directly.
void BM_IntegrandLiteral(benchmark::State &state) {
    const IntegrandInputs in = integrandInputs(defaults(), 40);
    const auto kind = static_cast<Integrand>(state.range(0));
    double theta = 0.001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model_detail::integrand_literal(in, theta, kind));
        theta += 0.001;
        if (theta > 3.14)
            theta = 0.001;
    }
}
BENCHMARK(BM_IntegrandLiteral)->DenseRange(1, 6);

void BM_integral_simpson(benchmark::State &state) {
    const Dimensions d = defaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(integrateSimpson(integrandInputs(d), 0, std::numbers::pi / 2,
                                                  simpsonIntervals, Integrand::SegmentSweep));
}
BENCHMARK(BM_integral_simpson)->Unit(benchmark::kMillisecond);

// The frame of both views computed directly where a run stands, state.range(1)
// eighths of its ticks in (0: its start, 4: the insertion's end, 8: its end),
// for the start-up values (0) or the largest scene (1), whose front view's
// section has the most chords. A step's whole budget is 1 ms painted.
void BM_SceneFrame(benchmark::State &state) {
    const Dimensions d = state.range(0) == 0 ? defaults() : Dimensions{150, 300, 100, 100};
    const Characteristics c = computeCharacteristics(d);
    RunTable table = buildRunTable(d);
    table.q6AngleTo = q6AngleTo(0.5);
    const std::size_t count = table.contacts.size();
    const auto ticks = static_cast<std::size_t>(state.range(1)) * 2 * count / 8;
    const RunCursor cursor = ticks == 2 * count ? runEnd(count) : cursorAfter(ticks, count);
    std::size_t primitives = 0;
    for (auto _ : state) {
        const SceneFrame f = sceneFrame(c, table, cursor);
        primitives = f.planSide.base.size() + f.planSide.trace.size() + f.front.base.size() +
                     f.front.trace.size() + f.front.top.size();
        benchmark::DoNotOptimize(f.front.trace.data());
    }
    state.counters["primitives"] = static_cast<double>(primitives);
}
BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{0, 1}, {0, 2, 4, 6, 8}})
    ->ArgNames({"largest", "eighths"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
