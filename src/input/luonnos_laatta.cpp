// The slab strip's input sketch: a grey band across the whole drawing width with its
// bottom bars as a row of dots, the slab's boxes on it and the beams' boxes hidden.
#include <vector>

#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "input/luonnos_apu.h"

namespace morvik {

using namespace platform;
using namespace luonnos;

namespace {

// With tekstit false only the drawing and the box places are renewed: a redraw must
// not put the stored slab values over what the user has typed since.
void piirraLaatta(Devezavi& dz, bool tekstit) {
    PictureBox& p = dz.PoikkLeikk;
    auto& k = dz.Syottokotelo;
    p.Cls();
    // The default pen: one pixel, solid, no fill.
    p.resetPen();
    if (tekstit) {
        const Suunnittelutila& t = dz.ohjelma().tila;
        const char erotin = dz.ohjelma().locale().decimalSeparator;
        k[15].setText(defaultText(t.hLaatta, erotin));
        k[16].setText(defaultText(t.bLaatta, erotin));
        k[5].setText(defaultText(t.dLaatta, erotin));
        // The stored width is a member's of given width; a wide slab shows its metre.
        dz.metrinKaista();
    }
    nakyviin(false, {&k[1], &k[8], &k[14], &k[11]});
    nakyviin(true, {&k[15], &k[16]});
    k[4].setVisible(false);
    dz.ComboLaatanTy.setVisible(true);
    nakyviin(false, {&dz.Check1, &dz.Check2});
    dz.Check3.setVisible(true);

    // The band and its full-width lines follow the drawing width, read anew each time.
    p.setForeColor(kPaneeliharmaa);
    alue(p, 0, 50, p.ScaleWidth(), 40);
    p.setForeColor(kMusta);
    for (double y : {50.0, 80.0, 90.0, 170.0}) p.Line(Pt{0, y}, Pt{p.ScaleWidth(), 0, true});
    p.Line(Pt{40, 160}, Pt{0, 20, true});  // width ticks
    p.Line(Pt{210, 180}, Pt{0, -20, true});
    viivat(p, {
                  {220, 42, 220, 130},  // thickness, with oblique ticks at the two faces
                  {210, 42, 230, 62},
                  {210, 82, 230, 102},
                  {196, 42, 196, 95},  // d and its tick at the bars
                  {182, 83, 204, 83},
              });

    // The row of dots runs to the box's outer Width (main-window units) taken as a
    // pixel x: the last dot falls just outside the drawing area.
    std::vector<Piste> pisteet;
    const double raja = static_cast<float>(p.Width());
    for (int i = 5; i <= raja; i += 30) pisteet.push_back({20.0 + i, 83});
    tankopisteet(p, pisteet);

    siirrot({{dz.Text5, 97, 5}, {dz.Text6, 129, 5}, {dz.Text10, 116, 23}});
    nakyviin(false, {&dz.Text2, &dz.Text9, &dz.Text11, &dz.Text4, &dz.Text7, &dz.Text12});
    siirrot({{dz.Text3, 97, 102}, {dz.Text8, 129, 102}, {dz.Text13, 116, 120}});

    k[0].setVisible(false);
    siirrot({{k[15], 225, 105}, {k[16], 115, 150}, {k[5], 172, 60}});
    k[5].setBackColor(kPaneeliharmaa);  // it stands inside the grey band
    nakyviin(false, {&k[2], &k[7], &k[3]});

    siirra(dz.Check3, 120, 175);
    dz.CheckSuLi.setVisible(true);
    siirra(dz.CheckSuLi, 10, 210);
}

}  // namespace

void Devezavi::Palkkikaavionpiirto_laatta() { piirraLaatta(*this, true); }

void Devezavi::laatanLuonnos() { piirraLaatta(*this, false); }

}  // namespace morvik
