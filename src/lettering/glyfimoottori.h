#pragma once
// The one drawing rule every glyph procedure follows: the glyph's grid points, stroke after
// stroke, scaled, turned about the origin and drawn with Line, each stroke after the first
// begun with a PSet at its first point.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/draw/surface.h"

namespace morvik::kirjaimet {

// A grid point in glyph units (whole numbers, y negative above the baseline).
struct Piste {
    std::int16_t x, y;
};

// Stands between two strokes in a glyph's list of points; no glyph has a point there.
inline constexpr Piste kUusiVeto{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::min()};

constexpr bool onVetoraja(Piste p) { return p.x == kUusiVeto.x && p.y == kUusiVeto.y; }

// A glyph has at most this many points.
inline constexpr std::size_t kPisteitaEnintaan = 100;

// The points of g, stroke breaks left out, scaled by kike (double) and turned by kikulma
// into the single-precision offsets rx, ry (room for kPisteitaEnintaan each). Returns how
// many points there are.
std::size_t kaanna(std::span<const Piste> g, double kike, double kikulma, float* rx, float* ry);

// Sets the current point to (x, y), then draws the strokes of g.
void piirraVedot(platform::Surface& formi, double x, double y, double kike, double kikulma, std::span<const Piste> g);

template <std::size_t N>
void piirra(platform::Surface& formi, double x, double y, double kike, double kikulma, const Piste (&g)[N]) {
    static_assert(N <= kPisteitaEnintaan, "a glyph has at most 100 points");
    piirraVedot(formi, x, y, kike, kikulma, std::span<const Piste>(g));
}

// The target's point x + offset: formed in double, handed over in single.
inline float kohta(double alku, float siirto) { return static_cast<float>(alku + siirto); }

}  // namespace morvik::kirjaimet
