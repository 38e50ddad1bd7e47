// The completion steps the bending routines share, and the beams' report on the
// picture window and notes in the help panel. The three beam types differ in a few
// positions, words and lines, held in one table.
#include "analysis/taivutusvaiheet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/leikkaus.h"
#include "analysis/taivutus.h"
#include "diagrams/kaaviot.h"
#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "drawing/piirroshakemisto.h"
#include "drawing/tekstialat.h"
#include "input/devezavi.h"
#include "platform/draw/font_metrics.h"

namespace morvik {

using namespace platform;

double naytettavaKapasiteetti(double M, double MEd) {
    if (!std::isfinite(M)) return M;
    int desimaaleja = M > 10 ? 0 : 1;
    double c = cutDecimals(M, desimaaleja);
    // The cut reaches MEd by the decimals of MEd's shortest form at the latest (no double
    // has more than 340 of them).
    while (M >= MEd && c < MEd) {
        if (desimaaleja > 340) return M;
        c = cutDecimals(M, ++desimaaleja);
    }
    return c;
}

void Taivutuspuristustuloksia(Ohjelma&) {}

namespace vaiheet {

void kapasiteetti(Ohjelma& o, double z) {
    Suunnittelutila& t = o.tila;
    t.MRd = naytettavaKapasiteetti((t.Fc + t.Fs) / 2 * z / 1000000, t.MEd);
}

double minimiteraksenMomentti(Ohjelma& o, double z) {
    const Suunnittelutila& t = o.tila;
    const double M = Int(z * t.Asmin * t.fyd / 1000000 + 0.5);
    o.Devezavi().Syottokotelo[6].ToolTipText = "Minimiraudoitusta vastaava momentti ~" + signBlank(M);
    return M;
}

void teraksenJannitysarvio(Ohjelma& o, double z) {
    Suunnittelutila& t = o.tila;
    const double ki = t.tankoIndeksi;
    const double A = t.tankoA[static_cast<std::size_t>(ki)];
    const double sigmaSk = Int(t.Mk * 1000000 / (A * t.tankolukuV * z));
    if (std::isfinite(sigmaSk)) t.sigmaSk = sigmaSk;
}

bool leikkauksenVipuvarsi(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    if (storeInt16(t.z, 0.9 * t.dTanko)) return true;
    return eiRatkaisua(o);
}

void kayttotila(Ohjelma& o, void (*kaksonen)(Ohjelma&)) {
    o.tila.piirraKayttotila = false;
    kaksonen(o);
}

void suhteellinenMomentti(Ohjelma& o, double b) {
    Suunnittelutila& t = o.tila;
    const double dT = t.dTanko;
    const double myy = t.MEd * 1000000 / (b * (dT * dT) * t.fcd);
    if (std::isfinite(myy)) t.myy = myy;
    if (t.dTanko != 0) t.zd = yksittainen(t.zInt / t.dTanko);
}

void tankolukuKoteloon(Ohjelma& o) {
    Devezavi& dz = o.Devezavi();
    dz.Tankoluku_label[0].Caption = std::string("Tankoluku kpl ") + "(" + signBlank(o.tila.tankolukuV) + ")";
    dz.Syottokotelo[17].setText("");
    dz.Syottokotelo[17].setEnabled(true);
}

void kohdistus(Ohjelma& o, std::initializer_list<int> kotelot) {
    const int k = o.tila.aktiivinenKotelo;
    for (int i : kotelot)
        if (k == i) o.Devezavi().Syottokotelo[k].SetFocus();
}

void palkinViimeistely(Ohjelma& o, void (*kaavio)(Ohjelma&, const double&), void (*kaksonen)(Ohjelma&), double b,
                       std::initializer_list<int> kotelot) {
    Suunnittelutila& t = o.tila;
    palkinRaportinTila(o);
    // The bars, the web's side bars and the top corner bars before the diagram, whose labels
    // keep clear of them.
    tankojenpiirto(o, t.tankoIndeksi);
    Pintaraudat(o);
    kaavio(o, t.x);
    kayttotila(o, kaksonen);
    // With dTanko as the service state left it.
    suhteellinenMomentti(o, b);
    Num_tulostuksia(o);
    palkinRaportti(o);
    tankolukuKoteloon(o);
    palkinHuomautukset(o);
    kohdistus(o, kotelot);
}

std::string halkeamanLeveys(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    if (t.kayttotilaLaskettu) return formatNumber(t.wk, "0.00", o.locale().decimalSeparator);
    // A blank must not be read as a crack width that passes.
    if (t.kayttotilaEiLoytynyt) return std::string(kEiLaskettu) + ": " + t.kayttotilanPuute;
    return kEiLaskettu;
}

std::string teraksenJannitys(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    if (t.kayttotilaLaskettu) return formatNumber(t.sigmaSk, "000.0", o.locale().decimalSeparator) + " MPa";
    return kEiLaskettu;
}

bool jannemitatNakyvat(const Suunnittelutila& t) { return t.kayttotilaLaskettu && t.jannemitatLaskettu; }

void syvyysluvut(Ohjelma& o, double X, double Y, double h) {
    const Suunnittelutila& t = o.tila;
    const std::string& rv = t.rivinvaihto;
    // The four lines together, below what they would cover.
    rivitVapaaseen(o.Kuva(), X, Y,
                   {{"x=" + signBlank(t.xInt) + rv}, {"z=" + signBlank(t.zInt) + rv}, {"d=" + signBlank(t.dTanko2)},
                    {"a=" + signBlank(h - t.dTanko2) + rv}});
}

}  // namespace vaiheet

namespace {

constexpr const char* kPeitenootti =
    "Kun raudoituksen betonipeite on yli 70 mm, käytettään säilyvyyden parantamiseksi pintaraudoitusverkkoa.  "
    "SFS-EN 1992-1-1 Liite J ";

enum class Peite { Ei, Nootti, NoottiJaViesti };

// What sets the beam types' reports and notes apart.
struct Palkkiasu {
    // Left edge of block A: this share of the width from ScaleLeft, and 0 when that is
    // not positive where rajattu.
    double vasenOsuus;
    bool vasenRajattu;
    const char* alku;         // before lines A1, A3, A4, A5 and A6
    const char* A1loppu;
    bool raekokoKohtana;      // the aggregate size as a print item of its own
    const char* A5;
    double BKorkeus;          // block B from this share of the height
    double BVasen;            // and this share of the width on every line; < 0 leaves CurrentX
    const char* B1;
    const char* B2;
    bool liitos;              // the flange-web joint lines after the stirrup lines
    bool DKorkeudesta;        // the depth column from the scale height whatever the proportions
    double DJakaja;           // the depth figures start H·mk/DJakaja below the top
    void (*huomautukset)(const Suunnittelutila&, PictureBox&);
    Peite peite;
};

void suorakaiteenNootit(const Suunnittelutila& t, PictureBox& p) {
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
}

void tPalkinNootit(const Suunnittelutila& t, PictureBox& p) {
    p.Print(" - Laskenta suoritettu poikkileikkaukselle, jossa laippa on puristettuna.");
    p.Print(" - Jos laippa vedetty, valitaan suorakaidepoikkileikkaus. Vetoraud. sijoitus laipan toimivalle "
            "leveydelle SFS-EN 1992 9.2.1.2.");
    p.Print(" - Poikittainen raudoitus As laatan raudoituksen määrityksen mukaan minimiraudoitus huomioiden.");
    p.Print(" - Toimivan leveyden määritys SFS-EN 1992 kohdan 5.3.2.1 mukaan.");
    p.Print(" - Vetoraudoitussuhde on laskettu As/bw*d ");
    p.Print(" - Uuman ja laipan leikkausraudoitus (Asf) on ilmoitettu 1:n metrin pituudelle tarvittavana "
            "teräspinta-alana.(cot =2.0)");
    p.Print(" - Jos tarkasteltava pituus on oltava tätä pienempi (SFS-EN-1992 kohta 6.2.4), niin raudoitus on "
            "tarkistettava.");
    p.Print(" - Raudoitusta oltava yhteensä vähintään suurempi arvoista Asf ja  As + Asf/2 (SFS-EN-1992 kohta "
            "6.2.4).");
    p.Print(" - Kun laipan ja uuman rajakohdan leikkausjännitys ved < 0.4*fctd, ei poikittaista raudoitusta "
            "(normaaliraud. lisäksi) tarvita. ");
    if (t.H >= 1000) {
        p.Print(" -Kun palkin kokonaiskorkeus on vähintään 1 metri, ja jonka raudoitus on keskittynyt vain pienelle "
                "osalle palkin vetopuolelle, niin sivupinnoille ");
        p.Print("  asetetaan pintaraudoitusta, joka jaetaan tasan poikkileikkauksen vedetylle osalle. As/puoli "
                "vähint. mm2  " +
                defaultText(t.AsPuoliMin) + "  SFS-EN 1992 kohta 7.3.3 ");
    }
}

void leukapalkinNootit(const Suunnittelutila&, PictureBox& p) {
    p.Print(" - Leuan raudoitus eri tarkastelun mukaan. ");
    p.Print(" - Jos leukapalkki on moniaukkoinen, voidaan tukialueen (yläpinta vedetty) raudoitus määrittää "
            "T-palkin mukaaan.  ");
    p.Print(" - Kun suuriläpimittainen vetoteräs on määrittänyt betonipeitteen (vähint.tangon läpim.), niin samaa "
            "arvoa on käytetty myös puristuspuolella.");
    p.Print(" - Leikkaustarkasteluissa kaikissa poikkileikkausmuodoissa on oletettu z=0.9d. SFS-EN 1992-1-1 kohta "
            "6.2.3." +
            std::string(32, ' '));
    p.Print(" - Pääraudoituksen vähimmäisalaa laskettaessa palkin leveytenä käytetään vetopuolen keskimääräistä "
            "leveyttä.");
    p.Print(" - Vetoraudoitussuhde on laskettu As/bw*d taipumatarkastelussa.");
}

constexpr const char* kB1 = " Ohjeelliset max-jännemitat L (vapaa 1-aukk, reunakenttä, keskikenttä, uloke, ";
constexpr const char* kB2 = " kun laskettavana on ollut ao.jänteen momentti.";

constexpr Palkkiasu kSuorakaide{
    0.35, true, "", " kNm )", false, "Halkeaman leveys wk pitkäaikaiskuormat ", 0.82, -1,
    " Ohjeelliset max-jännemitat L (vapaa 1-aukk, reunakenttä, keskikenttä, uloke), ",
    " kun tarkasteltavana on ollut ao.jänteen maksimimomentti. SFS-EN 1992-1-1 7.4.2", false, false, 4,
    suorakaiteenNootit, Peite::NoottiJaViesti};
constexpr Palkkiasu kTPalkki{
    0.4, false, "", "  kNm)", true, "Halkeaman leveys wk pitkäaikaiset kuormat ", 0.83, 0.25, kB1, kB2, true, true, 3,
    tPalkinNootit, Peite::Nootti};
constexpr Palkkiasu kLeukapalkki{
    0.35, true, " ", "  kNm)", false, "Halkeaman leveys wk pitkäaikaiset kuormat ", 0.82, -1, kB1, kB2, false, true, 3,
    leukapalkinNootit, Peite::Ei};

const Palkkiasu& asu(const Suunnittelutila& t) {
    switch (t.poikkileikkaus()) {
        case Tyyppi::Laattapalkki: return kTPalkki;
        case Tyyppi::Leukapalkki: return kLeukapalkki;
        case Tyyppi::Suorakaide:
        case Tyyppi::Laatta:  // the slab writes its own report
        case Tyyppi::Muu: break;
    }
    return kSuorakaide;
}

// The report's first block, materials and moments, a line each; the first, second and fifth
// hold results of the run (the capacity, the steel stress, the crack width).
constexpr std::size_t kMateriaaliRiveja = 7;
constexpr bool kTuloksia[kMateriaaliRiveja] = {true, true, false, false, true, false, false};
// Without tuloksineen the lines that hold results are left empty.
std::vector<std::vector<PrintArg>> materiaaliRivit(Ohjelma& o, const Palkkiasu& a, bool tuloksineen = true) {
    const Suunnittelutila& t = o.tila;
    const char sep = o.locale().decimalSeparator;
    auto plain = [sep](double v) { return defaultText(v, sep); };
    const std::string alku = a.alku;
    std::vector<std::vector<PrintArg>> r;
    r.reserve(kMateriaaliRiveja);
    if (tuloksineen)
        r.push_back({alku + "Murtorajatilan mitoitusarvo MEd=" + formatNumber(t.MEd, "####.#", sep) + " kNm" + "  (" +
                     " Laskettu kapasiteetti " + defaultText(t.MRd, sep) + a.A1loppu});
    else
        r.emplace_back();
    if (tuloksineen)
        r.push_back({"Käyttörajatilan mitoitusarvot MEk/MEkp=" + formatNumber(t.Mk, "####.#", sep) + " " +
                     formatNumber(t.Mkp, "####.#", sep) + " Teräsjännitys=" + vaiheet::teraksenJannitys(o)});
    else
        r.emplace_back();
    r.push_back({alku + t.betoniluokka + " " + formatNumber(t.fcd, "00.0", sep) + " " + t.terasLaatu + " " +
                     formatNumber(t.fyd, "####", sep) + " ",
                 t.gammaC, "/",
                 defaultText(t.gammaS, sep) + "  KI " + t.kayttoika + "v" + " RL voya " + t.rasitusluokkaVasp + " " +
                     t.rasitusluokkaOikp + " " + t.rasitusluokkaYlap + " " + t.rasitusluokkaAlap + " " +
                     t.rasitusluokkaXF});
    const std::string poikkeamat = " M_poikk voya " + plain(t.dcdevSivu1) + " " + defaultText(t.dcdevSivu2) + " " +
                                   plain(t.dcdevYla) + " " + plain(t.dcdev) + " mm";
    if (a.raekokoKohtana) r.push_back({alku + "Kiviaineksen maksimi raekoko ", t.raekoko, poikkeamat});
    else r.push_back({alku + "Kiviaineksen maksimi raekoko " + defaultText(t.raekoko) + poikkeamat});
    if (tuloksineen) r.push_back({alku + a.A5 + vaiheet::halkeamanLeveys(o)});
    else r.emplace_back();
    r.push_back({alku + "Edellytetty palonkesto " + t.paloluokka + " " + " palkin jatkuvuus " + t.tuenta});
    r.push_back({"Toteutusluokka (työmaalla valmist. rakenne) ", t.toteutusluokka, "  Toleranssiluokka ",
                 t.toleranssiluokka});
    return r;
}

// Everything the lines of materiaaliRivit without results are made of, to the bit: two
// keys alike give those lines alike. (A field added to those lines joins the key.)
std::string materiaalienAvain(const Ohjelma& o, const Palkkiasu& a) {
    const Suunnittelutila& t = o.tila;
    std::string k;
    k.reserve(256);
    auto lisaa = [&k]<class T>(const T& x) {
        if constexpr (std::is_same_v<T, std::string>) {
            const std::size_t n = x.size();
            k.append(reinterpret_cast<const char*>(&n), sizeof n);
            k += x;
        } else {
            static_assert(std::is_arithmetic_v<T>);
            k.append(reinterpret_cast<const char*>(&x), sizeof x);
        }
    };
    lisaa(&a == &kTPalkki ? 1 : &a == &kLeukapalkki ? 2 : &a == &kSuorakaide ? 3 : 0);
    lisaa(o.locale().decimalSeparator);
    lisaa(t.betoniluokka);
    lisaa(t.fcd);
    lisaa(t.terasLaatu);
    lisaa(t.fyd);
    lisaa(t.gammaC);
    lisaa(t.gammaS);
    lisaa(t.kayttoika);
    for (const std::string* r :
         {&t.rasitusluokkaVasp, &t.rasitusluokkaOikp, &t.rasitusluokkaYlap, &t.rasitusluokkaAlap, &t.rasitusluokkaXF})
        lisaa(*r);
    lisaa(t.dcdevSivu1);
    lisaa(t.dcdevSivu2);
    lisaa(t.dcdevYla);
    lisaa(t.dcdev);
    lisaa(t.raekoko);
    lisaa(t.paloluokka);
    lisaa(t.tuenta);
    lisaa(t.toteutusluokka);
    lisaa(t.toleranssiluokka);
    return k;
}

// The left edge of the report's first block.
double materiaalienVasen(const Surface& k, const Palkkiasu& a) {
    const double L0 = k.ScaleLeft() + a.vasenOsuus * k.ScaleWidth();
    return a.vasenRajattu && !(L0 > 0) ? 0 : L0;
}

// What a sketch's measures of its texts depend on besides the texts, to the bit: its scale,
// its font and its decimal separator.
struct Luonnosavain {
    ScaleSnapshot s;
    FontSpec fontti;
    char erotin = 0;
    explicit Luonnosavain(const Surface& luonnos)
        : s(luonnos.snapshot()),
          fontti(luonnos.font()),
          erotin(luonnos.locale() ? luonnos.locale()->decimalSeparator : '\0') {}
    bool operator==(const Luonnosavain& o) const {
        auto f = [](float x) { return std::bit_cast<std::uint32_t>(x); };
        auto d = [](double x) { return std::bit_cast<std::uint64_t>(x); };
        const ScaleSnapshot& a = s;
        const ScaleSnapshot& b = o.s;
        return f(a.left) == f(b.left) && f(a.top) == f(b.top) && f(a.width) == f(b.width) &&
               f(a.height) == f(b.height) && d(a.pixelWidth) == d(b.pixelWidth) &&
               d(a.pixelHeight) == d(b.pixelHeight) && d(a.pixelsPerUnitX) == d(b.pixelsPerUnitX) &&
               d(a.pixelsPerUnitY) == d(b.pixelsPerUnitY) && fontti == o.fontti && erotin == o.erotin;
    }
};

// A sketch that records the texts printed on it as they would stand on k: its client size,
// scale, font and separator.
void luonnokseksi(Surface& luonnos, const Surface& k) {
    luonnos.setRecordsTextsOnly(true);
    luonnos.setClientPixels(k.clientPixelWidth(), k.clientPixelHeight());
    luonnos.setLocale(k.locale());
    luonnos.Scale(k.ScaleLeft(), k.ScaleTop(), k.ScaleLeft() + k.ScaleWidth(), k.ScaleTop() + k.ScaleHeight());
    luonnos.setFontName(k.FontName());
    luonnos.setFontSize(k.FontSize());
    luonnos.setFontBold(k.FontBold());
    luonnos.setFontItalic(k.FontItalic());
}

// The column of materiaalienSarake, measured on the sketch: the lines printed from L, and
// the column moved left by what the widest ends past the window's edge less kReunus, but not
// left of L0.
double mitattuSarake(Surface& luonnos, double L, double L0, const std::vector<std::vector<PrintArg>>& rivit) {
    luonnos.setCurrentY(luonnos.ScaleTop());
    for (const std::vector<PrintArg>& r : rivit) {
        luonnos.setCurrentX(L);
        luonnos.Print(r);
    }
    double oikea = -1e300;
    for (const Tekstiala& t : tekstienAlat(luonnos.displayList())) oikea = std::max(oikea, t.maxX());
    const double raja = luonnos.clientPixelWidth() - kReunus;
    if (!(oikea > raja) || !(luonnos.clientPixelWidth() > 0)) return L;
    return std::max(L0, L - (oikea - raja + 0.5) * luonnos.ScaleWidth() / luonnos.clientPixelWidth());
}

// The first block's left edge as it is printed, its lines given. The bound to 0 puts it at
// the section's left face where the section stands in the middle of a wide frame (a deep,
// narrow ledge beam: near the middle of the window), farther right than its place by the
// width; where its widest line would then end closer than kReunus to the window's right
// edge, it moves left until that line ends half a pixel inside that, but never left of its
// place by the width (ScaleLeft + vasenOsuus ScaleWidth), where the other sections' block
// stands. A block that fits stays where the bound put it.
double materiaalienSarake(const Surface& k, const Palkkiasu& a, const std::vector<std::vector<PrintArg>>& rivit) {
    const double L = materiaalienVasen(k, a);
    const double L0 = k.ScaleLeft() + a.vasenOsuus * k.ScaleWidth();
    if (!(L > L0)) return L;
    Surface luonnos(SurfaceKind::PictureBox);
    luonnokseksi(luonnos, k);
    // Each press asks again for the same lines at the same scale: the last answer is kept with
    // all it was measured from, to the bit.
    struct Muistettu {
        Luonnosavain luonnos;
        double L = 0, L0 = 0;
        std::vector<std::vector<PrintArg>> rivit;
        double sarake = 0;
    };
    thread_local std::optional<Muistettu> muisti;
    const Luonnosavain avain(luonnos);
    auto samatRivit = [&rivit](const std::vector<std::vector<PrintArg>>& m) {
        if (m.size() != rivit.size()) return false;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (m[i].size() != rivit[i].size()) return false;
            for (std::size_t j = 0; j < m[i].size(); ++j)
                if (!m[i][j].sameAs(rivit[i][j])) return false;
        }
        return true;
    };
    if (muisti && muisti->luonnos == avain && std::bit_cast<std::uint64_t>(muisti->L) == std::bit_cast<std::uint64_t>(L) &&
        std::bit_cast<std::uint64_t>(muisti->L0) == std::bit_cast<std::uint64_t>(L0) && samatRivit(muisti->rivit))
        return muisti->sarake;
    const double sarake = mitattuSarake(luonnos, L, L0, rivit);
    muisti = Muistettu{avain, L, L0, rivit, sarake};
    return sarake;
}

void raportti(Ohjelma& o, const Palkkiasu& a) {
    const Suunnittelutila& t = o.tila;
    morvik::Kuva& k = o.Kuva();
    const char sep = o.locale().decimalSeparator;
    auto plain = [sep](double v) { return defaultText(v, sep); };

    // Materials and moments.
    const std::vector<std::vector<PrintArg>> rivitA = materiaaliRivit(o, a);
    const double L = materiaalienSarake(k, a, rivitA);
    k.setCurrentY(k.ScaleTop() + 0.05 * k.ScaleHeight());
    for (const std::vector<PrintArg>& r : rivitA) {
        k.setCurrentX(L);
        k.Print(r);
    }

    // Guideline spans, the four lines together below what they would cover; without
    // spans of this run's service state no heading either.
    if (vaiheet::jannemitatNakyvat(t)) {
        const std::vector<std::vector<PrintArg>> rivitB = {
            {a.B1},
            {a.B2},
            {t.Lmax1, t.Lmax2, t.Lmax3, t.Lmax5},
            {t.LmaxKorj1, t.LmaxKorj2, t.LmaxKorj3,
             plain(t.LmaxKorj5) + "  (Kun kantaa herkästi vaurioituvia rakenteita)"}};
        const std::optional<double> xB =
            a.BVasen >= 0 ? std::optional<double>(k.ScaleLeft() + a.BVasen * k.ScaleWidth()) : std::nullopt;
        rivitVapaaseen(k, xB, k.ScaleTop() + a.BKorkeus * k.ScaleHeight(), rivitB);
    }

    // Shear, at the top left.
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
        // The cot of the strut as the side view writes it, to one decimal.
        rivic({"Laskettu kulmalla cot= " + formatNumber(t.cotTheta, "0.0", sep)});
        rivic({"Haan T" + signBlank(t.Dw) + " mitat ulkomittoja"});
        if (a.liitos) {
            rivic({"Laipan ja uuman liitoksen raud. Asf "});
            if (t.vEdf1 > t.kFctd) rivic({"Vasen " + signBlank(Int(t.AsfSf1)) + " mm2/metrille"});
            if (t.vEdf2 > t.kFctd) rivic({"Oikea  " + signBlank(Int(t.AsfSf2)) + " mm2/metrille"});
        }
    } else {
        rivic({"LEIKKAUSKESTÄVYYS YLITTYY!"});
    }

    // Depth figures beside the section; d and a as the service state left them.
    const double X = a.DKorkeudesta || t.H / t.B < 1 ? k.ScaleLeft() + 0.8 * k.ScaleHeight()
                                                      : k.ScaleLeft() + 0.8 * k.ScaleWidth();
    vaiheet::syvyysluvut(o, X, t.y0 + t.H * t.mk / a.DJakaja, t.H);
}

void huomautukset(Ohjelma& o, const Palkkiasu& a) {
    const Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    PictureBox& p = dz.Ohjelokero;
    dz.Ohjelokero_esille();
    p.Cls();
    a.huomautukset(t, p);
    // The top cover is not tested.
    if (a.peite != Peite::Ei && (t.cSivu1 > 70 || t.cSivu2 > 70 || t.cAla > 70)) {
        p.Print(std::string(" - ") + kPeitenootti);
        if (a.peite == Peite::NoottiJaViesti) o.app().MsgBox(kPeitenootti);
    }
    tankolukuHuomautus(o);
}

}  // namespace

namespace {

// The box from (x1, y1) to (x2, y2) in picture units, in client pixels.
Rajat alaKuvassa(const ScaleSnapshot& s, double x1, double y1, double x2, double y2) {
    Rajat r;
    r.minX = s.toDeviceX(x1);
    r.maxX = s.toDeviceX(x2);
    r.minY = s.toDeviceY(y1);
    r.maxY = s.toDeviceY(y2);
    if (r.minX > r.maxX) std::swap(r.minX, r.maxX);
    if (r.minY > r.maxY) std::swap(r.minY, r.maxY);
    return r;
}

}  // namespace

// The room the report's first block and its shear lines take, in client pixels, in the
// picture's scale as it stands: both from 5 % of the height down, a line a row. A line of the
// first block that holds no result of the run is as wide as it will be printed; one that
// holds one, whose figures are not known before the run, reaches to the window's right edge,
// and so do the shear lines (at most eight: the flange joint's two with them) to the first
// block's column.
std::vector<Rajat> raportinAlat(Ohjelma& o, const Surface& k) {
    const Palkkiasu& a = asu(o.tila);
    Surface luonnos(SurfaceKind::PictureBox);
    luonnokseksi(luonnos, k);
    const ScaleSnapshot s = luonnos.snapshot();
    // The rooms are asked for before every label and figure placed: the last answer is kept
    // with all it was measured from (the lines without results, the sketch's scale, size,
    // font and separator) and given again while they are the same to the bit.
    struct Muistettu {
        Luonnosavain luonnos;
        std::string avain;
        std::vector<Rajat> v;
    };
    thread_local std::optional<Muistettu> muisti;
    const Luonnosavain luonnosavain(luonnos);
    std::string avain = materiaalienAvain(o, a);
    if (muisti && muisti->luonnos == luonnosavain && muisti->avain == avain) return muisti->v;
    const std::vector<std::vector<PrintArg>> rivit = materiaaliRivit(o, a, false);
    // The block's column as the lines without results place it. The lines with results may
    // move it a few pixels further left when printed (a capacity of four or five digits): on
    // the rows the shear lines' room spans, into that room, which reaches to the column.
    const double L = materiaalienSarake(luonnos, a, rivit), yla = luonnos.ScaleTop() + 0.05 * luonnos.ScaleHeight();
    const double rivi = luonnos.TextHeight("0");
    std::vector<Rajat> v;
    const double oikea = luonnos.ScaleLeft() + luonnos.ScaleWidth();
    for (std::size_t i = 0; i < rivit.size(); ++i) {
        const double y = yla + static_cast<double>(i) * rivi;
        if (kTuloksia[i]) {
            v.push_back(alaKuvassa(s, L, y, oikea, y + rivi));
            continue;
        }
        luonnos.Cls();
        luonnos.setCurrentX(L);
        luonnos.setCurrentY(y);
        luonnos.Print(rivit[i]);
        Rajat r = Rajat::tyhjat();
        for (const Tekstiala& t : tekstienAlat(luonnos.displayList())) r.lisaa(Rajat(t));
        if (r.minX <= r.maxX) v.push_back(r);
    }
    const double C = luonnos.ScaleLeft() + 0.05 * luonnos.ScaleWidth();
    const int leikkausrivit = 6 + (a.liitos ? 2 : 0);
    v.push_back(alaKuvassa(s, C, yla, L, yla + leikkausrivit * rivi));
    muisti = Muistettu{luonnosavain, std::move(avain), v};
    return v;
}

namespace {

// The room the steel force arrow may take, in client pixels, with the steel's resultant
// anywhere between the centres of the bottom row and of the top row of the layout to come
// (it is not known before the bars are laid): the box round its shaft and head, or only
// what of its head lies below the section's bottom face (a section a few pixels deep). The
// diagram draws it after the section's figures: a figure there is struck by it (a T-beam's web
// height beside the web at the bars' depth; a thin section's figure below the bottom face
// under a barb).
// The depth of the top row of that room's layout, from this run's inputs (see below); none
// where only the head below the bottom face is kept.
std::optional<double> nuolenYlinRivi(const Suunnittelutila& t, bool kokonaan) {
    if (!kokonaan) return std::nullopt;
    // The bars are laid out after the figures are placed, so the arrow's depth (their
    // resultant's) is not known yet. It lies at the middle of the layout to come or below
    // it (a top row not full, the rows near the neutral axis short of yield): the room
    // runs from the bottom row up to the first row above the middle of the rows the
    // moment is estimated to take, two rows at least, at the pitch of this run's inputs.
    const Rivijako jako = rivijako(t, t.D);
    const int rivit = std::max(2, (arvioidutRivit(t, t.D, jako) + 3) / 2);
    return palkinRivinSyvyys(t, t.D, rivit, jako.rivivali);
}

std::optional<Rajat> teraksenNuolenTila(const Ohjelma& o, const Surface& k, std::optional<double> ylinRivi) {
    const bool kokonaan = ylinRivi.has_value();
    const Suunnittelutila& t = o.tila;
    const double SH = k.ScaleHeight();
    const std::optional<std::array<double, 4>> ala = teraksenNuolenKarki(t, SH, palkinRivinSyvyys(t, t.D, 1));
    if (!ala) return std::nullopt;
    double x1 = (*ala)[0], y1 = (*ala)[1];
    if (kokonaan) {
        const std::optional<std::array<double, 4>> yla = teraksenNuolenKarki(t, SH, *ylinRivi);
        if (!yla) return std::nullopt;
        // The shaft runs SH/20 back from the tip.
        x1 = std::min(x1, (*ala)[2] - SH / 20);
        y1 = std::min(y1, (*yla)[1]);
    } else {
        // Nothing of it below the bottom face: none.
        if (!((*ala)[3] > t.H)) return std::nullopt;
        y1 = t.H;
    }
    Rajat r = alaKuvassa(k.snapshot(), x1, y1, (*ala)[2], (*ala)[3]);
    if (!std::isfinite(r.minX) || !std::isfinite(r.maxX) || (kokonaan && !std::isfinite(r.minY))) return std::nullopt;
    // A figure keeps a couple of pixels from the barbs' ends, which point at it: the reserved
    // rooms are tested with half a pixel's tolerance, and a barb ending a pixel off a figure
    // reads as a stroke of it.
    constexpr double kVara = 2.5;
    r.minX -= kVara;
    r.maxX += kVara;
    r.maxY += kVara;
    if (kokonaan) r.minY -= kVara;
    return r;
}

}  // namespace

void palkinRaportinTila(Ohjelma& o, bool kuvanMitat) {
    morvik::Kuva& k = o.Kuva();
    const Tyyppi tyyppi = o.tila.poikkileikkaus();
    if (tyyppi == Tyyppi::Laatta || tyyppi == Tyyppi::Muu) {
        k.hakemisto().varaa({});
        return;
    }
    // The inputs of the arrow's room are this run's and stay as they are while the section's
    // figures are placed: its rows are estimated once.
    k.hakemisto().varaa([&o, &k, ylinRivi = nuolenYlinRivi(o.tila, kuvanMitat)] {
        std::vector<Rajat> v = raportinAlat(o, k);
        if (const std::optional<Rajat> r = teraksenNuolenTila(o, k, ylinRivi)) v.push_back(*r);
        return v;
    });
}

void palkinRaportti(Ohjelma& o) { raportti(o, asu(o.tila)); }
void palkinHuomautukset(Ohjelma& o) { huomautukset(o, asu(o.tila)); }
void suorakaiteenRaportti(Ohjelma& o) { raportti(o, kSuorakaide); }
void suorakaiteenHuomautukset(Ohjelma& o) { huomautukset(o, kSuorakaide); }

}  // namespace morvik
