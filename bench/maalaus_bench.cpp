// The picture window's first paint after a calculate press, in the real Qt widgets on
// the offscreen platform: the press runs untimed, then the window paints once, its
// drawing turned into device operations for that revision and painted. Each picture is
// painted after the press and after the diagram switch to the service state. The
// pictures are listed in one table below; the drawings the program gains add theirs to
// it. The process's peak memory is reported beside each, and its growth over the started
// program's. Besides: from the program's start to its main window painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

using Syote = std::pair<int, const char*>;

struct Kuvatapaus {
    const char* nimi;
    // The section type's picture (1 rectangle .. 4 slab), the main bar, a narrow slab or
    // not, and the boxes as a user types them; the press follows.
    int tyyppi;
    const char* D;
    bool kapea;
    std::initializer_list<Syote> syotteet;
};

// Every picture whose first paint is timed: each type's worked case, and the largest
// sections beyond their capacity.
// An array, so that the lists of boxes live as long as it does.
const Kuvatapaus kKuvat[] = {
    {"BM_MaalausSuorakaide", 1, "20", false, {}},
    {"BM_MaalausTPalkki", 2, "20", false, {{3, "300"}, {4, "500"}, {1, "100"}, {2, "300"}, {7, "300"}, {6, "250"}}},
    {"BM_MaalausLeukapalkki", 3, "20", false, {{3, "300"}, {4, "600"}, {8, "150"}, {14, "150"}, {11, "240"}, {6, "200"}}},
    {"BM_MaalausLaatta", 4, "12", false, {{15, "220"}, {6, "40"}}},
    {"BM_MaalausLaattaKapea", 4, "10", true, {{16, "600"}, {15, "120"}, {6, "10"}}},
    {"BM_MaalausSuorakaide5000Rajalle", 1, "20", false, {{3, "5000"}, {4, "5000"}, {6, "500000"}}},
    {"BM_MaalausTPalkki5000Rajalle", 2, "20", false,
     {{3, "5000"}, {4, "5000"}, {1, "1000"}, {2, "5000"}, {7, "5000"}, {6, "500000"}}},
    {"BM_MaalausLeukapalkki5000Rajalle", 3, "20", false,
     {{3, "5000"}, {4, "5000"}, {8, "1000"}, {14, "1000"}, {11, "1000"}, {6, "500000"}}},
    {"BM_MaalausLaatta1mRajalle", 4, "12", false, {{15, "1000"}, {6, "20000"}}},
    {"BM_MaalausLaatta2mRajalle", 4, "12", false, {{15, "2000"}, {6, "50000"}}},
    {"BM_MaalausLaatta5mRajalle", 4, "12", false, {{15, "5000"}, {6, "10000000"}}},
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
        platform::PictureBox* kuvat[] = {&dz.Picture1, &dz.Picture2, &dz.Picture3, &dz.Picture4};
        o->app().userClick(*kuvat[k.tyyppi - 1]);
        dz.Combo_paater_D.setText(k.D);
        if (k.kapea) dz.Check3.setValue(1);
        for (const Syote& x : k.syotteet) dz.Syottokotelo[x.first].setText(x.second);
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

// With `kaytto` the diagram switch is pressed after the calculation, untimed too.
void maalaus(benchmark::State& state, const Kuvatapaus& k, bool kaytto) {
    Kuvaistunto i(k);
    for (auto _ : state) {
        state.PauseTiming();
        i.o->app().userClick(i.dz.Laskentakasky);
        if (kaytto) i.o->app().userClick(i.o->Kuva().Command2);
        i.adapter.sync();
        state.ResumeTiming();
        if (!i.maalaa(state)) break;
    }
    muisti(state);
}

// From the program's start to its main window painted once: the program made and
// started, its windows made in the widgets, the main window's frame painted. (The
// QApplication, made once a process, is timed once in main.)
void BM_KaynnistysMaalattuun(benchmark::State& state) {
    for (auto _ : state) {
        morvik::bench::Palvelut palvelut{false};
        auto o = morvik::bench::kaynnistetty(palvelut);
        auto adapter = std::make_unique<morvik::qtui::QtAdapter>(o->app());
        adapter->sync();
        QWidget* w = adapter->clientWidget(o->Devezavi());
        if (!w) {
            state.SkipWithError("the main window has no widget");
            break;
        }
        QWidget* ikkuna = w->window();
        QImage kuva(ikkuna->size(), QImage::Format_RGB32);
        ikkuna->render(&kuva);
        benchmark::DoNotOptimize(kuva.bits());
        state.PauseTiming();
        adapter.reset();
        o.reset();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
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
    const auto alku = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    morvik::qtui::setUpApplication();
    const std::chrono::duration<double, std::milli> sovellus = std::chrono::steady_clock::now() - alku;
    {
        // The program up with its windows, as a user starts it, gives the baseline.
        morvik::bench::Palvelut palvelut{false};
        auto o = morvik::bench::kaynnistetty(palvelut);
        morvik::qtui::QtAdapter adapter(o->app());
        adapter.sync();
        QApplication::processEvents();
        kaynnistettyMt = huippuMt();
    }
    // The names of the paints after the switch, kept for the run.
    std::vector<std::string> kayttoNimet;
    kayttoNimet.reserve(std::size(kKuvat));
    for (const Kuvatapaus& k : kKuvat) {
        toistot(benchmark::RegisterBenchmark(k.nimi, [&k](benchmark::State& s) { maalaus(s, k, false); }));
        kayttoNimet.push_back(std::string(k.nimi) + "Kaytto");
        toistot(benchmark::RegisterBenchmark(kayttoNimet.back().c_str(),
                                             [&k](benchmark::State& s) { maalaus(s, k, true); }));
    }
    // From the click to the painted picture, on the thickest slab.
    const auto* paksuin = std::find_if(std::begin(kKuvat), std::end(kKuvat), [](const Kuvatapaus& k) {
        return std::string_view(k.nimi) == "BM_MaalausLaatta5mRajalle";
    });
    if (paksuin != std::end(kKuvat))
        toistot(benchmark::RegisterBenchmark("BM_KlikkausMaalattuunLaatta5m",
                                             [paksuin](benchmark::State& s) { klikkausMaalattuun(s, *paksuin); }));
    benchmark::RegisterBenchmark("BM_KaynnistysMaalattuun", BM_KaynnistysMaalattuun)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak memory of the process: %.1f MB (started program %.1f MB)\n", huippuMt(), kaynnistettyMt);
    std::printf("the Qt application made and set up in %.1f ms\n", sovellus.count());
    return 0;
}
