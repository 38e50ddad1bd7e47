#pragma once
// What the texts of a picture occupy, in the client pixels of the window that shows it, read
// back from its drawing: a printed text the box of its inked run (from the advance of its
// leading blanks to that of the text without its trailing blanks, one line high) by the font
// metrics every text position is computed from; a stroke-font text or formula symbol the box
// of its strokes in the frame of its writing direction, from the note the writer or the
// diagrams recorded for it (a slanted figure is a slanted box). The picture's placements
// consult these to keep a label clear of what is already drawn.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lettering/kirjaimisto.h"
#include "platform/draw/display_list.h"
#include "platform/draw/surface.h"
#include "state/ohjelma.h"

namespace morvik {

// A point in client pixels.
struct Px {
    double x = 0, y = 0;
    bool operator==(const Px&) const = default;
};

struct Tekstiala {
    enum class Laji { Teksti, Kirjoitus, Merkki };
    Laji laji = Laji::Teksti;
    std::string teksti;
    std::array<Px, 4> kulmat{};  // a convex quadrilateral, corner after corner round it
    // A stroke-font text's writing direction (a unit vector), its angle as written, and the
    // writer's advance of one character along it, in pixels.
    Px suunta{1, 0};
    double kulma = 0;
    double askel = 0;
    // A stroke-font text's or symbol's strokes: the operations that follow its note.
    std::size_t vedot = 0;

    bool operator==(const Tekstiala&) const = default;

    double minX() const { return std::min({kulmat[0].x, kulmat[1].x, kulmat[2].x, kulmat[3].x}); }
    double maxX() const { return std::max({kulmat[0].x, kulmat[1].x, kulmat[2].x, kulmat[3].x}); }
    double minY() const { return std::min({kulmat[0].y, kulmat[1].y, kulmat[2].y, kulmat[3].y}); }
    double maxY() const { return std::max({kulmat[0].y, kulmat[1].y, kulmat[2].y, kulmat[3].y}); }
};

// The bounds of a box, across and down.
struct Rajat {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    Rajat() = default;
    explicit Rajat(const Tekstiala& a) : minX(a.minX()), minY(a.minY()), maxX(a.maxX()), maxY(a.maxY()) {}
    // Bounds that hold nothing yet, and the same grown to hold r.
    static Rajat tyhjat() {
        Rajat r;
        r.minX = r.minY = 1e300;
        r.maxX = r.maxY = -1e300;
        return r;
    }
    void lisaa(const Rajat& r) {
        minX = std::min(minX, r.minX);
        minY = std::min(minY, r.minY);
        maxX = std::max(maxX, r.maxX);
        maxY = std::max(maxY, r.maxY);
    }
};

// Every text, stroke-font figure and formula symbol of the drawing, in order; an item drawn
// again with the same text, place, size, angle, font and scale counts once, and a text that
// inks nothing (blanks) not at all.
std::vector<Tekstiala> tekstienAlat(const platform::DisplayList& lista);
// The box of one item of the list, a Text or an Annotation; false for another item and for a
// text that inks nothing.
bool tekstinAla(const platform::DisplayList& lista, const platform::DrawOp& op, Tekstiala& ala);
// Two text items drawn the same: the same kind, text, place, size, angle, font and scale.
bool samaTeksti(const platform::DisplayList& lista, const platform::DrawOp& a, const platform::DrawOp& b);
// The box of a stroke-font text (or of a formula symbol by its name) written at (x, y) in a
// picture of the given scale; false when it inks nothing.
bool kirjoituksenLaatikko(const platform::ScaleSnapshot& s, const std::string& teksti, double x, double y,
                          double koko, double kulma, Tekstiala& ala);
// The least depth by which the two boxes overlap, over the axes of their sides; 0 or less
// when they are apart.
double paallekkain(const Tekstiala& a, const Tekstiala& b);
// A stroke-font figure and another text that read as one number: one stands on the other's
// line (across its writing direction they share any of their height, a quarter of a printed
// text's: a figure reading upwards in another's column reads on from it even set aside by
// most of a glyph) less than one character's advance of the figure from its end, whatever
// way each is written ("0,0009" against "700", "35" under an upright "200", "200" against
// an epsilon). A formula symbol and the value printed after it, and two printed texts, are
// not; nor a printed text across a turned figure's line. rako is the gap between their ink
// along the line, askel the advance, in pixels.
bool luetaanYhtena(const Tekstiala& a, const Tekstiala& b, double& rako, double& askel);
// Two level texts of any kind, printed or written or a formula symbol, on one line (their
// lines share at least half the lower one's height) whose boxes lie along it closer than
// kVieriVali: they run together ("1921" and "a= 49" read "1921a= 49", "16,4 MPa" and "εc="
// read "MPaεc"). A formula symbol with a text just after it is that symbol and its value.
// rako is the gap between the boxes along the line, in pixels.
inline constexpr double kVieriVali = 3;
bool vierekkainRivilla(const Tekstiala& a, const Tekstiala& b, double& rako);
// A level stroke-font figure and a level text of another kind, a symbol or a printed line,
// one over the other in one column: they share some of their width, and the gap between
// their boxes is less than a quarter of the figure's height (kPinoVali of it). The figure
// reads as a line of the label's ("≥ 103" just over "σc=16,9 MPa"). rako is the gap, in
// pixels; vali the least gap that keeps them apart.
inline constexpr double kPinoVali = 0.25;
bool pinossa(const Tekstiala& a, const Tekstiala& b, double& rako, double& vali);

class Kuva;
class Piirroshakemisto;

// The least room a text of the picture leaves between itself and the edge of the drawing
// area, in pixels: nothing is written flush against the window's side or the note box.
inline constexpr double kReunus = 2;

// The picture's drawing area in client pixels: its width, and the top of the button row, or
// of Text1 while it shows.
struct Piirtoala {
    double leveys = 0, ala = 0;
};
Piirtoala piirtoala(const Kuva& kuva);

// Where a line printed at the picture's left edge starts, its ink kReunus and a pixel in from
// the edge (the print position returns to ScaleLeft, the edge itself, after each line).
double vasenReunus(const platform::Surface& kuva);

// A label about to be printed on the picture: piirra draws it on the surface it is given,
// moved by (dx, dy) user units. The least move that keeps it clear: where its place is clear
// of every text already on the picture and inside the drawing area, (0, 0); a label that
// would leave the window at a side moves in; a label that would cover a text moves down below
// it, as often as it must, or where that would take it out of the area, up above it. What is
// drawn the same at the same place again (a diagram drawn twice) is not in its way. Where no
// move helps, the label keeps its place.
struct Siirto {
    double dx = 0, dy = 0;
};
Siirto vapaaPaikka(const Kuva& kuva, const std::function<void(platform::Surface&, double dx, double dy)>& piirra);
// The same on any surface, among what its index holds, inside the area given.
Siirto vapaaPaikka(const platform::Surface& pinta, Piirroshakemisto& hakemisto, const Piirtoala& alue,
                   const std::function<void(platform::Surface&, double dx, double dy)>& piirra);
// Lines printed one under the other from (x, y), each from x (without x, each where the
// print position stands), placed together by vapaaPaikka and printed on kuva.
void rivitVapaaseen(Kuva& kuva, std::optional<double> x, double y,
                    const std::vector<std::vector<platform::PrintArg>>& rivit);

// A dimension figure about to be written with the stroke font: its text, the reference point
// the drawing gives it, its size and angle, and the span it dimensions along its writing
// direction, as distances from the reference point (none for a figure that has no span of
// its own line).
// A dimensioned length on a figure's line, from (ax, ay) to (bx, by) in picture units.
struct Jana {
    double ax = 0, ay = 0, bx = 0, by = 0;
};
struct Mittaluku {
    std::string teksti;
    double x = 0, y = 0, koko = 0, kulma = 0;
    bool janna = false;
    double jannaAlku = 0, jannaLoppu = 0;
    Jana viiva;  // the span itself
};

// A span of a dimension line, its ends in client pixels.
struct Janna {
    Px a, b;
};
// Whether a dimension figure stands by its own span on its chain, the spans dimensioned on
// the same line (muut, the figure's own among them or not): its middle along the line lies
// within its own span; or else it stands on no other span of the line and has none between
// itself and its own, so that it reads as its own span's and no neighbour's (beyond the
// chain's end, or in a stretch the chain leaves undimensioned).
bool omallaJannalla(const Tekstiala& luku, const Janna& oma, const std::vector<Janna>& muut);
// Whether the segment from a to b lies on the line of the span (both its ends within half a
// pixel of it): a dimension figure's own dimension line, which it stands beside.
bool jannanSuoralla(Px a, Px b, const Janna& janna);
// The least room a dimension figure leaves between itself and a line or an outline it does not
// belong to (any but its own dimension line), in pixels: a figure touching an extension line
// reads as struck by it.
inline constexpr double kViivanVara = 0.5;
// The figure with the span it dimensions, given on its line.
Mittaluku mittaluvuksi(const std::string& teksti, double x, double y, double koko, double kulma,
                       const std::optional<Jana>& jana);

// Where each figure is written, in order, among what the picture shows. A figure keeps its
// reference point where it is clear there: inside the drawing area kReunus from its edge,
// clear of every text and line on the picture and of the figures placed before it, a
// dimension figure kViivanVara from every line but its own dimension line, neither on the
// line nor in the column of another figure or a formula symbol within one character's
// advance of it (luetaanYhtena), nor kVieriVali or less beside a level text on its line
// (vierekkainRivilla), out of the room the picture reserves for texts printed later
// (Piirroshakemisto::varaukset), and by its own span on its chain (omallaJannalla, the
// chains being the spans of these figures on one line); a figure written while a figure
// apart is drawn (a stirrup's detail) also keeps Piirroshakemisto::kErillisenVara from the
// ink drawn before it, and so does its leader. A figure whose reference point stands along
// its line farther from its span than the search below reaches (four advances past the place
// just outside the span) starts from the span's middle where it fits there, else from just
// outside its nearer end. Otherwise it moves the least that makes it clear: in by as much
// where it would leave the window at a side, and along its line, a figure with a span to just
// outside it (beyond its end or before its start) and on outwards, or along a span it fits
// (by quarter advances, or to its middle), one without a span either way; a figure with no
// room along its line, over its span's middle and off the line, on the side it stands on or,
// further, on the other. A figure wider than its span that stands beyond the span's end gets
// its leader, the dimension line drawn on under it, which must cross no text either and which
// the figures after it keep off. Where no place keeps the room from the lines, the nearest
// that only stays off them; where no move helps, it keeps its place. The figures that fit
// their spans are placed first; those whose span is narrower than they are give way to them,
// but where one of them finds no place, the figures that had to leave their own spans look
// again after it.
std::vector<Px> mittaluvutVapaaksi(const Kuva& kuva, const std::vector<Mittaluku>& luvut);

// A dimension as its figure's text; none for a length beyond what a number holds (a size
// typed near the largest number doubled): a figure never reads "Inf".
template <Kirjoitettava_luku L>
std::string mittaluvunTeksti(L arvo, char erotin) {
    return std::isfinite(static_cast<double>(arvo)) ? platform::defaultText(arvo, erotin) : std::string();
}

// The stroke-font writer a figure is written with, on the surface given, pen width kyna; it
// moves x and y along the text. Empty: the program's own writer.
using Kirjoittaja = std::function<void(platform::Surface&, const std::string& teksti, double& x, double& y,
                                       double koko, double kulma, int kyna)>;

// The figures of a drawing routine that runs twice: in its first run luku gathers what it
// would write; sijoita gives every figure its place (mittaluvutVapaaksi); in the second run
// luku writes each figure at its place with the stroke font on Kuva, pen width 1. jaettu,
// where given, is the caller's own variable that the writer moves along the text from the
// reference point: it is left where writing from the reference point would leave it,
// wherever the figure stands.
class Mittaluvut {
public:
    explicit Mittaluvut(Ohjelma& o, Kirjoittaja kirjoittaja = {}) : o_(o), kirjoittaja_(std::move(kirjoittaja)) {}
    bool piirretaan() const { return piirretaan_; }
    void luku(const std::string& teksti, double x, double y, double koko, double kulma,
              const std::optional<Jana>& jana, double* jaettu = nullptr);
    // A number in the writer's text form of its own type. The second run writes the text the
    // first gathered where the number is the same, of the same type.
    template <Kirjoitettava_luku L>
    void luku(L arvo, double x, double y, double koko, double kulma, const std::optional<Jana>& jana,
              double* jaettu = nullptr) {
        const Arvo a{std::bit_cast<std::uint64_t>(static_cast<double>(arvo)), std::is_floating_point_v<L>, sizeof(L)};
        if (piirretaan_ && seuraava_ < arvot_.size() && arvot_[seuraava_] == a) {
            luku(luvut_[seuraava_].teksti, x, y, koko, kulma, jana, jaettu);
            return;
        }
        luku(mittaluvunTeksti(arvo, o_.locale().decimalSeparator), x, y, koko, kulma, jana, jaettu);
        if (!piirretaan_) arvot_.back() = a;
    }
    void sijoita();

private:
    // The number a figure was gathered from, where it was one.
    struct Arvo {
        std::uint64_t bitit = 0;
        bool liukuluku = false;
        std::size_t koko = 0;
        bool operator==(const Arvo&) const = default;
    };
    Ohjelma& o_;
    Kirjoittaja kirjoittaja_;
    bool piirretaan_ = false;
    std::vector<Mittaluku> luvut_;
    std::vector<std::optional<Arvo>> arvot_;
    std::vector<Px> paikat_;
    std::size_t seuraava_ = 0;
    std::size_t mitoitus_ = 0;
};

// One figure written alone where mittaluvutVapaaksi places it among what is drawn already.
void mittaluku(Ohjelma& o, const std::string& teksti, double x, double y, double koko, double kulma,
               const std::optional<Jana>& jana, double* jaettu = nullptr, const Kirjoittaja& kirjoittaja = {});
template <Kirjoitettava_luku L>
void mittaluku(Ohjelma& o, L arvo, double x, double y, double koko, double kulma, const std::optional<Jana>& jana,
               double* jaettu = nullptr) {
    mittaluku(o, mittaluvunTeksti(arvo, o.locale().decimalSeparator), x, y, koko, kulma, jana, jaettu);
}

}  // namespace morvik
