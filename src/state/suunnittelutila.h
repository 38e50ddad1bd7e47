#pragma once
// The design state: one field per program-wide variable of the program, with its
// own type. Singles are float (every store rounds), 16-bit integers int16_t
// (written through the checked stores), doubles double. Fields start at 0 or "".
#include <array>
#include <cstdint>
#include <string>

#include "state/tankosijoittelu.h"
#include "state/tyyppi.h"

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
    Tyyppi poikkileikkaus() const { return tyyppiTekstista(tyyppi); }
    std::string valittuPinta;
    std::string tuenta;

    // Geometry, mm.
    double B = 0, H = 0;
    double D = 0, Dw = 0;
    double hf = 0, bf1 = 0, bf2 = 0;
    double hLeuka = 0, hLeuka2 = 0, bLeuka1 = 0;
    float bLeuka2 = 0;
    double hLaatta = 0, bLaatta = 0;

    // Minimum covers per face. The bottom one is a single; the others keep what was
    // stored, a whole table value or a bar size less a (possibly fractional) stirrup.
    float cMinAla = 0;
    double cMinYla = 0, cMinSivu1 = 0, cMinSivu2 = 0;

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
    // The effective depth from the covers (the slab's own for a slab): the depth that
    // stands when the bending found no design and laid out no bars of the section.
    double kansienTehollinenKorkeus() const { return poikkileikkaus() == Tyyppi::Laatta ? dLaatta : d; }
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
    bool kayttotilaLaskettu = false;    // this run found the service state (wk, xKt are this run's)
    bool kayttotilaEiLoytynyt = false;  // this run's service search found no state for Mk
    std::string kayttotilanPuute;       // why it found none, in the words the report shows
    bool jannemitatLaskettu = false;    // this run's guideline spans are numbers that can be shown
    bool taivutusKeskeytyi = false;     // this run's bending ended without results
    // The help panel's words on why the last run has no design (lines joined by CR LF).
    std::string keskeytysSelitys;
    // This run has read its section, actions and materials: a run stopped before has only
    // an earlier run's in the state.
    bool syototLuettu = false;
    // The bending routine accepted a state since the calculate button was last pressed: the
    // picture window's diagram switch and side view have a design to draw.
    bool mitoitusHyvaksytty = false;
    std::string tunnus;                 // element identifier
    // The section's outline printed the identifier on the picture, and no diagram has been
    // drawn over it since: the diagram then leaves the caption to it.
    bool tunnusKuvassa = false;
    std::int16_t raekoko = 0;           // largest aggregate, mm
    // Given bar count (beams, narrow slab) or spacing (wide slab) of box 17.
    double tankoluku = 0;
    bool annettuTankoluku = false;
    std::int16_t annettuTankolukuI = 0;  // -1 when a wide-slab spacing is imposed
    double annettuJako = 0;             // imposed wide-slab spacing, mm
    std::string tankolukuHuomautus;     // why the value of box 17 was not used, for the help panel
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
    // Actions read with the moments.
    double VEd = 0;           // design shear force, kN
    float ripustettu = 0;     // hung share of VEd, kN
    double toimivaOsuus = 0;  // share of the tension steel counted for VRd,c, 0..1
    double kulma = 0;         // strut angle, degrees; 0 automatic
    // Steel area by the rectangular stress block.
    double Asmax = 0;                 // 0.04 B H, mm2
    std::int16_t rasitusaste = 0;     // 1: over-utilised
    float AsMitoittava = 0;           // governing tension steel, mm2
    double myy = 0, omega = 0;        // relative moment, mechanical ratio
    double Mumax = 0, Mr = 0;         // moment at the balanced depth, cracking moment, kNm
    double Aspinta = 0;               // surface steel of a deep web per 300 mm, mm2
    double tukimomPienennys = 0;      // allowed support-moment reduction (always 0)
    double Asp = 0;                   // top steel area, mm2
    // Neutral-axis search.
    double x = 0;                     // depth tried last, or the accepted depth, mm
    double epsC = 0;                  // top-fibre strain
    double Fc = 0;                    // concrete force, N
    float ac = 0;                     // depth of the concrete resultant, mm
    float zV = 0;                     // lever arm, mm
    double zInt = 0, xInt = 0;        // lever arm and depth cut to whole mm
    // Tension-bar layout.
    float Fs = 0;                     // steel force, N
    std::int16_t dTanko2 = 0;         // depth of the steel resultant, mm
    std::int16_t tankolukuI = 0;      // bars placed
    double tankolukuMin = 0;          // minimum bar count of the free width
    float epsS1 = 0;                  // strain of the bottom row
    double sigmaS = 0;                // stress of the last bar placed, MPa
    float yRivi2 = 0;                 // depth of the topmost row of a beam, mm
    double yTankoTalteen = 0, yTankoTalteen2 = 0;  // outer bars of row 1 before the corner shift, mm
    std::int16_t telaD28 = 0;         // mandrel of the stirrup, mm
    std::int16_t rivivali = 0;        // row pitch, mm
    float vapaaLeveys = 0;            // free width of a row, mm
    // Completion.
    // The capacities as they are shown: cut, never rounded up, with the decimals it takes for
    // a capacity that carries MEd to read at least MEd.
    double MRd = 0;                   // moment capacity, kNm
    double MAsmin = 0;                // moment of the minimum steel, kNm
    double MRdL = 0;                  // moment capacity of the slab strip, kNm
    bool laattaKantaa = true;         // the slab's named steel carries MEd, its capacity as computed
    double MAsminL = 0;               // moment of the slab strip's minimum steel, kNm
    float MAsminLeuka = 0;            // moment of the ledge beam's minimum steel, kNm
    std::int16_t z = 0;               // lever arm of the shear design, mm
    float zd = 0;                     // z/d
    float MredMkimm = 0;              // redistribution limit
    // Service state as the twin leaves it.
    double Mkt = 0;                   // moment of the accepted service state, kNm
    double xKt = 0;                   // its neutral-axis depth, whole mm
    float zKt = 0;                    // its lever arm, mm
    double sigmaSqp = 0;              // steel stress under the long-term moment, MPa
    double AcEff = 0;                 // effective tension area, mm2
    float rhoPEff = 0;                // effective reinforcement ratio
    float epsSmCm = 0;                // mean steel strain less mean concrete strain
    std::int16_t sTanko = 0;          // centre spacing of the bottom-row bars, mm
    float srMax = 0;                  // maximum crack spacing, mm
    float wk = 0;                     // crack width, mm
    // Guideline spans (simply supported, end span, interior span, flat slab,
    // cantilever), mm, and the same after the 7000 mm rule.
    double Lmax1 = 0, Lmax2 = 0, Lmax3 = 0, Lmax4 = 0, Lmax5 = 0;
    double LmaxKorj1 = 0, LmaxKorj2 = 0, LmaxKorj3 = 0, LmaxKorj4 = 0, LmaxKorj5 = 0;
    std::int32_t AsvKt = 0;           // area of the service tension layout, mm2
    // Result texts.
    double leikkeisyys = 0;           // stirrup legs across the width
    float leikeVali = 0;              // centre distance of those legs, mm
    std::string tankoTeksti, tankoTeksti2, hakatekstiT, leikkTeksti, minhakateksti;
    std::string haatTeksti;           // second caption line of the shear side view
    float tankojakoLaskettu = 0;      // slab spacing from As, mm
    double tankojako = 0;             // slab spacing of the bars named, mm
    double hakajako = 0;              // stirrup spacing, mm
    float AsJako = 0;                 // slab distribution steel, mm2 per metre
    // Drawing frame of the picture window.
    double x0 = 0, y0 = 0, mk = 0, tekstiKoko = 0;
    // The picture's scale and drawing frame as the last calculation drew its diagrams in
    // them: the diagram switch draws every view in these, whatever the picture showed before.
    struct Kuvakehys {
        float vasen = 0, yla = 0, leveys = 0, korkeus = 0;  // ScaleLeft, Top, Width, Height
        double x0 = 0, y0 = 0, mk = 0, tekstiKoko = 0;
        // The note box under the picture as the calculation left it (a slab's spacing
        // limits): the side view empties it, a later view puts it back.
        std::string huomautus;
        bool huomautusNakyy = false;
        std::uint32_t huomautusVari = 0;
    };
    Kuvakehys laskennanKehys;

    // ---- Shear design, top and side bars ----
    // Shear design.
    double dLeikkaus = 0;             // effective depth of the shear design: the tension bars' centroid, mm
    float nyy = 0;                    // strength reduction factor of cracked concrete
    float VRdmax45 = 0;               // strut crushing at 45 degrees, kN
    double VRdmax25 = 0;              // strut crushing at cot 2.5, kN
    float VRdmax = 0;                 // strut crushing at the angle used, kN
    float VRdc = 0;                   // resistance without shear reinforcement, kN
    double smaxHaka = 0;              // largest stirrup spacing, mm
    double AswMin = 0, AswS = 0, AswMit = 0;  // minimum, required, design Asw/s, mm2 per 1000 mm
    float cotTheta = 0;               // cot of the strut angle used
    std::int16_t kulmaI = 0;          // strut angle used, whole degrees
    // Flange-web joint of a T-beam.
    double kFctd = 0;                 // 0.4 fctd, MPa
    double vEdf1 = 0;                 // joint shear stress of overhang 1, MPa
    float vEdf2 = 0;                  // the same of overhang 2
    double AsfSf1 = 0;                // transverse flange steel of overhang 1, mm2 per metre
    float AsfSf2 = 0;                 // the same of overhang 2
    // Side bars of a deep web.
    std::int16_t AsPuoliMin = 0;      // minimum side steel per face, mm2
    // Stirrup data and the detail figure.
    double telaR = 0;                 // bend radius of the stirrup, mm
    double hakaSuora = 0;             // straight end of a stirrup hook, mm
    double hakaSuora2 = 0;            // copy for the hook-room test and the type-A texts
    double hakaSuoraB = 0;            // lap of the last type-B stirrup, mm
    float hakaSuora90 = 0;            // end leg of the type-C stirrup, mm
    std::string hakatyyppi;           // stirrup shape "A", "B" or "C"
    std::string uumanHakatyyppi;      // the T-beam web's own stirrup shape, "A" or "C"
    double piirtoY = 0;               // vertical offset of the stirrup figures, picture units
    double mk0 = 0;                   // scale of the section while the detail is drawn
    // ---- Deflection window ----
    // Inputs that belong to the window.
    float jannemitta = 0;             // span, mm
    double viruma = 0;                // creep coefficient
    double kutistuma = 0;             // free shrinkage strain, per mille
    // The window's own copy of the values it shares names with the main window: what it was
    // opened with and what its last "&Laske" read, the material values of its own strength and
    // its cracking moment. The window computes, shows and prints these; no result of the main
    // window reads them, and the window writes none of the main window's.
    struct Taipumanarvot {
        float fckLuokka = 0;          // MPa
        double MEd = 0;               // box 1 as opened; the service moment of an empty box 2, kNm
        double Mk = 0;                // kNm
        double B = 0, H = 0, d = 0;   // mm
        double a = 0;                 // depth of the compression steel, mm
        double As = 0, Asp = 0;       // mm2
        double MkpMk = 0;             // long-term share
        std::int32_t Ec = 0;          // MPa
        double fctk = 0;              // MPa
        double nSuhde = 0;            // Es / Ec
        double Mr = 0;                // cracking moment, kNm
        // The service-state depth of the main calculation the window was opened on, shown
        // beside the window's figures only while it computes that calculation's section,
        // steel and moment; a later run of the main window never replaces it.
        bool xTiedossa = false;
        double xKt = 0;               // mm
    };
    Taipumanarvot taipuma;
    // Results of its last calculation (stiffnesses MN m2, curvature 1/m, deflections mm).
    double yPainop = 0;               // centroid of the uncracked section below the compressed face, mm
    double EIid = 0, EIhalk = 0, EIef = 0;
    double kaarevuus = 0;
    double fKimm = 0, fViruma = 0, fKok = 0;
    // Texts of the reports that always stay empty.
    std::string tyhjaTeksti, tyonLuokka;

    // ---- Crack-width window of the older national method ----
    // What the window was opened with from the main window's last calculation, beside the
    // width, height and depth below: it computes from these, as its read-only boxes show
    // them, until it is opened again, whatever the main window calculates meanwhile.
    struct Halkeamanarvot {
        bool avattu = false;          // opened on a finished calculation
        double Mk = 0;                // service moment, kNm
        std::string terasLaatu;       // steel grade
        float kw = 0;                 // its steel-type factor
        std::int32_t Es = 0, Ec = 0;  // MPa
        double fctk = 0;              // MPa
        double AsLaskettu = 0;        // tension steel the design laid out, mm2
        std::string tunnus;           // element identifier
    };
    Halkeamanarvot halkeama;
    double Ace = 0, AceArvio = 0;     // effective concrete area used and its estimate, mm2
    double bHalk = 0, hHalk = 0, dHalk = 0;  // width, height and effective depth used, mm
    double paaterKoko = 0;            // bar diameter, mm
    double Asv = 0;                   // tension steel, mm2
    double cMin = 0;                  // minimum cover, mm
    double xHalk = 0;                 // neutral-axis depth of the cracked section, mm
    // The window's own lever arm and bar spacing: the main calculation's zV and tankojako
    // stay its own.
    float zHalk = 0;                  // lever arm, mm
    double tankojakoHalk = 0;         // spacing of the bars of one metre that give Asv, mm
    double MrHalk = 0;                // cracking moment, N mm
    double sigmaSHalk = 0;            // steel stress under Mk, MPa
    float epsSm = 0;                  // mean steel strain
    float wkBY = 0;                   // characteristic crack width, mm

    // Reduced factors: execution and tolerance classes, pink of the lists.
    std::int16_t toteutusluokka = 0, toleranssiluokka = 0;
    double punainen = 0, sininen = 0;
    std::int16_t vihrea = 0;
};

}  // namespace morvik
