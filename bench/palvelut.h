#pragma once
// The scripted services a timed program runs with.
#include <memory>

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

}  // namespace morvik::bench
