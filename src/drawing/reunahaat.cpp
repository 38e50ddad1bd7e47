// The U-shaped stirrups that close a slab edge: a bar in the plane of the section whose
// back runs down the edge face and whose two legs run along the top and the bottom face
// into the slab. The left-hand one opens to the right, the right-hand one is its mirror.
//
// Each edge is drawn from a set point with steps and quarter arcs; the point after an arc is
// taken from the pen, which the arc leaves at its centre.
#include "drawing/leikkauspiirros.h"

namespace morvik {

using namespace platform;

namespace {

// pi as these stirrups take it.
constexpr double kPiU = 3.1415;

// Which way the legs run from the back (+1 to the right, -1 to the left) and the quarters of
// the upper and the lower bend.
struct UKadenPuoli {
    double suunta;
    double ylaAlku, ylaLoppu, alaAlku, alaLoppu;
};

// One edge of the bar, of bend radius rho about the centres R inside the back and the legs:
// from the upper leg's end along the leg, round the upper bend, down the back, round the
// lower bend and out along the lower leg. The inner edge (paadyt) starts and ends with the
// legs' end faces, D across the bar.
void uReuna(Surface& k, double s, double x, double y, double V, double K, double D, double R, double rho,
            bool paadyt, const UKadenPuoli& p) {
    const double e = p.suunta;
    k.PSet(x + e * s * V, y);
    if (paadyt) k.LineStep(0, s * D);
    k.LineStep(e * s * (R - V), 0);
    k.Circle(k.CurrentX(), k.CurrentY() + s * rho, s * rho, {}, p.ylaAlku, p.ylaLoppu);
    k.PSet(k.CurrentX() - e * s * rho, k.CurrentY());
    k.LineStep(0, s * (K - 2 * R));
    k.Circle(k.CurrentX() + e * s * rho, k.CurrentY(), s * rho, {}, p.alaAlku, p.alaLoppu);
    k.PSet(k.CurrentX(), k.CurrentY() + s * rho);
    k.LineStep(e * s * (V - R), 0);
    if (paadyt) k.LineStep(0, s * D);
}

void uHaka(Surface& k, double s, double x, double y, double V, double K, double D, double r, int laji,
           const UKadenPuoli& p) {
    const double R = r + D;
    if (laji == 2) uReuna(k, s, x, y, V, K, D, R, r, true, p);
    uReuna(k, s, x, y, V, K, D, R, R, false, p);
}

}  // namespace

void U_hakaoik(Surface& kohde, double skaala, double x, double y, double varsi, double korkeus, double D, double r,
               int laji) {
    const UKadenPuoli oikealle{1, kPiU / 2, kPiU, kPiU, 3 * kPiU / 2};
    uHaka(kohde, skaala, x, y, varsi, korkeus, D, r, laji, oikealle);
}

void U_hakavas(Surface& kohde, double skaala, double x, double y, double varsi, double korkeus, double D, double r,
               int laji) {
    const UKadenPuoli vasemmalle{-1, 0, kPiU / 2, 3 * kPiU / 2, 2 * kPiU};
    uHaka(kohde, skaala, x, y, varsi, korkeus, D, r, laji, vasemmalle);
}

}  // namespace morvik
