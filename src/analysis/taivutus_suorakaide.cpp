// Bending design of the rectangle: the shared search, then the capacity, the moment
// of the minimum steel, the redistribution limit, the shear design, the diagram and
// the bars, the service state, the result texts, the report on the picture window,
// the bar-count label and box, the notes in the help panel and the refocus.
#include <cmath>
#include <string>

#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "input/devezavi.h"

namespace morvik {

using namespace platform;

namespace {

constexpr const char* kPeitenootti =
    "Kun raudoituksen betonipeite on yli 70 mm, käytettään säilyvyyden parantamiseksi pintaraudoitusverkkoa.  "
    "SFS-EN 1992-1-1 Liite J ";

}  // namespace

float katkaistuKapasiteetti(double M) {
    const float m = yksittainen(M);
    if (m > 10) return yksittainen(Int(m));
    return yksittainen(Int(10 * static_cast<double>(m)) / 10);
}

// Steps 23 to 26: the report beside the section.
void suorakaiteenRaportti(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& k = o.Kuva();
    const char sep = o.locale().decimalSeparator;
    auto plain = [sep](double v) { return defaultText(v, sep); };
    const std::string& rv = t.rivinvaihto;

    // 23. A: materials and moments.
    const double L = k.ScaleLeft() + 0.35 * k.ScaleWidth() > 0 ? k.ScaleLeft() + 0.35 * k.ScaleWidth() : 0;
    k.setCurrentY(k.ScaleTop() + 0.05 * k.ScaleHeight());
    auto rivi = [&](std::initializer_list<PrintArg> osat) {
        k.setCurrentX(L);
        k.Print(osat);
    };
    rivi({"Murtorajatilan mitoitusarvo MEd=" + formatNumber(t.MEd, "####.#", sep) + " kNm" + "  (" +
          " Laskettu kapasiteetti " + defaultText(t.MRd, sep) + " kNm )"});
    rivi({"Käyttörajatilan mitoitusarvot MEk/MEkp=" + formatNumber(t.Mk, "####.#", sep) + " " +
          formatNumber(t.Mkp, "####.#", sep) + " Teräsjännitys=" + formatNumber(t.sigmaSk, "000.0", sep) + " MPa"});
    rivi({t.betoniluokka + " " + formatNumber(t.fcd, "00.0", sep) + " " + t.terasLaatu + " " +
              formatNumber(t.fyd, "####", sep) + " ",
          t.gammaC, "/",
          defaultText(t.gammaS, sep) + "  KI " + t.kayttoika + "v" + " RL voya " + t.rasitusluokkaVasp + " " +
              t.rasitusluokkaOikp + " " + t.rasitusluokkaYlap + " " + t.rasitusluokkaAlap + " " + t.rasitusluokkaXF});
    rivi({"Kiviaineksen maksimi raekoko " + defaultText(t.raekoko) + " M_poikk voya " + plain(t.dcdevSivu1) + " " +
          defaultText(t.dcdevSivu2) + " " + plain(t.dcdevYla) + " " + plain(t.dcdev) + " mm"});
    rivi({"Halkeaman leveys wk pitkäaikaiskuormat " + formatNumber(t.wk, "0.00", sep)});
    rivi({"Edellytetty palonkesto " + t.paloluokka + " " + " palkin jatkuvuus " + t.tuenta});
    rivi({"Toteutusluokka (työmaalla valmist. rakenne) ", t.toteutusluokka, "  Toleranssiluokka ",
          t.toleranssiluokka});

    // 24. B: guideline spans, starting where the last line of A left the text.
    k.setCurrentY(k.ScaleTop() + 0.82 * k.ScaleHeight());
    k.Print(" Ohjeelliset max-jännemitat L (vapaa 1-aukk, reunakenttä, keskikenttä, uloke), ");
    k.Print(" kun tarkasteltavana on ollut ao.jänteen maksimimomentti. SFS-EN 1992-1-1 7.4.2");
    k.Print({t.Lmax1, t.Lmax2, t.Lmax3, t.Lmax5});
    k.Print({t.LmaxKorj1, t.LmaxKorj2, t.LmaxKorj3,
             plain(t.LmaxKorj5) + "  (Kun kantaa herkästi vaurioituvia rakenteita)"});

    // 25. C: shear.
    const double C = k.ScaleLeft() + 0.05 * k.ScaleWidth();
    k.setCurrentY(k.ScaleTop() + 0.05 * k.ScaleHeight());
    auto rivic = [&](std::initializer_list<PrintArg> osat) {
        k.setCurrentX(C);
        k.Print(osat);
    };
    rivic({"VEd/ripustettu osuus VEd:sta " + plain(t.VEd) + "/" + defaultText(t.ripustettu, sep)});
    if (t.VRdmax >= t.VEd) {
        rivic({t.hakatekstiT});
        rivic({"Asw / Aswmin", Int(t.AswS), " ", Int(t.AswMin)});
        rivic({"Laskettu kulmalla cot=" + signBlank(t.cotTheta)});
        rivic({"Haan T" + signBlank(t.Dw) + " mitat ulkomittoja"});
    } else {
        rivic({"LEIKKAUSKESTÄVYYS YLITTYY!"});
    }

    // 26. D: depth figures beside the section; d and a as the service state left them.
    const double X = t.H / t.B < 1 ? k.ScaleLeft() + 0.8 * k.ScaleHeight() : k.ScaleLeft() + 0.8 * k.ScaleWidth();
    k.setCurrentY(t.y0 + t.H * t.mk / 4);
    auto rivid = [&](const std::string& teksti) {
        k.setCurrentX(X);
        k.Print(teksti);
    };
    rivid("x=" + signBlank(t.xInt) + rv);
    rivid("z=" + signBlank(t.zInt) + rv);
    rivid("d=" + signBlank(t.dTanko2));
    rivid("a=" + signBlank(t.H - t.dTanko2) + rv);
}

// Steps 29 and 30: the notes in the help panel.
void suorakaiteenHuomautukset(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    PictureBox& p = dz.Ohjelokero;
    dz.Ohjelokero_esille();
    p.Cls();
    p.Print(" - Rakennemallissa vapaasti tuetuksi oletettuun palkin päähän (esim. liityttäessä betoniseinään "
            "monoliittisesti) asennetaan vetoraudoitus,  ");
    p.Print("   joka mitoitetaan vähintään 0.15 kertaiselle viereisen kentän maksimimomentille. SFS-EN 1992  "
            "9.2.1.1  ");
    p.Print(" - Kentän vetoteräksistä viedään ja ankkuroidaan reuna- ja välituille vähintään 25% kentän "
            "vetoraudoituksesta. SFS_EN 1992  9.2.1.4-5 ");
    p.Print("   Ankkurointipituus suorilla tangoilla vähintään 10x vetoterästen halkaisija. ");
    p.Print("   Ankkurointipituus tuen reunasta koukuilla ja taivutuksilla väh. 2x taivutustelan halkaisija, D16 mm "
            "tai suuremmilla väh. 1x taivutustelan halkaisija.");
    p.Print("  " + t.paaTeksti + " -tangolla taivutustelan vähimmäishalkaisija = " + signBlank(t.telaDPaa) + " mm");
    p.Print("  - Betonielementtirakenteissa tukipinnat SFS-EN 1992 kohdan 10.9.5 mukaan. ");
    if (t.VEd < t.VRdc) {
        p.Print("  - Kun leikkausvoima Ved jää pienemmäksi kuin Vrd,c, ei laskennallista leikkausraudoitusta "
                "tarvita, mutta käytetään silti vähimmäisleikkausraudoitusta.");
        p.Print("    Palkkien vähimmäisraudoitus voidaan jättää pois merkitykseltään vähäisistä rakenneosista, "
                "(esim. ylityspalkeista jv < 2 metriä)jotka eivät ");
        p.Print("    merkittävästi vaikuta rakenteen kokonaiskestvyyteen ja -stabiiliuuteen. SFS-EN 1992 kohta "
                "6.2.1 ");
    }
    if (t.MAsmin > 1.2 * t.MEd) {
        p.Print(" - Sekundäärirakenteissa, joissa voidaan sallia haurasmurtumariskiä, voidaan minimiraudoituksena "
                "käyttää 1.2 kertaista murtorajatarkastelussa");
        p.Print("  saatua raudoituspinta-alaa. Ei ole huomioitu tämän ohjelman laskentatuloksissa. ");
    }
    const double ki = t.tankoIndeksi;
    if (ki >= 1 && ki <= 15 && t.tankoD[static_cast<std::size_t>(ki)] > 12) {
        p.Print(" - Puristetuksi tuleva raudoitus (esim. jatkuvien palkkien välituilla) sidotaan nurjahtamista "
                "vastaan haoilla, jakoväli enintään 15xpääter. halkaisija.");
        p.Print("  Ei ole erikseen huomioitu tämän ohjelman laskentatulostuksissa. RIL 202-2011 9.2.1.2 /  "
                "SFS-EN 1992-1-1 kohta 9.2.1.2 ");
    }
    if (t.H >= 1000) {
        p.Print(" - Kun palkin korkeus on vähintään 1 metri, ja jonka raudoitus on keskittynyt vain pienelle osalle "
                "palkin vetopuolen korkeutta, niin sivupinnoille ");
        p.Print("  asetetaan pintaraudoitus, joka jaetaan tasan poikkileikkauksen vedetylle osalle. As/puoli vähint. "
                "mm2  " +
                defaultText(t.AsPuoliMin) + "  SFS-EN 1992 kohta 7.3.3 ");
    }
    // The top cover is not tested.
    if (t.cSivu1 > 70 || t.cSivu2 > 70 || t.cAla > 70) {
        p.Print(std::string(" - ") + kPeitenootti);
        o.app().MsgBox(kPeitenootti);
    }
}

void Taivutuspuristus_suorakaide(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();

    // 1 to 11
    minimiraudoitus(t, t.B, t.d);
    Hakusaannot s;
    s.d = t.d;
    s.dx = t.d / 10000;
    s.esitesti = true;
    s.esitestiLeveys = t.B;
    s.kaistat.ylaLeveys = t.B;
    s.kaistat.alaLeveys = t.B;
    s.kaistoja = [](double) { return 1000; };
    s.hyvaksynta = suorakaiteenHyvaksynta;
    s.rajaKerroin = t.xRajaSuhde;
    s.rajaYksinkertaisena = true;
    if (!neutraaliakselinHaku(o, s)) return;

    // 12
    t.MRd = katkaistuKapasiteetti((t.Fc + t.Fs) / 2 * t.zV / 1000000);

    // 13
    t.MAsmin = Int(t.zInt * t.Asmin * t.fyd / 1000000 + 0.5);
    dz.Syottokotelo[6].ToolTipText = "Minimiraudoitusta vastaava momentti ~" + signBlank(t.MAsmin);

    // 14
    Mom_jakautuma(o, t.x, t.dTanko);

    // 15
    const double ki = t.tankoIndeksi;
    const double A = t.tankoA[static_cast<std::size_t>(ki)];
    const double sigmaSk = Int(t.Mk * 1000000 / (A * t.tankolukuV * t.zV));
    if (std::isfinite(sigmaSk)) t.sigmaSk = sigmaSk;

    // 16
    if (!storeInt16(t.z, 0.9 * t.dTanko)) {
        dz.rivitTyhjiksi(1, 17);
        return;
    }
    Leikkausmitoitus(o);

    // 17 to 20
    Puristuspinnan_piirto_suorakaide(o, t.x);
    tankojenpiirto(o, t.tankoIndeksi);
    Pintaraudat(o);
    t.piirraKayttotila = false;
    Taivutuspuristus_suorakaide_kt(o);

    // 21: with dTanko as the service state left it.
    const double dT = t.dTanko;
    const double myy = t.MEd * 1000000 / (t.B * (dT * dT) * t.fcd);
    if (std::isfinite(myy)) t.myy = myy;
    if (t.dTanko != 0) t.zd = yksittainen(t.zInt / t.dTanko);

    // 22 to 26
    Num_tulostuksia(o);
    suorakaiteenRaportti(o);

    // 27, 28
    dz.Tankoluku_label[0].Caption = std::string("Tankoluku kpl ") + "(" + signBlank(t.tankolukuV) + ")";
    dz.Syottokotelo[17].setText("");
    dz.Syottokotelo[17].setEnabled(true);

    // 29, 30
    suorakaiteenHuomautukset(o);

    // 31
    const int k = t.aktiivinenKotelo;
    if (k == 3 || k == 4 || k == 6 || k == 9) dz.Syottokotelo[k].SetFocus();
}

}  // namespace morvik
