#pragma once
// The scripted services a timed program runs with.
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

}  // namespace morvik::bench
