#pragma once
// Bending design at the ultimate limit state: reading the actions, the steel area by
// the rectangular stress block, the neutral-axis search that the four section types
// share, the tension-bar layout, the redistribution limit, the rectangle's routine
// with its report and notes, and the numeric result texts. Procedures of the main
// window in the program's terms; here free functions on the program object.
#include <cfloat>
#include <cstdint>
#include <functional>
#include <span>

#include "analysis/selitykset.h"
#include "state/ohjelma.h"
#include "platform/text/numbers.h"

namespace morvik {

// A value stored into a single: rounded to single precision; one beyond the single
// range keeps the nearest value in range, and a value that is no number gives 0.
inline float yksittainen(double v) { return platform::nearestSingle(v); }

// ---- Reading the actions ------------------------------------------------------------

// Reads and checks the actions of the main window, sets d and a, the material values
// and the steel area of the rectangular block. False when the material values cannot
// be computed: the user has been told and the calculation must end.
[[nodiscard]] bool Voimasuureiden_luku(Ohjelma& o);

// Steel area by the rectangular stress block. The arguments are the shared variables
// of the same names, passed by reference as the callers pass them. False when the minimum
// area of the concrete class overflows: it is not known, and the caller stops the run.
[[nodiscard]] bool Teraalan_mitoitus(Ohjelma& o, double& MEd, double& B, double& d, double& fcd, float& fyd, std::int32_t& fyk,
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

// The strips of a block as the sums take them: strip i = 1..N lies with its centre at
// the depth (i - 1)·td + puoli and has the force (i <= K ? ylempi : alempi)·kerroin[i - 1].
// The factors are those of a table, or, where there is none, worked out strip by strip
// alike for the top strain epsC.
struct Kaistajako {
    int N = 0, K = 0;
    double td = 0, puoli = 0, ylempi = 0, alempi = 0, epsC = 0;
    const double* kerroin = nullptr;
    double y(int i) const { return (i - 1) * td + puoli; }
    double k(int i) const;
    double F(int i) const { return (i <= K ? ylempi : alempi) * k(i); }
};

// What is told the strips of a block, top down.
using Kaistojenpiirto = std::function<void(const Kaistajako&)>;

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
    // Told the strips of every full step (the slab draws them); may be empty.
    Kaistojenpiirto kaistanPiirto;
    // The end of a full step: lever arm, required steel and the acceptance.
    // False when a step cannot be judged (its value does not fit); the search then
    // ends as at its limit.
    std::function<bool(Ohjelma&, bool& hyvaksytty)> hyvaksynta;
    // A step of a block that draws nothing may be judged on bounds of its strip sums where
    // they fix the outcome; only for an acceptance that grows with Fc, writes nothing that
    // depends on it and gives the same when run again. Off, every step is summed strip by
    // strip; the results are the same.
    bool summaRajoista = false;
    // For an acceptance that does not only grow with Fc: given the bounds (with Fc at the
    // upper one), true when the acceptance may come out otherwise somewhere between them;
    // the step is then judged on the strip sums.
    std::function<bool(Ohjelma&, double FcAla, double FcYla)> rajoillaAvoin;
    // Depth limit x >= rajaKerroin · dTanko, the product in single precision or not.
    double rajaKerroin = 0;
    bool rajaYksinkertaisena = true;
    // The balance of a fixed steel, all of whose bars the layout lays at every depth (a
    // slab's named bars): the acceptance marks the depths whose layout holds them all and
    // reaches the concrete force, and the depth accepted is the deepest of them, the one
    // before the first at which the bars fall short. Off, the first depth accepted is taken.
    bool tasapainoon = false;
    // Why the search ends when its layouts never held the count they were to reach.
    Keskeytys lukuVajaa = Keskeytys::AnnettuLuku;
};

// The compression block at depth x and top strain epsC in N strips of thickness x/N
// (a single) from the top face, each at the parabola-rectangle stress of its upper
// edge: the force Fc and its first moment M about the top face, summed strip by strip.
// piirto, when given, is told the strips.
void puristuskaistat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M,
                     const Kaistojenpiirto& piirto = {});

// The strips of a block, as puristuskaistat sums them; their factors in a table when it
// is asked for.
Kaistajako kaistajako(const Kaistaleveys& k, int N, double x, double epsC, double fcd, bool taulukko = true);

// Bounds of what puristuskaistat gives: the force and the moment from closed sums over
// the strips of each width, widened by a margin far beyond the rounding of the
// strip-by-strip sums. False, with no bounds, for a strain below 10^-5, more than ten
// thousand strips or numbers outside the range the margin holds for.
bool puristuskaistojenRajat(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& FcAla,
                            double& FcYla, double& MAla, double& MYla);

// Minimum tension steel of width b and effective depth d into Asmin. False, with Asmin
// untouched, when the area overflows: the caller stops the run as out of range.
[[nodiscard]] bool minimiraudoitus(Suunnittelutila& t, double b, double d);

// A bending calculation that ends without results: result rows 1 to 17 blanked, so that
// nothing of an earlier section stands beside this one, and the help panel opened with
// the reason (by default a value that did not fit its store) and the note on box 17.
// Always false.
bool eiRatkaisua(Ohjelma& o, Keskeytys syy = Keskeytys::Lukualue);

// A run refused with a message before it designs anything: the message, which the numeric
// report then gives as the reason there is no design.
void kieltaydy(Ohjelma& o, const std::string& viesti);

// Why the value typed into box 17 was not used, printed on the help panel when there is
// such a reason.
void tankolukuHuomautus(Ohjelma& o);

// A section that can be searched at all: width, effective depth and fcd positive. The
// routines test it before the first division by any of them.
bool haettavissa(const Suunnittelutila& t, double leveys, double d);

// The search from x = 0 in steps: strain, pre-test, strips, bar layout, acceptance,
// depth limit. True with the accepted depth in x; false at the depth limit, or when a
// value does not fit its store, after blanking result rows 1 to 17.
[[nodiscard]] bool neutraaliakselinHaku(Ohjelma& o, const Hakusaannot& s);

// How a beam's search judges a full step: the lever arm and the required steel, then
// the conditions on the moment, the force balance, the minimum steel and the bar
// counts. The rectangle is the default.
struct Palkkiehdot {
    bool terasTiukasti = true;        // the steel force must exceed Asmin·fyd, not only reach it
    bool vahimmaisTankoluku = true;   // the free width's minimum bar count is required
    bool As0LeikatustaVarresta = false;  // As0 = MEd/zInt/fyd·10^6, uncut; else Int(MEd·10^6/(zV·fyd))
    bool varsiTalteen = true;         // zV, zInt and xInt are written at every step
};
bool palkinHyvaksynta(Ohjelma& o, const Palkkiehdot& e, bool& hyvaksytty);
// The rectangle's rules; for the search rules.
bool suorakaiteenHyvaksynta(Ohjelma& o, bool& hyvaksytty);
// The slab strip's: uncut lever arm in zInt, the capacity as computed against MEd, the
// forces within 15 % of their mean, Fs at least Asmin·fyd, the given count.
bool laatanHyvaksynta(Ohjelma& o, bool& hyvaksytty);
// The slab's named steel at its balance: the lever arm in zInt of the bars laid, accepted
// where the layout holds every bar named (tankoluku).
bool laatanTasapaino(Ohjelma& o, bool& hyvaksytty);
// The slab's capacity at the depth tried, kNm, as computed: the mean of the concrete and
// steel forces at the uncut lever arm zInt.
double laatanKapasiteetti(const Suunnittelutila& t);
// The stress the laid steel reaches at the depth tried: fyd where every bar yields,
// otherwise the mean stress of the bars, their force over their area. A beam's required
// area is the moment over the lever arm and this stress.
double teraksenJannitys(const Suunnittelutila& t);
// The tension steel that carries MEd where the concrete alone balances it, mm2: the depth x
// at which the block of the search rules s (its widths, strips and top strain) carries MEd
// at its lever arm to steel at the depth dT, and the stress that steel reaches there by its
// strain, Es·εs, at most fyd. 0 without a moment. False where no depth above the steel
// balances MEd.
bool tasapainonTeraala(const Suunnittelutila& t, const Hakusaannot& s, double dT, double& As);
// Whether the slab's acceptance may come out otherwise between the bounds of Fc.
bool laatanRajatAvoimet(Ohjelma& o, double FcAla, double FcYla);

// The search rules of each section type, from the design state. The slab's draws its
// strips on the picture window.
Hakusaannot suorakaiteenHakusaannot(Ohjelma& o);
Hakusaannot tPalkinHakusaannot(Ohjelma& o);
Hakusaannot leukapalkinHakusaannot(Ohjelma& o);
// With nimetty, the balance of the slab's named steel (tankoluku bars, the last with its
// share) instead of the free design.
Hakusaannot laatanHakusaannot(Ohjelma& o, bool nimetty = false);

// ---- Tension-bar layout --------------------------------------------------------------

// The spacing a layout of bars of diameter D takes from the inputs as they stand: the
// stirrup's mandrel, the corner shift of the bottom row's outer bars, the clear spacing of
// the bars in a row and the pitch of the rows.
struct Rivijako {
    std::int16_t telaD28 = 0, tankovali = 0, rivivali = 0;
    double sc = 0;
};
Rivijako rivijako(const Suunnittelutila& t, double D);

// How many rows a beam's layout of bars of diameter D will take for MEd, estimated before
// the neutral axis is searched (the design lays them out later in the same run): the steel
// force over a lever arm of 0.9 of the resultant's depth, at the design strength, in rows as
// full as the free width holds. At least 1; 10 at most.
int arvioidutRivit(const Suunnittelutila& t, double D, const Rivijako& r);

// Lays out the tension bars of the bar index for the depth x and the concrete force
// Fc. False, with the layout ended there, when a bar coordinate or the depth of the
// steel resultant does not fit its 16-bit store. A slab with a count in tankoluku (its
// named steel) gets that many bars whatever the concrete force, at its spacing tankojako
// when it is a wide strip.
[[nodiscard]] bool Taivutusveto(Ohjelma& o, const double& x, const double& Fc);

// Whether bar number n of a layout (counted from the first) is a slab's last bar of a
// given or named spacing that counts only with its share of the metre.
bool osuustanko(const Suunnittelutila& t, double n);

// The tension steel the layout of the bar index holds, in whole mm2: every bar's
// catalogue area, the share bar's share of it added in single precision.
std::int32_t laitettuTerasala(const Suunnittelutila& t);

// The depth of the tension steel the layout of the bar index holds: the centroid of the
// bars' areas (a slab's share bar with its share) at the exact depths of their rows, as
// the covers, the stirrup and the row pitch give them (one row: that row's depth to the
// fraction). 0 without bars.
double laitetunTeraksenSyvyys(const Suunnittelutila& t);

// A wide strip's bars at the centre spacing s into tankoluku and viimeisenTangonOsuus:
// the whole bars of a metre, and one more for the part of a bar the metre holds, counted
// with that share.
void jaonTangot(Suunnittelutila& t, double s);

// ---- Completion -----------------------------------------------------------------------

// Moment redistribution limit into MredMkimm and result row 6.
void Mom_jakautuma(Ohjelma& o, const double& x, const double& d);

// The capacity M (kNm, as computed) as it is shown beside MEd: cut, never rounded up, to
// whole kNm above 10 and to a tenth at 10 or below. A capacity that carries MEd keeps as
// many more decimals as it takes to read at least MEd (MEd 25.5 and 25.7 show 25.7, not 25);
// one that does not always reads below MEd, since a cut is never above what it cuts.
double naytettavaKapasiteetti(double M, double MEd);

// Bending design of each section type: search, completion, result texts, report and
// notes.
void Taivutuspuristus_suorakaide(Ohjelma& o);
void Taivutuspuristus_T_palkki(Ohjelma& o);
void Taivutuspuristus_leukapalkki(Ohjelma& o);
void Taivutuspuristus_laatta(Ohjelma& o);
// The results procedure the T-beam, the slab and the ledge beam's service state call;
// it does nothing.
void Taivutuspuristustuloksia(Ohjelma& o);

// The beams' report on the picture window (materials and moments, guideline spans,
// shear, the depth figures beside the section) and their notes in the help panel,
// each by the section type of the design state.
void palkinRaportti(Ohjelma& o);
void palkinHuomautukset(Ohjelma& o);
// The room the beam's report takes at the top of the picture window (its materials and
// moments at the right, its shear lines at the left), reserved before the figures and labels
// it is printed over later are placed; none for a slab, whose report goes elsewhere. With it
// the room of the steel force arrow drawn after them: while the section's figures are placed
// (kuvanMitat) its shaft and head, which they keep clear of; while the diagram's labels are,
// which keep clear of the arrow's ink drawn before them, only its head below the bottom face.
void palkinRaportinTila(Ohjelma& o, bool kuvanMitat = false);
// The rectangle's, kept by their names.
void suorakaiteenRaportti(Ohjelma& o);
void suorakaiteenHuomautukset(Ohjelma& o);

// The slab strip's report, depth figures, reinforcement block and notes.
void laatanRaportti(Ohjelma& o);
void laatanSyvyysluvut(Ohjelma& o, double kE);
void laatanRaudoitus(Ohjelma& o);
void laatanHuomautukset(Ohjelma& o);

// The numeric result texts of the result column, for all four section types.
void Num_tulostuksia(Ohjelma& o);

// A slab's bar spacings for the required area As: the one that supplies As (or the one
// given in box 17), and the governing one, the smaller of that and the spacing the
// minimum steel needs. Each bar counts as 0.785 D2. Where neither area gives a spacing,
// the spacing from As stays as the last run left it.
struct Laatanjaot {
    float laskettu = 0;          // from As, or the given spacing
    double hallitseva = 0;       // the governing spacing
    bool minimista = false;      // no spacing given, and the minimum steel governs (As < As,min)
    bool taivutuksesta = false;  // As gives a spacing of its own to show beside the governing one
};
Laatanjaot laatanJaot(const Suunnittelutila& t, double As);

// ---- The service state ---------------------------------------------------------------
// The twin of each type's bending routine, defined with the serviceability checks:
// the cracked section under the service moment, the steel stresses, the crack width
// and the guideline spans, and the service view when piirraKayttotila is set. Each
// first clears this run's service results and kayttotilaLaskettu, and does nothing
// more while the section is over-utilised.
void Taivutuspuristus_suorakaide_kt(Ohjelma& o);
void Taivutuspuristus_T_palkki_kt(Ohjelma& o);
void Taivutuspuristus_leukapalkki_kt(Ohjelma& o);
void taivutuspuristus_laatta_kt(Ohjelma& o);

}  // namespace morvik
