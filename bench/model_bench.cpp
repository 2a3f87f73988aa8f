// Benchmarks of the geometry model: computeCharacteristics (seven Simpson integrals),
// buildRunTable, and single integrand evaluations. The literal panel-by-panel
// form of the integrals is measured beside them as the baseline.
#include "model/geometry/Characteristics.h"
#include "model/geometry/Kernels.h"
#include "model/parameters/Startup.h"
#include "model/run/RunTable.h"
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
    double theta = 0.001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(integrand(in, theta, kind));
        theta += 0.001;
        if (theta > 3.14)
            theta = 0.001;
    }
}
BENCHMARK(BM_Integrand)->DenseRange(1, 6);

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

} // namespace
