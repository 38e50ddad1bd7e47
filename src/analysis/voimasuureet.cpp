// Reading and checking the actions: the design and service moments, the shear force
// and its parameters, the effective depth and the top-steel depth; then the material
// values and the steel area of the rectangular block. Its messages only inform: the
// calculation goes on after each of them.
#include <cmath>
#include <string>

#include "analysis/taivutus.h"
#include "input/devezavi.h"
#include "state/moduuli1.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

bool Voimasuureiden_luku(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    Application& app = o.app();
    auto& k = dz.Syottokotelo;
    const char sep = o.locale().decimalSeparator;
    const std::string& rv = t.rivinvaihto;
    auto luku = [&k](int i) { return Desimaaliluku(k[i].Text()); };

    // The result column back to black, put back as it was if the run stops below: no
    // result of an earlier run may look current. The deflection window may be opened from
    // now on; a run that ends without a design closes it again (the calculate command).
    Color riviVarit[18];
    for (int i = 0; i <= 17; ++i) {
        riviVarit[i] = dz.Tulostuskotelo[i].ForeColor();
        dz.Tulostuskotelo[i].setForeColor(QBColor(0));
    }
    dz.Command3.setEnabled(true);

    // Indicative minimum strength class, with its own message.
    Ohjeelliset_minimilujuusluokat(o);

    // A run stopped here leaves the result column as it was.
    auto palauta = [&] {
        for (int i = 0; i <= 17; ++i) dz.Tulostuskotelo[i].setForeColor(riviVarit[i]);
    };
    auto keskeyta = [&] {
        palauta();
        return eiRatkaisua(o, Keskeytys::Lukualue);
    };

    // Effective depths and the top-steel depth from the covers as they stand now. Covers
    // and bar sizes typed near the top of the double range can make them infinite: they
    // then keep their values and boxes, and a beam, whose design rests on them, is not
    // designed on an earlier run's depths. A slab's own depth is the strip's.
    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;
    const double d = t.H - t.cAla - t.Dw - t.D / 2;
    const double a = t.cYla + t.Dw + t.D / 2;
    if (std::isfinite(d) && std::isfinite(a)) {
        t.d = d;
        t.a = a;
        k[0].setText(defaultText(t.a, sep));
        k[5].setText(defaultText(t.d, sep));
    } else if (!laatta) {
        return keskeyta();
    }
    if (laatta) {
        const double dLaatta = t.hLaatta - t.cAla - t.D / 2;
        if (!std::isfinite(dLaatta)) return keskeyta();
        t.dLaatta = dLaatta;
        k[5].setText(defaultText(t.dLaatta, sep));
    }

    // Only the size of MEd counts; the box shows it in sign-blank form, in the separator the
    // user types.
    t.MEd = std::abs(luku(6));
    k[6].setText(signBlank(t.MEd, sep));

    // Service and long-term moments: a missing Mk is 75 % of MEd, and Mkp never
    // exceeds Mk.
    const double mk = luku(20);
    const double mkp = luku(21);
    if (std::abs(mk) > 0 && std::abs(mk) < 0.67 * t.MEd)
        app.MsgBox("Tarkista käyttötilan momentin arvo. Usein käyttötilan momentti on n.70-75% " + rv +
                   "murtorajatilan momentista." + rv +
                   " Mk-arvo riippuu pysyvän ja muuttuvan kuorman suhteellisista osuuksista sekä" + rv +
                   " kuorman osavarmuuskertoimien vaihtelusta seuraamusluokan mukaan." + rv +
                   " Laskenta suoritetaan, mutta tulokset eivät ehkä kaikilta osin ole oikein!");
    if (mk == 0) {
        t.Mk = 0.75 * t.MEd;
        t.Mkp = yksittainen(t.Mk);
    }
    if (std::abs(mk) > 0) t.Mk = std::abs(mk);
    // A box 21 of 0 beside a given Mk keeps the long-term moment of the last run.
    if (std::abs(mkp) > 0) t.Mkp = yksittainen(std::abs(mkp));
    if (t.Mkp > t.Mk) t.Mkp = yksittainen(t.Mk);
    k[20].setText(signBlank(t.Mk, sep));
    k[21].setText(signBlank(t.Mkp, sep));

    // Warn of a small long-term share.
    if (t.Mkp < 0.6 * t.Mk)
        app.MsgBox("Tarkista käyttötilan pitkäaikaiskuormaosuuden arvo. Usein osuus on yli 70% " + rv +
                   "käyttötilan momentista." + rv +
                   " Mkp-arvo riippuu pysyvän ja muuttuvan kuorman suhteellisista osuuksista sekä" + rv +
                   " muuttuvan kuorman tyypistä (Kuormaluokat EN 1991-1-1)" + rv +
                   " Laskenta suoritetaan, mutta tulokset eivät ehkä kaikilta osin ole oikein!");

    // The proportions for the next edit of MEd. Without a moment to divide by, a
    // ratio keeps the proportion of the last run that had one.
    // Mkp held as a single equals Mk rounded to a single when it was capped at Mk or
    // copied from it; the quotient of the two can then fall just below 1 and cut to
    // 0.99, so such a ratio is 1.
    // 100 Mkp is a single product: at the top of the single range it overflows. The share is
    // then not known, and the run stops as out of range rather than keep an earlier run's.
    if (t.Mk != 0) {
        const double osuus = t.Mkp >= yksittainen(t.Mk) ? 1.0 : Int(100 * t.Mkp / t.Mk) / 100;
        if (!std::isfinite(osuus)) return keskeyta();
        t.MkpMk = osuus;
    }
    if (t.MEd != 0) t.MkMEd = yksittainen(Int(100 * t.Mk / t.MEd) / 100);

    // Shear force and hung share by their size; steel share and strut angle as read. A hung
    // share typed with a minus sign is written back as the size used, as VEd is.
    t.VEd = std::abs(luku(9));
    const double ripustus = luku(10);
    t.ripustettu = yksittainen(std::abs(ripustus));
    if (ripustus < 0) k[10].setText(signBlank(t.ripustettu, sep));
    t.toimivaOsuus = luku(18);
    t.kulma = luku(19);

    // The depth and hung-load checks only inform; the values stay as read.
    if (t.d >= t.H) app.MsgBox("Tehollinen korkeus d >= H! ");
    if (t.ripustettu > t.VEd) app.MsgBox("Ripustettu osuus <=100% Vud:sta", MsgButtons::OK, std::string());

    // The counted steel share lies between 0 and 1, a given strut angle between 21.8
    // and 45 degrees (0 leaves the angle to the shear design).
    if (t.toimivaOsuus >= 1) {
        t.toimivaOsuus = 1;
        k[18].setText("1");
    } else if (t.toimivaOsuus < 0) {
        t.toimivaOsuus = 0;
        k[18].setText("0");
    }
    // A corrected angle is written into its box, as every correction is.
    if (t.kulma != 0) {
        const char* kulmaviesti = "Kulman oltava väliltä 21.8-45 astetta";
        if (t.kulma < 21.8 || t.kulma > 45) {
            t.kulma = t.kulma < 21.8 ? 21.8 : 45;
            k[19].setText(defaultText(t.kulma, sep));
            app.MsgBox(kulmaviesti, MsgButtons::OK, std::string());
        }
    }

    // Material values, then the steel area of the rectangular block.
    if (!betelu(o)) {
        palauta();
        kieltaydy(o, "Materiaaliosavarmuusluku ei kelpaa. Tarkista osavarmuusluvut.");
        return false;
    }
    t.syototLuettu = true;
    if (!Teraalan_mitoitus(o, t.MEd, t.B, t.d, t.fcd, t.fyd, t.fyk, t.As, t.Asmax, t.rasitusaste)) return keskeyta();

    // The stale warning goes; the governing steel area kept as a single; the
    // strength-values window refilled.
    dz.Tulostuskotelo[0].setText("");
    t.AsMitoittava = yksittainen(t.As);
    Lujuustaulukko(o);
    return true;
}

}  // namespace morvik
