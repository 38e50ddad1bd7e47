#pragma once
// The bending fixture with each section type set up as the user sets it: the type picked by
// its picture, its boxes typed, and for the slabs the covers and the member of finite width
// set after the driver's checks.
#include <string>
#include <vector>

#include "analysis/laskennan_loppuosa.h"
#include "analysis/taivutus_fixture.h"

namespace morvik::testing {

struct TyypitFixture : TaivutusFixture {
    // Picks the section type by its picture, like the user; the service moments follow
    // the design moment (boxes 20 and 21 at 0).
    void tyyppi(int kuva) {
        platform::PictureBox* p[] = {nullptr, &dz().Picture1, &dz().Picture2, &dz().Picture3, &dz().Picture4};
        app().userClick(*p[kuva]);
        syota(20, "0");
        syota(21, "0");
    }
    // The covers of every face as given, then the calculation as the program runs it.
    void peitteet(double c) {
        o().laskennanLoppuosa = [this, c] {
            Suunnittelutila& s = t();
            s.cAla = static_cast<std::int16_t>(c);
            s.cYla = s.cSivu1 = s.cSivu2 = c;
            return Laskennan_loppuosa(o());
        };
    }
    std::vector<std::string> kuvanTekstit() { return pelkatTekstit(o().Kuva()); }
    std::vector<std::string> nootit() { return pelkatTekstit(dz().Ohjelokero); }
    int harmaitaViivoja() {
        int n = 0;
        bool harmaa = false;
        for (const std::string& r : o().Kuva().dump()) {
            if (r.rfind("color ", 0) == 0) harmaa = r == "color rgb(128,128,128)";
            if (r.rfind("line ", 0) == 0 && harmaa) ++n;
        }
        return n;
    }

    void tPalkki(const char* MEd = "250") {
        tyyppi(2);
        syota(3, "300");
        syota(4, "500");
        syota(1, "100");
        syota(2, "300");
        syota(7, "300");
        syota(6, MEd);
    }
    void leukapalkki() {
        tyyppi(3);
        syota(3, "300");
        syota(4, "600");
        syota(8, "150");
        syota(14, "150");
        syota(11, "240");
        syota(6, "200");
    }
    void leveaLaatta(const char* h = "220", const char* MEd = "40") {
        tyyppi(4);
        dz().Combo_paater_D.setText("12");
        syota(15, h);
        syota(6, MEd);
        peitteet(25);
    }
    // A member of finite width 600 × 200: the driver would stop at its width rule, so
    // the member is set in the state after the driver's checks.
    void kapeaLaatta() {
        tyyppi(4);
        dz().Combo_paater_D.setText("12");
        syota(15, "200");
        syota(6, "20");
        o().laskennanLoppuosa = [this] {
            Suunnittelutila& s = t();
            s.cAla = 20;
            s.cYla = s.cSivu1 = s.cSivu2 = 20;
            s.bLaatta = 600;
            s.laattatyyppi = "Kapea";
            return Laskennan_loppuosa(o());
        };
    }
};

}  // namespace morvik::testing
