// The picture window's first paint after a calculate press, in the real Qt widgets on
// the offscreen platform: the press runs untimed, then the window paints once, its
// drawing turned into device operations for that revision and painted. The pictures
// are listed in one table below; the drawings the program gains add theirs to it. The
// process's peak memory is reported beside each, and its growth over the started
// program's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/ikkunat.h"
#include "input/devezavi.h"
#include "palvelut.h"
#include "qt/adapter.h"
#include "qt/app_setup.h"
#include "state/ohjelma.h"

// The hook QtGui exports for test input: a click that reaches the window as the window
// system delivers one.
void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                         Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

// A left click in the middle of the widget: press, then release, far apart in time so
// that no two make a double click.
void klikkaa(QWidget* w) {
    static int aika = 0;
    QWidget* ikkuna = w->window();
    const QPointF paikka = w->mapTo(ikkuna, QPointF(w->width() / 2.0, w->height() / 2.0));
    const QPointF kaikkialla = ikkuna->mapToGlobal(paikka);
    qt_handleMouseEvent(ikkuna->windowHandle(), paikka, kaikkialla, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, aika += 10000);
    qt_handleMouseEvent(ikkuna->windowHandle(), paikka, kaikkialla, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, aika += 10000);
}

double huippuMt() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The peak of the process once the program and its windows were up, before any press.
double kaynnistettyMt = 0;

struct Kuvatapaus {
    const char* nimi;
    // The inputs of the picture's calculation, as a user types them; the press follows.
    std::function<void(morvik::Devezavi&)> syotteet;
};

void laatta(morvik::Devezavi& dz, const char* h, const char* MEd) {
    dz.Combo_paater_D.setText("12");
    dz.Syottokotelo[15].setText(h);
    dz.Syottokotelo[6].setText(MEd);
}

// Every picture whose first paint is timed.
const std::vector<Kuvatapaus> kKuvat = {
    {"BM_MaalausLaatta", [](morvik::Devezavi& dz) { laatta(dz, "220", "40"); }},
    {"BM_MaalausLaatta1mRajalle", [](morvik::Devezavi& dz) { laatta(dz, "1000", "20000"); }},
    {"BM_MaalausLaatta2mRajalle", [](morvik::Devezavi& dz) { laatta(dz, "2000", "50000"); }},
    {"BM_MaalausLaatta32mRajalle", [](morvik::Devezavi& dz) { laatta(dz, "32000", "10000000"); }},
};

// The program started with its windows in the real widgets, the picture window shown and
// the case typed.
struct Kuvaistunto {
    morvik::bench::Palvelut palvelut{false};
    std::unique_ptr<morvik::Ohjelma> o = morvik::bench::kaynnistetty(palvelut);
    morvik::qtui::QtAdapter adapter{o->app()};
    morvik::Devezavi& dz = o->Devezavi();

    explicit Kuvaistunto(const Kuvatapaus& k) {
        adapter.sync();
        o->app().userClick(dz.Picture4);
        k.syotteet(dz);
        dz.Syottokotelo[20].setText("0");
        dz.Syottokotelo[21].setText("0");
        adapter.sync();
    }

    // The picture window painted once, as it stands.
    bool maalaa(benchmark::State& state) {
        QWidget* w = adapter.clientWidget(o->Kuva());
        if (!w) {
            state.SkipWithError("the picture window has no widget");
            return false;
        }
        QImage kuva(w->size(), QImage::Format_RGB32);
        w->render(&kuva);
        benchmark::DoNotOptimize(kuva.bits());
        return true;
    }
};

void muisti(benchmark::State& state) {
    state.counters["huippumuisti_MB"] = huippuMt();
    state.counters["kasvu_MB"] = huippuMt() - kaynnistettyMt;
}

// The press and the paint together, as a user meets them: from the click on the
// calculate button's widget to the picture window painted.
void klikkausMaalattuun(benchmark::State& state, const Kuvatapaus& k) {
    Kuvaistunto i(k);
    QWidget* nappi = i.adapter.widgetFor(i.dz.Laskentakasky);
    if (!nappi) {
        state.SkipWithError("the calculate button has no widget");
        return;
    }
    for (auto _ : state) {
        klikkaa(nappi);
        QApplication::processEvents();
        if (!i.maalaa(state)) break;
    }
    muisti(state);
}

void maalaus(benchmark::State& state, const Kuvatapaus& k) {
    Kuvaistunto i(k);
    for (auto _ : state) {
        state.PauseTiming();
        i.o->app().userClick(i.dz.Laskentakasky);
        i.adapter.sync();
        state.ResumeTiming();
        if (!i.maalaa(state)) break;
    }
    muisti(state);
}

// Each paint follows a press of its own, which the clock does not count: a few of them,
// repeated, their median and least shown.
void toistot(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(5)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    morvik::qtui::setUpApplication();
    {
        // The program up with its windows, as a user starts it, gives the baseline.
        morvik::bench::Palvelut palvelut{false};
        auto o = morvik::bench::kaynnistetty(palvelut);
        morvik::qtui::QtAdapter adapter(o->app());
        adapter.sync();
        QApplication::processEvents();
        kaynnistettyMt = huippuMt();
    }
    for (const Kuvatapaus& k : kKuvat) toistot(benchmark::RegisterBenchmark(k.nimi, [&k](benchmark::State& s) { maalaus(s, k); }));
    // From the click to the painted picture, on the thickest slab.
    const auto paksuin = std::find_if(kKuvat.begin(), kKuvat.end(), [](const Kuvatapaus& k) {
        return std::string_view(k.nimi) == "BM_MaalausLaatta32mRajalle";
    });
    if (paksuin != kKuvat.end())
        toistot(benchmark::RegisterBenchmark("BM_KlikkausMaalattuunLaatta32m",
                                             [paksuin](benchmark::State& s) { klikkausMaalattuun(s, *paksuin); }));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak memory of the process: %.1f MB (started program %.1f MB)\n", huippuMt(), kaynnistettyMt);
    return 0;
}
