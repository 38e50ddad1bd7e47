#pragma once
// Bending design at the ultimate limit state: reading the actions, the steel area by
// the rectangular stress block, the neutral-axis search that the four section types
// share, the tension-bar layout, the redistribution limit, the rectangle's routine
// with its report and notes, and the numeric result texts. Procedures of the main
// window in the program's terms; here free functions on the program object.
#include <cfloat>
#include <cstdint>
#include <functional>

#include "state/ohjelma.h"
#include "platform/text/numbers.h"

namespace morvik {

// A value stored into a single: rounded to single precision; one beyond the single
// range keeps the nearest value in range, and a value that is no number gives 0.
inline float yksittainen(double v) {
    float f = 0;
    if (platform::storeSingle(f, v)) return f;
    return v > 0 ? FLT_MAX : v < 0 ? -FLT_MAX : 0.0f;
}

// ---- Reading the actions ------------------------------------------------------------

// Reads and checks the actions of the main window, sets d and a, the material values
// and the steel area of the rectangular block. False when the material values cannot
// be computed: the user has been told and the calculation must end.
[[nodiscard]] bool Voimasuureiden_luku(Ohjelma& o);

// Steel area by the rectangular stress block. The arguments are the shared variables
// of the same names, passed by reference as the callers pass them.
void Teraalan_mitoitus(Ohjelma& o, double& MEd, double& B, double& d, double& fcd, float& fyd, std::int32_t& fyk,
                       double& As, double& Asmax, std::int16_t& rasitusaste);

// ---- The neutral-axis search ----------------------------------------------------------

// Width of the compression strips, by depth: ylaLeveys above the boundary, alaLeveys
// below it. The rectangle and the slab have one width.
struct Kaistaleveys {
    enum class Raja {
        Ei,              // one width everywhere
        AlareunaEnintaan,  // ylaLeveys while the strip's lower edge i·t <= raja
        AlareunaAlle,      // ylaLeveys while i·t < raja
    };
    double ylaLeveys = 0;
    double alaLeveys = 0;
    double raja = 0;
    Raja tapa = Raja::Ei;
};

// How one section type runs the search; everything not named here is common to the
// four types.
struct Hakusaannot {
    double d = 0;             // unrounded effective depth (d or dLaatta)
    double dx = 0;            // depth step
    bool esitesti = true;     // the pre-test of a rectangular block
    double esitestiLeveys = 0;
    Kaistaleveys kaistat;
    // Strip count at depth x.
    int (*kaistoja)(double x) = nullptr;
    // Called for every strip of a full step with its centre depth and force (the
    // slab draws them); may be empty.
    std::function<void(double y, double F)> kaistanPiirto;
    // Steps 9 and 10 of a full step: lever arm, required steel and the acceptance.
    // False when a step cannot be judged (its value does not fit); the search then
    // ends as at its limit.
    std::function<bool(Ohjelma&, bool& hyvaksytty)> hyvaksynta;
    // Depth limit x >= rajaKerroin · dTanko, the product in single precision or not.
    double rajaKerroin = 0;
    bool rajaYksinkertaisena = true;
};

// The compression block at depth x and top strain epsC in N strips of thickness x/N
// (a single) from the top face, each at the parabola-rectangle stress of its upper
// edge: the force Fc and its first moment M about the top face, summed strip by strip.
// piirto, when given, is called with every strip's centre depth and force.
void puristuskaistat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M,
                     const std::function<void(double y, double F)>& piirto = {});

// Minimum tension steel of width b and effective depth d into Asmin.
void minimiraudoitus(Suunnittelutila& t, double b, double d);

// The search from x = 0 in steps: strain, pre-test, strips, bar layout, acceptance,
// depth limit. True with the accepted depth in x; false at the depth limit, or when a
// value does not fit its store, after blanking result rows 1 to 17.
[[nodiscard]] bool neutraaliakselinHaku(Ohjelma& o, const Hakusaannot& s);

// The rectangle's steps 9 and 10 (conditions a to e); for the rules.
bool suorakaiteenHyvaksynta(Ohjelma& o, bool& hyvaksytty);

// ---- Tension-bar layout --------------------------------------------------------------

// Lays out the tension bars of the bar index for the depth x and the concrete force
// Fc. False, with the layout ended there, when a bar coordinate or the depth of the
// steel resultant does not fit its 16-bit store.
[[nodiscard]] bool Taivutusveto(Ohjelma& o, const double& x, const double& Fc);

// ---- Completion -----------------------------------------------------------------------

// Moment redistribution limit into MredMkimm and result row 6.
void Mom_jakautuma(Ohjelma& o, const double& x, const double& d);

// A capacity as it is shown: above 10 kNm cut to whole kNm, otherwise to one decimal.
float katkaistuKapasiteetti(double M);

// Bending design of the rectangle: search, completion, result texts, report and notes.
void Taivutuspuristus_suorakaide(Ohjelma& o);
// Its report on the picture window: materials and moments, guideline spans, shear and
// the depth figures beside the section.
void suorakaiteenRaportti(Ohjelma& o);
// Its notes in the help panel, with the note and the message of a large cover.
void suorakaiteenHuomautukset(Ohjelma& o);

// The numeric result texts of the result column, for all four section types.
void Num_tulostuksia(Ohjelma& o);

// ---- Seams of the diagram, bar drawing and service state ------------------------------
// Until those routines exist these do what the calculation needs of them and draw
// nothing.

// The rectangle's stress diagram: the top strain from dTanko, As0 raised to Asmin, the
// two-bar check.
void Puristuspinnan_piirto_suorakaide(Ohjelma& o, const double& x);
// The bars: only the stirrup legs across the width, while the picture shows a design.
void tankojenpiirto(Ohjelma& o, double i);
// The rectangle's service state: does nothing while over-utilised, otherwise clears
// the crack width and the guideline spans.
void Taivutuspuristus_suorakaide_kt(Ohjelma& o);

}  // namespace morvik
