// How far the elastic moment of this section may be lowered by redistribution: the
// smallest ratio delta = k1 + k2 x/d, at least the ductility floor of the steel grade
// and at most 1, shown in result row 6.
#include "analysis/taivutus.h"
#include "input/devezavi.h"

namespace morvik {

using namespace platform;

void Mom_jakautuma(Ohjelma& o, const double& x, const double& d) {
    Suunnittelutila& t = o.tila;
    t.MredMkimm = t.deltaRaja;
    const double k1 = 0.44;
    const double epsCu2 = 0.0035;
    const double k2 = 1.25 * (0.6 + 0.0014 / epsCu2);
    double delta = k1 + k2 * x / d;
    if (delta >= 1) delta = 1;
    // The floor alone bounds delta from below for every grade: a cold-worked grade is
    // never cut down to its floor when x/d asks for more.
    if (delta > t.deltaRaja) t.MredMkimm = yksittainen(Int(100 * delta + 0.001) / 100);
    o.Devezavi().Tulostuskotelo[6].setText("Mred/Mkimm enintään " +
                                           formatNumber(t.MredMkimm, "0.00", o.locale().decimalSeparator));
}

}  // namespace morvik
