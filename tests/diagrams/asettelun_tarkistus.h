#pragma once
// The layout check of the picture window: every text the picture places is a box in the
// window's pixels (tekstienAlat: printed texts by the font metrics, stroke-font figures by the
// writer's walk and glyphs, formula symbols by their glyphs, each from its note), and the
// boxes must lie inside the drawing area, keep clear of each other, and keep clear of the
// ink of everything else the picture draws.
//
// The drawing area is the client area above the button row and above Text1 while it shows,
// read from the window as it stands. Faults:
//  - a box that leaves the area by more than the tolerance, or stands closer than kReunus
//    to its edge;
//  - two boxes that overlap by more than the tolerance (the least depth by which one would
//    have to move out of the other);
//  - a stroke-font figure and another text that read as one number (luetaanYhtena): one on
//    the other's line, or in its column, closer than the writer's advance of one character
//    to its end, whatever way each is written ("103" and an upright "180", "1803"; "35"
//    under an upright "200", "35200"; "200" against an epsilon, "200e");
//  - two level texts of any kind on one line closer than kVieriVali (vierekkainRivilla):
//    they run together ("1921" and "a= 49", "1921a= 49");
//  - a level figure and a level text of another kind in one column, one over the other
//    closer than a quarter of the figure's height (pinossa): "≥ 103" just over "σc=16,9 MPa";
//  - a dimension figure that touches a line or an outline it does not belong to, any but
//    its own dimension line, within kViivanVara (an extension line on its foot);
//  - a dimension figure off its own span (omallaJannalla): in a neighbour's span on its
//    dimension line, or with one between it and its own, by the spans its drawing noted;
//  - a figure away from what it measures: a dimension figure (a chain's, a lap's, a
//    detail's) farther from its span than kKaukanaKorkeuksia of its own heights, by the
//    spans its drawing noted (kaukanaVialla; a span out of the window as far as the window
//    shows it), and a text of a figure standing apart with no span of its own (a bend's
//    radius) as far from every line of that figure (irrallaanVialla);
//  - a line, arc, outline or fill of the picture that comes within kErillisenVara of a
//    figure standing apart (a stirrup's detail, as its drawing noted it): of its lines or
//    of the boxes of its texts; and a text of the rest of the picture wholly within the
//    bounds of its lines;
//  - a line, arc, circle, dot or box outline that reaches into a box by more than the
//    tolerance (the least depth by which the band of its pen would have to move out of the
//    box), wherever it was drawn, before the text or after it;
//  - a fill (a filled box, a box or circle drawn with a solid fill) that reaches into a box
//    by more than the tolerance and was drawn after the text, which it hides; or drawn
//    before it in a shade the text does not read on (their lightness less than
//    kLukuero apart: black figures on the black bands of the bars). A text on the light
//    grey of the concrete reads, as the side view's strut label does.
// The strokes of a text itself (those its note is followed by) are its own, and those of
// another text are that text's: two texts are tested as boxes. The same text drawn twice at
// one place counts once. The exemptions below name the lines a figure may touch, each with
// its reason; there are none today: every figure stands beside its own dimension line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "diagrams/kuva.h"
#include "drawing/ohitus.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "lettering/kirjaimisto.h"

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

// What a line, arc or fill of the picture inks, in pixels: a convex polygon (a stroke is the
// band its pen covers, its ends squared by half the pen).
struct Mustejalki {
    std::size_t op = 0;
    bool tayte = false;
    double vaaleus = 0;
    std::vector<Px> kulmat;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::string kuvaus;
};

namespace yksityiskohdat {

inline double vaaleus(platform::Color c) { return morvik::vaaleus(platform::toRgb(c)); }

inline void rajat(Mustejalki& m) {
    m.minX = m.minY = 1e300;
    m.maxX = m.maxY = -1e300;
    for (const Px p : m.kulmat) {
        m.minX = std::min(m.minX, p.x);
        m.maxX = std::max(m.maxX, p.x);
        m.minY = std::min(m.minY, p.y);
        m.maxY = std::max(m.maxY, p.y);
    }
}

inline std::string piste(Px p) {
    char s[48];
    std::snprintf(s, sizeof s, "(%.1f,%.1f)", p.x, p.y);
    return s;
}

}  // namespace yksityiskohdat

// The ink of every item of the list that is not a text and not a text's own strokes, in
// order. A picture painted into the list is not looked into (the picture window paints none).
inline std::vector<Mustejalki> jaljet(const platform::DisplayList& lista) {
    using platform::OpKind;
    namespace y = yksityiskohdat;
    const std::vector<platform::DrawOp>& ops = lista.ops();
    std::vector<bool> teksti(ops.size(), false);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != OpKind::Annotation) continue;
        const std::size_t n = kirjoituksenVedot(ops[i].text);
        for (std::size_t j = i + 1; j <= i + n && j < ops.size(); ++j) teksti[j] = true;
    }
    std::vector<Mustejalki> v;
    auto lisaa = [&](std::size_t i, bool tayte, platform::Color vari, std::vector<Px> kulmat, std::string kuvaus) {
        Mustejalki m;
        m.op = i;
        m.tayte = tayte;
        m.vaaleus = y::vaaleus(vari);
        m.kulmat = std::move(kulmat);
        m.kuvaus = std::move(kuvaus);
        y::rajat(m);
        v.push_back(std::move(m));
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const platform::DrawOp& op = ops[i];
        if (teksti[i]) continue;
        const platform::DrawState& tila = lista.stateOf(op);
        const platform::ScaleSnapshot& s = tila.scale;
        const double w = tila.penWidthPx();
        const Px p1{s.toDeviceX(op.x1), s.toDeviceY(op.y1)};
        const Px p2{s.toDeviceX(op.x2), s.toDeviceY(op.y2)};
        auto viiva = [&](Px a, Px b, const char* mika) {
            const std::array<Px, 4> k = kaista(a, b, w / 2);
            lisaa(i, false, op.color, std::vector<Px>(k.begin(), k.end()), std::string(mika) + " " + y::piste(a) + "-" + y::piste(b));
        };
        switch (op.kind) {
            case OpKind::Line: viiva(p1, p2, "line"); break;
            case OpKind::Dot: viiva(p1, p1, "dot"); break;
            case OpKind::Box:
            case OpKind::FilledBox: {
                const std::vector<Px> nurkat{p1, Px{p2.x, p1.y}, p2, Px{p1.x, p2.y}};
                if (op.kind == OpKind::FilledBox)
                    lisaa(i, true, op.color, nurkat, "filled box " + y::piste(p1) + "-" + y::piste(p2));
                else if (tila.fillStyle == 0)
                    lisaa(i, true, tila.fillColor, nurkat, "filled box " + y::piste(p1) + "-" + y::piste(p2));
                if (op.kind == OpKind::Box)
                    for (std::size_t k = 0; k < 4; ++k) viiva(nurkat[k], nurkat[(k + 1) % 4], "box side");
                break;
            }
            case OpKind::Circle:
            case OpKind::Arc: {
                // The outline as a polygon of short sides; an arc runs counter-clockwise on the
                // screen from its start to its end.
                const double rx = op.radius * std::fabs(s.pixelsPerUnitX);
                const double ry = op.radius * std::fabs(s.pixelsPerUnitY);
                constexpr double kKierros = 2 * 3.14159265358979323846;
                double alku = 0, kaari = kKierros;
                if (op.kind == OpKind::Arc) {
                    alku = op.start;
                    kaari = std::fmod(op.end - op.start, kKierros);
                    if (kaari <= 0) kaari += kKierros;
                }
                const int n = std::max(4, static_cast<int>(std::ceil(48 * kaari / kKierros)));
                std::vector<Px> reuna;
                for (int k = 0; k <= n; ++k) {
                    const double t = alku + kaari * k / n;
                    reuna.push_back(Px{p1.x + rx * std::cos(t), p1.y - ry * std::sin(t)});
                }
                const char* mika = op.kind == OpKind::Arc ? "arc" : "circle";
                const std::string keskus = y::piste(p1);
                if (op.kind == OpKind::Circle && tila.fillStyle == 0)
                    lisaa(i, true, tila.fillColor, std::vector<Px>(reuna.begin(), reuna.end() - 1), "filled circle " + keskus);
                for (std::size_t k = 0; k + 1 < reuna.size(); ++k) {
                    const std::array<Px, 4> p = kaista(reuna[k], reuna[k + 1], w / 2);
                    lisaa(i, false, op.color, std::vector<Px>(p.begin(), p.end()), std::string(mika) + " about " + keskus);
                }
                break;
            }
            case OpKind::Text:
            case OpKind::Annotation:
            case OpKind::Picture: break;
        }
    }
    return v;
}

// How deep the deepest line, arc, circle, dot or outline of the list reaches into the box of
// the text item op would draw (fills left out); 0 for an item that is no text.
inline double syvinViiva(const platform::DisplayList& lista, const platform::DrawOp& op) {
    Tekstiala a;
    if (!tekstinAla(lista, op, a)) return 0;
    double d = 0;
    for (const Mustejalki& j : jaljet(lista))
        if (!j.tayte) d = std::max(d, syvyys(Kulmat(a.kulmat), j.kulmat));
    return d;
}

// The lines that a figure may touch, each with its reason. None: every figure stands beside
// its own dimension line and clear of its leader.
struct Poikkeus {
    bool (*koskee)(const Tekstiala& teksti, const Mustejalki& jalki);
    const char* syy;
};
inline const std::vector<Poikkeus>& poikkeukset() {
    static const std::vector<Poikkeus> v;
    return v;
}

inline constexpr double kErillisenVara = Piirroshakemisto::kErillisenVara;

namespace yksityiskohdat {

// The dimension figures that stand off their own span on their dimension line: in a
// neighbour's span, or with one between them and their own.
inline void jannatVialla(const platform::DisplayList& lista, Piirroshakemisto& h, std::vector<std::string>& viat) {
    const std::vector<platform::DrawOp>& ops = lista.ops();
    const std::vector<Piirroshakemisto::Mitta>& mitat = h.mitat();
    for (const Piirroshakemisto::Mitta& m : mitat) {
        // The spans of its dimensioning.
        std::vector<Janna> jannat;
        for (const Piirroshakemisto::Mitta& n : mitat)
            if (n.mitoitus == m.mitoitus) jannat.push_back({n.a, n.b});
        Tekstiala t;
        if (m.op >= ops.size() || ops[m.op].kind != platform::OpKind::Annotation || !tekstinAla(lista, ops[m.op], t))
            continue;
        if (omallaJannalla(t, {m.a, m.b}, jannat)) continue;
        viat.push_back(kuvaus(t) + " stands off its own span " + piste(m.a) + "-" + piste(m.b) +
                       ", in a neighbour's span on its dimension line or beyond one");
    }
}

// How far apart a figure's box and a segment are, in pixels (0 where they meet).
inline double janastaan(const Tekstiala& t, Px a, Px b) {
    const std::array<Px, 4> k = kaista(a, b, 0);
    return std::max(0.0, -syvyys(Kulmat(t.kulmat), k));
}

// A text's height across its writing direction, in pixels.
inline double korkeudelta(const Tekstiala& t) {
    double n0 = 1e300, n1 = -1e300;
    for (const Px k : t.kulmat) {
        const double d = -k.x * t.suunta.y + k.y * t.suunta.x;
        n0 = std::min(n0, d);
        n1 = std::max(n1, d);
    }
    return n1 - n0;
}

// How far a figure may stand from what it measures, in its own heights: the clean pictures
// of the named table and the generated set keep every dimension figure within about 4.3 of
// them (a figure moved along its line past its span's end by up to four advances, with its
// leader drawn on to it, or stepped off its line over a span too narrow for it; a lap's
// figure a quarter of an advance below the ends of its extension lines), and a bend's radius
// within one of its detail's lines. The figures they showed further off stood 6.7 heights
// and more away (a T-beam's web height set below the section, by the report's figures) and
// read as figures of whatever stood nearer, or of nothing.
inline constexpr double kKaukanaKorkeuksia = 5;

// The dimension figures that stand away from what they measure: their boxes farther from
// their spans than kKaukanaKorkeuksia of their own heights (the height across the writing
// direction), by the spans their drawings noted. Each says what stands nearer to it, the
// figure or dimension line it reads as a part of, where one does.
inline void kaukanaVialla(const platform::DisplayList& lista, Piirroshakemisto& h, const Piirtoala& ala,
                          std::vector<std::string>& viat) {
    const std::vector<platform::DrawOp>& ops = lista.ops();
    const std::vector<Piirroshakemisto::Mitta>& mitat = h.mitat();
    std::vector<Tekstiala> alat(mitat.size());
    std::vector<bool> on(mitat.size(), false);
    for (std::size_t i = 0; i < mitat.size(); ++i)
        on[i] = mitat[i].op < ops.size() && ops[mitat[i].op].kind == platform::OpKind::Annotation &&
                tekstinAla(lista, ops[mitat[i].op], alat[i]);
    char luku[160];
    for (std::size_t i = 0; i < mitat.size(); ++i) {
        if (!on[i]) continue;
        const Tekstiala& t = alat[i];
        const Janna oma{mitat[i].a, mitat[i].b};
        const double korkeus = korkeudelta(t);
        // A span out of the window, which its figure came in from: as far as the window shows.
        auto sisaan = [&](Px p) { return Px{std::clamp(p.x, 0.0, ala.leveys), std::clamp(p.y, 0.0, ala.ala)}; };
        const double jannalta = janastaan(t, sisaan(oma.a), sisaan(oma.b));
        if (!(korkeus > 0) || jannalta <= kKaukanaKorkeuksia * korkeus) continue;
        // The nearest other figure, or span off its own line.
        double muu = 1e300;
        std::string mika;
        for (std::size_t j = 0; j < mitat.size(); ++j) {
            if (j == i || !on[j]) continue;
            const double e = std::max(0.0, -syvyys(Kulmat(t.kulmat), Kulmat(alat[j].kulmat)));
            if (e < muu) {
                muu = e;
                mika = "figure \"" + alat[j].teksti + "\"";
            }
            const double d = janastaan(t, mitat[j].a, mitat[j].b);
            if (d < muu && !jannanSuoralla(mitat[j].a, mitat[j].b, oma)) {
                muu = d;
                mika = "the span of \"" + alat[j].teksti + "\"";
            }
        }
        std::snprintf(luku, sizeof luku, " stands %.1f px from its span %s-%s, over %.0f of its heights (%.1f px)",
                      jannalta, piste(oma.a).c_str(), piste(oma.b).c_str(), kKaukanaKorkeuksia, korkeus);
        std::string vika = kuvaus(t) + luku;
        if (muu < jannalta) {
            std::snprintf(luku, sizeof luku, "; %.1f px from ", muu);
            vika += luku + mika;
        }
        viat.push_back(vika);
    }
}

// The texts of a figure standing apart that measure no span of their own (a bend's radius
// in its stirrup's detail) and stand away from the figure: their boxes farther from every
// line of it than kKaukanaKorkeuksia of their own heights.
inline void irrallaanVialla(const platform::DisplayList& lista, Piirroshakemisto& h, const std::vector<Mustejalki>& m,
                            std::vector<std::string>& viat) {
    const std::vector<platform::DrawOp>& ops = lista.ops();
    const std::vector<Piirroshakemisto::Mitta>& mitat = h.mitat();
    char luku[160];
    for (const Piirroshakemisto::Jakso& e : h.erilliset()) {
        for (std::size_t i = e.alku; i < e.loppu && i < ops.size(); ++i) {
            Tekstiala t;
            if (!tekstinAla(lista, ops[i], t)) continue;
            if (std::any_of(mitat.begin(), mitat.end(), [&](const Piirroshakemisto::Mitta& x) { return x.op == i; }))
                continue;
            const double korkeus = korkeudelta(t);
            double lahin = 1e300;
            for (const Mustejalki& j : m)
                if (j.op >= e.alku && j.op < e.loppu && !j.tayte)
                    lahin = std::min(lahin, std::max(0.0, -syvyys(Kulmat(t.kulmat), j.kulmat)));
            if (!(korkeus > 0) || lahin >= 1e300 || lahin <= kKaukanaKorkeuksia * korkeus) continue;
            std::snprintf(luku, sizeof luku, " stands %.1f px from the lines of its figure apart, over %.0f of its heights (%.1f px)",
                          lahin, kKaukanaKorkeuksia, korkeus);
            viat.push_back(kuvaus(t) + luku);
        }
    }
}

// The lines, arcs, outlines and fills of the picture that cross a figure standing apart, or
// come nearer to it than kErillisenVara: to its lines and to the boxes of its texts. Each
// item once, at its nearest, the first three of them for each figure and how many more.
inline void erillisetVialla(const platform::DisplayList& lista, Piirroshakemisto& h, const std::vector<Mustejalki>& m,
                            std::vector<std::string>& viat) {
    const std::vector<platform::DrawOp>& ops = lista.ops();
    char luku[80];
    for (const Piirroshakemisto::Jakso& e : h.erilliset()) {
        // The figure's own lines and the boxes of its texts, and the bounds of them all.
        std::vector<std::vector<Px>> omat;
        for (const Mustejalki& j : m)
            if (j.op >= e.alku && j.op < e.loppu) omat.push_back(j.kulmat);
        for (std::size_t i = e.alku; i < e.loppu && i < ops.size(); ++i) {
            Tekstiala t;
            if (tekstinAla(lista, ops[i], t)) omat.emplace_back(t.kulmat.begin(), t.kulmat.end());
        }
        if (omat.empty()) continue;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const std::vector<Px>& k : omat)
            for (const Px p : k) {
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        std::string vika;
        std::size_t osumia = 0;
        std::size_t edellinen = static_cast<std::size_t>(-1);
        for (const Mustejalki& j : m) {
            if (j.op >= e.alku && j.op < e.loppu) continue;
            if (j.maxX < x0 - kErillisenVara || j.minX > x1 + kErillisenVara || j.maxY < y0 - kErillisenVara ||
                j.minY > y1 + kErillisenVara)
                continue;
            double lahin = -1e300;
            for (const std::vector<Px>& k : omat) lahin = std::max(lahin, syvyys(k, j.kulmat));
            if (lahin <= -kErillisenVara || j.op == edellinen) continue;
            edellinen = j.op;
            if (++osumia > 3) continue;
            if (lahin >= 0) std::snprintf(luku, sizeof luku, " crosses it by %.1f px", lahin);
            else std::snprintf(luku, sizeof luku, " comes within %.1f px of it", -lahin);
            vika += (osumia == 1 ? "" : ";") + std::string(" the ") + j.kuvaus + luku;
        }
        // A text of the rest of the picture wholly within the bounds of its lines (a label
        // inside the U of an edge stirrup's detail) stands on the figure: the first of them.
        Rajat viivat = Rajat::tyhjat();
        for (const Mustejalki& j : m)
            if (j.op >= e.alku && j.op < e.loppu) {
                Rajat r;
                r.minX = j.minX;
                r.minY = j.minY;
                r.maxX = j.maxX;
                r.maxY = j.maxY;
                viivat.lisaa(r);
            }
        for (std::size_t i = 0; i < ops.size(); ++i) {
            Tekstiala t;
            if ((i >= e.alku && i < e.loppu) || !tekstinAla(lista, ops[i], t) || t.minX() < viivat.minX ||
                t.maxX() > viivat.maxX || t.minY() < viivat.minY || t.maxY() > viivat.maxY)
                continue;
            vika += (osumia++ == 0 ? "" : ";") + std::string(" the ") + kuvaus(t) + " stands within it";
            break;
        }
        if (osumia == 0) continue;
        if (osumia > 3) vika += "; and " + std::to_string(osumia - 3) + " more";
        char alue[96];
        std::snprintf(alue, sizeof alue, "the figure apart at (%.1f,%.1f)-(%.1f,%.1f):", x0, y0, x1, y1);
        viat.push_back(alue + vika);
    }
}

// The dimension figures that touch a line or an outline drawn before them that they do not
// belong to: any line but their own dimension line within kViivanVara of their box (the
// diagram's lines drawn after keep off the texts by the strike test), and not so deep in it that the
// figure is said to be struck (an extension line ending on a figure's foot, "180" between
// the faces of a narrow web). Each figure once, at the first such line.
inline void koskevatViivaa(const platform::DisplayList& lista, Piirroshakemisto& h, double toleranssi,
                           std::vector<std::string>& viat) {
    const std::vector<platform::DrawOp>& ops = lista.ops();
    const std::vector<Piirroshakemisto::Mitta> mitat = h.mitat();
    char luku[120];
    for (const Piirroshakemisto::Mitta& m : mitat) {
        Tekstiala t;
        if (m.op >= ops.size() || ops[m.op].kind != platform::OpKind::Annotation || !tekstinAla(lista, ops[m.op], t))
            continue;
        const std::vector<std::size_t> lahella = h.osumat(t.kulmat, kViivanVara);
        const std::vector<Muste>& muste = h.muste();
        for (const std::size_t i : lahella) {
            const Muste& v = muste[i];
            // What was drawn before it, among which its place was chosen.
            if (v.op > m.op || v.laji == Muste::Laji::Alue || v.laji == Muste::Laji::Kiekko) continue;
            if (v.laji == Muste::Laji::Viiva && jannanSuoralla(v.a, v.b, Janna{m.a, m.b})) continue;
            if (v.laji == Muste::Laji::Viiva) {
                const std::array<Px, 4> k = kaista(v.a, v.b, v.puolileveys);
                const double d = syvyys(Kulmat(t.kulmat), k);
                if (d > toleranssi) continue;
                std::snprintf(luku, sizeof luku, " touches the line %s-%s, %.1f px from it, under %.1f", piste(v.a).c_str(),
                              piste(v.b).c_str(), std::max(0.0, -d), kViivanVara);
            } else {
                std::snprintf(luku, sizeof luku, " touches the circle about %s", piste(v.a).c_str());
            }
            viat.push_back(kuvaus(t) + luku);
            break;
        }
    }
}

// Two level texts on one line that run together (vierekkainRivilla): "1921" with "a= 49"
// after it, "16,4 MPa" with "εc=". The pieces of one printed line (a text printed where the
// one before it in the list left the print position) are one text, and so is a text drawn
// twice at one place.
inline void vierekkaisetVialla(const platform::DisplayList& lista, std::vector<std::string>& viat) {
    const std::vector<platform::DrawOp>& ops = lista.ops();
    struct Ala {
        std::size_t op;
        Tekstiala t;
    };
    std::vector<Ala> alat;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        Tekstiala t;
        if (tekstinAla(lista, ops[i], t)) alat.push_back({i, std::move(t)});
    }
    auto jatkoa = [&](const Ala& a, const Ala& b) {
        const platform::DrawOp& x = ops[a.op];
        const platform::DrawOp& y = ops[b.op];
        if (x.kind != platform::OpKind::Text || y.kind != platform::OpKind::Text || x.y1 != y.y1) return false;
        for (std::size_t k = a.op + 1; k < b.op; ++k)
            if (ops[k].kind == platform::OpKind::Text || ops[k].kind == platform::OpKind::Annotation) return false;
        return true;
    };
    char luku[80];
    for (std::size_t i = 0; i < alat.size(); ++i)
        for (std::size_t j = i + 1; j < alat.size(); ++j) {
            double rako = 0;
            if (alat[i].t == alat[j].t || !vierekkainRivilla(alat[i].t, alat[j].t, rako)) continue;
            if (jatkoa(alat[i], alat[j])) continue;
            std::snprintf(luku, sizeof luku, " %.1f px apart on one line, under %.0f", rako, kVieriVali);
            viat.push_back(kuvaus(alat[i].t) + " and " + kuvaus(alat[j].t) + " run together:" + luku);
        }
}

}  // namespace yksityiskohdat

// Every fault of the layout of a drawing, its index and its drawing area given, one line
// each; none when it reads cleanly.
inline std::vector<std::string> asettelunViat(const platform::DisplayList& lista, Piirroshakemisto& hakemisto,
                                              const Piirtoala& ala, double toleranssi = 1.0) {
    const std::vector<Tekstiala> v = tekstienAlat(lista);
    std::vector<std::string> viat;
    char luku[80];
    for (const Tekstiala& b : v) {
        const double yli = std::max({-b.minX(), b.maxX() - ala.leveys, -b.minY(), b.maxY() - ala.ala});
        if (yli > toleranssi) {
            std::snprintf(luku, sizeof luku, " by %.1f px", yli);
            viat.push_back(kuvaus(b) + " leaves the drawing area" + luku);
        } else if (yli > -kReunus) {
            std::snprintf(luku, sizeof luku, " %.1f px from its edge, under %.0f", -yli, kReunus);
            viat.push_back(kuvaus(b) + " stands in the drawing area" + luku);
        }
    }
    yksityiskohdat::jannatVialla(lista, hakemisto, viat);
    yksityiskohdat::koskevatViivaa(lista, hakemisto, toleranssi, viat);
    yksityiskohdat::kaukanaVialla(lista, hakemisto, ala, viat);
    yksityiskohdat::vierekkaisetVialla(lista, viat);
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
            } else if (double vali = 0; pinossa(v[i], v[j], rako, vali)) {
                std::snprintf(luku, sizeof luku, " %.1f px apart, under %.1f", rako, vali);
                viat.push_back(kuvaus(v[i]) + " and " + kuvaus(v[j]) + " stand in one column:" + luku);
            }
        }
    }

    // Each text as drawn, in the list's order, against the ink of everything else: each item
    // that reaches into it once, at its deepest, the first three of them and how many more. A
    // text drawn again at one place, with the lines drawn again, says its faults once.
    const std::vector<Mustejalki> m = jaljet(lista);
    yksityiskohdat::erillisetVialla(lista, hakemisto, m, viat);
    yksityiskohdat::irrallaanVialla(lista, hakemisto, m, viat);
    std::set<std::string> sanotut;
    const std::vector<platform::DrawOp>& ops = lista.ops();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        Tekstiala t;
        if (!tekstinAla(lista, ops[i], t)) continue;
        const std::vector<Px> laatikko(t.kulmat.begin(), t.kulmat.end());
        const double tekstinVaaleus = yksityiskohdat::vaaleus(ops[i].color);
        struct Osuma {
            const Mustejalki* jalki;
            double syva;
        };
        std::vector<Osuma> osumat;
        for (const Mustejalki& e : m) {
            if (e.maxX < t.minX() || e.minX > t.maxX() || e.maxY < t.minY() || e.minY > t.maxY()) continue;
            if (e.tayte && e.op < i && std::abs(e.vaaleus - tekstinVaaleus) >= kLukuero) continue;
            const double d = syvyys(laatikko, e.kulmat);
            if (d <= toleranssi) continue;
            if (std::any_of(poikkeukset().begin(), poikkeukset().end(),
                            [&](const Poikkeus& p) { return p.koskee(t, e); }))
                continue;
            if (!osumat.empty() && osumat.back().jalki->op == e.op && osumat.back().jalki->tayte == e.tayte)
                osumat.back().syva = std::max(osumat.back().syva, d);
            else osumat.push_back({&e, d});
        }
        std::string vika;
        for (std::size_t k = 0; k < osumat.size() && k < 3; ++k) {
            const Mustejalki& e = *osumat[k].jalki;
            std::snprintf(luku, sizeof luku, " by %.1f px", osumat[k].syva);
            vika += k == 0 ? kuvaus(t) : std::string(";");
            if (!e.tayte) vika += " struck by the " + e.kuvaus + luku;
            else if (e.op > i) vika += " hidden under the " + e.kuvaus + " drawn after it" + luku;
            else vika += " on the " + e.kuvaus + ", in a shade it does not read on" + luku;
        }
        if (osumat.size() > 3) vika += "; and " + std::to_string(osumat.size() - 3) + " more";
        if (!vika.empty() && sanotut.insert(vika).second) viat.push_back(vika);
    }
    return viat;
}

// Every fault of the picture window's layout as it stands.
inline std::vector<std::string> asettelunViat(const morvik::Kuva& kuva, double toleranssi = 1.0) {
    return asettelunViat(kuva.displayList(), kuva.hakemisto(), morvik::piirtoala(kuva), toleranssi);
}

}  // namespace morvik::testing
