#pragma once
// The service state of a cracked section: the strain state that carries the service
// moment, the steel stresses under the service and the long-term moments, the crack
// width and the guideline spans of the span/depth rule. One search serves the four
// section types; each type gives its rules. The twins themselves are declared in
// analysis/taivutus.h, where the bending routines call them.
#include <vector>

#include "analysis/taivutus.h"

namespace morvik {

// How one section type runs the service-state search and reads its results.
struct Kayttotilasaannot {
    // Top strain: from epsAlku in steps of epsAskel, summed in double precision, until
    // a strain of at least 0.0035 has been tried.
    double epsAlku = 0.0001;
    double epsAskel = 0.00005;

    // Depth at the start of each top strain and its step. A fixed start and step, or
    // (terasraja) the depth xs = epsC·dRaja/(epsC + 0.0021) at which steel at dRaja
    // reaches 0.0021, with the step xs/100.
    bool terasraja = false;
    double xAlku = 0;
    double dx = 0;
    double dRaja = 0;

    Kaistaleveys kaistat;
    // Equilibrium measured against the concrete force (else against the steel force).
    bool tasapainoBetonista = false;
    // A deeper trial follows while x <= 0.5·dTanko (else while x < 0.5·dTanko).
    bool jatkoEnintaan = true;

    // The slab: sigmaSk from the lever arm and the provided area, sigmaS left at the
    // accepted state's unscaled stress.
    bool laatta = false;
    // The bottom-row strain rescaled to the service moment at the end.
    bool epsS1Skaalataan = true;
    // xKt cut to whole millimetres (else the depth itself until the view is drawn).
    bool xKtKatkaistaan = true;

    // Crack width: the height h_c,eff is taken from, the width of the web, the ledges
    // (their combined width and height) that join the effective area.
    double korkeus = 0;
    double leveys = 0;
    double leukaleveys = 0;
    double hLeuka = 0;
    // The bar spacing from the slab's spacing (else from the bottom-row positions).
    bool sTankoJaosta = false;
    // The stirrup lies between the cover and the main bars.
    bool hakaPeitteessa = true;

    // The capacity of the steel laid (kNm), as the bending design computed and reported it:
    // a service moment at or above it has no service state. Not positive: not known.
    double kantokyky = 0;

    // Every trial made, none passed over: the same results, slower.
    bool kaikkiKokeet = false;

    // The service diagram of the type, and where "x=", "z=", "d=" are written.
    void (*kaavio)(Ohjelma&, double&) = nullptr;
    bool kaavioKahdesti = false;
};

enum class Kayttotilatyyppi { Suorakaide, TPalkki, Leukapalkki, Laatta };

// The rules of a section type, from the design state.
Kayttotilasaannot kayttotilanSaannot(const Suunnittelutila& t, Kayttotilatyyppi tyyppi);

// The twin of a section type: clears this run's service results, and unless the
// section is over-utilised searches the state, computes the crack width and the spans
// and, when asked to, draws the view. True when a state was found and its crack width
// computed (kayttotilaLaskettu); jannemitatLaskettu tells whether the spans can be
// shown. Mk at or above the capacity is not searched; a state the search finds at the
// concrete's crushing strain with the bottom row strained past the steel's yield is the
// section's ultimate state, not a service state, and counts as none. Without a state
// kayttotilaEiLoytynyt is set with why in kayttotilanPuute, and dTanko and dTanko2 are
// left as they were before it. The view asked for without a state (none found, or an
// over-utilised section not searched) is the caption, the bars and one line on why.
bool kayttotila(Ohjelma& o, const Kayttotilasaannot& s);

// The search alone: true with the accepted state in x, epsC, Fc, ac, Mkt and the
// tension side's values; false when no state carries Mk. The state is the first trial in
// equilibrium that carries Mk at the lowest top strain at which one does, and at that
// strain the shallowest: each top strain's depths run in order from near the top face,
// through the strain's first depth, to about half the depth of the steel, and on to the
// deepest bar where its balance lies deeper. Trials passed over are ones that cannot be
// accepted; the state is the one that making every trial in that order gives.
[[nodiscard]] bool kayttotilanHaku(Ohjelma& o, const Kayttotilasaannot& s);
// The same, with why no state was found (Kayttotilanpuute::Ei for a state).
[[nodiscard]] Kayttotilanpuute kayttotilanHaun(Ohjelma& o, const Kayttotilasaannot& s);

// The tension side of one trial: every laid-out bar at the strain of depth x under the
// top strain epsC; Fs, dTanko, dTanko2, epsS1, sigmaS and AsvKt.
void Taivutusveto_kt(Ohjelma& o, const double& x, const double& Fc);

// The same in two parts, for a search that tries many depths on one layout: the bars
// as the record holds them (the bottom row's corners put back first), then the sums
// of one trial.
struct Vetotangot {
    struct Tanko {
        double y;     // depth below the top face
        double A;     // catalogue area
        double Aeff;  // area counted in the force
        bool osuus;   // a slab's share bar
        bool alarivi; // in the bottom row
    };
    std::vector<Tanko> tangot;
    // Bars next to each other at one depth with one area have one stress at every trial:
    // the sums take it once a run (tangot[alku] up to tangot[loppu], not included), and
    // still add each bar's force on its own. Bar by bar when ryhmittain is off.
    struct Ryhma {
        std::size_t alku, loppu;
    };
    std::vector<Ryhma> ryhmat;
    bool ryhmittain = true;
    // The provided area, which is the same at every trial.
    std::int32_t AsvKt = 0;
};
Vetotangot vetotangot(Ohjelma& o);
void vetoKt(Suunnittelutila& t, const Vetotangot& v, double x);
// The steel force alone of a trial at depth x, as vetoKt sums it; nothing is written.
float vetovoima(const Suunnittelutila& t, const Vetotangot& v, double x);

// The crack width of the accepted state with the long-term stress: h_c,eff, AcEff,
// rhoPEff, epsSmCm, sTanko, srMax and wk. False (wk left as it was) when the
// effective area or ratio is not positive.
bool halkeamaleveys(Ohjelma& o, const Kayttotilasaannot& s);

// The guideline spans of the span/depth rule from As0, dTanko and sigmaS; the spans
// are left as they were when the stress or the depth is not positive, or when a span
// would not be a finite whole number of 32 bits (a tiny stress makes them endless).
void Taipumatarkasteluja(Ohjelma& o);
// The same, true when it wrote the spans.
bool ohjeellisetJannemitat(Ohjelma& o);

// The crack width with the service stress and the wide-spacing rule, from the state a
// service search left. No control calls it.
void Ec_halk(Ohjelma& o);

}  // namespace morvik
