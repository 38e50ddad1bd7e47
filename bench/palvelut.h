#pragma once
// The scripted services a timed program runs with.
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/ikkunat.h"
#include "input/devezavi.h"
#include "state/ohjelma.h"
#include "platform/ui/scripted_services.h"

namespace morvik::bench {

struct Palvelut {
    platform::ScriptedMessageBoxes boxes;
    platform::FixedClock clock;
    platform::RecordingScreenCopies copies;

    explicit Palvelut(bool tiukka) : boxes(tiukka) {}
    platform::Services services() {
        platform::Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        s.screenCopies = &copies;
        return s;
    }
};

// The program started on these services, as main() starts it.
inline std::unique_ptr<Ohjelma> kaynnistetty(Palvelut& palvelut) {
    auto o = std::make_unique<Ohjelma>(palvelut.services(), platform::Locale{','});
    o->kaynnista();
    return o;
}

// A section type as the user sets it up: its picture (1 rectangle .. 4 slab) clicked, the
// main bar picked, the boxes typed, and the service moments following the design moment,
// so that no message comes.
using Syote = std::pair<int, const char*>;
inline std::unique_ptr<Ohjelma> tyyppiSyotetty(Palvelut& palvelut, int tyyppi, const char* D,
                                               std::initializer_list<Syote> syotteet, bool kapea = false) {
    auto o = kaynnistetty(palvelut);
    Devezavi& dz = o->Devezavi();
    platform::PictureBox* kuvat[] = {&dz.Picture1, &dz.Picture2, &dz.Picture3, &dz.Picture4};
    o->app().userClick(*kuvat[tyyppi - 1]);
    dz.Combo_paater_D.setText(D);
    if (kapea) dz.Check3.setValue(1);
    for (const Syote& x : syotteet) dz.Syottokotelo[x.first].setText(x.second);
    dz.Syottokotelo[20].setText("0");
    dz.Syottokotelo[21].setText("0");
    return o;
}

}  // namespace morvik::bench
