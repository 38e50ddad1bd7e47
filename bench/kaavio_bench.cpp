// One press of the picture window's diagram switch per section type and branch, after a
// calculation of the worked cases: the service view (the service state searched again and
// its diagram drawn) and the design view (the whole bending design run again with its
// diagram, report and notes). A slab 800 thick at its limit shows the dearest press: its
// design view searches again, the grey strips of every depth included.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "diagrams/kuva.h"
#include "palvelut.h"

namespace {

using morvik::bench::Syote;

void painallus(benchmark::State& state, bool kayttotila, int tyyppi, const char* D,
               std::initializer_list<Syote> syotteet) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::tyyppiSyotetty(palvelut, tyyppi, D, syotteet);
    morvik::Kuva& kuva = o->Kuva();
    o->app().userClick(o->Devezavi().Laskentakasky);
    if (!o->tila.mitoitusHyvaksytty) {
        state.SkipWithError("no design to switch to");
        return;
    }
    const char* otsikko = kayttotila ? morvik::Kuva::kKayttotilanTeksti : morvik::Kuva::kMurtorajatilanTeksti;
    for (auto _ : state) {
        kuva.Command2.Caption = otsikko;
        o->app().userClick(kuva.Command2);
        benchmark::DoNotOptimize(kuva.displayList().ops().size());
    }
    if (kuva.displayList().empty()) state.SkipWithError("nothing drawn");
}

constexpr std::initializer_list<Syote> kSuorakaide = {};
void BM_KytkinSuorakaide(benchmark::State& s, bool k) { painallus(s, k, 1, "20", kSuorakaide); }
void BM_KytkinTPalkki(benchmark::State& s, bool k) {
    painallus(s, k, 2, "20", {{3, "300"}, {4, "500"}, {1, "100"}, {2, "300"}, {7, "300"}, {6, "250"}});
}
void BM_KytkinLeukapalkki(benchmark::State& s, bool k) {
    painallus(s, k, 3, "20", {{3, "300"}, {4, "600"}, {8, "150"}, {14, "150"}, {11, "240"}, {6, "200"}});
}
void BM_KytkinLaatta(benchmark::State& s, bool k) { painallus(s, k, 4, "12", {{15, "220"}, {6, "40"}}); }
// Accepted at x 400: the design view draws some 120 000 grey lines of the search.
void BM_KytkinPaksuLaatta(benchmark::State& s, bool k) { painallus(s, k, 4, "12", {{15, "800"}, {6, "3000"}}); }

#define MORVIK_KYTKIN(nimi)                   \
    BENCHMARK_CAPTURE(nimi, kayttotila, true) \
        ->Unit(benchmark::kMillisecond)       \
        ->Repetitions(10)                     \
        ->ReportAggregatesOnly(true);         \
    BENCHMARK_CAPTURE(nimi, murtoraja, false) \
        ->Unit(benchmark::kMillisecond)       \
        ->Repetitions(10)                     \
        ->ReportAggregatesOnly(true)

MORVIK_KYTKIN(BM_KytkinSuorakaide);
MORVIK_KYTKIN(BM_KytkinTPalkki);
MORVIK_KYTKIN(BM_KytkinLeukapalkki);
MORVIK_KYTKIN(BM_KytkinLaatta);
// Its service moment finds no service state: only the design view draws.
BENCHMARK_CAPTURE(BM_KytkinPaksuLaatta, murtoraja, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
