// A class's worksheet: 30 variants drawn, their questions and key numbers
// computed, and both PDFs painted, with the net on every student's sheet.
// Targets: under 2 s, and under 300 MB peak resident memory (VmHWM).
#include "lesson/WorksheetPdf.h"
#include "model/Worksheet.h"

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
    const SheetContents contents{true, true, state.range(0) != 0};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<Variant> variants = worksheetVariants(*seedOfCode("K7Q2"), 30);
        const QByteArray students = studentsPdf(variants, contents, untranslated());
        const QByteArray key = answersPdf(variants, untranslated());
        bytes = static_cast<std::size_t>(students.size() + key.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_KiB"] = static_cast<double>(bytes) / 1024;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_worksheetOfThirty)->ArgName("net")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
