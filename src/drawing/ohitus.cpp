// Convex polygons against each other by the axes of their sides: two convex polygons are
// apart exactly when their projections on one of those axes are, and a polygon moved along a
// direction leaves the other where it first comes apart on one of them.
#include "drawing/ohitus.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morvik {

namespace {

constexpr double kEiKoskaan = 1e300;

std::array<double, 2> projektio(Kulmat p, double nx, double ny) {
    double p0 = kEiKoskaan, p1 = -kEiKoskaan;
    for (const Px q : p) {
        p0 = std::min(p0, q.x * nx + q.y * ny);
        p1 = std::max(p1, q.x * nx + q.y * ny);
    }
    return {p0, p1};
}

// Each axis of the sides of a and b, a unit normal; a segment or a point adds the axis along
// it or none, so that a degenerate polygon is still tested on every axis that can part it.
template <class F>
void akselit(Kulmat a, Kulmat b, F&& f) {
    for (const Kulmat p : {a, b}) {
        const std::size_t n = p.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Px p1 = p[i], p2 = p[(i + 1) % n];
            const double d = std::hypot(p2.x - p1.x, p2.y - p1.y);
            if (d == 0) continue;
            const double nx = (p2.y - p1.y) / d, ny = (p1.x - p2.x) / d;
            f(nx, ny);
            if (n == 2) f(-ny, nx);
        }
    }
    // Points against points: the axes of the plane.
    f(1, 0);
    f(0, 1);
}

}  // namespace

std::array<Px, 4> kaista(Px a, Px b, double puolileveys) {
    double dx = b.x - a.x, dy = b.y - a.y;
    const double n = std::hypot(dx, dy);
    if (n == 0) {
        dx = 1;
        dy = 0;
    } else {
        dx /= n;
        dy /= n;
    }
    const double h = puolileveys;
    const Px e{dx * h, dy * h}, s{-dy * h, dx * h};
    return {Px{a.x - e.x + s.x, a.y - e.y + s.y}, Px{b.x + e.x + s.x, b.y + e.y + s.y},
            Px{b.x + e.x - s.x, b.y + e.y - s.y}, Px{a.x - e.x - s.x, a.y - e.y - s.y}};
}

double syvyys(Kulmat a, Kulmat b) {
    if (a.empty() || b.empty()) return 0;
    double s = kEiKoskaan;
    akselit(a, b, [&](double nx, double ny) {
        const auto pa = projektio(a, nx, ny), pb = projektio(b, nx, ny);
        s = std::min(s, std::min(pa[1] - pb[0], pb[1] - pa[0]));
    });
    return s;
}

double ohitus(Kulmat a, Kulmat b, double ux, double uy) {
    if (a.empty() || b.empty()) return 0;
    // Apart on some axis already: no move. Otherwise the move leaves b where a first comes
    // apart from it on an axis the direction is not square to.
    bool erillaan = false;
    double matka = kEiKoskaan;
    akselit(a, b, [&](double nx, double ny) {
        const auto pa = projektio(a, nx, ny), pb = projektio(b, nx, ny);
        if (pa[1] <= pb[0] || pb[1] <= pa[0]) erillaan = true;
        const double nu = nx * ux + ny * uy;
        if (nu > 1e-12) matka = std::min(matka, (pb[1] - pa[0]) / nu);
        else if (nu < -1e-12) matka = std::min(matka, (pa[1] - pb[0]) / -nu);
    });
    return erillaan ? 0 : matka;
}

double vaaleus(platform::Rgb c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255; }

}  // namespace morvik
