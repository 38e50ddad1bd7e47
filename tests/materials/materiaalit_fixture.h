#pragma once
// A started program with the design state and the main window's boxes set as the
// calculation would leave them before the material, cover and fire routines run:
// A500HW, "1.15"/"1.50", C30/37, every face XC3 with allowance 10, service life
// "50", a rectangle of 250 x 550 with bars of 12 and stirrups of 8, R60.
#include <string>

#include "input/devezavi.h"
#include "materials/materiaalit.h"
#include "app/ohjelma_fixture.h"

namespace morvik::testing {

struct MateriaaliFixture : OhjelmaFixture {
    Ohjelma* o = nullptr;

    void SetUp() override { aloita(','); }

    void aloita(char erotin) {
        o = &kaynnista(erotin);
        Suunnittelutila& t = tila();
        t.terasLaatu = "A500HW";
        t.fckLuokka = 30;
        dz().ComboTerOsav.setText("1.15");
        dz().ComboBetOsav.setText("1.50");
        dz().Bet_lokero.setText("C30/37");
        luokat("XC3");
        poikkeamat("10");
        t.kayttoika = "50";
        t.tyyppi = "Suorakaide";
        t.D = 12;
        t.Dw = 8;
        t.B = 250;
        t.H = 550;
        t.hLaatta = 180;
        t.DristI = 0;
        t.paloluokka = "R60";
        t.laattatyyppiPalo = 0;
    }

    Suunnittelutila& tila() { return o->tila; }

    // Class boxes of the faces top, right, bottom, left.
    void luokat(const std::string& yla, const std::string& oik, const std::string& ala, const std::string& vas) {
        dz().Text5.setText(yla);
        dz().Text4.setText(oik);
        dz().Text3.setText(ala);
        dz().Text2.setText(vas);
    }
    void luokat(const std::string& kaikki) { luokat(kaikki, kaikki, kaikki, kaikki); }

    // Deviation boxes of the faces top, right, bottom, left.
    void poikkeamat(const std::string& yla, const std::string& oik, const std::string& ala, const std::string& vas) {
        dz().Text6.setText(yla);
        dz().Text7.setText(oik);
        dz().Text8.setText(ala);
        dz().Text9.setText(vas);
    }
    void poikkeamat(const std::string& kaikki) { poikkeamat(kaikki, kaikki, kaikki, kaikki); }

    // Both cover routines, minimum first, as the calculation runs them.
    void suojabetonit() {
        suojabminLaskenta(*o);
        suojabNimLaskenta(*o);
    }
};

}  // namespace morvik::testing
