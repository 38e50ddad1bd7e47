// The service state in a calculate press on the headless program: the rectangle
// 300 x 500 at MEd 200, whose service search is accepted at a top strain of 0.001, at
// MEd 330, whose state lies below half the depth of the steel, and at MEd 330 with Mk
// 400, more than the section carries, whose search runs through every strain and finds
// nothing. The T-beam,
// ledge-beam and slab states run their twin alone on a layout set by hand, one row as
// their bending design would leave it, so that the twin is timed apart from the search.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "palvelut.h"
#include "serviceability/kayttotila.h"

namespace {

struct Ohjelmalla {
    morvik::bench::Palvelut palvelut{false};
    std::unique_ptr<morvik::Ohjelma> o;

    explicit Ohjelmalla(const char* MEd, const char* Mk = "0") {
        o = std::make_unique<morvik::Ohjelma>(palvelut.services(), platform::Locale{','});
        o->kaynnista();
        morvik::Devezavi& dz = o->Devezavi();
        dz.Combo_paater_D.setText("20");
        dz.Syottokotelo[4].setText("500");
        dz.Syottokotelo[6].setText(MEd);
        dz.Syottokotelo[20].setText(Mk);
        dz.Syottokotelo[21].setText(Mk);
    }
    void paina() { o->app().userClick(o->Devezavi().Laskentakasky); }
};

void painallus(benchmark::State& state, const char* MEd, bool tila, const char* Mk = "0") {
    Ohjelmalla p(MEd, Mk);
    for (auto _ : state) {
        p.paina();
        benchmark::DoNotOptimize(p.o->tila.wk);
        if (p.o->tila.kayttotilaLaskettu != tila) {
            state.SkipWithError("unexpected service state");
            break;
        }
    }
}

// One row of n bars of index k at depth y, as the tension-bar layout leaves it.
void yksiRivi(morvik::Suunnittelutila& t, int k, int n, double y, double jako) {
    morvik::Tankosijoittelu& ts = t.tankosijoittelu;
    for (int i = 1; i <= morvik::Tankosijoittelu::kKokoja; ++i) ts.tyhjennaPaikka(i);
    ts.asetaRivitKoko(k, 1);
    ts.asetaNRivi(k, 1, n);
    ts.asetaJako(k, jako);
    for (int j = 1; j <= n; ++j) {
        ts.asetaXTanko(k, 1, j, 55 + (j - 1) * jako);
        ts.asetaYTanko(k, 1, j, y);
    }
    t.yTankoTalteen = t.yTankoTalteen2 = y;
    t.tankoIndeksi = k;
    t.tankolukuV = n;
}

void twin(benchmark::State& state, void (*asetus)(morvik::Suunnittelutila&), void (*f)(morvik::Ohjelma&)) {
    Ohjelmalla p("200");
    p.paina();
    asetus(p.o->tila);
    for (auto _ : state) {
        f(*p.o);
        benchmark::DoNotOptimize(p.o->tila.wk);
        if (!p.o->tila.kayttotilaLaskettu) {
            state.SkipWithError("no service state");
            break;
        }
    }
}

void laattapalkki(morvik::Suunnittelutila& t) {
    t.tyyppi = "Laattapalkki";
    t.hf = 100;
    t.bf1 = t.bf2 = 300;
    t.Mk = t.Mkp = 187.5f;
    yksiRivi(t, 6, 5, 447, 60);
}
void leukapalkki(morvik::Suunnittelutila& t) {
    t.tyyppi = "Leukapalkki";
    t.H = 600;
    t.d = 547;
    t.bLeuka1 = 150;
    t.bLeuka2 = 150;
    t.hLeuka = 240;
    t.Mk = t.Mkp = 150;
    yksiRivi(t, 6, 3, 547, 60);
}
void laatta(morvik::Suunnittelutila& t) {
    t.tyyppi = "Laatta";
    t.laattatyyppi = "Leveä";
    t.bLaatta = 1000;
    t.hLaatta = 220;
    t.cAla = 25;
    t.dLaatta = t.d = 189;
    t.Mk = t.Mkp = 30;
    t.tankoluku = 0;
    t.viimeisenTangonOsuus = 0;
    yksiRivi(t, 4, 5, 189, 200);
}

void BM_KayttotilaSuorakaide(benchmark::State& state) { painallus(state, "200", true); }
void BM_KayttotilaSuorakaideSyva(benchmark::State& state) { painallus(state, "330", true); }
void BM_KayttotilaSuorakaideEiTilaa(benchmark::State& state) { painallus(state, "330", false, "400"); }
void suorakaide(morvik::Suunnittelutila&) {}
void BM_KayttotilaSuorakaideTwin(benchmark::State& state) {
    twin(state, suorakaide, morvik::Taivutuspuristus_suorakaide_kt);
}
void BM_KayttotilaTPalkki(benchmark::State& state) { twin(state, laattapalkki, morvik::Taivutuspuristus_T_palkki_kt); }
void BM_KayttotilaLeukapalkki(benchmark::State& state) {
    twin(state, leukapalkki, morvik::Taivutuspuristus_leukapalkki_kt);
}
void BM_KayttotilaLaatta(benchmark::State& state) { twin(state, laatta, morvik::taivutuspuristus_laatta_kt); }

BENCHMARK(BM_KayttotilaSuorakaide)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilaSuorakaideSyva)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilaSuorakaideEiTilaa)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilaSuorakaideTwin)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilaTPalkki)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilaLeukapalkki)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_KayttotilaLaatta)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
