// The rectangle's input sketch. It reads nothing of the design state and writes no
// box text, so the same routine serves start-up, the type choice, the calculation
// and every redraw.
#include "input/devezavi.h"
#include "input/luonnos_apu.h"

namespace morvik {

using namespace platform;
using namespace luonnos;

void Devezavi::Palkkikaavionpiirto() {
    PictureBox& p = PoikkLeikk;
    auto& k = Syottokotelo;
    nakyviin(false, {&k[1], &k[2], &k[7], &k[8], &k[14], &k[11], &k[15], &k[16], &ComboLaatanTy, &Check1, &Check2,
                     &Check3});
    nakyviin(true, {&k[0], &k[3], &k[4], &k[5], &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                    &Text10, &Text11, &Text12, &Text13});
    k[5].setBackColor(kSystemWindow);
    p.Cls();
    // The default pen: one pixel, solid, no fill.
    p.resetPen();

    p.setForeColor(kPaneeliharmaa);
    alue(p, 68, 50, 89, 145);
    p.setForeColor(kMusta);
    p.Line(Pt{68, 50}, Pt{89, 145, true}, std::nullopt, BoxKind::Box);

    viivat(p, {
                  {60, 242, 164, 242},  // b, below the section
                  {68, 226, 68, 250},
                  {156, 226, 156, 250},
                  {180, 195, 228, 195},  // extension lines of h at the bottom and top faces
                  {165, 50, 228, 50},
                  {212, 42, 212, 202},  // h
                  {196, 42, 196, 190},  // d and its tick at the tension steel
                  {182, 183, 204, 183},
                  {180, 42, 180, 70},  // a and its tick at the top bars
                  {165, 60, 189, 60},
                  {75, 183, 150, 183},  // the tension bars as one line
              });
    tankopisteet(p, {{75, 60}, {150, 60}});

    siirrot({{Text5, 84, 7},     {Text6, 116, 7},    {Text10, 103, 25},  {Text2, 36, 114},
             {Text9, 68, 114},   {Text11, 55, 132},  {Text4, 124, 114},  {Text7, 156, 114},
             {Text12, 142, 132}, {Text3, 84, 190},   {Text8, 116, 190},  {Text13, 103, 207},
             {k[0], 164, 66},    {k[4], 204, 114},   {k[3], 87, 233},    {k[5], 172, 150}});
}

}  // namespace morvik
