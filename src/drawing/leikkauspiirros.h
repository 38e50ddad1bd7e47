#pragma once
// The section drawing on the picture window Kuva: the frame that every section outline
// sets, the outlines of the rectangle, the T-beam, the ledge beam and the slab strip with
// their captions and dimension lines, the stirrups of shapes A, B and C with their bends,
// hooks and laps, the U-shaped slab-edge stirrups, the figures of the stirrup details, the
// intermediate links, and the main bars.
//
// Every routine reads the design state and draws in the frame Piirtokehys: a section point
// u mm right of the origin and v mm below it lies at (x0 + mk u, y0 + mk v), y growing
// downwards. No routine passes a colour to a stroke: strokes take Kuva's ForeColor and
// DrawWidth as the outline left them (black, 1).
#include <cstdint>
#include <optional>

#include <string>

#include "drawing/tekstialat.h"
#include "platform/draw/surface.h"
#include "state/ohjelma.h"

namespace morvik {

// ---- Frame and outline ------------------------------------------------------------------

// The scale of a section wider than high, shared by the outlines: a square picture of side
// (1 + 2k) b, k = 0.5 + 0.5 h/b, with the section in its centre.
void leveaKehys(platform::Surface& kuva, double b, double h);
// After the scale: mk = 1, y0 = 0, x0 as given, tekstiKoko = ScaleHeight / 6000.
void kehyksenArvot(Ohjelma& o, double x0);
// The frame of the rectangle: Kuva brought up if it is hidden (a shown picture is not
// raised, so the keyboard stays in the main window), cleared, and scaled to a section of
// width b and height h with margins for the diagrams and the report: a section at least as
// high as wide gets the window S = 2h + b high and b + 1.83 h wide, 0.83 h left of it; a
// wider one the square of leveaKehys. x0 = y0 = 0 at the section's top-left corner, mk = 1.
// A size that is not positive leaves the scale as it was.
void leikkauksenKehys(Ohjelma& o, double b, double h);
// Kuva brought up when it is hidden; a shown picture is not raised.
void kuvaEsiin(Ohjelma& o);
// A picture begun anew: the drawing cleared, and the pen, fill, colour and font as a new
// window has them, so that a picture is the same whatever the one before it left set.
void kuvaTyhjaksi(platform::Surface& kuva);
// The scale of Kuva and the frame (x0, y0, mk, tekstiKoko) as they stand, kept in
// laskennanKehys for the views drawn later from the same calculation; and put back from
// there, so that a view never stands in the scale another view (the side view) left.
void laskennanKehysTalteen(Ohjelma& o);
void laskennanKehysKayttoon(Ohjelma& o);
// The note box of Kuva as the calculation's drawing left it, kept beside the frame and put
// back with it.
void laskennanHuomautusTalteen(Ohjelma& o);

// The rectangle: the frame, the grey section as one filled box, its black outline, the
// dimension lines and the caption tunnus. A width or height that is not positive draws
// nothing but the cleared frame.
void Poikkileikkauksen_piirto_suorakaide(Ohjelma& o);

// The T-beam: a square picture around the section, the grey flange and web, the outline
// whose flange ends stop at a ticked slab edge (Check1 left, Check2 right) and run to the
// picture's edge otherwise, the slab bars, the U-stirrup of a lone slab edge, the flange
// bars, the web stirrup (type A where its hooks fit, else type C), the type-B stirrup
// round the flange when both ends are edges, the dimension lines and the caption. Leaves
// x0 = bf1 (the web's left face), hakatyyppi "A", "C" or "B", and the web's own letter in
// uumanHakatyyppi. A section without width or height draws nothing but the cleared frame.
void Poikkileikkauksen_piirto_laattapalkki(Ohjelma& o);
// The ledge beam: the grey web and ledges, the outline, the type-B stirrup round the
// ledges, the web stirrup (A where its hooks fit beside the ledge stirrup's lap, else C),
// the caption and the dimension lines. Leaves x0 = bLeuka1, hakatyyppi "A" or "C".
void Poikkileikkauksen_piirto_leukapalkki(Ohjelma& o);
// The slab strip: box 15 shown and box 4 hidden, the grey slab, then a wide strip (bLaatta
// at least 1000 and Check3 clear) with its faces across the picture and the crossing layer
// dashed, or a member of finite width with its outline, the crossing layer, a U-stirrup at
// each side with a lettered detail of it, and last the slab's dimension lines.
void Poikkileikkauksen_piirto_laatta(Ohjelma& o);

// The caption of a beam's outline: the identifier at 5 % of the picture's width and 2 % of its
// height, noted in tunnusKuvassa so that the diagram drawn over the outline prints it no
// second time. Every outline clears the note first.
void leikkauksenTunnus(Ohjelma& o);

// One Print of teksti on kuva at the fractions xSuhde of ScaleWidth from ScaleLeft and
// ySuhde of ScaleHeight from ScaleTop, in its current font and colour. x keeps its fraction;
// y is rounded to a whole unit, halves to even.
void kuvainfoa(platform::Surface& kuva, double xSuhde, double ySuhde, const platform::PrintArg& teksti);

// The dimension lines, extension lines and figures of a rectangle, T-beam or ledge beam,
// with the four covers, in the frame the outline set (x0, y0 at the web's top-left corner).
// Offsets are multiples of u = ScaleHeight / 40; figures are written with the stroke font at
// tekstiKoko, which this routine sets to ScaleHeight / 6000 except for the ledge beam.
void Poikkileikkauksen_mittajanojen_piirto(Ohjelma& o);
// The slab's: the thickness and the top and bottom covers on the left, the width below and,
// for a member narrower than 1000 mm, the side covers. u = ScaleHeight / 40; tekstiKoko is
// set to ScaleHeight / 6000. The bottom cover's figure is the lower layer's, cAla - DristI.
void Poikkileikkauksen_mittajanojen_piirto_laatta(Ohjelma& o);

// ---- Slab-edge stirrups -----------------------------------------------------------------

// A U-shaped bar of thickness D in the plane of the section, opening to the right: the outer
// face of its back on x from y to y + korkeus, its legs running varsi from the back, bends of
// inner radius r and outer r + D. Lengths are multiplied by skaala, x and y are not. laji 2
// draws the inner edge with the legs' end faces, then the outer edge; any other laji the
// outer edge only. Strokes take kohde's ForeColor; the pen ends at the lower leg's end.
void U_hakaoik(platform::Surface& kohde, double skaala, double x, double y, double varsi, double korkeus, double D,
               double r, int laji);
// Its mirror image about the line x, opening to the left.
void U_hakavas(platform::Surface& kohde, double skaala, double x, double y, double varsi, double korkeus, double D,
               double r, int laji);

// ---- Stirrups ---------------------------------------------------------------------------

// A direction or an offset, in section millimetres.
struct Vektori {
    double x = 0, y = 0;
};

// The pen of a stirrup drawing: the point u mm right of and v mm below the origin (ox, oy)
// lies at (ox + s u, oy + s v), and every length and radius is multiplied by s. The extra
// px, py are picture units added unscaled (the lap offset of a detail figure). A straight
// starts at a point set with piste and runs on from the current point with viiva; an arc
// runs counter-clockwise on the screen from alku to loppu (radians as given).
class Hakakyna {
public:
    Hakakyna(platform::Surface& kohde, double ox, double oy, double s) : k_(kohde), ox_(ox), oy_(oy), s_(s) {}

    void piste(double u, double v, double px = 0, double py = 0) const;
    void viiva(double du, double dv, double px = 0, double py = 0) const;
    void kaari(double u, double v, double r, double alku, double loppu, double px = 0, double py = 0) const;
    // A full circle (a bar), its outline in the colour or ForeColor, inside by the fill.
    void ympyra(double u, double v, double r, std::optional<platform::Color> vari = {}) const;
    // A hook: the straight that leaves a bend of centre (cu, cv) and radius rho at the point
    // centre + rho suunta, runs L along haara, and then, where there is a cap, on across the
    // bar by kansi.
    void koukku(double cu, double cv, double rho, Vektori suunta, double L, Vektori haara,
                std::optional<Vektori> kansi) const;

private:
    platform::Surface& k_;
    double ox_, oy_, s_;
};

// The drop of a T-beam's stirrup top below the top cover, ylareunaLisa - Dw held as a 16-bit
// whole number (halves to even); 0 for every other type.
std::int16_t ylaPudotus(const Suunnittelutila& t);
// The bend radius of the stirrup bar's inner edge: half the mandrel of Dw in terasLaatu.
double hakaTelaR(const Suunnittelutila& t);
// The straight end of a 135-degree hook or a 90-degree leg: 50, or 5 Dw when Dw > 10.
double koukunSuora(double Dw);
// The lap of a closed type-B stirrup: 70, or 10 Dw when 10 Dw > 70.
double limityspituus(double Dw);
// Solid black fill, so that the bars drawn as circles are black discs whatever fill the
// picture had.
void tankojenTayte(platform::Surface& kuva);

// Type A, one edge of the bar each. The inner edge (with the caps of the hooks) moves x0 to
// the web's left face of a T-beam or a ledge beam and leaves it there; the outer edge never
// moves it, so it follows the inner edge in those sections. Both leave hakatyyppi "A",
// telaR = r and hakaSuora = L; the inner edge also hakaSuora2 = L.
void Haan_sisareunan_piirto(Ohjelma& o);
void Haan_ulkoreunan_piirto(Ohjelma& o);

// Type C at the outer top-left corner (x, y) in picture units, leveys by korkeus mm outside:
// laji 1 draws the inner and the outer edge, 2 the outer edge only, above 2 nothing. The bar
// is the design state's Dw. The doubled top and the left end lie piirtoY mk apart. Leaves
// hakatyyppi "C", hakaSuora = hakaSuora90 = L, and the last edge's radius in tela.
void Haan_piirto_C(Ohjelma& o, double x, double y, double leveys, double korkeus, double Dw, double& tela,
                   int laji);

// Type B, the closed stirrup whose ends lap at the bottom-left corner, at the outer top-left
// corner (x, y) in picture units (no frame origin added), leveys by korkeus mm outside, with
// the design state's Dw (hakaD is not read): laji 1 the inner and the outer edge, 2 the outer
// only. The second end lies piirtoY picture units up and to the right; piirtoY is 0
// afterwards. A T-beam's flange (laji 1) gets its corner bars where a slab edge ends it.
// Leaves hakatyyppi "B", hakaSuora = hakaSuoraB = the lap, and the last edge's radius in tela.
void Haan_piirto_B(Ohjelma& o, double x, double y, double leveys, double korkeus, double hakaD, double& tela,
                   int laji);

// An intermediate link xSiirto mm right of the stirrup's left leg, from the top cover to the
// bottom cover: Haka_1 with 135-degree hooks, Haka_1b with 180-degree ones, the outer edge
// first (with a bar in the top bend), then the inner edge with the caps. The frame is left
// as it was; telaR ends as r, hakaSuora as L.
void Haka_1(Ohjelma& o, double xSiirto);
void Haka_1b(Ohjelma& o, double xSiirto);

// ---- Figures of the stirrup details -------------------------------------------------------
// Written in the detail's frame after its stirrup is drawn: the stirrup's out-to-out width
// and height (whole millimetres, cut), and the hook measured from the outside of its bend,
// ">" and the straight + R + Dw; shape A also "R=" and the bend radius. tekstiKoko becomes
// ScaleHeight / 6000; x is left where the writer ended; telaR is as it was.
void Hakamittojen_tulostus_A(Ohjelma& o);
// The ledge beam's stirrup round the ledges, its outer top-left corner at (x0, y0).
void Hakamittojen_tulostus_B(Ohjelma& o);
void Hakamittojen_tulostus_C(Ohjelma& o);

// A hook's or a lap's figure: ">" (the writer draws it underlined, "at least") and the length
// in the sign-blank form, always with a point.
std::string koukunTeksti(double V);
// The lap of a closed stirrup's first end along its bottom, dimensioned in its detail:
// extension lines down from the back of the bottom-left bend and from the lap's end, and the
// dimension line across them, reaching a little past each, whose start and length are
// returned with the extension lines' lower ends. (x0, y0) is the stirrup's outer top-left corner in the detail's frame (mk its
// scale), korkeus the height of the zone it encloses (the ledges', the flange's), whose
// bottom cover lies under it; L the lap and R the bend radius.
struct Limitys {
    double x = 0, y = 0, pituus = 0, paat = 0;
};
Limitys limityksenViivat(Ohjelma& o, double x0, double y0, double korkeus, double L, double R);
// Its figure V (the lap + R + Dw) under the line, below the extension lines' ends, where
// nothing drawn is in its way, through the writer given (the program's own where empty); x
// is left where the writer ends.
void limityksenLuku(Ohjelma& o, const Limitys& l, double V, double& x, const Kirjoittaja& kirjoittaja = {});

// ---- Main bars --------------------------------------------------------------------------

// Where a bar stands across its row, in the section's frame (mm). A row of n bars runs from
// `alku` at centre spacing `jako`; the first and the last bar of the bottom row move in by
// the stirrup's bend sc, and the last bar of a higher row that holds no more bars than the
// bottom row (n1) stands at `oikea`, the right-hand side.
inline double tankorivinX(double alku, double jako, int rivi, int tanko, int n, int n1, double sc, double oikea) {
    double x = alku + (tanko - 1) * jako;
    if (rivi == 1 && tanko == 1) x += sc;
    if (rivi == 1 && tanko == n) x -= sc;
    if (rivi > 1 && tanko == n && n <= n1) x = oikea;
    return x;
}
// The first bar of a wide strip's row of n bars at centre spacing jako: the row centred in
// the 1000 mm strip.
inline double kaistanRivinAlku(int n, double jako) { return (1000 - (n - 1) * jako) / 2; }
// The bars a wide strip's drawing shows at centre spacing jako: the whole bars whose shares
// (jako wide each) the metre holds, so that the picture never shows more steel per metre
// than the spacing names; at least one. None where there is no spacing.
int kaistanPiirrettavatTangot(double jako);
// The depth below the top face of a slab's row `rivi` of bars of diameter D, mm: the bottom
// row at the cover, each row above it a row pitch higher.
inline double laatanRivinSyvyys(const Suunnittelutila& t, double D, int rivi) {
    return t.hLaatta - (t.cAla + D / 2 + (rivi - 1) * t.rivivali);
}
// The depth below the top face of a beam's row `rivi` of bars of diameter D inside stirrups,
// mm: the bottom row at the cover and the stirrup, each row above it a row pitch higher.
inline double palkinRivinSyvyys(const Suunnittelutila& t, double D, int rivi, int rivivali) {
    return t.H - (t.cAla + t.Dw + D / 2 + (rivi - 1) * rivivali);
}
inline double palkinRivinSyvyys(const Suunnittelutila& t, double D, int rivi) {
    return palkinRivinSyvyys(t, D, rivi, t.rivivali);
}
// The bend's shift sc of the bottom row's outer bars of bar index k, 0.16 (telaD28 - D).
inline double kulmasiirto(const Suunnittelutila& t, int k) {
    return 0.16 * (t.telaD28 - t.tankoD[static_cast<std::size_t>(k)]);
}

// The tension bars of bar index i as black discs of their diameter at the record's points
// (picture units as stored); a wide strip's at the record's spacing, as many as the metre
// holds whole, centred in the strip at its rows' depths. While the picture shows a design (mitoituskuva -1) also the
// ledge beam's corner bars, the stirrup legs across the width into leikkeisyys and their
// spacing into leikeVali, the intermediate links, and for a wide slab that needs shear
// reinforcement the links across the metre (with a message when it is thinner than 200 mm).
// Leaves Kuva's fill solid black. An index outside 1..15 draws no bars.
void tankojenpiirto(Ohjelma& o, double i);
// The top bars of bar index i, as discs in the same way.
void Tankojenpiirtoyp(Ohjelma& o, double i);

}  // namespace morvik
