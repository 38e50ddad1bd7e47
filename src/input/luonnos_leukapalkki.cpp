// The ledge beam's input sketch: an inverted T, the two ledges always drawn alike
// whatever widths are entered.
#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "input/luonnos_apu.h"

namespace morvik {

using namespace platform;
using namespace luonnos;

namespace {

// With tekstit false only the drawing and the box places are renewed: a redraw must
// not put the stored ledge dimensions over what the user has typed since.
void piirraLeukapalkki(Devezavi& dz, bool tekstit) {
    PictureBox& p = dz.PoikkLeikk;
    auto& k = dz.Syottokotelo;
    nakyviin(true, {&k[8], &k[14], &k[11], &k[4]});
    nakyviin(false, {&k[15], &k[16], &dz.ComboLaatanTy, &dz.Check1, &dz.Check2, &dz.Check3});
    if (tekstit) {
        const Suunnittelutila& t = dz.ohjelma().tila;
        const char erotin = dz.ohjelma().locale().decimalSeparator;
        k[8].setText(defaultText(t.bLeuka1, erotin));
        k[14].setText(defaultText(t.bLeuka2, erotin));
        k[11].setText(defaultText(t.hLeuka, erotin));
    }
    nakyviin(false, {&k[1], &k[2], &k[7]});
    nakyviin(true, {&dz.Text2, &dz.Text3, &dz.Text4, &dz.Text5, &dz.Text6, &dz.Text7, &dz.Text8, &dz.Text9,
                    &dz.Text10, &dz.Text11, &dz.Text12, &dz.Text13, &k[0], &k[3], &k[4], &k[5]});
    k[5].setBackColor(kSystemWindow);
    p.Cls();
    // The default pen: one pixel, solid, no fill.
    p.resetPen();

    p.setForeColor(kPaneeliharmaa);
    alue(p, 68, 50, 89, 145);   // web
    alue(p, 35, 135, 33, 60);   // left ledge
    alue(p, 157, 135, 33, 60);  // right ledge
    p.setForeColor(kMusta);
    // One closed outline: down the web, round the left ledge, along the bottom, round
    // the right ledge, up the web and back along the top.
    p.Line(68, 50, 68, 135);
    for (const Piste& q : {Piste{35, 135}, Piste{35, 195}, Piste{190, 195}, Piste{190, 135}, Piste{157, 135},
                           Piste{157, 50}, Piste{68, 50}})
        p.LineTo(q.x, q.y);

    viivat(p, {
                  {25, 242, 204, 242},  // ledge 1, b and ledge 2 in one chain, with their ticks
                  {35, 226, 35, 250},
                  {68, 226, 68, 250},
                  {156, 235, 156, 250},  // shorter: it begins below box 14
                  {191, 226, 191, 250},
                  {180, 195, 240, 195},  // extension lines of h at the bottom and top faces
                  {165, 50, 240, 50},
                  {230, 42, 230, 202},  // h
                  {15, 130, 15, 202},   // ledge height and its ticks
                  {7, 195, 25, 195},
                  {7, 135, 25, 135},
                  {210, 42, 210, 190},  // d and its tick at the tension steel
                  {197, 183, 220, 183},
                  {180, 42, 180, 70},  // a and its tick at the top bars
                  {165, 60, 189, 60},
                  {55, 183, 175, 183},  // the tension bars, reaching into both ledges
              });
    tankopisteet(p, {{75, 60}, {150, 60}});

    siirrot({{dz.Text5, 84, 7},     {dz.Text6, 116, 7},    {dz.Text10, 103, 25},  {dz.Text2, 36, 85},
             {dz.Text9, 68, 85},    {dz.Text11, 55, 103},  {dz.Text4, 124, 85},   {dz.Text7, 156, 85},
             {dz.Text12, 142, 103}, {dz.Text3, 84, 190},   {dz.Text8, 116, 190},  {dz.Text13, 103, 207},
             {k[0], 164, 62},       {k[4], 220, 100},      {k[3], 87, 233},       {k[8], 36, 215},
             {k[14], 157, 215},     {k[11], 3, 157},       {k[5], 195, 125}});
}

}  // namespace

void Devezavi::Palkkikaavionpiirto_leukapalkki() { piirraLeukapalkki(*this, true); }

void Devezavi::leukapalkinLuonnos() { piirraLeukapalkki(*this, false); }

}  // namespace morvik
