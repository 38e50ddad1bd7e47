// One press of the calculate button per section type, headless: the T-beam (and one with a
// single overhang whose flange ends are both slab edges), the ledge
// beam, a wide and a narrow slab as the worked cases give them, the same under a moment
// beyond their capacity (the search runs to its limit), and a thick slab beyond its
// capacity, whose search draws the grey strips of every depth down to its limit.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "palvelut.h"

namespace {

using morvik::bench::Syote;

void painallus(benchmark::State& state, int tyyppi, const char* D, std::initializer_list<Syote> syotteet,
               bool kapea = false) {
    morvik::bench::Palvelut palvelut{false};
    platform::ScriptedMessageBoxes& boxes = palvelut.boxes;
    auto o = morvik::bench::tyyppiSyotetty(palvelut, tyyppi, D, syotteet, kapea);
    morvik::Devezavi& dz = o->Devezavi();
    for (auto _ : state) {
        boxes.clearShown();
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.x);
        if (!boxes.shown().empty()) {
            state.SkipWithError("unexpected message boxes");
            break;
        }
    }
}

void BM_TaivutusTPalkki(benchmark::State& state) {
    painallus(state, 2, "20", {{3, "300"}, {4, "500"}, {1, "100"}, {2, "300"}, {7, "300"}, {6, "250"}});
}
void BM_TaivutusLeukapalkki(benchmark::State& state) {
    painallus(state, 3, "20", {{3, "300"}, {4, "600"}, {8, "150"}, {14, "150"}, {11, "240"}, {6, "200"}});
}
void BM_TaivutusLaattaLevea(benchmark::State& state) { painallus(state, 4, "12", {{15, "220"}, {6, "40"}}); }
void BM_TaivutusLaattaKapea(benchmark::State& state) {
    painallus(state, 4, "10", {{16, "600"}, {15, "120"}, {6, "10"}}, true);
}
// A T-beam with one overhang and both flange ends at a slab's edge, in C25/30 and A700HW at
// a steel factor of 1.10 with T12 bars and stirrups of 10: the figures of its stirrup detail
// search a long way round the section's lines for their places.
void BM_TaivutusTPalkkiYksiUlokeReunat(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    platform::ScriptedMessageBoxes& boxes = palvelut.boxes;
    auto o = morvik::bench::tyyppiSyotetty(
        palvelut, 2, "12", {{3, "300"}, {4, "665"}, {1, "80"}, {2, "300"}, {7, "0"}, {6, "372,1"}, {9, "517,8"}});
    morvik::Devezavi& dz = o->Devezavi();
    auto valitse = [&](platform::ComboBox& c, const char* teksti) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == teksti) o->app().userPick(c, i);
    };
    valitse(dz.Bet_lokero, "C25/30");
    valitse(dz.Ter_lokero, "A700HW");
    valitse(dz.ComboTerOsav, "1.10");
    dz.Combo_paater_D.setText("12");
    dz.Combo_haan_koko.setText("10");
    dz.Check1.setValue(1);
    dz.Check2.setValue(1);
    for (auto _ : state) {
        boxes.clearShown();
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.x);
        // C25/30 is below the guideline class: that one note, no other.
        if (boxes.shown().size() != 1 || !o->tila.mitoitusHyvaksytty) {
            state.SkipWithError("unexpected message boxes or no design");
            break;
        }
    }
}

// The same sections under a moment beyond their capacity: each search runs to its limit.
void BM_TaivutusTPalkkiRajalle(benchmark::State& state) {
    painallus(state, 2, "20", {{3, "300"}, {4, "500"}, {1, "100"}, {2, "300"}, {7, "300"}, {6, "2500"}});
}
void BM_TaivutusLeukapalkkiRajalle(benchmark::State& state) {
    painallus(state, 3, "20", {{3, "300"}, {4, "600"}, {8, "150"}, {14, "150"}, {11, "240"}, {6, "2000"}});
}
void BM_TaivutusLaattaLeveaRajalle(benchmark::State& state) { painallus(state, 4, "12", {{15, "220"}, {6, "400"}}); }
void BM_TaivutusLaattaKapeaRajalle(benchmark::State& state) {
    painallus(state, 4, "10", {{16, "600"}, {15, "120"}, {6, "100"}}, true);
}
void BM_TaivutusPaksuLaattaRajalle(benchmark::State& state) {
    painallus(state, 4, "12", {{15, "800"}, {6, "9000"}});
}

BENCHMARK(BM_TaivutusTPalkki)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusTPalkkiYksiUlokeReunat)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusLeukapalkki)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusLaattaLevea)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusLaattaKapea)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusTPalkkiRajalle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusLeukapalkkiRajalle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusLaattaLeveaRajalle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusLaattaKapeaRajalle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusPaksuLaattaRajalle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
