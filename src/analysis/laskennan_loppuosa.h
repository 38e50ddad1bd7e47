#pragma once
// The calculation after the driver's checks: the actions, the stirrup data, the
// section with its stirrups, the top bars, the stirrup detail at half scale beside
// the section (with the slab-edge details of a T-beam), the rectangle's input sketch,
// the reduced partial factors in pink with the execution and tolerance classes, and
// the bending routine of the section type. The driver counts the run after it when it
// went through.
#include <string>

#include "state/ohjelma.h"

namespace platform {
class Surface;
}

namespace morvik {

// The drawing and bending routines the tail calls, as one set. The program runs this
// set itself; a test may derive from it to watch the calls.
class Piirrot {
public:
    explicit Piirrot(Ohjelma& o) : o_(o) {}
    virtual ~Piirrot() = default;
    Piirrot(const Piirrot&) = delete;
    Piirrot& operator=(const Piirrot&) = delete;

    // Each forwards to the section drawing (src/drawing/leikkauspiirros.h), where its
    // drawing and what it leaves in the design state are described.
    // The section of each type with its frame, outline, bars, stirrups, dimension lines
    // and caption.
    virtual void Poikkileikkauksen_piirto_suorakaide();
    virtual void Poikkileikkauksen_piirto_laattapalkki();
    virtual void Poikkileikkauksen_piirto_leukapalkki();
    virtual void Poikkileikkauksen_piirto_laatta();

    // Stirrups: type A edge by edge, types C and B at the outer top-left corner (x, y) in
    // picture units, leveys by korkeus mm outside; tela receives the bend radius; laji 1
    // draws both edges, 2 the outer edge only.
    virtual void Haan_ulkoreunan_piirto();
    virtual void Haan_sisareunan_piirto();
    virtual void Haan_piirto_B(double x, double y, double leveys, double korkeus, double hakaD, double& tela,
                               int laji);
    virtual void Haan_piirto_C(double x, double y, double leveys, double korkeus, double hakaD, double& tela,
                               int laji);
    // U-shaped slab-edge stirrups of either hand.
    virtual void U_hakaoik(platform::Surface& kohde, double mk, double x, double y, double pituus, double korkeus,
                           double D, double R, int laji);
    virtual void U_hakavas(platform::Surface& kohde, double mk, double x, double y, double pituus, double korkeus,
                           double D, double R, int laji);
    // Dimension figures of the stirrup detail of each shape.
    virtual void Hakamittojen_tulostus_A();
    virtual void Hakamittojen_tulostus_B();
    virtual void Hakamittojen_tulostus_C();
    // The stroke-font writer; it moves x and y along the writing direction.
    virtual void kirjoita(platform::Surface& kohde, const std::string& teksti, double& x, double& y, double koko,
                          double kulma, int kynanLeveys);

    // The rectangle's input sketch on the main window.
    virtual void Palkkikaavionpiirto();

    // Bending routines of the section types.
    virtual void Taivutuspuristus_suorakaide();
    virtual void Taivutuspuristus_T_palkki();
    virtual void Taivutuspuristus_leukapalkki();
    virtual void Taivutuspuristus_laatta();

protected:
    Ohjelma& o_;
};

// The whole tail with the given routines, and with the program's own. False when it
// stopped before drawing anything: the material values could not be formed from the
// partial factors, and the user has been told.
bool Laskennan_loppuosa(Ohjelma& o, Piirrot& p);
bool Laskennan_loppuosa(Ohjelma& o);

// Bend radius and hook length of the stirrup, and the stirrup shape by the room a
// 135-degree hook needs across the web.
void Haan_tiedot(Ohjelma& o);

// Lists of reduced partial factors and of a small deviation allowance turn pink; the
// execution and tolerance classes that the reports print follow them.
void Osavarmuuksien_varit(Ohjelma& o);

}  // namespace morvik
