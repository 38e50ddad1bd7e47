// One press of the calculate button from the start state, headless, through the
// driver's checks (the tail after them is left empty).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "palvelut.h"

namespace {

void BM_LaskentakaskyAlkutilasta(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{true};
    platform::ScriptedMessageBoxes& boxes = palvelut.boxes;
    platform::Services s = palvelut.services();
    auto o = std::make_unique<morvik::Ohjelma>(s, platform::Locale{','});
    o->kaynnista();
    // Only the driver's checks: the tail after them (the design itself) is timed
    // by its own benchmarks.
    o->laskennanLoppuosa = nullptr;
    morvik::Devezavi& dz = o->Devezavi();
    // The start state needs no correction, so every press repeats the first one.
    for (auto _ : state) {
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.kierros);
    }
    if (!boxes.shown().empty()) state.SkipWithError("a message box was shown");
}
BENCHMARK(BM_LaskentakaskyAlkutilasta)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
