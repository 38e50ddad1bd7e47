#pragma once
// A started program for the service state: the rectangle of the cross-check (300 x 500,
// covers 35, stirrups 8, C30/37, A500HW, 1.15/1.50, 20 mm bars, Mk = Mkp = 0.75 MEd)
// calculated once, so that the material values stand; the other section types are set
// up on it as their bending design would leave them.
#include <string>

#include "analysis/taivutus_fixture.h"
#include "serviceability/kayttotila.h"

namespace morvik::testing {

struct KayttotilaFixture : TaivutusFixture {
    // The rectangle of the cross-check with the design moment MEd, calculated.
    void suorakaide(const std::string& MEd) {
        syota(4, "500");
        syota(6, MEd);
        syota(20, "0");
        syota(21, "0");
        paina();
    }

    // One row of n bars of bar index k at depth y (both corners saved at y), as the
    // tension-bar layout leaves it, spaced s apart from x1.
    void yksiRivi(int k, int n, double y, double x1 = 55, double s = 60) {
        Suunnittelutila& m = t();
        Tankosijoittelu& ts = m.tankosijoittelu;
        for (int i = 1; i <= Tankosijoittelu::kKokoja; ++i) ts.tyhjennaPaikka(i);
        ts.asetaRivitKoko(k, 1);
        ts.asetaNRivi(k, 1, n);
        for (int j = 1; j <= n; ++j) {
            ts.asetaXTanko(k, 1, j, x1 + (j - 1) * s);
            ts.asetaYTanko(k, 1, j, y);
        }
        m.yTankoTalteen = m.yTankoTalteen2 = y;
        m.tankoIndeksi = k;
        m.tankolukuV = n;
        m.rasitusaste = 0;
    }
};

}  // namespace morvik::testing
