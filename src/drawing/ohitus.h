#pragma once
// How a label's box meets the ink of a line or a fill, in client pixels: both are convex
// polygons (a line the band its pen covers), and a label that meets one moves past it by the
// least along the direction it is moved in.
#include <array>
#include <span>
#include <vector>

#include "drawing/tekstialat.h"
#include "platform/draw/display_list.h"

namespace morvik {

// A convex polygon, corner after corner round it; two corners are a segment, one a point.
using Monikulmio = std::vector<Px>;
using Kulmat = std::span<const Px>;

// The band a pen covers along the segment from a to b: puolileveys to each side of it and
// beyond each end.
std::array<Px, 4> kaista(Px a, Px b, double puolileveys);

// How far the two reach into each other: the least distance by which one would have to move
// to leave the other, over the axes of their sides; 0 or less when they are apart (minus how
// far apart they are along the axis that parts them most).
double syvyys(Kulmat a, Kulmat b);

// How far a must move along the unit vector (ux, uy) to come clear of b: 0 when they are
// apart, and a very large number when no move along it does.
double ohitus(Kulmat a, Kulmat b, double ux, double uy);

// The lightness of a colour, 0 black to 1 white, by the eye's weights.
double vaaleus(platform::Rgb c);
// A text reads on a fill whose lightness lies this far from its own or further: black on the
// concrete's grey, not black on the bars' black.
inline constexpr double kLukuero = 0.35;

}  // namespace morvik
