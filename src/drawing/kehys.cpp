// The frame of the section picture, the rectangle drawn in it, and the caption.
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

void leveaKehys(Surface& kuva, double b, double h) {
    const double k = 0.5 + 0.5 * h / b;
    const double S = (1 + 2 * k) * b;
    kuva.Scale(-k * b, h / 2 - S / 2, b + k * b, h / 2 + S / 2);
}

void kehyksenArvot(Ohjelma& o, double x0) {
    Suunnittelutila& t = o.tila;
    t.mk = 1;
    t.y0 = 0;
    t.x0 = x0;
    t.tekstiKoko = o.Kuva().ScaleHeight() / 6000.0;
}

void laskennanKehysTalteen(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const morvik::Kuva& kuva = o.Kuva();
    Suunnittelutila::Kuvakehys& k = t.laskennanKehys;
    k.vasen = kuva.ScaleLeft();
    k.yla = kuva.ScaleTop();
    k.leveys = kuva.ScaleWidth();
    k.korkeus = kuva.ScaleHeight();
    k.x0 = t.x0;
    k.y0 = t.y0;
    k.mk = t.mk;
    k.tekstiKoko = t.tekstiKoko;
}

void laskennanHuomautusTalteen(Ohjelma& o) {
    Suunnittelutila::Kuvakehys& k = o.tila.laskennanKehys;
    const morvik::Kuva& kuva = o.Kuva();
    k.huomautus = kuva.Text1.Text();
    k.huomautusNakyy = kuva.Text1.Visible();
    k.huomautusVari = kuva.Text1.ForeColor();
}

void laskennanKehysKayttoon(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    const Suunnittelutila::Kuvakehys& k = t.laskennanKehys;
    // None kept yet: no calculation has drawn.
    if (k.leveys == 0 || k.korkeus == 0) return;
    kuva.setScaleLeft(k.vasen);
    kuva.setScaleTop(k.yla);
    kuva.setScaleWidth(k.leveys);
    kuva.setScaleHeight(k.korkeus);
    t.x0 = k.x0;
    t.y0 = k.y0;
    t.mk = k.mk;
    t.tekstiKoko = k.tekstiKoko;
    kuva.Text1.setForeColor(k.huomautusVari);
    kuva.Text1.setText(k.huomautus);
    kuva.Text1.setVisible(k.huomautusNakyy);
}

void kuvaEsiin(Ohjelma& o) {
    morvik::Kuva& kuva = o.Kuva();
    // Showing a shown window would raise it and take the keyboard from the main window.
    if (!kuva.Visible()) kuva.Show();
}

void kuvaTyhjaksi(Surface& kuva) {
    kuva.Cls();
    kuva.resetPen();
}

void leikkauksenKehys(Ohjelma& o, double b, double h) {
    morvik::Kuva& kuva = o.Kuva();
    kuvaEsiin(o);
    kuvaTyhjaksi(kuva);
    if (b > 0 && h > 0) {
        if (h >= b) {
            // The left margin is 0.83 times the right one.
            const double k = 0.5 + 0.5 * b / h;
            const double S = (1 + 2 * k) * h;
            kuva.Scale(-0.83 * (S - b) / 2, -k * h, b + (S - b) / 2, h + k * h);
        } else {
            leveaKehys(kuva, b, h);
        }
    }
    kehyksenArvot(o, 0);
}

void Poikkileikkauksen_piirto_suorakaide(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& kuva = o.Kuva();
    t.tunnusKuvassa = false;
    leikkauksenKehys(o, t.B, t.H);
    // Without a section there is no scale to draw in.
    if (!(t.B > 0 && t.H > 0)) return;

    // The concrete: one box filled with the line colour, whatever the fill settings.
    kuva.setForeColor(RGB(175, 179, 188));
    kuva.Line(Pt{t.x0, t.y0}, Pt{t.B * t.mk, t.H * t.mk, true}, {}, BoxKind::BoxFilled);
    kuva.setForeColor(RGB(0, 0, 0));

    // The outline from the top-left corner: down, across, up and back.
    kuva.PSet(t.x0, t.y0);
    kuva.LineTo(t.x0, t.y0 + t.H * t.mk);
    kuva.LineTo(t.x0 + t.B * t.mk, t.y0 + t.H * t.mk);
    kuva.LineTo(t.x0 + t.B * t.mk, t.y0);
    kuva.LineTo(t.x0, t.y0);

    Poikkileikkauksen_mittajanojen_piirto(o);
    leikkauksenTunnus(o);
}

void leikkauksenTunnus(Ohjelma& o) {
    kuvainfoa(o.Kuva(), 0.05, 0.02, o.tila.tunnus);
    o.tila.tunnusKuvassa = true;
}

void kuvainfoa(Surface& kuva, double xSuhde, double ySuhde, const PrintArg& teksti) {
    const float w = kuva.ScaleWidth();
    const float h = kuva.ScaleHeight();
    const double x = kuva.ScaleLeft() + xSuhde * w;
    // Only the height is rounded, to a whole unit. It is held in 32 bits, so a caption of
    // a section tens of metres high still stands where it is computed.
    const std::int32_t y = nearestInt32(kuva.ScaleTop() + ySuhde * h);
    kuva.setCurrentX(static_cast<float>(x));
    kuva.setCurrentY(y);
    kuva.Print(teksti);
}

}  // namespace morvik
