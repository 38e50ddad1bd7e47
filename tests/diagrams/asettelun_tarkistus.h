#pragma once
// The layout check of the picture window: every text the picture places is a box in the
// window's pixels (tekstienAlat: printed texts by the font metrics, stroke-font figures by the
// writer's walk and glyphs, formula symbols by their glyphs, each from its note), and the
// boxes must lie inside the drawing area and keep clear of each other.
//
// The drawing area is the client area above the button row and above Text1 while it shows,
// read from the window as it stands. Faults: a box that leaves the area by more than the
// tolerance; two boxes that overlap by more than the tolerance (the least depth by which one
// would have to move out of the other); two stroke-font figures written one way on one line
// whose ink lies closer than the writer's advance of one character (they read as one number).
// The same text drawn twice at one place counts once. Lines, bars and the stress strips are
// not texts and are not checked.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/kuva.h"
#include "drawing/tekstialat.h"

namespace morvik::testing {

inline const char* lajinNimi(Tekstiala::Laji l) {
    switch (l) {
        case Tekstiala::Laji::Teksti: return "text";
        case Tekstiala::Laji::Kirjoitus: return "figure";
        case Tekstiala::Laji::Merkki: return "symbol";
    }
    return "";
}

inline std::string kuvaus(const Tekstiala& b) {
    char paikka[80];
    std::snprintf(paikka, sizeof paikka, " at (%.1f,%.1f)-(%.1f,%.1f)", b.minX(), b.minY(), b.maxX(), b.maxY());
    return std::string(lajinNimi(b.laji)) + " \"" + b.teksti + "\"" + paikka;
}

// Every fault of the picture's layout, one line each; none when it reads cleanly.
inline std::vector<std::string> asettelunViat(const morvik::Kuva& kuva, double toleranssi = 1.0) {
    const std::vector<Tekstiala> v = tekstienAlat(kuva.displayList());
    const Piirtoala ala = morvik::piirtoala(kuva);
    std::vector<std::string> viat;
    char luku[80];
    for (const Tekstiala& b : v) {
        const double yli = std::max({-b.minX(), b.maxX() - ala.leveys, -b.minY(), b.maxY() - ala.ala});
        if (yli > toleranssi) {
            std::snprintf(luku, sizeof luku, " by %.1f px", yli);
            viat.push_back(kuvaus(b) + " leaves the drawing area" + luku);
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            const double d = paallekkain(v[i], v[j]);
            double rako = 0, askel = 0;
            if (d > toleranssi) {
                std::snprintf(luku, sizeof luku, " by %.1f px", d);
                viat.push_back(kuvaus(v[i]) + " overlaps " + kuvaus(v[j]) + luku);
            } else if (luetaanYhtena(v[i], v[j], rako, askel)) {
                std::snprintf(luku, sizeof luku, " %.1f px apart, under an advance of %.1f", rako, askel);
                viat.push_back(kuvaus(v[i]) + " and " + kuvaus(v[j]) + " read as one:" + luku);
            }
        }
    }
    return viat;
}

}  // namespace morvik::testing
