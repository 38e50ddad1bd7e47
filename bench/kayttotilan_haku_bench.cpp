// The calculate press of sections whose service search once ran long: a T-beam of wide
// overhangs (web 450, height 200, flange 100, overhangs 2000 / 1500, MEd 180) under an Mk
// of 279,5, above its capacity, and under 150, which it carries; a narrow slab 1200 x 240
// of A400H with 25 mm bars at MEd 270,3; and the start-up T-beam of A700HW, whose steel is
// strained past 0.0021 under Mk; and a T-beam 300 x 600 of A400H with twelve T20 given in
// three rows under an Mk near its capacity, whose balance lies just above the depth at
// which its trials start.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/ikkunat.h"
#include "input/devezavi.h"
#include "palvelut.h"
#include "state/ohjelma.h"

namespace {

struct Painallus {
    int kuva = 1;  // 2 the T-beam, 4 the slab
    bool kapea = false;
    const char* teras = "A500HW";
    const char* D = "20";
    std::vector<std::pair<int, const char*>> kotelot;
    // A bar count typed after a first press, and boxes typed then.
    const char* annettu = nullptr;
    std::vector<std::pair<int, const char*>> sitten{};
};

void painallus(benchmark::State& state, const Painallus& p) {
    morvik::bench::Palvelut palvelut{false};
    auto o = std::make_unique<morvik::Ohjelma>(palvelut.services(), platform::Locale{','});
    o->kaynnista();
    morvik::Devezavi& dz = o->Devezavi();
    if (p.kuva == 2) o->app().userClick(dz.Picture2);
    if (p.kuva == 4) o->app().userClick(dz.Picture4);
    if (p.kapea) o->app().userClick(dz.Check3);
    dz.Ter_lokero.setText(p.teras);
    dz.Combo_paater_D.setText(p.D);
    for (const auto& [i, teksti] : p.kotelot) dz.Syottokotelo[i].setText(teksti);
    if (p.annettu) {
        o->app().userClick(dz.Laskentakasky);
        dz.Syottokotelo[17].setText(p.annettu);
        for (const auto& [i, teksti] : p.sitten) dz.Syottokotelo[i].setText(teksti);
    }
    for (auto _ : state) {
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.wk);
    }
}

void BM_KayttotilanHakuLeveaTPalkki(benchmark::State& state) {
    painallus(state, {.kuva = 2,
                      .kotelot = {{3, "450"}, {4, "200"}, {1, "100"}, {2, "2000"}, {7, "1500"}, {6, "180"},
                                  {20, "279,5"}, {21, "279,5"}}});
}
void BM_KayttotilanHakuLeveaTPalkkiTila(benchmark::State& state) {
    painallus(state, {.kuva = 2,
                      .kotelot = {{3, "450"}, {4, "200"}, {1, "100"}, {2, "2000"}, {7, "1500"}, {6, "180"},
                                  {20, "150"}, {21, "150"}}});
}
void BM_KayttotilanHakuKapeaLaatta(benchmark::State& state) {
    painallus(state, {.kuva = 4,
                      .kapea = true,
                      .teras = "A400H",
                      .D = "25",
                      .kotelot = {{16, "1200"}, {15, "240"}, {6, "270,3"}, {20, "0"}, {21, "0"}}});
}
void BM_KayttotilanHakuTPalkkiA700HW(benchmark::State& state) {
    painallus(state, {.kuva = 2, .teras = "A700HW", .D = "12", .kotelot = {{6, "199"}, {20, "150"}, {21, "150"}}});
}
void BM_KayttotilanHakuTPalkkiRivit(benchmark::State& state) {
    painallus(state, {.kuva = 2,
                      .teras = "A400H",
                      .kotelot = {{3, "300"}, {4, "600"}, {1, "100"}, {2, "300"}, {7, "300"}, {6, "80"}},
                      .annettu = "12",
                      .sitten = {{20, "590,4"}, {21, "590,4"}}});
}

BENCHMARK(BM_KayttotilanHakuLeveaTPalkki)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilanHakuLeveaTPalkkiTila)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilanHakuKapeaLaatta)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilanHakuTPalkkiA700HW)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilanHakuTPalkkiRivit)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
