// The Greek formula symbols, most with their subscript: sigma, rho, alpha, gamma, lambda,
// epsilon and phi. The order of the strokes decides where each leaves the current point,
// and the diagrams print their values from there (kirjaimisto.h lists the points).
#include "lettering/glyfimoottori.h"
#include "lettering/kirjaimisto.h"

namespace morvik {

using kirjaimet::kohta;
using kirjaimet::kUusiVeto;
using kirjaimet::piirra;
using kirjaimet::Piste;
using platform::Surface;

namespace {

// clang-format off
constexpr Piste kSigma_s[] = {{0, 0}, {-12, 0}, {-20, -4}, {-28, -12}, {-33, -22}, {-33, -34}, {-29, -46}, {-22, -53},
    {-12, -58}, {-3, -58}, {10, -58}, {20, -62}, {10, -58}, {-3, -58}, {6, -51}, {13, -42}, {18, -32}, {17, -21},
    {13, -13}, {7, -5}, {0, 0}, kUusiVeto, {24, 0}, {28, 3}, {34, 5}, {39, 3}, {39, -2}, {34, -7}, {30, -9},
    {27, -14}, {32, -18}, {39, -17}};
// The first 21 points are those of kSigma_s, so a change to the letter belongs in both lists. The
// subscript runs from its lower end to its upper one, to leave the current point at (39, -15). The
// origin is at the foot of the loop, not at the left edge: the letter reaches 33 units to the left
// of it.
constexpr Piste kSigma_c[] = {{0, 0}, {-12, 0}, {-20, -4}, {-28, -12}, {-33, -22}, {-33, -34}, {-29, -46}, {-22, -53},
    {-12, -58}, {-3, -58}, {10, -58}, {20, -62}, {10, -58}, {-3, -58}, {6, -51}, {13, -42}, {18, -32}, {17, -21},
    {13, -13}, {7, -5}, {0, 0}, kUusiVeto, {39, 3}, {35, 6}, {30, 6}, {26, 3}, {24, 0}, {23, -5}, {24, -9}, {25, -12},
    {28, -15}, {32, -17}, {35, -16}, {39, -15}};
// The tail goes down to 22 units below the baseline and back up before the loop closes at (0, 0).
// The subscript is drawn upward, so it ends at (30, -40).
constexpr Piste kRoo_l[] = {{0, 0}, {8, -2}, {12, -5}, {19, -15}, {21, -29}, {19, -41}, {13, -51}, {6, -57},
    {-3, -57}, {-11, -53}, {-18, -46}, {-20, -31}, {-20, -22}, {-20, 22}, {-20, -22}, {-17, -13}, {-13, -8}, {-6, -2},
    {0, 0}, kUusiVeto, {30, 22}, {30, -40}};
// The same letter as kRoo_l, point for point; only the subscript after the break differs.
constexpr Piste kRoo_w[] = {{0, 0}, {8, -2}, {12, -5}, {19, -15}, {21, -29}, {19, -41}, {13, -51}, {6, -57},
    {-3, -57}, {-11, -53}, {-18, -46}, {-20, -31}, {-20, -22}, {-20, 22}, {-20, -22}, {-17, -13}, {-13, -8}, {-6, -2},
    {0, 0}, kUusiVeto, {25, -20}, {37, 5}, {43, -20}, {53, 5}, {62, -20}};
// The second break falls where the stroke before it ended, at (3, -7): the line goes on unbroken,
// but a PSet is added there. The rising arm meets the bowl at their shared point (15, -20).
constexpr Piste kAlfa[] = {{-10, 0}, {-20, 0}, {-31, -6}, {-39, -22}, {-39, -40}, {-31, -58}, {-19, -68}, {-9, -69},
    {0, -66}, {8, -54}, {13, -35}, {15, -20}, {16, -12}, {22, -4}, {29, -1}, {35, -2}, {43, -5}, kUusiVeto, {-10, 0},
    {3, -7}, kUusiVeto, {3, -7}, {15, -20}, {27, -40}, {29, -55}, {31, -68}};
// The stroke passes (5, -27) twice, going down and coming up, which closes the small loop whose
// lowest point is the origin.
constexpr Piste kGammac[] = {{-37, -63}, {-36, -70}, {-31, -77}, {-25, -79}, {-18, -78}, {-11, -73}, {-6, -65},
    {0, -50}, {3, -39}, {5, -27}, {0, -16}, {-3, -7}, {-2, -2}, {0, 0}, {3, -2}, {5, -11}, {5, -27}, {16, -52},
    {19, -63}, {21, -71}, {22, -83}, kUusiVeto, {61, -18}, {55, -13}, {44, -12}, {35, -17}, {27, -28}, {27, -40},
    {32, -50}, {40, -57}, {51, -59}, {61, -52}};
// Shares its first 21 points with kGammac, and its subscript ends at the same (61, -52), so either
// symbol leaves the current point in the same place.
constexpr Piste kGammas[] = {{-37, -63}, {-36, -70}, {-31, -77}, {-25, -79}, {-18, -78}, {-11, -73}, {-6, -65},
    {0, -50}, {3, -39}, {5, -27}, {0, -16}, {-3, -7}, {-2, -2}, {0, 0}, {3, -2}, {5, -11}, {5, -27}, {16, -52},
    {19, -63}, {21, -71}, {22, -83}, kUusiVeto, {35, -17}, {44, -12}, {55, -12}, {60, -22}, {55, -30}, {37, -40},
    {33, -48}, {40, -57}, {51, -59}, {61, -52}};
// The left leg is drawn down to (-19, 0) and back to the fork at (0, -56), which keeps the letter
// to one stroke.
constexpr Piste kLambda[] = {{-21, -86}, {-16, -81}, {-7, -70}, {0, -56}, {-19, 0}, {0, -56}, {5, -45}, {16, -18},
    {22, -2}, {27, 0}, {31, 0}, {35, -3}, {37, -7}};
// The bar starts at (-24, -47), a point of the bow, so the two join. The lowest point is at y =
// -18: the symbol floats above the baseline.
constexpr Piste kEpsilon[] = {{20, -20}, {10, -19}, {0, -18}, {-10, -21}, {-19, -28}, {-24, -39}, {-24, -47},
    {-24, -53}, {-21, -60}, {-13, -68}, {0, -71}, {9, -72}, {16, -72}, kUusiVeto, {-24, -47}, {16, -47}};
// The bar at -70 must come before the one at -50: swapped, the value printed after the symbol
// would stand 20 units higher, or 4 target units at a scale of 0.2.
constexpr Piste kEpsilon_c[] = {{58, -34}, {50, -25}, {38, -19}, {20, -19}, {8, -21}, {0, -31}, {0, -46}, {10, -57},
    {38, -62}, {25, -70}, {12, -80}, {12, -90}, {22, -100}, {45, -100}, {55, -92}, {65, -80}, kUusiVeto, {95, -35},
    {89, -40}, {80, -40}, {72, -35}, {67, -25}, {67, -12}, {75, 0}, {85, -2}, {92, -4}, {95, -10}, kUusiVeto,
    {115, -70}, {150, -70}, kUusiVeto, {115, -50}, {150, -50}};
// Close to kEpsilon_c but not the same letter: the seventh point is (0, -48) here and (0, -46)
// there. The bars come in the opposite order.
constexpr Piste kEpsilon_s[] = {{58, -34}, {50, -25}, {38, -19}, {20, -19}, {8, -21}, {0, -31}, {0, -48}, {10, -57},
    {38, -62}, {25, -70}, {12, -80}, {12, -90}, {22, -100}, {45, -100}, {55, -92}, {65, -80}, kUusiVeto, {95, -35},
    {89, -40}, {80, -40}, {74, -35}, {75, -28}, {80, -22}, {90, -18}, {95, -10}, {92, -4}, {81, 0}, {75, -2},
    {72, -10}, kUusiVeto, {115, -50}, {150, -50}, kUusiVeto, {115, -70}, {150, -70}};
// clang-format on

}  // namespace

// At (100, 50) with scale 0.5 and angle 0, the current point is left at (119.5, 41.5), from 39 *
// 0.5 to the right and 17 * 0.5 up.
void Sigma_s(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kSigma_s);
}
void Sigma_c(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kSigma_c);
}
void Roo_l(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kRoo_l);
}
void Roo_w(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kRoo_w);
}
void Alfa(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kAlfa);
}
void Gammac(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kGammac);
}
void Gammas(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kGammas);
}
void Lambda(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kLambda);
}
void Epsilon(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kEpsilon);
}
void Epsilon_c(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kEpsilon_c);
}
void Epsilon_s(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kEpsilon_s);
}

// Phi deviates from the rule: a dot before its stem, a dot at the centre after it, then a
// circle about that centre. The radius stays 22 kike at every angle; the fill style it
// sets is left as it is.
void Fii(Surface& formi, double x, double y, double kike, double kikulma) {
    // Foot, top and centre, which the code below picks out by index, so their order matters. The
    // centre is the stem's midpoint (0, -41.5) taken to a whole unit.
    static constexpr Piste kFii[] = {{-15, 0}, {15, -83}, {0, -42}};
    // piirraVedot does this for the other glyphs; Fii does not go through it and has to set the
    // starting point itself.
    formi.setCurrentX(x);
    formi.setCurrentY(y);
    // One place for each point of kFii; a longer list needs larger arrays.
    float rx[3], ry[3];
    kirjaimet::kaanna(kFii, kike, kikulma, rx, ry);
    formi.PSet(kohta(x, rx[0]), kohta(y, ry[0]));
    formi.Line(kohta(x, rx[0]), kohta(y, ry[0]), kohta(x, rx[1]), kohta(y, ry[1]));
    formi.PSet(kohta(x, rx[2]), kohta(y, ry[2]));
    // Set before the circle is drawn, or the circle would take the caller's fill style and could
    // cover the stem.
    formi.setFillStyle(1);
    // Turning does not change lengths, so only the centre is turned and the radius just scaled: 11
    // target units at a scale of 0.5.
    formi.Circle(kohta(x, rx[2]), kohta(y, ry[2]), 22 * kike);
}

}  // namespace morvik
