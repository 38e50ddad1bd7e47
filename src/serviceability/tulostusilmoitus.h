#pragma once
// The printing notice "Tulostus käynnissä, odota ..." is a window of the frame; the
// serviceability windows reach it by its name while they print.
#include "platform/ui/application.h"

namespace morvik {

inline void tulostusilmoitus(platform::Application& app, bool nakyvissa) {
    platform::Form* f = app.referenceForm("TulostusKaynnissa");
    if (!f) return;
    if (nakyvissa)
        f->Show();
    else
        f->Hide();
}

}  // namespace morvik
