// The lettering of one picture: 40 writer calls of three to five characters on the picture
// window, half left to right and half upwards, as the dimension lines and stirrup details
// write them. Each round starts from a cleared picture.
#include <benchmark/benchmark.h>

#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"
#include "palvelut.h"

namespace {

void BM_KirjoitaKuvanMitat(benchmark::State& state) {
    morvik::bench::Palvelut palvelut(false);
    auto o = morvik::bench::kaynnistetty(palvelut);
    morvik::Kuva& kuva = o->Kuva();
    kuva.Scale(-360, -560, 1260, 1060);
    const char* tekstit[] = {"110", "1430", "103", "2,5", ">350", "R=15", "830", "12,75", "5000", "<70"};
    const double koko = 0.27;
    for (auto _ : state) {
        kuva.Cls();
        for (int i = 0; i < 40; ++i) {
            double x = 10.0 * i - 300, y = 500;
            morvik::kirjoita(*o, kuva, tekstit[i % 10], x, y, koko, i % 2 ? -1.5707 : 0.0, 1);
        }
        benchmark::DoNotOptimize(kuva.displayList().ops().size());
    }
}
BENCHMARK(BM_KirjoitaKuvanMitat)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
