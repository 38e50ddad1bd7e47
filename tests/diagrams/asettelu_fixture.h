#pragma once
// A section entered and calculated in a freshly started program, and the layout check of
// every view the picture window offers of it: after the calculate press, on the printed page,
// after each press of the diagram switch, the side view and the fire graphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "app/ohjelma_fixture.h"
#include "diagrams/asettelun_tarkistus.h"
#include "diagrams/kuva.h"
#include "drawing/piirroshakemisto.h"
#include "input/devezavi.h"
#include "materials/graafeja.h"
#include "platform/text/numbers.h"

namespace morvik::testing {

enum class Laji { Suorakaide, TPalkki, Leukapalkki, Laatta };

// One section and its actions. Widths and heights in mm; for a T-beam the overhangs and the
// flange, for a ledge beam the ledges, for a slab b is the width (1000 a wide strip) and h the
// thickness. MEd 0 takes a moment that gives an ordinary design.
struct Leikkaus {
    const char* nimi;
    Laji laji;
    double b, h;
    int D = 16, Dw = 8;
    double hf = 0, bf1 = 0, bf2 = 0;  // T-beam
    double bl1 = 0, bl2 = 0, hl = 0;  // ledge beam
    bool kapea = false;               // slab of given width
    bool reuna1 = false, reuna2 = false;  // T-beam flange ends that are slab edges
    double MEd = 0;
    bool alkuarvot = false;               // the type's start-up values as they are
    double VEd = 0;                       // 0: a shear force the web carries with stirrups
    const char* palo = nullptr;           // a fire class other than the start-up's
};

inline std::ostream& operator<<(std::ostream& os, const Leikkaus& l) { return os << l.nimi; }

// The moment of a moderate design, from the width that takes the compression.
inline double momentti(const Leikkaus& l) {
    if (l.MEd > 0) return l.MEd;
    const double fcd = 17;
    if (l.laji == Laji::Laatta) {
        const double d = l.h - 35 - l.D / 2.0;
        return std::round(0.06 * fcd * (l.kapea ? l.b : 1000) * d * d / 1e6);
    }
    const double d = l.h - 45 - l.D;
    const double b = l.laji == Laji::TPalkki ? std::min(l.b + l.bf1 + l.bf2, 3 * l.b) : l.b;
    return std::round(0.08 * fcd * b * d * d / 1e6);
}

struct Asettelu : OhjelmaFixture {

    void teksti(int i, double v) { dz().Syottokotelo[i].setText(platform::defaultText(v, ',')); }
    void valitse(platform::ComboBox& c, int v) {
        const std::string s = std::to_string(v);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == s) app().userPick(c, i);
    }
    void syota(const Leikkaus& l) {
        Devezavi& d = dz();
        platform::PictureBox* kuvat[] = {&d.Picture1, &d.Picture2, &d.Picture3, &d.Picture4};
        app().userClick(*kuvat[static_cast<int>(l.laji)]);
        if (l.alkuarvot) return;
        valitse(d.Combo_paater_D, l.D);
        valitse(d.Combo_haan_koko, l.Dw);
        if (l.laji != Laji::Laatta) {
            teksti(3, l.b);
            teksti(4, l.h);
        }
        switch (l.laji) {
            case Laji::Suorakaide: break;
            case Laji::TPalkki:
                teksti(1, l.hf);
                teksti(2, l.bf1);
                teksti(7, l.bf2);
                if (l.reuna1) app().userClick(d.Check1);
                if (l.reuna2) app().userClick(d.Check2);
                break;
            case Laji::Leukapalkki:
                teksti(8, l.bl1);
                teksti(14, l.bl2);
                teksti(11, l.hl);
                break;
            case Laji::Laatta:
                if (l.kapea) app().userClick(d.Check3);
                teksti(16, l.b);
                teksti(15, l.h);
                break;
        }
        const double M = momentti(l);
        teksti(6, M);
        teksti(20, std::round(0.7 * M));
        teksti(21, std::round(0.5 * M));
        // A shear force the web carries with stirrups.
        const double b = l.laji == Laji::Laatta ? (l.kapea ? l.b : 1000) : l.b;
        teksti(9, l.VEd > 0 ? l.VEd : std::round(std::min(300.0, 0.04 * 17 * b * (l.h - 50) / 1000)));
        if (l.palo) {
            platform::ComboBox& c = d.ComboPalo;
            for (int i = 0; i < c.ListCount(); ++i)
                if (c.List(i) == l.palo) app().userPick(c, i);
        }
    }
    // The section entered and calculated in a freshly started program; false without a
    // design. A wide rectangle is told it could be a slab, and a size may be raised for fire.
    bool laske(const Leikkaus& l) {
        kaynnista(',');
        syota(l);
        ok(10);
        paina();
        return t().mitoitusHyvaksytty;
    }
    // The faults of the picture as it stands, one a line after the view's name.
    static std::string viat(const morvik::Kuva& k, const char* nakyma) {
        std::string s;
        for (const std::string& v : asettelunViat(k)) s += std::string("\n  ") + nakyma + ": " + v;
        return s;
    }
    // The picture on paper: the window's copy as it is made, its buttons hidden.
    std::string paperilla() {
        morvik::Kuva& k = o().Kuva();
        std::string s;
        bool tehty = false;
        screenCopies.failNext = [&] {
            s = viat(k, "the printed page");
            tehty = true;
            return false;
        };
        boxes.queue(platform::MsgAnswer::OK);
        app().userClick(k.Command1);
        screenCopies.failNext = nullptr;
        return tehty ? s : "\n  the printed page: no copy was made";
    }
    // The fire graph the picture window's button opens, and for a beam the other one its
    // switch shows; the graph window hidden again after.
    std::string palograafit() {
        Graafeja& g = o().Graafeja();
        // The buttons stand at the bottom right, beside the width axis's title: the drawing
        // area is the client area, and no text may lie under a button that shows.
        auto graafinViat = [&](const char* nakyma) {
            Piirroshakemisto h(g.displayList());
            const Piirtoala ala{static_cast<double>(g.clientPixelWidth()), static_cast<double>(g.clientPixelHeight())};
            std::vector<std::string> v = asettelunViat(g.displayList(), h, ala);
            for (const platform::Control* c :
                 {static_cast<const platform::Control*>(&g.Command1), static_cast<const platform::Control*>(&g.sulje_lomake)}) {
                if (!c->Visible()) continue;
                const auto r = c->pixelRect();
                for (const Tekstiala& a : tekstienAlat(g.displayList()))
                    if (a.maxX() > r.x && a.minX() < r.x + r.w && a.maxY() > r.y && a.minY() < r.y + r.h)
                        v.push_back(kuvaus(a) + " lies under a button");
            }
            std::string s;
            for (const std::string& vika : v) s += std::string("\n  ") + nakyma + ": " + vika;
            return s;
        };
        app().userClick(o().Kuva().Command3);
        std::string s = graafinViat("the fire graph");
        if (g.Command1.Visible()) {
            app().userClick(g.Command1);
            s += graafinViat("the other fire graph");
        }
        g.Hide();
        return s;
    }
    // The picture after the press, on paper, after each press of the diagram switch, and the
    // side view.
    std::string kaikkiNakymat() {
        morvik::Kuva& k = o().Kuva();
        std::string s = viat(k, "after the press");
        s += paperilla();
        app().userClick(k.Command2);
        s += viat(k, "the service view");
        app().userClick(k.Command2);
        s += viat(k, "the ultimate view again");
        app().userClick(k.Lisainfoa);
        s += viat(k, "the side view");
        return s;
    }
};

}  // namespace morvik::testing
