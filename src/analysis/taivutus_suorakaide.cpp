// Bending design of the three beam types: the shared search with the type's rules,
// then the completion steps in the type's order: capacity and the moment of the
// minimum steel, the redistribution limit, the shear design, the diagram and the bars,
// the service state, the result texts, the report on the picture window, the bar-count
// label and box, the notes in the help panel and the refocus.
#include <algorithm>

#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "analysis/taivutusvaiheet.h"
#include "diagrams/kaaviot.h"

namespace morvik {

using namespace platform;

void Taivutuspuristus_suorakaide(Ohjelma& o) {
    Suunnittelutila& t = o.tila;

    if (!haettavissa(t, t.B, t.d)) {
        eiRatkaisua(o, Keskeytys::Mitat);
        return;
    }
    if (!minimiraudoitus(t, t.B, t.d)) {
        eiRatkaisua(o);
        return;
    }
    if (!neutraaliakselinHaku(o, suorakaiteenHakusaannot(o))) return;

    vaiheet::kapasiteetti(o, t.zV);
    t.MAsmin = vaiheet::minimiteraksenMomentti(o, t.zInt);
    Mom_jakautuma(o, t.x, t.dTanko);
    vaiheet::teraksenJannitysarvio(o, t.zV);
    if (!vaiheet::leikkauksenVipuvarsi(o)) return;
    Leikkausmitoitus(o);

    vaiheet::palkinViimeistely(o, Puristuspinnan_piirto_suorakaide, Taivutuspuristus_suorakaide_kt, t.B,
                               {3, 4, 6, 9});
}

void Taivutuspuristus_T_palkki(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    // The whole flange width counts in the pre-test, the flange strips and the
    // relative moment only; the minimum steel and the rest take the web.
    const double bt = t.B + t.bf1 + t.bf2;

    if (!haettavissa(t, std::min(t.B, bt), t.d)) {
        eiRatkaisua(o, Keskeytys::Mitat);
        return;
    }
    if (!minimiraudoitus(t, t.B, t.d)) {
        eiRatkaisua(o);
        return;
    }
    if (!neutraaliakselinHaku(o, tPalkinHakusaannot(o))) return;

    t.MAsmin = vaiheet::minimiteraksenMomentti(o, t.zInt);
    vaiheet::kapasiteetti(o, t.zV);
    vaiheet::teraksenJannitysarvio(o, t.zInt);
    if (!vaiheet::leikkauksenVipuvarsi(o)) return;
    Mom_jakautuma(o, t.x, t.dTanko);
    Taivutuspuristustuloksia(o);
    // For this type the shear design also leaves the flange-web joint.
    Leikkausmitoitus(o);

    vaiheet::palkinViimeistely(o, Puristuspinnan_piirto_laattapalkki, Taivutuspuristus_T_palkki_kt, bt,
                               {3, 4, 6, 9, 2, 7});
}

void Taivutuspuristus_leukapalkki(Ohjelma& o) {
    Suunnittelutila& t = o.tila;

    // The minimum steel takes the mean width of the tension side, which divides by d.
    if (!haettavissa(t, t.B, t.d)) {
        eiRatkaisua(o, Keskeytys::Mitat);
        return;
    }
    const double bm = (t.B * t.d + t.bLeuka1 * t.hLeuka + t.bLeuka2 * t.hLeuka2) / t.d;
    if (!minimiraudoitus(t, bm, t.d)) {
        eiRatkaisua(o);
        return;
    }
    if (!neutraaliakselinHaku(o, leukapalkinHakusaannot(o))) return;

    // The search kept its lever arm to itself: the minimum steel's moment and the
    // capacity take this search's, the stress estimate the one the bar layout left.
    const float z = yksittainen(static_cast<float>(t.dTanko) - t.ac);
    t.MAsminLeuka = yksittainen(vaiheet::minimiteraksenMomentti(o, Int(static_cast<float>(t.dTanko) - t.ac)));
    vaiheet::kapasiteetti(o, z);
    vaiheet::teraksenJannitysarvio(o, t.zV);
    Mom_jakautuma(o, t.x, t.dTanko);
    t.zV = z;
    t.xInt = Int(t.x);
    t.zInt = Int(t.zV);
    if (!vaiheet::leikkauksenVipuvarsi(o)) return;
    Leikkausmitoitus(o);

    vaiheet::palkinViimeistely(o, Puristuspinnan_piirto_leukapalkki, Taivutuspuristus_leukapalkki_kt, t.B,
                               {3, 4, 6, 9, 8, 14, 11});
}

}  // namespace morvik
