// The section drawing: the rectangle's outline with its dimension lines and caption, both
// edges of its stirrup and the stirrup's detail at half scale, as one calculation draws
// them; the bar drawing of the largest section with its links; then whole presses of the
// calculate button on the largest rectangle the boxes take, and the conversion of the
// picture it leaves to device operations, which the first paint runs; the start-up rectangle's
// press with its picture's ink read and asked for what comes near each text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "app/ikkunat.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/piirroshakemisto.h"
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

// The bars of the largest rectangle, 5000 x 5000: 300 bars in 10 rows of 30 in a record
// filled here, and the ten stirrup legs its width takes, eight of them links.
void BM_Tankojenpiirto(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::kaynnistetty(palvelut);
    o->app().userClick(o->Devezavi().Laskentakasky);
    morvik::Suunnittelutila& t = o->tila;
    t.B = t.H = 5000;
    t.d = 4900;
    // The depth the shear design takes the legs' spacing from.
    t.dLeikkaus = 4900;
    t.mitoituskuva = -1;
    const int k = static_cast<int>(t.tankoIndeksi);
    morvik::Tankosijoittelu& ts = t.tankosijoittelu;
    ts.asetaRivitKoko(k, 10);
    for (int r = 1; r <= 10; ++r) {
        ts.asetaNRivi(k, r, 30);
        for (int j = 1; j <= 30; ++j) {
            ts.asetaXTanko(k, r, j, 60 + 160 * (j - 1));
            ts.asetaYTanko(k, r, j, 4940 - 40 * (r - 1));
        }
    }
    morvik::Kuva& kuva = o->Kuva();
    for (auto _ : state) {
        kuva.Cls();
        morvik::tankojenpiirto(*o, t.tankoIndeksi);
        benchmark::DoNotOptimize(kuva.displayList().ops().size());
    }
    if (t.leikkeisyys != 10) state.SkipWithError("the width does not take ten legs");
}
BENCHMARK(BM_Tankojenpiirto)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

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

// The start-up rectangle's press as BM_TaivutusSuorakaide times it, and then its picture's ink
// read into the picture's index and every text's box asked whether ink comes within a pixel of
// it, its own strokes aside: what keeping the labels clear of lines would add to a press at
// the most (a placement reads the ink once per drawing, as this does).
void BM_PainallusJaMusteet(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{false};
    auto o = morvik::bench::kaynnistetty(palvelut);
    morvik::Devezavi& dz = o->Devezavi();
    dz.Combo_paater_D.setText("20");
    dz.Syottokotelo[6].setText("199");
    dz.Syottokotelo[20].setText("150");
    dz.Syottokotelo[21].setText("110");
    std::size_t tekstit = 0, musteet = 0;
    for (auto _ : state) {
        o->app().userClick(dz.Laskentakasky);
        morvik::Piirroshakemisto& h = o->Kuva().hakemisto();
        const std::vector<morvik::Tekstiala>& t = h.tekstit();
        std::size_t n = 0;
        for (std::size_t i = 0; i < t.size(); ++i) n += h.osuuko(t[i].kulmat, 1);
        benchmark::DoNotOptimize(n);
        tekstit = t.size();
        musteet = h.muste().size();
    }
    state.counters["tekstit"] = static_cast<double>(tekstit);
    state.counters["musteet"] = static_cast<double>(musteet);
}
BENCHMARK(BM_PainallusJaMusteet)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
