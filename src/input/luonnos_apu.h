#pragma once
// Small steps that the four input sketches share: every sketch is a fixed picture in
// the pixels of PoikkLeikk, with the section filled grey, black outline and dimension
// lines, the bars as black dots, and the boxes moved onto the drawing.
#include <initializer_list>
#include <utility>

#include "platform/ui/application.h"
#include "state/varit.h"

namespace morvik::luonnos {

inline constexpr platform::Color kMusta = platform::QBColor(0);

// A region of the section: filled in ForeColor from a corner by a relative size.
inline void alue(platform::PictureBox& p, double x, double y, double leveys, double korkeus) {
    p.Line(platform::Pt{x, y}, platform::Pt{leveys, korkeus, true}, std::nullopt, platform::BoxKind::BoxFilled);
}

// Dimension lines between absolute points, in ForeColor.
struct Viiva {
    double x1, y1, x2, y2;
};
inline void viivat(platform::PictureBox& p, std::initializer_list<Viiva> v) {
    for (const Viiva& l : v) p.Line(l.x1, l.y1, l.x2, l.y2);
}

// The bars: circles of radius 1 filled black, which read as dots; the fill goes
// back to transparent so that later outlines stay hollow.
struct Piste {
    double x, y;
};
template <class Pisteet>
void tankopisteet(platform::PictureBox& p, const Pisteet& pisteet) {
    p.setFillColor(kMusta);
    p.setFillStyle(0);
    for (const Piste& q : pisteet) p.Circle(q.x, q.y, 1);
    p.setFillStyle(1);
}
inline void tankopisteet(platform::PictureBox& p, std::initializer_list<Piste> pisteet) {
    tankopisteet<std::initializer_list<Piste>>(p, pisteet);
}

// Moves a box: Left first, then Top.
inline void siirra(platform::Control& c, double vasen, double yla) {
    c.setLeft(vasen);
    c.setTop(yla);
}

// Boxes moved in the order given, each to its (Left, Top).
struct Siirto {
    platform::Control& ohjain;
    double vasen, yla;
};
inline void siirrot(std::initializer_list<Siirto> s) {
    for (const Siirto& m : s) siirra(m.ohjain, m.vasen, m.yla);
}

inline void nakyviin(bool nakyy, std::initializer_list<platform::Control*> ohjaimet) {
    for (platform::Control* c : ohjaimet) c->setVisible(nakyy);
}

}  // namespace morvik::luonnos
