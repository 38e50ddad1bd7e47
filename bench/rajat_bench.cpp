// One press of the calculate button on the largest sections the input boxes accept,
// headless: each beam type 5000 x 5000 under a moment beyond its capacity (the layout
// fills its rows at every depth), wide slabs 1 m, 2 m and 5 m thick beyond theirs (the
// grey strips of every depth), and the deepest sections of 6 mm bars of A220, with the
// widest flanges and ledges, searched to their depth limit. Each benchmark also reports the process's peak memory so far.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ikkunat.h"
#include "input/devezavi.h"
#include "palvelut.h"
#include "state/ohjelma.h"

namespace {

using Syote = std::pair<int, const char*>;

struct Tapaus {
    const char* nimi;
    int tyyppi;  // 1 rectangle, 2 T-beam, 3 ledge beam, 4 slab
    const char* D;
    const char* teras;  // nullptr: the start-up grade
    std::initializer_list<Syote> syotteet;
};

// The inputs, every box as a user could type it.
const Tapaus kTapaukset[] = {
    {"BM_RajaSuorakaide5000", 1, "20", nullptr, {{3, "5000"}, {4, "5000"}, {6, "500000"}}},
    {"BM_RajaTPalkki5000", 2, "20", nullptr,
     {{3, "5000"}, {4, "5000"}, {1, "1000"}, {2, "5000"}, {7, "5000"}, {6, "500000"}}},
    {"BM_RajaLeukapalkki5000", 3, "20", nullptr,
     {{3, "5000"}, {4, "5000"}, {8, "1000"}, {14, "1000"}, {11, "1000"}, {6, "500000"}}},
    {"BM_RajaLaatta1m", 4, "12", nullptr, {{15, "1000"}, {6, "20000"}}},
    {"BM_RajaLaatta2m", 4, "12", nullptr, {{15, "2000"}, {6, "50000"}}},
    {"BM_RajaLaatta5m", 4, "12", nullptr, {{15, "5000"}, {6, "10000000"}}},
    {"BM_RajaSuorakaideA220", 1, "6", "A220", {{3, "2000"}, {4, "5000"}, {6, "10000000"}}},
    {"BM_RajaTPalkkiA220", 2, "6", "A220",
     {{3, "2000"}, {4, "5000"}, {1, "200"}, {2, "10000"}, {7, "10000"}, {6, "10000000"}}},
    {"BM_RajaLeukapalkkiA220", 3, "6", "A220",
     {{3, "2000"}, {4, "5000"}, {8, "5000"}, {14, "5000"}, {11, "1000"}, {6, "10000000"}}},
};

double huippuMt() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void painallus(benchmark::State& state, const Tapaus& c) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::kaynnistetty(palvelut);
    morvik::Devezavi& dz = o->Devezavi();
    platform::PictureBox* kuvat[] = {&dz.Picture1, &dz.Picture2, &dz.Picture3, &dz.Picture4};
    o->app().userClick(*kuvat[c.tyyppi - 1]);
    dz.Combo_paater_D.setText(c.D);
    if (c.teras) dz.Ter_lokero.setText(c.teras);
    for (const Syote& x : c.syotteet) dz.Syottokotelo[x.first].setText(x.second);
    dz.Syottokotelo[20].setText("0");
    dz.Syottokotelo[21].setText("0");
    for (auto _ : state) {
        palvelut.boxes.clearShown();
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.x);
    }
    state.counters["huippumuisti_MB"] = huippuMt();
}

const bool kRekisteroity = [] {
    for (const Tapaus& c : kTapaukset)
        benchmark::RegisterBenchmark(c.nimi, [&c](benchmark::State& s) { painallus(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            // The fastest run besides the median: a loaded machine only slows a run down.
            ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
            ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
