// morvik3-kuvapng: runs a scenario against the real program with its Qt windows (offscreen
// works), then saves the picture window's client area as it shows to a PNG, for a person to
// look at.
//   morvik3-kuvapng SCENARIO.scn OUT.png
//   morvik3-kuvapng --windows SCENARIO.scn OUT.png
// With --windows the PNG holds both windows side by side on black, as the README shows them:
// the frame with its menu and the main window inside it, and the picture window's client area.
// scripts/readme-picture.sh renders the README's picture so.
//   morvik3-kuvapng --graafeja SCENARIO.scn OUT.png
// With --graafeja the PNG holds the fire-graph window's client area instead (the scenario
// opens it with a click of Kuva.Command3).
// The scenario's output goes to standard output, then the faults the layout check finds in
// the picture (see tests/diagrams/asettelun_tarkistus.h), one "fault:" line each. A screen
// copy the scenario prints (click
// Kuva.Command1 with answer OK) goes through the real printing road: without a printer, to a
// PDF in the documents folder, whose path the program's message names.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "diagrams/asettelun_tarkistus.h"
#include "diagrams/kuva.h"
#include "materials/graafeja.h"
#include "qt/adapter.h"
#include "qt/app_setup.h"
#include "qt/services.h"
#include "scenario/lib/scenario.h"
#include "scenario/program/ohjelma_skenaario.h"
#include "state/ohjelma.h"

namespace {

// The program and its windows, kept past the scenario's end.
struct Ajo {
    std::unique_ptr<morvik::Ohjelma> ohjelma;
    std::unique_ptr<morvik::qtui::QtAdapter> adapter;
};

// The program as a scenario drives it, with its Qt windows brought up to date at the start.
class Ohjelma : public morvik::OhjelmaSkenaariossa {
public:
    explicit Ohjelma(Ajo& ajo) : OhjelmaSkenaariossa(*ajo.ohjelma), ajo_(ajo) {}
    void start() override {
        OhjelmaSkenaariossa::start();
        ajo_.adapter->sync();
    }

private:
    Ajo& ajo_;
};

// The frame (its menu and the main window inside it) at the left and the picture window's
// client area at the right, both from the top, on black.
QImage ikkunatRinnakkain(const QImage& kehys, const QImage& kuva) {
    constexpr int kYla = 2, kVali = 16, kOikea = 16, kAla = 1;
    QImage v(kehys.width() + kVali + kuva.width() + kOikea, std::max(kehys.height(), kuva.height()) + kYla + kAla,
             QImage::Format_RGB32);
    v.fill(Qt::black);
    QPainter p(&v);
    p.drawImage(0, kYla, kehys);
    p.drawImage(kehys.width() + kVali, kYla, kuva);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool ikkunat = !args.empty() && args.front() == "--windows";
    const bool graafit = !args.empty() && args.front() == "--graafeja";
    if (ikkunat || graafit) args.erase(args.begin());
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: morvik3-kuvapng [--windows | --graafeja] SCENARIO.scn OUT.png\n");
        return 2;
    }
    const std::string& skenaario = args[0];
    const QString kohde = QString::fromLocal8Bit(args[1].c_str());
    QApplication qapp(argc, argv);
    morvik::qtui::setUpApplication();
    // A text cursor that blinks would show or not by the moment of the copy.
    QApplication::setCursorFlashTime(0);
    morvik::qtui::QtPrintOutput tuloste(morvik::qtui::QtPrintOutput::Destination::PdfOnly);
    morvik::qtui::QtScreenCopies kopiot(tuloste);
    Ajo ajo;
    std::ifstream in(skenaario);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", skenaario.c_str());
        return 2;
    }
    const int rc = scenario::runScenario(in, std::cout, [&](const scenario::Environment& env) {
        tuloste.notify = [&ajo](const std::string& text) { ajo.ohjelma->app().MsgBox(text); };
        platform::Services s = env.services;
        s.screenCopies = &kopiot;
        ajo.adapter.reset();
        ajo.ohjelma = std::make_unique<morvik::Ohjelma>(s, env.locale);
        ajo.adapter = std::make_unique<morvik::qtui::QtAdapter>(ajo.ohjelma->app());
        kopiot.beforeCopy = [&ajo] { ajo.adapter->paintNow(); };
        kopiot.clientWidget = [&ajo](platform::Form& f) { return ajo.adapter->clientWidget(f); };
        return std::make_unique<Ohjelma>(ajo);
    });
    if (!ajo.ohjelma) return rc ? rc : 1;
    ajo.adapter->sync();
    QApplication::processEvents();
    if (graafit && !ajo.ohjelma->Graafeja.loaded()) {
        std::fprintf(stderr, "the scenario left no fire-graph window to copy\n");
        return 1;
    }
    QWidget* w = graafit ? ajo.adapter->clientWidget(ajo.ohjelma->Graafeja())
                         : ajo.adapter->clientWidget(ajo.ohjelma->Kuva());
    QMainWindow* kehys = ajo.adapter->frameWindow();
    if (!w || (ikkunat && !kehys)) {
        std::fprintf(stderr, "the scenario left no %s to copy\n", w ? "frame window" : "picture window");
        return 1;
    }
    const QImage kuva = w->grab().toImage();
    const QImage png = ikkunat ? ikkunatRinnakkain(kehys->grab().toImage(), kuva) : kuva;
    if (!png.save(kohde)) {
        std::fprintf(stderr, "cannot save %s\n", args[1].c_str());
        return 1;
    }
    for (const std::string& vika : morvik::testing::asettelunViat(ajo.ohjelma->Kuva()))
        std::printf("fault: %s\n", vika.c_str());
    if (!tuloste.lastPdfPath().isEmpty()) std::printf("pdf %s\n", tuloste.lastPdfPath().toLocal8Bit().constData());
    kopiot.beforeCopy = nullptr;
    kopiot.clientWidget = nullptr;
    tuloste.notify = nullptr;
    return rc;
}
