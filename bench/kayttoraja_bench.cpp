// The two serviceability calculations of their windows on their worked examples:
// the deflection of the simply supported beam and the crack width of the older method.
#include <benchmark/benchmark.h>

#include "serviceability/halkeamalaskenta.h"
#include "serviceability/taipumalaskenta.h"

namespace {

void BM_TaipumanLaskenta(benchmark::State& state) {
    morvik::Taipumalahtotiedot s;
    s.B = 300;
    s.H = 550;
    s.d = 500;
    s.a = 50;
    s.As = 1000;
    s.Asp = 0;
    s.n = 200000.0 / 33000;
    s.Ec = 33000;
    s.fctk = 2.03;
    s.Mk = 100;
    s.L = 6000;
    s.viruma = 3;
    s.kutistuma = 0.25;
    s.MkpMk = 0.6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s);
        auto r = morvik::taipumanLaskenta(s);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TaipumanLaskenta)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_HalkeamanLaskenta(benchmark::State& state) {
    morvik::Halkeamalahtotiedot s;
    s.b = 300;
    s.h = 500;
    s.d = 450;
    s.D = 16;
    s.As = 804;
    s.cMin = 30;
    s.Ace = 51000;
    s.Mk = 100;
    s.kw = 0.085f;
    s.Es = 200000;
    s.Ec = 33000;
    s.fctk = 2.03;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s);
        auto r = morvik::halkeamanLaskenta(s);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_HalkeamanLaskenta)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
