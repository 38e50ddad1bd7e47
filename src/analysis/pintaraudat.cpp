// Side bars of a deep web, the minimum side steel per face, and the two top corner
// bars inside the stirrup, drawn over the design picture once the main bars are in.
#include <algorithm>
#include <cmath>

#include "analysis/leikkaus.h"
#include "diagrams/kuva.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"

namespace morvik {

namespace {

constexpr double kSivutangonSade = 5;  // side bars are drawn as 10 mm bars
constexpr int kSivutankojaEnintaan = 10;  // per face

}  // namespace

void Pintaraudat(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const platform::Color musta = platform::QBColor(0);

    // Every circle below is a filled black disc.
    kuva.setFillStyle(0);
    kuva.setFillColor(musta);

    // The web between the neutral axis and the topmost tension row carries the side
    // bars, one per started 300 mm less one. The depth of that row is the accepted layout's
    // own: a step is accepted only when its bars balance the concrete, so its layout ran to
    // the coordinates that record the depth (a layout cut short leaves 0 and no bars).
    const double hs = t.yRivi2 - t.xInt;
    const double n = platform::Int(hs / 300) + 1;
    const double xL = t.x0 + t.mk * (t.cSivu1 + t.Dw + kSivutangonSade);
    const double xR = t.x0 + t.mk * t.B - t.mk * (t.cSivu2 + t.Dw + kSivutangonSade);
    const bool suunnittelukuva = t.mitoituskuva != 0;

    // A deep web in the design view: its side bars, and the minimum side steel per face
    // that the reports print.
    if (t.H > 799 && suunnittelukuva) {
        if (hs > 0) {
            const double s = hs / n;
            // Counted, not tested as j·s < hs: the test would let rounding add a bar.
            const int tankoja = std::min(static_cast<int>(n) - 1, kSivutankojaEnintaan);
            for (int j = 1; j <= tankoja; ++j) {
                const double y = t.yRivi2 - j * s;
                kuva.Circle(xL, y, kSivutangonSade * t.mk, musta);
                kuva.Circle(xR, y, kSivutangonSade * t.mk, musta);
            }
        }
        if (t.fyk > 0)
            t.AsPuoliMin = platform::nearestInt16(0.2 * t.fctm * (t.B * t.H / 2 / 2 / 1000000) / t.fyk *
                                                  1000000);
    }

    // Top corner bars, of the stirrup diameter; a T-beam's stirrup top lies lower.
    if (suunnittelukuva) {
        const double yC = t.poikkileikkaus() == Tyyppi::Laattapalkki ? t.y0 + t.mk * (t.cYla + 1.5 * t.Dw + t.ylareunaLisa)
                                                     : t.y0 + t.mk * (t.cYla + 1.5 * t.Dw);
        kuva.Circle(xL, yC, t.mk * t.Dw / 2, musta);
        kuva.Circle(xR, yC, t.mk * t.Dw / 2, musta);
    }
}

}  // namespace morvik
