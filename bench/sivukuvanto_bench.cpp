// The shear side view of the start state's beam, and the numeric report of the same
// calculation written to a printer that keeps nothing.
#include <benchmark/benchmark.h>

#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "palvelut.h"

namespace {

void BM_Leikkauskaavio(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::kaynnistetty(palvelut);
    o->app().userClick(o->Devezavi().Laskentakasky);
    for (auto _ : state) {
        o->Devezavi().Leikkauskaavio();
        benchmark::DoNotOptimize(o->Kuva().displayList().ops().size());
    }
}
BENCHMARK(BM_Leikkauskaavio)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Takes the pages and drops them.
struct Tulostin : platform::PrintSink {
    bool deliver(const std::vector<platform::PrintedPage>& pages) override {
        benchmark::DoNotOptimize(pages.size());
        return true;
    }
};

void BM_Numeerinen_tulostus(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::kaynnistetty(palvelut);
    Tulostin tulostin;
    o->app().printer().setSink(&tulostin);
    o->app().userClick(o->Devezavi().Laskentakasky);
    // Both windows' blocks too: the longest page.
    o->tila.halkeamaLaskettu = 1;
    o->tila.taipumaLaskettu = 1;
    for (auto _ : state) benchmark::DoNotOptimize(o->Devezavi().Numeerinen_tulostus());
}
BENCHMARK(BM_Numeerinen_tulostus)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
