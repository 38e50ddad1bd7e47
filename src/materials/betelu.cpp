// Design values of the steel and the concrete.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "input/devezavi.h"
#include "state/moduuli1.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

namespace {

struct Teraslaatu {
    std::initializer_list<std::string_view> nimet;
    std::int32_t fyk, fywk;
    float kw, deltaRaja;
};

// Grade texts compare whole and case-sensitively; the first row that matches wins,
// and a text that matches none takes the last row.
const Teraslaatu kTeraslaatutaulukko[] = {
    {{"A500HW", "A500H", "A500HXW", "B500B"}, 500, 500, 0.085f, 0.7f},
    {{"A600HW"}, 600, 500, 0.085f, 0.8f},
    {{"A700HW"}, 700, 500, 0.085f, 0.8f},
    {{"B500K"}, 500, 500, 0.085f, 0.8f},
    {{"B600KX"}, 600, 500, 0.085f, 0.8f},
    {{"B700K"}, 700, 500, 0.085f, 0.8f},
    {{"A400HW", "A400H"}, 400, 400, 0.085f, 0.7f},
    {{"B600K"}, 600, 500, 0.085f, 0.8f},
};
const Teraslaatu kMuuTeras{{}, 220, 220, 0.17f, 0.7f};

const Teraslaatu& teraksenRivi(const std::string& laatu) {
    for (const Teraslaatu& r : kTeraslaatutaulukko)
        for (std::string_view n : r.nimet)
            if (laatu == n) return r;
    return kMuuTeras;
}

// A partial factor as a single; nothing when it is not a usable positive number.
bool osavarmuusluku(const std::string& teksti, float& g) {
    float v = 0;
    if (!platform::storeSingle(v, Desimaaliluku(teksti)) || !(v > 0)) return false;
    g = v;
    return true;
}

// The outputs of one run, written back together.
struct Materiaaliarvot {
    std::int32_t fyk, fywk;
    float kw, deltaRaja, gammaS, gammaC;
    double fcd, fctk;
    float fck, fyd, fywd;
    double fctd;
    std::int32_t Ec, Ecm;
    float fctm;
    std::int32_t Es;
    double nSuhde;
    float xTasapainoSuhde, xRajaSuhde;
};

}  // namespace

std::optional<Betoniarvot> betoninArvot(float fck, const Betoniarvot& edelliset) {
    // 0.21 fck^(2/3) has no real value for a negative fck, and 0 gives no concrete.
    if (!std::isfinite(fck) || !(fck > 0)) return std::nullopt;
    Betoniarvot b = edelliset;
    b.fctkKaava = 0.21 * std::pow(static_cast<double>(fck), 2.0 / 3.0);
    b.fctk = b.fctkKaava;
    // Table values; another strength keeps Ec, Ecm and fctm as given.
    if (fck == 25) {
        b.Ec = 31000;
        b.Ecm = 31000;
        b.fctm = 2.6f;
        b.fctk = 1.8;
    }
    if (fck == 30) {
        b.Ec = 33000;
        b.Ecm = 33000;
        b.fctm = 2.9f;
        b.fctk = 2.03;
    }
    if (fck == 35) {
        b.Ec = 34000;
        b.Ecm = 34000;
        b.fctm = 3.2f;
        b.fctk = 2.25;
    }
    // Never a division by a modulus that no class has set.
    if (b.Ec <= 0) return std::nullopt;
    b.nSuhde = static_cast<double>(kTeraksenKimmomoduuli) / b.Ec;
    if (!std::isfinite(b.fctk) || !std::isfinite(b.nSuhde)) return std::nullopt;
    return b;
}

bool betelu(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    // Everything is worked out apart and written back only when every value is sound,
    // so a failed run leaves the last good values for whoever reads them.
    Materiaaliarvot u{};
    const float fckLuokka = t.fckLuokka;
    auto ok = [](double v) { return std::isfinite(v); };

    // Steel grade.
    const Teraslaatu& rivi = teraksenRivi(t.terasLaatu);
    u.fyk = rivi.fyk;
    u.fywk = rivi.fywk;
    u.kw = rivi.kw;
    u.deltaRaja = rivi.deltaRaja;

    // Partial factors, read into singles; the formulas use the rounded values.
    if (!osavarmuusluku(dz.ComboTerOsav.Text(), u.gammaS)) return false;
    if (!osavarmuusluku(dz.ComboBetOsav.Text(), u.gammaC)) return false;
    // From the strength just set, not from the copy of the last run.
    Betoniarvot edelliset;
    edelliset.Ec = t.Ec;
    edelliset.Ecm = t.Ecm;
    edelliset.fctm = t.fctm;
    const auto betoni = betoninArvot(fckLuokka, edelliset);
    if (!betoni) return false;

    u.fcd = fckLuokka * 0.85 / u.gammaC;
    u.fck = fckLuokka;
    // Division in double, then held as singles.
    if (!platform::storeSingle(u.fyd, static_cast<double>(u.fyk) / u.gammaS)) return false;
    if (!platform::storeSingle(u.fywd, static_cast<double>(u.fywk) / u.gammaS)) return false;
    // Always from the formula value, never the table's.
    u.fctd = betoni->fctkKaava / u.gammaC;
    u.fctk = betoni->fctk;
    u.Ec = betoni->Ec;
    u.Ecm = betoni->Ecm;
    u.fctm = betoni->fctm;
    u.Es = kTeraksenKimmomoduuli;
    u.nSuhde = betoni->nSuhde;
    // Balanced and limit x/d; fyk / 200 is the yield strain in per mille, in floating point.
    if (!platform::storeSingle(u.xTasapainoSuhde, 3.5 / (3.5 + u.fyk / 200.0))) return false;
    if (!platform::storeSingle(u.xRajaSuhde, 1.25 * u.xTasapainoSuhde)) return false;

    if (!ok(u.fcd) || !ok(u.fctd)) return false;

    t.fyk = u.fyk;
    t.fywk = u.fywk;
    t.kw = u.kw;
    t.deltaRaja = u.deltaRaja;
    t.gammaS = u.gammaS;
    t.gammaC = u.gammaC;
    t.fcd = u.fcd;
    t.fctk = u.fctk;
    t.fck = u.fck;
    t.fyd = u.fyd;
    t.fywd = u.fywd;
    t.fctd = u.fctd;
    t.Ec = u.Ec;
    t.Ecm = u.Ecm;
    t.fctm = u.fctm;
    t.Es = u.Es;
    t.nSuhde = u.nSuhde;
    t.xTasapainoSuhde = u.xTasapainoSuhde;
    t.xRajaSuhde = u.xRajaSuhde;
    return true;
}

}  // namespace morvik
