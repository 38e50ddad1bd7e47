#pragma once
// A started program whose design state is set by hand to the worked rectangle: a
// 300 x 550 beam of C30/37 and A500HW with the default factors 1.5 and 1.15, four
// T20 laid out below (1256 mm2, half of it counted as anchored), stirrups of 8 mm,
// covers 35, d 497 (from the covers, and the depth of the row of bars laid) and the
// shear lever arm z 447, in the drawing frame of the section (origin 0, 0, one unit a
// millimetre).
#include <cstdint>
#include <vector>

#include "analysis/leikkaus.h"
#include "materials/materiaalit.h"
#include "app/ohjelma_fixture.h"
#include "platform/draw/display_list.h"

namespace morvik::testing {

struct LeikkausFixture : OhjelmaFixture {
    void SetUp() override {
        kaynnista();
        Suunnittelutila& s = t();
        s.fckLuokka = 30;
        s.terasLaatu = "A500HW";
        ASSERT_TRUE(betelu(*ohjelma));
        s.tyyppi = "Suorakaide";
        s.B = 300;
        s.H = 550;
        s.d = 497;
        s.z = 447;
        s.D = 20;
        s.Dw = 8;
        s.cSivu1 = s.cSivu2 = s.cYla = 35;
        s.cAla = 35;
        s.raekoko = 16;
        s.tankoIndeksi = s.tankoIndeksi2 = 6;
        s.tankoIndeksiI = 6;
        s.tankosijoittelu.asetaAsTaulu(6, 1256);
        syvyys(497);
        s.toimivaOsuus = 0.5;
        s.VEd = 300;
        s.x0 = s.y0 = 0;
        s.mk = 1;
        s.mitoituskuva = -1;
    }

    Suunnittelutila& t() { return ohjelma->tila; }
    // The four bars laid in one row at the depth y, the outer ones where the stirrup's
    // bend lifts them 3 mm, their depth before it kept.
    void syvyys(double y) {
        Suunnittelutila& s = t();
        Tankosijoittelu& ts = s.tankosijoittelu;
        ts.asetaRivitKoko(6, 1);
        ts.asetaNRivi(6, 1, 4);
        ts.asetaYRivi(6, 1, y);
        for (int j = 1; j <= 4; ++j) ts.asetaYTanko(6, 1, j, j == 1 || j == 4 ? y - 3 : y);
        s.yTankoTalteen = s.yTankoTalteen2 = y;
        s.dTanko = static_cast<std::int16_t>(y);
    }
    void leikkaus() { Leikkausmitoitus(*ohjelma); }
    void ylapinta() { Tangot_ylapinta(*ohjelma); }
    void pintaraudat() { Pintaraudat(*ohjelma); }

    // The circles drawn on the picture window so far.
    struct Ympyra {
        float x, y, r;
        bool taytetty;  // filled solid
    };
    std::vector<Ympyra> ympyrat() {
        const platform::DisplayList& l = ohjelma->Kuva().displayList();
        std::vector<Ympyra> v;
        for (const platform::DrawOp& op : l.ops())
            if (op.kind == platform::OpKind::Circle)
                v.push_back({op.x1, op.y1, op.radius, l.states()[op.state].fillStyle == 0});
        return v;
    }
};

}  // namespace morvik::testing
