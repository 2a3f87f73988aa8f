// A class's worksheet: 30 variants drawn, their questions and key numbers
// computed, and both PDFs painted: the questions and V and S alone, with the
// net on every student's sheet, with the construction to complete and its
// finished key, or with all of them.
// Targets: under 2 s, and under 300 MB peak resident memory (VmHWM).
#include "lesson/WorksheetPdf.h"
#include "model/lesson/Worksheet.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// The peak resident memory of the process so far, MiB.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

void BM_worksheetOfThirty(benchmark::State &state) {
    const SheetContents contents{true, true, state.range(0) == 1 || state.range(0) == 3,
                                 state.range(0) >= 2};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<Variant> variants = worksheetVariants(*seedOfCode("K7Q2"), 30);
        const QByteArray students = studentsPdf(variants, contents, untranslated());
        const QByteArray key = answersPdf(variants, contents, untranslated());
        bytes = static_cast<std::size_t>(students.size() + key.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_KiB"] = static_cast<double>(bytes) / 1024;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
// 0: questions and V and S; 1: with the net; 2: with the construction; 3:
// with the net and the construction.
BENCHMARK(BM_worksheetOfThirty)
    ->ArgName("with")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
