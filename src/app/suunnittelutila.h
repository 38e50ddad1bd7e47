#pragma once
// The design state: one field per program-wide variable of the program, with its
// own type. Singles are float (every store rounds), 16-bit integers int16_t
// (written through the checked stores), doubles double. Fields start at 0 or "".
#include <array>
#include <cstdint>
#include <string>

#include "analysis/tankosijoittelu.h"

namespace morvik {

// The long and the short program title.
inline constexpr const char* kOhjelmanNimi =
    "********  Morvik-3 v.1.2 Jännittämättömien betonipalkkien ja -laattojen mitoitustarkasteluja ***0924***";
inline constexpr const char* kLyhytNimi = " Morvik-3 v.1.2 ";

struct Suunnittelutila {
    // Program-wide texts.
    std::string ohjelmanNimi;
    std::string lyhytNimi;
    std::string rivinvaihto;

    std::int16_t kierros = 0;       // calculation counter
    std::int16_t ylareunaLisa = 0;  // extra depth below the top face for top and flange bars, mm

    // Type-over state and the box that was last left or chosen for.
    std::int16_t kirjoitusAlkanut = 0;
    std::int16_t aktiivinenKotelo = 0;

    // Bar catalogue by bar index 1..15 (slot 0 unused).
    std::array<std::int16_t, 16> tankoD{};
    std::array<std::int16_t, 16> tankoA{};

    // Section type and face selection.
    std::string tyyppi;
    std::string valittuPinta;
    std::string tuenta;

    // Geometry, mm.
    double B = 0, H = 0;
    double D = 0, Dw = 0;
    double hf = 0, bf1 = 0, bf2 = 0;
    double hLeuka = 0, hLeuka2 = 0, bLeuka1 = 0;
    float bLeuka2 = 0;
    double hLaatta = 0, bLaatta = 0;

    // Minimum covers per face.
    float cMinAla = 0;
    std::int16_t cMinYla = 0, cMinSivu1 = 0, cMinSivu2 = 0;

    // Values the calculation leaves and the input handlers read (0 before the first).
    float MkMEd = 0;        // Mk/MEd held to two decimals
    double MkpMk = 0;       // Mkp/Mk held to two decimals
    std::int16_t dTanko = 0;  // effective depth of the last bar layout, mm
    double tankolukuV = 0;  // bars placed by the last calculation
    double MEd = 0, Mk = 0;
    float Mkp = 0;
    double d = 0, a = 0;
    float fckLuokka = 0;
    double dLaatta = 0;
    std::int16_t cAla = 0;  // bottom cover, mm
    std::int16_t DristI = 0;  // diameter of the crossing lower-layer bars of a slab, mm

    // ---- Editing of the main window ----
    double As = 0;     // required tension steel of the last calculation, mm2
    double Asmin = 0;  // minimum tension steel of the last calculation, mm2

    // ---- Section types and input sketches ----
    double sigmaSk = 0;  // service steel stress of the last calculation, MPa

    // ---- Materials, covers and fire tables ----
    // Material design values (betelu), MPa unless marked.
    std::string terasLaatu;                 // steel grade text
    std::int32_t fyk = 0, fywk = 0;         // yield strength of main bars and stirrups
    float kw = 0;                           // steel-type factor of the older crack-width method
    float deltaRaja = 0;                    // lower limit of the redistribution ratio
    float gammaS = 0, gammaC = 0;           // partial factors
    double fcd = 0, fctk = 0;
    float fck = 0;
    float fyd = 0, fywd = 0;
    double fctd = 0;
    std::int32_t Ec = 0, Ecm = 0;
    float fctm = 0;
    std::int32_t Es = 0;
    double nSuhde = 0;                      // Es / Ec
    float xTasapainoSuhde = 0, xRajaSuhde = 0;  // balanced and limit x/d

    // Exposure class, allowance for deviation and nominal cover per face, mm.
    std::string rasitusluokkaYlap, rasitusluokkaOikp, rasitusluokkaAlap, rasitusluokkaVasp;
    std::string kayttoika;                  // service life text of the list
    double dcdevYla = 0, dcdev = 0, dcdevSivu1 = 0;
    std::int16_t dcdevSivu2 = 0;
    double cYla = 0, cSivu1 = 0, cSivu2 = 0;

    // Fire tables of SFS-EN 1992-1-2, mm.
    std::string paloluokka;                 // "R30" .. "R240"
    std::int16_t laattatyyppiPalo = 0;      // slab support kind 0..4
    std::int16_t bPalo = 0;                 // width the beam tables are entered with
    std::int32_t bminPalo = 0;
    float aPaloV = 0, aPaloJ = 0;           // axis distance, simply supported / continuous
    std::int16_t kulmaLisaPaloV = 0, kulmaLisaPaloJ = 0;  // corner-bar increment
    std::int32_t hminPalo = 0;
    std::int16_t aPaloL = 0;

    // ---- Material, factor, service-life, fire and support lists ----
    std::string betoniluokka;   // concrete class text of the last pick
    std::string laatanTuenta;   // slab support kind text, printed with the slab results

    // ---- Exposure classes, face boxes and tolerance ----
    std::string rasitusluokkaXF;  // frost class, reported with the results only

    // ---- Calculation driver and bar layouts ----
    bool laskentaPyydetty = false;      // a calculation was asked for
    bool piirraKayttotila = false;      // the service-state routines draw their view
    std::int16_t mitoituskuva = 0;      // -1: the picture shows a design result
    std::int16_t laskettu = 0;          // 1 once a run has passed its checks
    std::int16_t palkki = 0;            // 1 beam, 0 slab, of the last run that passed its checks
    double halkeamaLaskettu = 0;        // the older crack-width window computed for this run
    std::int16_t taipumaLaskettu = 0;   // the deflection window computed for this run
    std::string tunnus;                 // element identifier
    std::int16_t raekoko = 0;           // largest aggregate, mm
    // Given bar count (beams, narrow slab) or spacing (wide slab) of box 17.
    double tankoluku = 0;
    bool annettuTankoluku = false;
    std::int16_t annettuTankolukuI = 0;  // -1 when a wide-slab spacing is imposed
    double annettuJako = 0;             // imposed wide-slab spacing, mm
    std::int16_t jakoMaxAs = 0;         // widest spacing that still gives As0, mm
    float viimeisenTangonOsuus = 0;     // share of the last bar of a metre strip
    double As0 = 0;                     // required tension steel of the last bending run, mm2
    // Bar designations and the main bar's catalogue index (three copies).
    std::string paaTeksti, hakaTeksti;
    double tankoIndeksi = 0, tankoIndeksi2 = 0;
    std::int16_t tankoIndeksiI = 0;
    // Slab bar spacing limits, mm.
    double smaxPaaMax = 0;
    float smaxPaaMuu = 0;
    double smaxJakoMax = 0;
    float smaxJakoMuu = 0;
    std::int16_t telaDPaa = 0;          // mandrel of the main bar, mm
    float bmin2leik = 0;                // width a two-leg stirrup needs, mm
    std::string laattatyyppi;           // "Leveä" or "Kapea"
    std::int16_t tankovali = 0;         // clear spacing of the bars in a row, mm
    Tankosijoittelu tankosijoittelu;     // tension bars
    Tankosijoittelu tankosijoitteluYla;  // top bars

    // ---- Bending design and result texts ----

    // ---- Shear design, top and side bars ----
};

}  // namespace morvik
