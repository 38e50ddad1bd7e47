// One shear design at VEd 601 kN on the worked rectangle, which runs the strut search
// through all sixteen trials, and one top-bar layout of the same section.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/leikkaus.h"
#include "state/ohjelma.h"
#include "materials/materiaalit.h"
#include "palvelut.h"

namespace {

struct Ohjelmalla {
    morvik::bench::Palvelut palvelut{false};
    std::unique_ptr<morvik::Ohjelma> o;

    Ohjelmalla() {
        o = std::make_unique<morvik::Ohjelma>(palvelut.services(), platform::Locale{','});
        o->kaynnista();
        morvik::Suunnittelutila& t = o->tila;
        t.fckLuokka = 30;
        t.terasLaatu = "A500HW";
        if (!morvik::betelu(*o)) return;
        t.tyyppi = "Suorakaide";
        t.B = 300;
        t.H = 550;
        t.d = 497;
        t.z = 447;
        t.Dw = 8;
        t.cSivu1 = t.cSivu2 = t.cYla = 35;
        t.raekoko = 16;
        t.tankoIndeksi = t.tankoIndeksi2 = 6;
        t.tankoIndeksiI = 6;
        t.tankosijoittelu.asetaAsTaulu(6, 1256);
        // The four T20 laid in one row at d: the shear design takes its depth from them.
        t.tankosijoittelu.asetaRivitKoko(6, 1);
        t.tankosijoittelu.asetaNRivi(6, 1, 4);
        for (int j = 1; j <= 4; ++j) t.tankosijoittelu.asetaYTanko(6, 1, j, 497);
        t.yTankoTalteen = t.yTankoTalteen2 = 497;
        t.toimivaOsuus = 0.5;
        t.x0 = t.y0 = 0;
        t.mk = 1;
    }
};

void BM_Leikkausmitoitus(benchmark::State& state) {
    Ohjelmalla p;
    p.o->tila.VEd = 601;
    for (auto _ : state) {
        morvik::Leikkausmitoitus(*p.o);
        benchmark::DoNotOptimize(p.o->tila.AswS);
    }
    if (p.o->tila.kulmaI != 45) state.SkipWithError("the search did not run to its last trial");
}

void BM_Tangot_ylapinta(benchmark::State& state) {
    Ohjelmalla p;
    p.o->tila.Asp = 2000;  // two rows
    for (auto _ : state) {
        morvik::Tangot_ylapinta(*p.o);
        benchmark::DoNotOptimize(p.o->tila.tankosijoitteluYla);
    }
    if (p.o->tila.tankosijoitteluYla.nKoko(6) != 7) state.SkipWithError("unexpected layout");
}

BENCHMARK(BM_Leikkausmitoitus)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_Tangot_ylapinta)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
