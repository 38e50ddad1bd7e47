// The section drawing: the rectangle's outline with its dimension lines and caption, both
// edges of its stirrup and the stirrup's detail at half scale, as one calculation draws
// them; then whole presses of the calculate button on the largest rectangle the boxes take,
// and the conversion of the picture it leaves to device operations, which the first paint
// runs.
#include <benchmark/benchmark.h>

#include "app/ikkunat.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "input/devezavi.h"
#include "palvelut.h"

namespace {

void BM_Poikkileikkauksen_piirto_suorakaide(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::kaynnistetty(palvelut);
    // The start values calculated once set the state the drawing reads.
    o->app().userClick(o->Devezavi().Laskentakasky);
    morvik::Suunnittelutila& t = o->tila;
    morvik::Kuva& kuva = o->Kuva();
    for (auto _ : state) {
        morvik::Poikkileikkauksen_piirto_suorakaide(*o);
        morvik::Haan_ulkoreunan_piirto(*o);
        morvik::Haan_sisareunan_piirto(*o);
        // The detail: half scale at the left of the picture, the frame restored after it.
        const double x0 = t.x0, y0 = t.y0, mk = t.mk;
        t.x0 = kuva.ScaleWidth() / 20 + kuva.ScaleLeft();
        t.mk = mk / 2;
        t.piirtoY = kuva.ScaleHeight() / 100;
        morvik::Haan_ulkoreunan_piirto(*o);
        t.x0 = x0;
        t.y0 = y0;
        t.mk = mk;
        benchmark::DoNotOptimize(kuva.displayList().ops().size());
    }
}
BENCHMARK(BM_Poikkileikkauksen_piirto_suorakaide)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The largest rectangle the boxes accept, 5000 x 5000, with the bar count left to the
// search: some 300 bars.
std::unique_ptr<morvik::Ohjelma> suurinLeikkaus(morvik::bench::Palvelut& palvelut) {
    auto o = morvik::bench::kaynnistetty(palvelut);
    morvik::Devezavi& dz = o->Devezavi();
    dz.Syottokotelo[3].setText("5000");
    dz.Syottokotelo[4].setText("5000");
    dz.Syottokotelo[0].setText("");
    return o;
}

void BM_LaskentaSuurinSuorakaide(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = suurinLeikkaus(palvelut);
    for (auto _ : state) {
        o->app().userClick(o->Devezavi().Laskentakasky);
        benchmark::DoNotOptimize(o->tila.x);
    }
}
BENCHMARK(BM_LaskentaSuurinSuorakaide)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SuurimmanSuorakaiteenLaitekomennot(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = suurinLeikkaus(palvelut);
    o->app().userClick(o->Devezavi().Laskentakasky);
    for (auto _ : state) benchmark::DoNotOptimize(o->Kuva().deviceOps().size());
}
BENCHMARK(BM_SuurimmanSuorakaiteenLaitekomennot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
