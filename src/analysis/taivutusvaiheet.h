#pragma once
// The steps that complete a bending design after an accepted depth, each a routine of
// its own, so that every section type calls them in its own order with its own lever
// arm and width.
#include <initializer_list>
#include <string>

#include "state/ohjelma.h"

namespace morvik::vaiheet {

// Moment capacity MRd from the mean of the concrete and steel forces at the lever arm
// z, as it is shown beside MEd.
void kapasiteetti(Ohjelma& o, double z);

// Moment carried by the minimum steel at the lever arm z, in whole kNm rounded half up;
// the MEd box's tool tip names it. Returns it for the type's own field.
double minimiteraksenMomentti(Ohjelma& o, double z);

// Estimate of the service steel stress at the lever arm z, from the bars laid out.
void teraksenJannitysarvio(Ohjelma& o, double z);

// Lever arm of the shear design, 0.9 dTanko to a whole millimetre. False, after the
// rows are blanked as for a failed search, when it does not fit its store.
[[nodiscard]] bool leikkauksenVipuvarsi(Ohjelma& o);

// The service state by the type's twin, drawing nothing.
void kayttotila(Ohjelma& o, void (*kaksonen)(Ohjelma&));

// Relative moment with the compression width b, and z/d; with dTanko as it stands.
void suhteellinenMomentti(Ohjelma& o, double b);

// The bar-count label and the emptied, enabled bar-count box.
void tankolukuKoteloon(Ohjelma& o);

// The input box the user left gets the focus back when it is one of these.
void kohdistus(Ohjelma& o, std::initializer_list<int> kotelot);

// A beam's completion from its diagram on: the diagram, the bars, the side bars, the
// service state by its twin, the relative moment with the compression width b, the
// result texts, the report, the bar-count label and box, the notes and the refocus.
void palkinViimeistely(Ohjelma& o, void (*kaavio)(Ohjelma&, const double&), void (*kaksonen)(Ohjelma&), double b,
                       std::initializer_list<int> kotelot);

// The crack width of the report's line: wk of this run's service state, the words
// that no state was found, or that it was not computed (an over-utilised section).
std::string halkeamanLeveys(Ohjelma& o);
// The steel stress of the report's line: this run's service stress with its unit, or that
// it was not computed; an estimate never stands for it.
std::string teraksenJannitys(Ohjelma& o);
// Whether the report shows guideline spans: only this run's service state's, and only
// where they are numbers. Without them the heading is left out as well.
bool jannemitatNakyvat(const Suunnittelutila& t);

// The depth figures x, z, d and a (a from the height h) in a column at X from Y down.
void syvyysluvut(Ohjelma& o, double X, double Y, double h);

}  // namespace morvik::vaiheet
