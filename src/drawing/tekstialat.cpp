// The boxes of a picture's texts, from its display list.
#include "drawing/tekstialat.h"

#include <cmath>
#include <optional>

#include "lettering/kirjaimisto.h"
#include "platform/draw/font_metrics.h"

namespace morvik {

using namespace platform;

namespace {

bool sama(const DisplayList& lista, const DrawOp& a, const DrawOp& b) {
    const DrawState& sa = lista.stateOf(a);
    const DrawState& sb = lista.stateOf(b);
    return a.kind == b.kind && a.text == b.text && a.x1 == b.x1 && a.y1 == b.y1 && a.size == b.size &&
           a.angle == b.angle && sa.scale == sb.scale && sa.fontName == sb.fontName && sa.fontSize == sb.fontSize &&
           sa.fontBold == sb.fontBold && sa.fontItalic == sb.fontItalic;
}

// The projection of a box on an axis.
std::array<double, 2> projektio(const Tekstiala& a, double nx, double ny) {
    double p0 = 1e300, p1 = -1e300;
    for (const Px q : a.kulmat) {
        p0 = std::min(p0, q.x * nx + q.y * ny);
        p1 = std::max(p1, q.x * nx + q.y * ny);
    }
    return {p0, p1};
}

}  // namespace

bool tekstinAla(const DisplayList& lista, const DrawOp& op, Tekstiala& ala) {
    const DrawState& tila = lista.stateOf(op);
    const ScaleSnapshot& s = tila.scale;
    ala = Tekstiala{};
    ala.teksti = op.text;
    if (op.kind == OpKind::Text) {
        const std::size_t alku = op.text.find_first_not_of(' ');
        if (alku == std::string::npos) return false;
        const std::size_t loppu = op.text.find_last_not_of(' ');
        const FontSpec f = tila.font();
        const double x = s.toDeviceX(op.x1), y = s.toDeviceY(op.y1);
        const double x1 = x + textWidthPx(f, std::string_view(op.text).substr(0, alku));
        const double x2 = x + textWidthPx(f, std::string_view(op.text).substr(0, loppu + 1));
        const double y2 = y + fontMetrics(f).height;
        ala.kulmat = {Px{x1, y}, Px{x2, y}, Px{x2, y2}, Px{x1, y2}};
        return true;
    }
    if (op.kind != OpKind::Annotation) return false;
    const std::optional<Kirjoitusala> merkki = kaavamerkinAla(op.text);
    const Kirjoitusala k = merkki ? *merkki : kirjoituksenAla(op.text);
    if (k.tyhja) return false;
    ala.laji = merkki ? Tekstiala::Laji::Merkki : Tekstiala::Laji::Kirjoitus;
    ala.kulma = op.angle;
    const double c = std::cos(op.angle), sn = std::sin(op.angle), koko = op.size;
    // A glyph point a along the writing direction and g across it lies at
    // start + a (c, s) + g (-s, c), as the glyphs turn their points.
    auto kohta = [&](double a, double g) {
        return Px{s.toDeviceX(op.x1 + koko * (a * c - g * sn)), s.toDeviceY(op.y1 + koko * (a * sn + g * c))};
    };
    ala.kulmat = {kohta(k.alku, k.yla), kohta(k.loppu, k.yla), kohta(k.loppu, k.ala), kohta(k.alku, k.ala)};
    const Px p0 = kohta(0, 0), p1 = kohta(100, 0);
    ala.askel = std::hypot(p1.x - p0.x, p1.y - p0.y);
    if (ala.askel > 0) ala.suunta = Px{(p1.x - p0.x) / ala.askel, (p1.y - p0.y) / ala.askel};
    return true;
}

std::vector<Tekstiala> tekstienAlat(const DisplayList& lista) {
    std::vector<Tekstiala> v;
    std::vector<const DrawOp*> nahdyt;
    for (const DrawOp& op : lista.ops()) {
        if (op.kind != OpKind::Text && op.kind != OpKind::Annotation) continue;
        if (std::any_of(nahdyt.begin(), nahdyt.end(), [&](const DrawOp* n) { return sama(lista, *n, op); }))
            continue;
        nahdyt.push_back(&op);
        Tekstiala a;
        if (tekstinAla(lista, op, a)) v.push_back(std::move(a));
    }
    return v;
}

double paallekkain(const Tekstiala& a, const Tekstiala& b) {
    double syvyys = 1e300;
    for (const Tekstiala* p : {&a, &b}) {
        for (std::size_t i = 0; i < 4; ++i) {
            const Px p1 = p->kulmat[i], p2 = p->kulmat[(i + 1) % 4];
            const double n = std::hypot(p2.x - p1.x, p2.y - p1.y);
            if (n == 0) continue;
            const auto pa = projektio(a, (p2.y - p1.y) / n, (p1.x - p2.x) / n);
            const auto pb = projektio(b, (p2.y - p1.y) / n, (p1.x - p2.x) / n);
            syvyys = std::min(syvyys, std::min(pa[1], pb[1]) - std::max(pa[0], pb[0]));
        }
    }
    return syvyys;
}

}  // namespace morvik
