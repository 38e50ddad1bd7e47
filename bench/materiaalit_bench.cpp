// One pass of the material values, both cover routines and both beam fire tables
// over a 250 x 550 rectangle (A500HW, C30/37, XC3 with allowance 10, R60).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "materials/materiaalit.h"
#include "palvelut.h"

namespace {

void BM_MateriaalitSuojabetonitPalo(benchmark::State& state) {
    morvik::bench::Palvelut palvelut{true};
    platform::Services s = palvelut.services();
    morvik::Ohjelma o(s, platform::Locale{','});
    o.kaynnista();
    morvik::Suunnittelutila& t = o.tila;
    morvik::Devezavi& dz = o.Devezavi();
    // Part of the input is written straight into the design state and part typed into the window's
    // boxes. All of it is set once, before the timed loop, so each round starts from whatever the
    // round before left in the same program object.
    t.terasLaatu = "A500HW";
    t.fckLuokka = 30;
    dz.ComboTerOsav.setText("1.15");
    dz.ComboBetOsav.setText("1.50");
    for (platform::TextBox* c : {&dz.Text2, &dz.Text3, &dz.Text4, &dz.Text5}) c->setText("XC3");
    for (platform::TextBox* c : {&dz.Text6, &dz.Text7, &dz.Text8, &dz.Text9}) c->setText("10");
    t.kayttoika = "50";
    t.tyyppi = "Suorakaide";
    t.D = 12;
    t.Dw = 8;
    t.B = 250;
    t.H = 550;
    t.paloluokka = "R60";

    for (auto _ : state) {
        // A false return ends the whole process, so no figures are reported for a pass without
        // material values.
        if (!morvik::betelu(o)) std::abort();
        morvik::suojabminLaskenta(o);
        morvik::suojabNimLaskenta(o);
        morvik::PalomitatV(o);
        morvik::PalomitatJ(o);
        // The calls above hand back no result here, so two fields of the shared state are read
        // instead.
        benchmark::DoNotOptimize(t.aPaloJ);
        benchmark::DoNotOptimize(t.d);
    }
}
BENCHMARK(BM_MateriaalitSuojabetonitPalo)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
