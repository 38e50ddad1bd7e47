#pragma once
// A started program whose picture window is cleared for one drawing, and what the drawing
// left on it, read back from the display list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "input/devezavi.h"

namespace morvik::testing {

// The picture's corners as the scale reads them back.
struct Kulmat {
    float x1, y1, x2, y2;
    bool operator==(const Kulmat&) const = default;
};
inline Kulmat kulmat(const platform::Surface& s) {
    return {s.ScaleLeft(), s.ScaleTop(), s.ScaleLeft() + s.ScaleWidth(), s.ScaleTop() + s.ScaleHeight()};
}

struct PiirrosFixture : OhjelmaFixture {
    void SetUp() override {
        kaynnista();
        kuva().Cls();
        // As the calculation leaves it before it draws: the slab's text box hidden.
        kuva().Text1.setVisible(false);
    }
    morvik::Kuva& kuva() { return ohjelma->Kuva(); }

    // A beam in a 1:1 frame at the picture's origin: 300 x 500, covers 25 all round,
    // stirrups of 8 in A500HW (mandrel 30: r = 15, outer radius 23, hooks of 50).
    Suunnittelutila& palkki(const char* tyyppi = "Suorakaide") {
        Suunnittelutila& s = t();
        s.tyyppi = tyyppi;
        s.B = 300;
        s.H = 500;
        s.cSivu1 = s.cSivu2 = s.cYla = 25;
        s.cAla = 25;
        s.Dw = 8;
        s.terasLaatu = "A500HW";
        s.ylareunaLisa = 10;
        s.x0 = s.y0 = 0;
        s.mk = 1;
        s.piirtoY = 0;
        kuva().Scale(-500, -500, 1000, 1000);
        kuva().Cls();
        return s;
    }

    // The drawn and noted items, one line each as the display list prints them, without the
    // lines of the scale, colour, pen and fill settings.
    std::vector<std::string> vedot() {
        std::vector<std::string> v;
        for (const std::string& r : kuva().dump()) {
            const std::string sana = r.substr(0, r.find(' '));
            if (sana == "pset" || sana == "line" || sana == "arc" || sana == "circle" || sana == "note" ||
                sana == "print" || sana == "filledbox" || sana == "box")
                v.push_back(r);
        }
        return v;
    }
    const std::vector<platform::DrawOp>& opit() { return kuva().displayList().ops(); }
    // The items of one kind.
    std::vector<platform::DrawOp> lajia(platform::OpKind laji) {
        std::vector<platform::DrawOp> v;
        for (const platform::DrawOp& op : opit())
            if (op.kind == laji) v.push_back(op);
        return v;
    }
    // The kinds in order: P point, L line, A arc, C circle, N note.
    std::string lajit() {
        std::string s;
        for (const platform::DrawOp& op : opit()) {
            switch (op.kind) {
                case platform::OpKind::Dot: s += 'P'; break;
                case platform::OpKind::Line: s += 'L'; break;
                case platform::OpKind::Arc: s += 'A'; break;
                case platform::OpKind::Circle: s += 'C'; break;
                case platform::OpKind::Annotation: s += 'N'; break;
                default: s += '?'; break;
            }
        }
        return s;
    }

    // The arc ends that meet no straight: an arc's end meets one when a line's end or a set
    // point lies within 0.005 of its radius. Angles count counter-clockwise on the screen, so
    // in a scale whose y grows downwards the point at angle a is (cx + r cos a, cy - r sin a).
    int irtopaat() {
        const auto& ops = opit();
        int irti = 0;
        for (const platform::DrawOp& kaari : ops) {
            if (kaari.kind != platform::OpKind::Arc) continue;
            for (const double a : {static_cast<double>(kaari.start), static_cast<double>(kaari.end)}) {
                const double px = kaari.x1 + kaari.radius * std::cos(a);
                const double py = kaari.y1 - kaari.radius * std::sin(a);
                bool kohtaa = false;
                for (const platform::DrawOp& op : ops) {
                    auto lahella = [&](double x, double y) {
                        return std::hypot(x - px, y - py) <= 0.005 * kaari.radius;
                    };
                    if (op.kind == platform::OpKind::Line && (lahella(op.x1, op.y1) || lahella(op.x2, op.y2)))
                        kohtaa = true;
                    if (op.kind == platform::OpKind::Dot && lahella(op.x1, op.y1)) kohtaa = true;
                }
                if (!kohtaa) ++irti;
            }
        }
        return irti;
    }
};

}  // namespace morvik::testing
