// The net of the pierced cone: building it (the development of the cone's
// side and of the tube, tabs, captions, layout) and writing its SVG, for the
// parameter sets that make the most of it. Targets: the net in under 2 ms,
// the SVG in under 20 ms; the paper model's net (tabs, marks, instructions)
// and the DXF in under 5 ms each.
#include "model/net/Net.h"
#include "model/net/NetDxf.h"
#include "model/net/NetPages.h"
#include "model/net/NetSvg.h"
#include "model/parameters/Validation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// R, H, h, r. The largest values the ranges allow (R 150, H 300, h 100,
// r 100) are accepted (r is the width at the axis exactly) and stick out;
// the cylinder that only just touches the side, or sticks out by a hair,
// makes the holes turn sharpest and the sampling refine most.
const Dimensions sets[] = {
    {150, 300, 100, 100},                       // largest
    {130, 260, 115, 55},                        // start-up
    {150, 200, 100, 60},                        // touches the side
    {150, 200, 100, 60.01}, {150, 100, 40, 35}, // flat wide cone
};
const char *const names[] = {"largest", "start-up", "touching", "sticks out by a hair",
                             "flat wide cone"};

void checkAccepted(const Dimensions &d) {
    if (validate(d).refusal != Refusal::None)
        std::abort();
}

void BM_buildNet(benchmark::State &state) {
    const Dimensions &d = sets[state.range(0)];
    checkAccepted(d);
    std::size_t points = 0;
    for (auto _ : state) {
        const Net net = buildNet(d);
        benchmark::DoNotOptimize(net.width);
        points = 0;
        for (const NetOutline &o : net.outlines)
            for (const Polyline &line : o.paths)
                points += line.size();
    }
    state.SetLabel(names[state.range(0)]);
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_buildNet)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_netSvg(benchmark::State &state) {
    const Dimensions &d = sets[state.range(0)];
    const Net net = buildNet(d);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = netSvg(net);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.SetLabel(names[state.range(0)]);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_netSvg)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The net and its SVG together, the work of `tobrane --net FILE.svg` before
// the file is written.
void BM_netToSvg(benchmark::State &state) {
    for (auto _ : state) {
        const std::string svg = netSvg(buildNet(sets[0]));
        benchmark::DoNotOptimize(svg.data());
    }
}
BENCHMARK(BM_netToSvg)->Unit(benchmark::kMillisecond);

// The paper model's net, with the optional discs: what the window and
// `tobrane --net` build.
void BM_paperModel(benchmark::State &state) {
    const Dimensions &d = sets[state.range(0)];
    NetOptions o = paperModelOptions();
    o.baseDisc = o.endCaps = true;
    for (auto _ : state) {
        const Net net = buildNet(d, o);
        benchmark::DoNotOptimize(net.width);
    }
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_paperModel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_netDxf(benchmark::State &state) {
    const Net net = buildNet(sets[state.range(0)], paperModelOptions());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string dxf = netDxf(net);
        bytes = dxf.size();
        benchmark::DoNotOptimize(dxf.data());
    }
    state.SetLabel(names[state.range(0)]);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_netDxf)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_planPages(benchmark::State &state) {
    const Net net = buildNet(sets[0]);
    for (auto _ : state) {
        const auto pages = planPages(net, PageFit::TrueScale);
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_planPages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
