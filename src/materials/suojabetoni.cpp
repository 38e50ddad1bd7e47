// Minimum and nominal concrete covers of the four faces of the section.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "input/devezavi.h"
#include "state/moduuli1.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

// Durability part of the minimum cover by the class text (exact).
std::optional<int> cminDur(const std::string& luokka) {
    if (const Pintaluokka* r = pintaluokanRivi(luokka)) return r->cminDur;
    return std::nullopt;
}

// Classes whose cover grows by 5 mm for a service life of 100 years: all but XC1.
bool pitkaKayttoikaLisaa(const std::string& k) { return pintaluokanRivi(k) && k != "XC1"; }
bool karbonatisoituminen(const std::string& k) { return k == "XC2" || k == "XC3" || k == "XC4"; }
bool kloridit(const std::string& k) { return k == "XD1" || k == "XD2"; }


// The sizes the covers and the depths are worked out from.
struct Mitat {
    double D, Dw, H, hLaatta;
};

// From the state, or as the calculation would read them from the screen: the sizes of the
// lists (none read is the calculation's 8 and 6 mm), the heights' magnitudes. What cannot
// be read as a finite number keeps the state's value.
Mitat mitat(Ohjelma& o, Mitoista mista) {
    const Suunnittelutila& t = o.tila;
    Mitat m{t.D, t.Dw, t.H, t.hLaatta};
    if (mista == Mitoista::Tilasta) return m;
    Devezavi& dz = o.Devezavi();
    auto luettu = [](double v, double muuten) { return std::isfinite(v) ? v : muuten; };
    const double D = Desimaaliluku(dz.Combo_paater_D.Text());
    const double Dw = Desimaaliluku(dz.Combo_haan_koko.Text());
    m.D = luettu(D > 0 ? D : 8, t.D);
    m.Dw = luettu(Dw > 0 ? Dw : 6, t.Dw);
    // A height box without a height yet (at start-up, before the sketch fills it) previews
    // with the state's.
    auto korkeus = [&](int kotelo, double muuten) {
        const double h = std::abs(Desimaaliluku(dz.Syottokotelo[kotelo].Text()));
        return std::isfinite(h) && h > 0 ? h : muuten;
    };
    m.H = korkeus(4, t.H);
    m.hLaatta = korkeus(15, t.hLaatta);
    return m;
}

// Bar criterion: every bar needs at least its own diameter of cover. A slab is covered
// to the main bar. A beam is covered to the stirrup, which must leave the main bar D and
// still give the stirrup its own diameter: a stirrup as thick as half the bar or more
// decides, however small D - Dw is.
double cminB(const Suunnittelutila& t, const Mitat& m) {
    return t.poikkileikkaus() == Tyyppi::Laatta ? m.D : std::max(m.D - m.Dw, m.Dw);
}

}  // namespace

void suojabminLaskenta(Ohjelma& o, Mitoista mista) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    t.rasitusluokkaAlap = dz.Text3.Text();
    t.rasitusluokkaYlap = dz.Text5.Text();
    t.rasitusluokkaVasp = dz.Text2.Text();
    t.rasitusluokkaOikp = dz.Text4.Text();
    // Minimum from the boxes themselves; a text without a row keeps the last value.
    if (auto c = cminDur(dz.Text5.Text())) t.cMinYla = *c;
    if (auto c = cminDur(dz.Text4.Text())) t.cMinSivu2 = *c;
    if (auto c = cminDur(dz.Text2.Text())) t.cMinSivu1 = *c;
    if (auto c = cminDur(dz.Text3.Text())) t.cMinAla = static_cast<float>(*c);
    const double b = cminB(t, mitat(o, mista));
    if (t.cMinAla < b) t.cMinAla = nearestSingle(b);
    if (t.cMinYla < b) t.cMinYla = b;
    if (t.cMinSivu1 < b) t.cMinSivu1 = b;
    if (t.cMinSivu2 < b) t.cMinSivu2 = b;
}

void suojabNimLaskenta(Ohjelma& o, Mitoista mista) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    const char sep = o.locale().decimalSeparator;
    const Mitat m = mitat(o, mista);

    // Allowances; the right one is held as a whole millimetre. A value beyond the
    // 16-bit range keeps the nearest one in range rather than the last one.
    t.dcdevYla = Desimaaliluku(dz.Text6.Text());
    t.dcdev = Desimaaliluku(dz.Text8.Text());
    t.dcdevSivu1 = Desimaaliluku(dz.Text9.Text());
    t.dcdevSivu2 = nearestInt16(Desimaaliluku(dz.Text7.Text()));

    // The bottom cover is held as a whole millimetre.
    t.cYla = t.cMinYla + t.dcdevYla;
    t.cAla = nearestInt16(t.cMinAla + t.dcdev);
    t.cSivu1 = t.cMinSivu1 + t.dcdevSivu1;
    t.cSivu2 = t.cMinSivu2 + t.dcdevSivu2;

    // A slab with a designed upper layer: the crossing lower bars lie under the main bars.
    const bool ylaLaatta = t.poikkileikkaus() == Tyyppi::Laatta && dz.CheckSuLi.Value() == 1;
    if (ylaLaatta) t.cAla = nearestInt16(static_cast<double>(t.cAla) + t.DristI);

    // Service life of 100 years, on the stored classes.
    if (t.kayttoika == "100") {
        if (pitkaKayttoikaLisaa(t.rasitusluokkaAlap)) t.cAla = nearestInt16(t.cAla + 5.0);
        if (pitkaKayttoikaLisaa(t.rasitusluokkaYlap)) t.cYla += 5;
        if (pitkaKayttoikaLisaa(t.rasitusluokkaVasp)) t.cSivu1 += 5;
        if (pitkaKayttoikaLisaa(t.rasitusluokkaOikp)) t.cSivu2 += 5;
    }

    // A strength above C30/37 lowers the durability part by 5 mm. It must not take
    // a face below its bar criterion plus its allowance: there the cover is set by
    // the bar, which a stronger concrete does not make any thinner.
    if (t.fckLuokka > 30) {
        const double b = cminB(t, m);
        const double alaRaja = nearestInt16(b + t.dcdev) + (ylaLaatta ? t.DristI : 0);
        const double ylaRaja = b + t.dcdevYla;
        const double vasRaja = b + t.dcdevSivu1;
        const double oikRaja = b + t.dcdevSivu2;
        auto pienenna = [](double c, double raja) { return std::max(c - 5, std::min(c, raja)); };
        auto pienennaKaikki = [&](bool (*koskee)(const std::string&)) {
            if (koskee(t.rasitusluokkaAlap)) t.cAla = nearestInt16(pienenna(t.cAla, alaRaja));
            if (koskee(t.rasitusluokkaYlap)) t.cYla = pienenna(t.cYla, ylaRaja);
            if (koskee(t.rasitusluokkaVasp)) t.cSivu1 = pienenna(t.cSivu1, vasRaja);
            if (koskee(t.rasitusluokkaOikp)) t.cSivu2 = pienenna(t.cSivu2, oikRaja);
        };
        pienennaKaikki(karbonatisoituminen);
        pienennaKaikki(kloridit);
    }

    // The bottom box shows the cover without the crossing bars.
    dz.Text10.setText(defaultText(t.cYla, sep));
    dz.Text11.setText(defaultText(t.cSivu1, sep));
    dz.Text12.setText(defaultText(t.cSivu2, sep));
    dz.Text13.setText(defaultText(t.cAla - t.DristI, sep));

    // Effective depth and top-steel distance, for every section type. Covers and bar sizes
    // typed near the top of the double range can make one infinite: it then keeps its value
    // and box, and the reading of the actions stops the run on it.
    const double d = t.H - t.cAla - t.Dw - t.D / 2;
    const double dLaatta = t.hLaatta - t.cAla - t.D / 2;
    const double a = t.cYla + t.Dw + t.D / 2;
    if (std::isfinite(d)) t.d = d;
    if (std::isfinite(dLaatta)) t.dLaatta = dLaatta;
    if (std::isfinite(a)) t.a = a;
    // The boxes show the depths of the sizes the covers were worked out for: between
    // calculations those on the screen, which the state takes at the next calculation.
    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;
    const double dNaytto = laatta ? m.hLaatta - t.cAla - m.D / 2 : m.H - t.cAla - m.Dw - m.D / 2;
    const double aNaytto = t.cYla + m.Dw + m.D / 2;
    // While the results stand (a pick that changed nothing), box 5 keeps the depth of
    // their bars.
    if (std::isfinite(dNaytto) && !dz.tuloksetVoimassa()) dz.Syottokotelo[5].setText(defaultText(dNaytto, sep));
    if (std::isfinite(aNaytto)) dz.Syottokotelo[0].setText(defaultText(aNaytto, sep));
}

}  // namespace morvik
