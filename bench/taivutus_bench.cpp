// One press of the calculate button on the rectangle of 300 x 550 with 20 mm bars,
// headless: the search accepted at MEd 199 kNm, and run to its depth limit at 600.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "palvelut.h"

namespace {

void painallus(benchmark::State& state, const char* MEd, std::size_t viesteja) {
    morvik::bench::Palvelut palvelut{false};
    platform::ScriptedMessageBoxes& boxes = palvelut.boxes;
    auto o = morvik::bench::kaynnistetty(palvelut);
    morvik::Devezavi& dz = o->Devezavi();
    dz.Combo_paater_D.setText("20");
    dz.Syottokotelo[6].setText(MEd);
    dz.Syottokotelo[20].setText("150");
    dz.Syottokotelo[21].setText("110");
    // Every press repeats the first: the inputs need no correction and box 17 stays
    // empty. The larger moment brings the service-moment message at every press.
    for (auto _ : state) {
        boxes.clearShown();
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.x);
        if (boxes.shown().size() != viesteja) {
            state.SkipWithError("unexpected message boxes");
            break;
        }
    }
}

void BM_TaivutusSuorakaide(benchmark::State& state) { painallus(state, "199", 0); }
void BM_TaivutusSuorakaideRajalle(benchmark::State& state) { painallus(state, "600", 1); }

BENCHMARK(BM_TaivutusSuorakaide)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaivutusSuorakaideRajalle)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
