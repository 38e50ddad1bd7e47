// Bending design of the slab strip: the shared search in 1 mm steps with every strip
// drawn grey beside the slab, then its own completion, report, depth figures, the
// reinforcement lines of a wide strip or of a member of finite width with the spacing
// limits in the picture window's text box, and its notes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "analysis/taivutusvaiheet.h"
#include "diagrams/kaaviot.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kMusta = QBColor(0);
constexpr Color kPunainen = QBColor(12);
constexpr const char* kJakoMerkki = "  Jako ! !";

}  // namespace

namespace {

// The steel a slab names, given in box 17 or designed: a wide strip's spacing (its bars per
// metre and the last one's share), a member's count.
struct Nimetty {
    bool annettu = false;
    double jako = 0;     // wide strip
    double luku = 0;     // bars named
    float osuus = 1;     // share of the last bar
};

void nimea(Suunnittelutila& t, const Nimetty& n) {
    t.tankojako = n.jako;
    t.tankoluku = n.luku;
    t.viimeisenTangonOsuus = n.osuus;
}

Nimetty jaolla(Suunnittelutila& t, bool annettu, double s) {
    // A spacing below a millimetre names more bars than any strip holds; one millimetre
    // names that many already.
    if (!(s >= 1)) s = 1;
    Nimetty n;
    n.annettu = annettu;
    n.jako = s;
    jaonTangot(t, s);
    n.luku = t.tankoluku;
    n.osuus = t.viimeisenTangonOsuus;
    return n;
}

// The steel the free design names: a wide strip's governing spacing, the one row 2 shows;
// the fewest whole bars of a member that give the governing area.
Nimetty suunniteltu(Suunnittelutila& t, bool levea) {
    if (levea) return jaolla(t, false, laatanJaot(t, t.As0).hallitseva);
    Nimetty n;
    const double A = t.tankoA[static_cast<std::size_t>(t.tankoIndeksi)];
    const double As = t.As0 < t.Asmin ? t.Asmin : t.As0;
    n.luku = A > 0 ? std::max(1.0, std::ceil(As / A)) : 1;
    return n;
}

// One bar more than the named steel: a wide strip's spacing a millimetre closer, a member's
// count one higher. False where no closer spacing is left.
bool vahvempi(Suunnittelutila& t, Nimetty& n) {
    if (n.jako > 0) {
        if (!(n.jako > 1)) return false;
        n = jaolla(t, false, n.jako - 1);
        return true;
    }
    n.luku = n.luku + 1;
    return true;
}

}  // namespace

void Taivutuspuristus_laatta(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();

    t.mk = 1;
    t.AsvKt = 0;
    t.laattaKantaa = true;
    if (!haettavissa(t, t.bLaatta, t.dLaatta)) {
        eiRatkaisua(o, Keskeytys::Mitat);
        return;
    }
    if (!minimiraudoitus(t, t.bLaatta, t.dLaatta)) {
        eiRatkaisua(o);
        return;
    }
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) {
        eiRatkaisua(o);
        return;
    }
    // The strain diagram's scale, for the column of the depth figures.
    const double kE = o.Kuva().ScaleWidth() / 0.035;

    // The steel given in box 17: a wide strip's spacing, a member's count.
    const bool levea = t.laattatyyppi == "Leveä";
    Nimetty nimetty;
    nimetty.annettu = levea ? t.annettuTankolukuI != 0 : t.annettuTankoluku;
    nimetty.jako = levea && nimetty.annettu ? t.annettuJako : 0;
    nimetty.luku = t.tankoluku;
    nimetty.osuus = t.viimeisenTangonOsuus;

    // Every depth tried shows its strips once, however many of the searches below try it.
    double piirretty = 0;
    auto kerran = [&t, &piirretty](Hakusaannot& s) {
        const Kaistojenpiirto piirra = s.kaistanPiirto;
        s.kaistanPiirto = [&t, &piirretty, piirra](const Kaistajako& j) {
            if (!(t.x > piirretty)) return;
            piirra(j);
            piirretty = t.x;
        };
    };

    // The free design gives the area needed; it lays its bars for that alone.
    t.tankoluku = 0;
    Hakusaannot vapaa = laatanHakusaannot(o);
    kerran(vapaa);
    if (!neutraaliakselinHaku(o, vapaa)) {
        nimea(t, nimetty);
        return;
    }
    // The area needed is the one that carries MEd where the concrete alone balances it, at
    // the stress the steel reaches there. The depth accepted above is where the mean of the
    // bars' force and the concrete's carries MEd, the bars' up to 15 % the larger: shallower,
    // where a steel that does not yield is strained more than at the balance. Where no depth
    // above the steel balances MEd, the area at the depth accepted, at the stress its bars
    // reach there.
    double As0 = 0;
    if (!tasapainonTeraala(t, vapaa, t.dTanko, As0)) As0 = t.MEd * 1000000 / (t.zInt * teraksenJannitys(t));
    t.As0 = As0;
    if (!nimetty.annettu) nimetty = suunniteltu(t, levea);

    // The steel named, laid out whole at its balance with the concrete: the capacity and
    // every later figure are that steel's. A designed steel that does not carry MEd, or
    // whose bars (by their catalogue areas) fall short of the minimum steel, gets a bar more
    // until it does; a given one is checked as it stands.
    Hakusaannot s = laatanHakusaannot(o, true);
    kerran(s);
    if (!nimetty.annettu) s.lukuVajaa = Keskeytys::Tangot;
    for (;;) {
        nimea(t, nimetty);
        if (!neutraaliakselinHaku(o, s)) return;
        // The verdict on the capacity as computed, against MEd as typed.
        const double MRd = laatanKapasiteetti(t);
        t.laattaKantaa = MRd >= t.MEd;
        t.MRdL = naytettavaKapasiteetti(MRd, t.MEd);
        if (nimetty.annettu || (t.laattaKantaa && laitettuTerasala(t) >= t.Asmin) || !vahvempi(t, nimetty)) break;
    }
    t.As0 = As0;
    // A member's spacing is that of its bars across the free width; one bar a row has none.
    if (!levea) {
        const int k = static_cast<int>(ki);
        t.tankojako = t.tankosijoittelu.nRivi(k, 1) > 1 ? t.tankosijoittelu.jako(k) : 0;
    }
    t.AsvKt = laitettuTerasala(t);
    // The distribution steel: a fifth of the main steel per metre.
    t.AsJako = yksittainen(Int(t.AsvKt * 1000.0 / t.bLaatta / 5));

    // The lever arm is cut only now that the depth is accepted.
    t.zInt = Int(t.zInt);
    t.MAsminL = vaiheet::minimiteraksenMomentti(o, t.zInt);
    t.xInt = Int(t.x);
    Taivutuspuristustuloksia(o);
    Mom_jakautuma(o, t.x, t.dTanko);
    if (!vaiheet::leikkauksenVipuvarsi(o)) return;
    Leikkausmitoitus(o);

    // The bars before the diagram; no side bars.
    tankojenpiirto(o, t.tankoIndeksi);
    const double xKopio = t.x;
    Puristuspinnan_piirto_laatta(o, xKopio);
    vaiheet::suhteellinenMomentti(o, t.bLaatta);
    // The slab has no stress estimate of its own: only the service state's counts.
    t.sigmaSk = 0;
    vaiheet::kayttotila(o, taivutuspuristus_laatta_kt);

    Num_tulostuksia(o);
    laatanRaportti(o);
    laatanSyvyysluvut(o, kE);
    laatanRaudoitus(o);
    dz.Syottokotelo[17].setEnabled(true);
    laatanHuomautukset(o);
    vaiheet::kohdistus(o, {3, 15, 6, 9});
}

// One running block from the left edge, a little below the top.
void laatanRaportti(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& k = o.Kuva();
    const char sep = o.locale().decimalSeparator;
    auto plain = [sep](double v) { return defaultText(v, sep); };

    k.setCurrentX(0);
    k.setCurrentY(k.ScaleTop() + 0.05 * k.ScaleHeight());
    // A given steel that does not carry MEd: its capacity in red.
    if (!t.laattaKantaa) k.setForeColor(kPunainen);
    k.Print(" Murtorajatilan mitoitusarvo MEd=" + formatNumber(t.MEd, "####.#", sep) + " kNm" + "  (" +
            " Laskettu kapasiteetti " + defaultText(t.MRdL, sep) + "  kNm)");
    k.setForeColor(kMusta);
    k.Print(" Käyttörajatilan mitoitusarvot MEk/MEkp=" + formatNumber(t.Mk, "####.#", sep) + " " +
            formatNumber(t.Mkp, "####.#", sep) + " Teräsjännitys=" + vaiheet::teraksenJannitys(o));
    k.Print({" " + t.betoniluokka + " " + formatNumber(t.fcd, "00.0", sep) + " " + t.terasLaatu + " " +
                 formatNumber(t.fyd, "####", sep) + " ",
             t.gammaC, "/",
             defaultText(t.gammaS, sep) + "  KI " + t.kayttoika + "v" + " Ras luokat yp/ap " + t.rasitusluokkaYlap +
                 " " + t.rasitusluokkaAlap + " " + t.rasitusluokkaXF});
    k.Print({" Kiviaineksen maksimi raekoko ", t.raekoko});
    k.Print(" Halkeaman leveys wk pitkäaikaiset kuormat " + vaiheet::halkeamanLeveys(o));
    k.Print(" Edellytetty palonkesto " + t.paloluokka + " " + " Laatan tuentatapa " + t.laatanTuenta);
    // The one line without a blank before it starts a margin in from the window's edge.
    k.setCurrentX(vasenReunus(k));
    k.Print({"Toteutusluokka (työmaalla valmist. rakenne) ", t.toteutusluokka, "  Toleranssiluokka ",
             t.toleranssiluokka});
    // The spans with their heading and the two lines on what they hold for, only where
    // this run's service state gave spans.
    if (vaiheet::jannemitatNakyvat(t)) {
        k.Print(" Ohjeelliset max-jännemitat L (vapaa 1-aukk, reunakenttä, keskikenttä, pilarilaatta, uloke) ");
        k.Print({t.Lmax1, t.Lmax2, t.Lmax3, t.Lmax4,
                 plain(t.Lmax5) + " (Kun laskettavana on ollut ao.kenttä- tai ulokemomentti)"});
        k.Print(" Koskee tapausta jossa rakenne ei kanna herkästi halkeilevia seiniä yms.");
        k.Print(" Ristikentässä tarkistus tehdään lyhyemmän jänteen mukaan.");
    }
    if (t.VEd > t.VRdc && t.hLaatta < 200)
        k.Print(" HUOM! Leikkausraudoitetun laatan vähimmäispaksuus on 200 mm!" + t.rivinvaihto +
                " SFS-EN 1992-1-1 kohta 9.3.2");
    if (t.VEd > t.VRdmax) k.Print(" LEIKKAUSKESTÄVYYS YLITTYY!");
    if (!t.laattaKantaa) {
        k.setForeColor(kPunainen);
        k.Print(" TAIVUTUSKESTÄVYYS YLITTYY!");
        k.setForeColor(kMusta);
    }
}

// Just right of the slab by a third of the strain diagram's width, below the slab (a
// thick one: near its top).
void laatanSyvyysluvut(Ohjelma& o, double kE) {
    const Suunnittelutila& t = o.tila;
    const double Xt = t.x0 + t.bLaatta * t.mk + t.epsC * kE / 3;
    vaiheet::syvyysluvut(o, Xt, t.hLaatta > 800 ? t.y0 + t.hLaatta / 5 : t.y0 + t.hLaatta + t.hLaatta * t.mk / 3,
                         t.hLaatta);
}

void laatanRaudoitus(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    morvik::Kuva& k = o.Kuva();
    Devezavi& dz = o.Devezavi();
    const char sep = o.locale().decimalSeparator;
    auto plain = [sep](double v) { return defaultText(v, sep); };
    const bool levea = t.laattatyyppi == "Leveä";
    if (!levea && t.laattatyyppi != "Kapea") return;
    const double ki = t.tankoIndeksi;
    if (!(ki >= 1 && ki <= Tankosijoittelu::kKokoja)) return;
    const int i = static_cast<int>(ki);
    const double A = t.tankoA[static_cast<std::size_t>(i)];
    const double jako = t.tankosijoittelu.jako(i);
    // Steel per width and effective depth, in per cent to two decimals.
    auto suhde = [&](Surface& p, double As) {
        const double rho = t.dTanko != 0 ? As / (t.bLaatta * t.dTanko) : 0;
        p.Print("Raud suhde% " + formatNumber(100 * rho, "0.00", sep));
    };
    // The lines start below the slab at its left face; they are printed together, moved clear
    // of what is drawn where they would start.
    const double x0 = t.x0;
    const double y0 = t.hLaatta >= t.bLaatta ? t.y0 + t.hLaatta + t.hLaatta * t.mk / 3
                                             : t.y0 + t.hLaatta + k.Height() * t.mk / 50;
    // A line that starts where the last one left the print position, at the window's left
    // edge, starts a margin in from the edge and moves with the block.
    auto reunasta = [](Surface& p, double dx) {
        if (p.CurrentX() <= p.ScaleLeft()) p.setCurrentX(vasenReunus(p) + dx);
    };
    auto tulosta = [&k](const std::function<void(Surface&, double, double)>& rivit) {
        const Siirto siirto = vapaaPaikka(k, rivit);
        rivit(k, siirto.dx, siirto.dy);
    };
    auto rajat = [&](const char* alku) {
        return alku + plain(t.smaxPaaMax) + " ja muualla " + defaultText(t.smaxPaaMuu, sep) + t.rivinvaihto +
               "Yhteen suuntaan kantavissa laatoissa jakoraudoitustangot vastaavasti enint. " + plain(t.smaxJakoMax) +
               " ja " + defaultText(t.smaxJakoMuu, sep) + t.rivinvaihto;
    };

    if (levea) {
        const bool annettu = t.annettuTankolukuI == -1;
        const bool laskettu = t.annettuTankolukuI == 0;
        // The spacing of the bars named, as the result column shows it.
        dz.Tankoluku_label[0].Caption = std::string("Tankojako k/k ") + "(" + signBlank(Int(t.tankojako)) + ")";
        dz.Syottokotelo[17].setText("");
        // The first line gives the area as the design found it; the required area is raised
        // to the minimum after it.
        const double As0 = t.As0;
        std::string nimi = "As tarvittava mm2= ";
        if (laskettu && t.As0 < t.Asmin) {
            t.As0 = t.Asmin;
            nimi = "As min mm2= ";
        }
        const std::string Jannettu = annettu && jako > t.smaxPaaMax ? kJakoMerkki : "";
        const std::string Jlaskettu = laskettu && t.tankojako > t.smaxPaaMax ? kJakoMerkki : "";
        const std::string& J = laskettu ? Jlaskettu : Jannettu;
        // The note box first: the lines keep above it.
        t.rivinvaihto = "\r\n";
        k.Text1.setVisible(true);
        k.Text1.setForeColor(J == kJakoMerkki ? kPunainen : kMusta);
        k.Text1.setText(rajat("Huom! Teräsjako [mm] maksimimomenttien tai pistekuormien alueilla enintään "));
        tulosta([&](Surface& p, double dx, double dy) {
            p.setCurrentX(x0 + dx);
            p.setCurrentY(y0 + dy);
            if (laskettu) {
                const bool punainen = !(t.AsvKt > t.Asmin) || As0 < t.Asmin;
                p.setForeColor(punainen ? kPunainen : kMusta);
                std::string rivi = "As laskettu= " + plain(Int(As0));
                if (As0 > t.Asmin) rivi += "  As,min " + plain(Int(t.Asmin));
                reunasta(p, dx);
                p.Print(rivi);
                p.setForeColor(kMusta);
            }
            if (annettu) {
                p.setFontBold(t.AsvKt >= t.Asmin);
                reunasta(p, dx);
                p.Print(t.paaTeksti + " k/k" + signBlank(Int(jako)) + "  " + defaultText(t.AsvKt) + " mm2" + Jannettu);
                p.setFontBold(false);
                // The ratio of the chosen spacing also when it gives less than the minimum.
                reunasta(p, dx);
                suhde(p, t.AsvKt);
            }
            p.setCurrentX(x0 + dx);
            if (laskettu) {
                p.setFontBold(true);
                reunasta(p, dx);
                p.Print(nimi + plain(Int(t.As0)) + "  " + t.paaTeksti + " k/k " + plain(t.tankojako) + Jlaskettu);
                p.setFontBold(false);
                reunasta(p, dx);
                suhde(p, t.As0);
            }
            if (annettu) {
                p.setFontBold(false);
                if (t.AsvKt < t.Asmin) {
                    p.setFontBold(true);
                    p.setForeColor(kPunainen);
                }
                reunasta(p, dx);
                p.Print({"As,min= ", plain(Int(t.Asmin)) + " mm2"});
                p.setForeColor(kMusta);
                p.setFontBold(false);
                if (t.Asmin > t.AsvKt) {
                    reunasta(p, dx);
                    suhde(p, t.Asmin);
                }
            }
            p.setFontBold(false);
            reunasta(p, dx);
            p.Print("Vähintään puolet kenttäraudoituksesta viedään tuelle.");
            reunasta(p, dx);
            if (t.laattatyyppiPalo == 0 || t.laattatyyppiPalo == 3)
                p.Print("Jakoraud min mm2/m=" + defaultText(t.AsJako, sep) + " Tankojako enint.  " +
                        plain(t.smaxJakoMax));
        });
        return;
    }

    dz.Tankoluku_label[0].Caption = std::string("Tankoja kpl ") + "(" + signBlank(t.tankolukuV) + ")";
    dz.Syottokotelo[17].setText("");
    k.setForeColor(kMusta);
    // The first lines give the areas as the design found them; the required area is raised to
    // the minimum after them.
    const double As0 = t.As0;
    if (t.As0 < t.Asmin) t.As0 = t.Asmin;
    // The note box first: the lines keep above it.
    k.Text1.setForeColor(jako > t.smaxPaaMax ? kPunainen : kMusta);
    t.rivinvaihto = "\r\n";
    k.Text1.setVisible(true);
    k.Text1.setText(rajat("Huom! Teräsjako maksimimomenttien tai pistekuormien alueilla enintään "));
    tulosta([&](Surface& p, double dx, double dy) {
        p.setCurrentX(x0 + dx);
        p.setCurrentY(y0 + dy);
        if (!t.annettuTankoluku) {
            const bool alle = As0 < t.Asmin;
            p.setForeColor(alle ? kPunainen : kMusta);
            if (alle) p.setFontBold(true);
            reunasta(p, dx);
            p.Print("As laskettu= " + plain(Int(As0)) + "  As,min " + plain(Int(t.Asmin)));
            p.setForeColor(kMusta);
        } else {
            const bool alle = t.AsvKt < t.Asmin;
            p.setForeColor(alle ? kPunainen : kMusta);
            p.setFontBold(alle);
            reunasta(p, dx);
            p.Print((alle ? "As käytetty= " : "As_käytetty= ") + defaultText(t.AsvKt) + "  As,min " +
                    plain(Int(t.Asmin)));
            p.setForeColor(kMusta);
            const double nimittaja = t.bLaatta * t.dTanko;
            reunasta(p, dx);
            p.Print({"Raud suhde=", nimittaja != 0 ? Int(10000 * t.tankolukuV * A / nimittaja) / 100 : 0.0});
        }
        p.setFontBold(true);
        reunasta(p, dx);
        if (jako > t.smaxPaaMax)
            p.Print(plain(t.tankolukuV) + " " + t.paaTeksti + "  k/k" + signBlank(Int(jako)) + "   " +
                    defaultText(t.AsvKt) + " mm2" + kJakoMerkki);
        else
            p.Print(t.paaTeksti + "  k/k=" + signBlank(Int(jako)) + "   " + defaultText(t.AsvKt) + "  " +
                    plain(t.tankolukuV) + " kpl");
        p.setFontBold(false);
        reunasta(p, dx);
        suhde(p, t.AsvKt);
        p.setCurrentX(x0 + dx);
        p.Print({"Asv tarv= ", Int(t.As0)});
        reunasta(p, dx);
        p.Print("Reunahaat oletettu T10");
        // The distribution steel of a member is printed whatever its support.
        p.setCurrentX(x0 + dx);
        p.Print("Jakoraud min Asmm2/m=" + defaultText(t.AsJako, sep) + " Tankojako enint.  " + plain(t.smaxJakoMax));
        p.setCurrentX(x0 + dx);
        p.Print("Vähintään puolet kenttäraudoituksesta viedään tuelle.");
    });
}

void laatanHuomautukset(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    PictureBox& p = dz.Ohjelokero;
    dz.Ohjelokero_esille();
    p.Cls();
    p.Print(" - Kun laatan vapaaksi oletettuun (tuettuun) reunaan voi syntyä kiinnitystä jota ei ole otettu "
            "huomioon analyysissä,edellytetään");
    p.Print("   kiinnityraudoitusta joka vastaa 15/25% liittyvän kentän maksimimomentista.  SFS-EN 1992 9.3.1.2.");
    if (t.MAsminL > 1.2 * t.MEd) {
        p.Print(" -Laatoissa, joissa haurasmurtumisen riski on pieni, voidaan minimiraudoituksena käyttää 1.2 "
                "kertaista murtorajatarkastelussa");
        p.Print("  saatua raudoituspinta-alaa. Ei ole huomioitu tämän ohjelman numeerisissa laskentatulostuksissa. "
                "SFS-EN 1992 9.3.1.1 ");
    }
    p.Print(" - Laatan ollessa osa ripalaatastoa (laippapalkki), on tarkistettava lisäksi laatan ja palkkiuuman "
            "rajakohdan leikkauskestävyys.");
    p.Print("   Rajakohdan leikkauskestävyyttä voi arvioida tämän ohjelman laattapalkin laskentaosiolla.");
    p.Print(" - Laatta on pyrittävä suunnittelemaan siten, että leikkausraudoitusta ei tarvita. Jos "
            "leikkausraudoitusta poikkeuksellisesti tarvitaan,");
    p.Print("   tulee laatan paksuuden olla vähintään 200 mm. SFS-EN 1992-1-1  kohta 9.3.2");
    if (!t.laattaKantaa) {
        const char sep = o.locale().decimalSeparator;
        p.Print(annettuEiKanna(defaultText(t.MRdL, sep), defaultText(t.MEd, sep)));
    }
    tankolukuHuomautus(o);
}

}  // namespace morvik
