// The main bars as black discs at the points the bar layout left (a wide strip's at the
// spacing its steel is named by), and, while the picture shows a design, the ledge beam's
// corner bars, the stirrup legs across the width and the intermediate links between the
// stirrup's outer legs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

// The bar index as a subscript (rounded as a subscript is), when the record has its slot.
std::optional<int> tankopaikka(double i) {
    const std::int16_t k = nearestInt16(i);
    if (k < 1 || k > Tankosijoittelu::kKokoja) return std::nullopt;
    return k;
}

// A wide strip's bars as the spacing names them: the bars per metre that spacing gives,
// at that spacing, centred in the strip, each at the depth of a row of the layout. The
// layout's own points serve its figures (the last bar counted with its share, the crack
// spacing) and are not a picture of a metre: they hold the share bar as a whole one and
// spread the bars across the free width. Where the layout laid more than one row the rows
// take turns across the strip, each its share of the bars, so every bar stands at the
// spacing from its neighbours. False where there is no spacing to draw by.
bool kaistanTangot(Ohjelma& o, const Tankosijoittelu& ts, int k, double r) {
    const Suunnittelutila& t = o.tila;
    const double jako = ts.jako(k);
    const int n = kaistanPiirrettavatTangot(jako);
    const int rivit = std::min<int>(ts.rivitKoko(k), Tankosijoittelu::kKoordinaattirivit);
    std::array<int, Tankosijoittelu::kKoordinaattirivit + 1> laitettu{}, piirretty{};
    int kaikki = 0;
    for (int rivi = 1; rivi <= rivit; ++rivi) {
        laitettu[static_cast<std::size_t>(rivi)] = std::clamp<int>(ts.nRivi(k, rivi), 0, Tankosijoittelu::kRivinTankoja);
        kaikki += laitettu[static_cast<std::size_t>(rivi)];
    }
    if (n < 1 || kaikki < 1) return false;
    const double D = t.tankoD[static_cast<std::size_t>(k)];
    morvik::Kuva& kuva = o.Kuva();
    const double alku = kaistanRivinAlku(n, jako);
    for (int i = 0; i < n; ++i) {
        // The row furthest behind its share of the bars up to the middle of this one (the
        // lowest of equals), so that each row's bars spread evenly over the strip.
        int rivi = 1;
        double vajaus = -2;
        for (int r2 = 1; r2 <= rivit; ++r2) {
            const auto ri = static_cast<std::size_t>(r2);
            const double v = (i + 0.5) * laitettu[ri] / kaikki - piirretty[ri];
            if (laitettu[ri] > 0 && v > vajaus) {
                vajaus = v;
                rivi = r2;
            }
        }
        ++piirretty[static_cast<std::size_t>(rivi)];
        // The depth in whole picture units, as the layout keeps its points.
        const double y = nearestInt16(t.y0 + t.mk * laatanRivinSyvyys(t, D, rivi));
        kuva.Circle(t.x0 + t.mk * (alku + i * jako), y, r, RGB(0, 0, 0));
    }
    return true;
}

// Every bar of the slot, row by row, as a disc of its true diameter with a black outline.
// The record holds the points of 20 rows of 30 bars. A wide strip's tension bars are drawn
// at their spacing instead.
void tankoympyrat(Ohjelma& o, const Tankosijoittelu& ts, double i, bool kaista) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    tankojenTayte(kuva);
    const std::optional<int> k = tankopaikka(i);
    if (!k) return;
    const double D = t.tankoD[static_cast<std::size_t>(*k)];
    const double r = D * t.mk / 2;
    if (kaista && kaistanTangot(o, ts, *k, r)) return;
    const int rivit = std::min<int>(ts.rivitKoko(*k), Tankosijoittelu::kKoordinaattirivit);
    for (int rivi = 1; rivi <= rivit; ++rivi) {
        const int n = std::min<int>(ts.nRivi(*k, rivi), Tankosijoittelu::kRivinTankoja);
        for (int j = 1; j <= n; ++j) kuva.Circle(ts.xTanko(*k, rivi, j), ts.yTanko(*k, rivi, j), r, RGB(0, 0, 0));
    }
}

// The ledge beam's 10 mm bars in the corners of its ledges, each 4 mm (and e across) inside
// the line at cover and stirrup from the faces of its corner. A side without a ledge keeps
// its upper bar, inside the web.
void leuanTangot(Ohjelma& o, int k) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const double e = 0.16 * (static_cast<int>(t.telaD28) - t.tankoD[static_cast<std::size_t>(k)]);
    auto tanko = [&](double u, double v) { kuva.Circle(t.x0 + t.mk * u, t.y0 + t.mk * v, 5 * t.mk); };
    const double vasen = -t.bLeuka1 + t.cSivu1 + t.Dw + 4 + e;
    const double oikea = t.B + t.bLeuka2 - (t.cSivu2 + t.Dw + 4 + e);
    const double ala = t.H - (t.cAla + t.Dw + 4) - 5;
    const double yla = t.H - t.hLeuka + (t.cYla + t.Dw + 4) + 5;
    if (t.bLeuka1 > 0) tanko(vasen, ala);
    tanko(vasen, yla);
    if (t.bLeuka2 > 0) tanko(oikea, ala);
    tanko(oikea, yla);
}

// A spacing limit as the rules give it: 600 where the value is not below 600.
double enintaan600(double s) { return s < 600 ? s : 600; }

// The least count of legs whose spacing 1000 / n across the metre is within s (s > 0).
int jalkojaMetrilla(double s) {
    const double q = 1000 / s;
    // At most a leg a millimetre: only a depth below a millimetre asks for more, and no
    // design with one reaches the drawing.
    if (!(q < 1000)) return 1000;
    int n = std::max(1, static_cast<int>(std::ceil(q)));
    // The quotient rounded up may miss by one either way where 1000 / s is near a whole number.
    while (n > 1 && 1000.0 / (n - 1) <= s) --n;
    while (1000.0 / n > s) ++n;
    return n;
}

// The links between the outer legs, from the left one, at equal spacing across w.
void valilenkit(Ohjelma& o, double w) {
    Suunnittelutila& t = o.tila;
    t.leikeVali = nearestSingle(w / (t.leikkeisyys - 1));
    // A whole number times a single is a single.
    for (int i = 3; i <= t.leikkeisyys; ++i) Haka_1(o, static_cast<float>(i - 2) * t.leikeVali);
}

}  // namespace

int kaistanPiirrettavatTangot(double jako) {
    if (!(jako > 0)) return 0;
    const double q = std::floor(1000 / jako);
    // A spacing below a millimetre names more bars than any layout lays.
    return q < 1 ? 1 : q > 1000 ? 1000 : static_cast<int>(q);
}

void tankojenpiirto(Ohjelma& o, double i) {
    Suunnittelutila& t = o.tila;
    const Tyyppi tyyppi = t.poikkileikkaus();
    tankoympyrat(o, t.tankosijoittelu, i, tyyppi == Tyyppi::Laatta && t.laattatyyppi == "Leveä");
    if (t.mitoituskuva != -1) return;

    const std::optional<int> k = tankopaikka(i);
    if (tyyppi == Tyyppi::Leukapalkki && k) leuanTangot(o, *k);

    // The legs across the width: as few as keep the leg spacing within s.
    const bool kapea = tyyppi == Tyyppi::Laatta && t.laattatyyppi == "Kapea";
    const double w = kapea ? t.bLaatta - t.cSivu2 - t.cSivu1 - t.Dw : t.B - t.cSivu2 - t.cSivu1 - t.Dw;
    // The depth is that of the steel laid, as the shear design took it.
    const double s = enintaan600(kapea ? 1.5 * t.dLeikkaus : 0.75 * t.dLeikkaus);
    if (w <= s) {
        t.leikkeisyys = 2;
    } else {
        t.leikkeisyys = 12;
        for (int n = 3; n <= 11; ++n)
            if (w / (n - 1) <= s) {
                t.leikkeisyys = n;
                break;
            }
    }

    // A shear-reinforced wide slab: as few legs in the metre as keep their spacing across
    // it within the slab's limit, spread evenly over the metre, each leg's centre in the
    // middle of its share. The result texts count these legs for a metre of width, so the
    // spacing along the span gives a metre what it needs.
    if (tyyppi == Tyyppi::Laatta && t.laattatyyppi == "Leveä" && t.VEd > t.VRdc) {
        if (t.hLaatta < 200)
            o.app().MsgBox(" Leikkausraudoitetun laatan vähimmäispaksuus on 200 mm!" + t.rivinvaihto +
                           " SFS-EN 1992-1-1 kohta 9.3.2");
        const double sl = enintaan600(1.5 * t.dLeikkaus);
        // Without a spacing there is nothing to count by.
        if (sl > 0) {
            const int n = jalkojaMetrilla(sl);
            t.leikkeisyys = n;
            const double vali = 1000.0 / n;
            // A link is placed by its outer face, from the stirrup's left leg at cSivu1.
            for (int j = 0; j < n; ++j) Haka_1(o, (j + 0.5) * vali - t.cSivu1 - t.Dw / 2);
        }
    }

    if (tyyppi != Tyyppi::Laatta && t.leikkeisyys > 2) valilenkit(o, t.B - t.cSivu1 - t.cSivu2 - t.Dw);
    if (kapea && t.VEd > t.VRdc && t.leikkeisyys >= 2) valilenkit(o, t.bLaatta - t.cSivu1 - t.cSivu2 - t.Dw);
}

void Tankojenpiirtoyp(Ohjelma& o, double i) { tankoympyrat(o, o.tila.tankosijoitteluYla, i, false); }

}  // namespace morvik
