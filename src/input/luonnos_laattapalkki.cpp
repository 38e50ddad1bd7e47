// The T-beam's input sketch: a web under a flange that runs off both edges of the
// box, a slab that goes on to both sides.
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "input/luonnos_apu.h"

namespace morvik {

using namespace platform;
using namespace luonnos;

namespace {

// With tekstit false only the drawing and the box places are renewed: a redraw must
// not put the stored flange thickness over what the user has typed since.
void piirraLaattapalkki(Devezavi& dz, bool tekstit) {
    PictureBox& p = dz.PoikkLeikk;
    auto& k = dz.Syottokotelo;
    p.Cls();
    // The default pen: one pixel, solid, no fill.
    p.resetPen();
    if (tekstit) k[1].setText(defaultText(dz.ohjelma().tila.hf, dz.ohjelma().locale().decimalSeparator));
    nakyviin(true, {&k[1], &k[2], &k[7], &k[3], &k[4], &k[0], &dz.Check1, &dz.Check2, &dz.Text2, &dz.Text9,
                    &dz.Text11, &dz.Text4, &dz.Text7, &dz.Text12});
    nakyviin(false, {&k[8], &k[14], &k[11], &k[15], &k[16], &dz.ComboLaatanTy, &dz.Check3});
    k[5].setBackColor(kSystemWindow);

    // The flange's right end is the box's outer Width (main-window units) taken as a
    // pixel x: the outline stops there, short of the right edge, while the grey band
    // runs on past it.
    const float W = static_cast<float>(p.Width());
    p.setForeColor(kPaneeliharmaa);
    alue(p, 68, 50, 89, 145);     // web
    alue(p, 0, 50, 68, 40);       // left overhang
    alue(p, 157, 50, W - 116, 40);  // right overhang, to W + 41
    p.setForeColor(kMusta);
    viivat(p, {
                  {0, 50, W, 50},  // the outline: flange top, left underside, web, right underside
                  {0, 90, 68, 90},
                  {68, 90, 68, 195},
                  {68, 195, 157, 195},
                  {157, 195, 157, 90},
                  {157, 90, W, 90},
              });
    viivat(p, {
                  {10, 20, 10, 40},  // ticks of bf1 and bf2, then their dimension lines
                  {68, 20, 68, 40},
                  {156, 20, 156, 40},
                  {250, 20, 250, 40},
                  {5, 30, 75, 30},
                  {145, 30, 255, 30},
                  {60, 242, 164, 242},  // b and its ticks
                  {68, 226, 68, 250},
                  {156, 226, 156, 250},
                  {180, 195, 228, 195},  // extension lines of h at the bottom and top faces
                  {165, 50, 228, 50},
                  {212, 42, 212, 202},  // h
                  {196, 42, 196, 190},  // d and its tick at the tension steel
                  {182, 183, 204, 183},
                  {40, 42, 40, 100},  // hf, between the flange's own lines
                  {180, 42, 180, 70},  // a and its tick at the top bars
                  {165, 60, 189, 60},
                  {75, 183, 150, 183},  // the tension bars as one line
              });
    tankopisteet(p, {{75, 60}, {150, 60}});

    siirrot({{dz.Text5, 84, 7},      {dz.Text6, 116, 7},   {dz.Text10, 103, 25},  {dz.Text2, 36, 114},
             {dz.Text9, 68, 114},    {dz.Text11, 55, 132}, {dz.Text4, 124, 114},  {dz.Text7, 156, 114},
             {dz.Text12, 142, 132},  {dz.Text3, 84, 190},  {dz.Text8, 116, 190},  {dz.Text13, 103, 207},
             {k[0], 164, 66},        {k[1], 23, 60},       {k[4], 204, 114},      {k[3], 87, 233},
             {k[5], 172, 150},       {dz.Check1, 10, 3},   {dz.Check2, 239, 3},   {k[2], 20, 10},
             {k[7], 177, 10}});
}

}  // namespace

void Devezavi::Palkkikaavionpiirto_laattapalkki() { piirraLaattapalkki(*this, true); }

void Devezavi::laattapalkinLuonnos() { piirraLaattapalkki(*this, false); }

}  // namespace morvik
