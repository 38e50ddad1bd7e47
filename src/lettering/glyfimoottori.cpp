#include "lettering/glyfimoottori.h"

#include <cmath>

#include "lettering/kirjaimisto.h"

namespace morvik::kirjaimet {

std::size_t kaanna(std::span<const Piste> g, double kike, double kikulma, float* rx, float* ry) {
    // One cosine and sine for the glyph: each point turns exactly as kierto turns it.
    const double c = std::cos(kikulma), s = std::sin(kikulma);
    std::size_t n = 0;
    for (const Piste p : g) {
        if (onVetoraja(p) || n == kPisteitaEnintaan) continue;
        const double px = kike * p.x, py = kike * p.y;
        kaannaPiste(c, s, px, py, rx[n], ry[n]);
        ++n;
    }
    return n;
}

void piirraVedot(platform::Surface& formi, double x, double y, double kike, double kikulma, std::span<const Piste> g) {
    formi.setCurrentX(x);
    formi.setCurrentY(y);
    float rx[kPisteitaEnintaan], ry[kPisteitaEnintaan];
    const std::size_t n = kaanna(g, kike, kikulma, rx, ry);
    // A sketch that keeps only texts keeps none of the strokes: the current point goes where
    // they would leave it, to the last point (the first alone draws nothing), where that is a
    // number; otherwise the strokes are walked as drawn.
    if (formi.recordsTextsOnly() && n >= 2) {
        const float vx = kohta(x, rx[n - 1]), vy = kohta(y, ry[n - 1]);
        if (std::isfinite(vx) && std::isfinite(vy)) {
            formi.setCurrentX(vx);
            formi.setCurrentY(vy);
            return;
        }
    }

    std::size_t k = 0;        // the point reached
    bool vedonAlku = true;    // the next point starts a stroke
    bool ensimmainen = true;  // ... the glyph's first
    for (const Piste p : g) {
        if (onVetoraja(p)) {
            vedonAlku = true;
            continue;
        }
        if (k == n) break;
        if (vedonAlku) {
            if (!ensimmainen) formi.PSet(kohta(x, rx[k]), kohta(y, ry[k]));
            vedonAlku = ensimmainen = false;
        } else {
            formi.Line(kohta(x, rx[k - 1]), kohta(y, ry[k - 1]), kohta(x, rx[k]), kohta(y, ry[k]));
        }
        ++k;
    }
}

}  // namespace morvik::kirjaimet
