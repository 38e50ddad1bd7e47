#pragma once
// The printing notice "Tulostus käynnissä, odota ..." is a window of the frame; the windows
// that print reach it by its name.
#include <functional>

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

// One printout under the notice: shown before the page is made and hidden when the printing
// ends, whatever its verdict; a printout that failed is then told to the user. Returns the
// verdict.
inline bool tulostaIlmoituksin(platform::Application& app, const std::function<bool()>& tulosta) {
    tulostusilmoitus(app, true);
    const bool tulostui = tulosta();
    tulostusilmoitus(app, false);
    if (!tulostui) app.MsgBox(" Ei voitu tulostaa.");
    return tulostui;
}

}  // namespace morvik
