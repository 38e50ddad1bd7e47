#pragma once
// The compression-zone diagrams on the picture window: for each section type and limit
// state the stress strips of the compression zone beside the section, the strain line,
// the force arrows, the strain and stress symbols with their values, and the caption.
// The ultimate diagrams of the beams also print the bars, the required area and the
// reinforcement ratio; the service diagrams print the two service moments.
//
// They draw in the frame the last drawing left (x0, y0, mk, tekstiKoko) and read the
// scale of Kuva as it stands. None clears or rescales the window. What they write into
// the design state: the rectangle's ultimate diagram the top strain epsC, the beams'
// ultimate diagrams As0 raised to Asmin; nothing else.
//
// A diagram whose depth x, width or fcd is not above 0 (the slab's ultimate one: whose
// Int(x) is below 1) returns without drawing and writes nothing: its scales would divide
// by zero. The callers reach them only after an accepted state, where this never holds.
#include <array>
#include <optional>

#include "state/ohjelma.h"

namespace morvik {

// Ultimate limit state, for the accepted depth x (read only).
void Puristuspinnan_piirto_suorakaide(Ohjelma& o, const double& x);
void Puristuspinnan_piirto_laattapalkki(Ohjelma& o, const double& x);
void Puristuspinnan_piirto_leukapalkki(Ohjelma& o, const double& x);
void Puristuspinnan_piirto_laatta(Ohjelma& o, const double& x);

// The room the head of the steel force arrow of a beam's ultimate diagram takes, its tip and
// barbs, with the steel's resultant at depth ds: (x1, y1, x2, y2) in the picture units of the
// section's frame (its top left at the origin), SH the picture's height. None for a slab strip.
std::optional<std::array<double, 4>> teraksenNuolenKarki(const Suunnittelutila& t, double SH, double ds);

// The caption every diagram starts with: the member identifier at the top left, unless
// the outline of the same calculation has just written it.
void kaavionOtsikko(Ohjelma& o);

// Service state, for the depth x of the service state (not changed).
void Puristuspinnan_piirto_suorakaide_kt(Ohjelma& o, double& x);
void Puristuspinnan_piirto_laattapalkki_kt(Ohjelma& o, double& x);
void Puristuspinnan_piirto_leukapalkki_kt(Ohjelma& o, double& x);
void Puristuspinnan_piirto_laatta_kt(Ohjelma& o, double& x);

}  // namespace morvik
