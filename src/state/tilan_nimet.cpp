/*
 * Turns a design-state variable's name into its value as text. A table built on first use pairs
 * names with small reader functions, each holding a pointer to a member of the state; a lookup
 * finds the reader and applies it to the state the caller passes. The two public readers share one
 * lookup and differ only in a flag that reaches the number formatting. The bar arrays stand
 * outside the table: their names carry an index in parentheses, which the lookup parses itself.
 * The list of names joins the table's keys with the array elements, so what it offers can be
 * passed back to either reader.
 */
#include "state/tilan_nimet.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#include "platform/text/numbers.h"
#include "platform/ui/control.h"

namespace morvik {

namespace {

using Lukija = std::function<std::string(const Suunnittelutila&, bool tarkasti)>;

// The shortest form that reads back as the same number.
template <class T>
std::string tarkka(T v) {
    // The shortest form of a double takes at most 24 characters, such as -2.2250738585072014e-308,
    // so 64 always suffice and the error code needs no test.
    char buf[64];
    // Without a format or precision, to_chars gives the fewest digits that restore the value in
    // its own type: a float 0.1 reads "0.1", while the double sum 0.1 + 0.2 reads
    // "0.30000000000000004". Widening a float first would bring in digits that are not its own.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    return std::string(buf, r.ptr);
}

// A field's value as a dump shows it.
template <class T>
std::string muotoiltu(const T& v, bool tarkasti) {
    // The choice is made at compile time, because the integer cast in the last branch would not
    // compile for a string. Only floating-point fields heed the flag; flags and integers go
    // through long long, a true bool as 1.
    if constexpr (std::is_same_v<T, std::string>) return platform::quoted(v);
    else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
        return tarkasti ? tarkka(v) : platform::defaultText(v, '.');
    else return platform::defaultText(static_cast<long long>(v));
}

// The reader keeps a pointer to the member, not to a value, so one table serves any state object
// and reads the value current at the call.
template <class T>
Lukija arvo(T Suunnittelutila::*kentta) {
    // Captured by value: the parameter is gone by the time the reader runs.
    return [kentta](const Suunnittelutila& t, bool tarkasti) { return muotoiltu(t.*kentta, tarkasti); };
}

// A field of the deflection window's own copy, named "taipuma.field".
template <class T>
Lukija taipumanArvo(T Suunnittelutila::Taipumanarvot::*kentta) {
    return [kentta](const Suunnittelutila& t, bool tarkasti) { return muotoiltu(t.taipuma.*kentta, tarkasti); };
}

// The key is the member's own spelling, so KENTTA(MEd) gives "MEd" with a reader of that member.
// Renaming a field breaks the build here until its entry follows, but a new field goes unlisted
// until an entry is added by hand.
#define KENTTA(nimi) {#nimi, arvo(&Suunnittelutila::nimi)}
// The adjacent literals join into one key, "taipuma.MEd", which keeps the window's copy apart from
// the main state's "MEd".
#define TAIPUMAN(nimi) {"taipuma." #nimi, taipumanArvo(&Suunnittelutila::Taipumanarvot::nimi)}

const std::map<std::string, Lukija>& kentat() {
    // The map orders itself by key, capitals before small letters, so the grouping below has no
    // effect on the result. A name entered twice would silently keep its first entry.
    static const std::map<std::string, Lukija> taulu = {
        KENTTA(ohjelmanNimi), KENTTA(lyhytNimi), KENTTA(rivinvaihto), KENTTA(kierros),
        KENTTA(ylareunaLisa), KENTTA(kirjoitusAlkanut), KENTTA(aktiivinenKotelo), KENTTA(tyyppi),
        KENTTA(valittuPinta), KENTTA(tuenta), KENTTA(B), KENTTA(H), KENTTA(D), KENTTA(Dw),
        KENTTA(hf), KENTTA(bf1), KENTTA(bf2), KENTTA(hLeuka), KENTTA(hLeuka2), KENTTA(bLeuka1),
        KENTTA(bLeuka2), KENTTA(hLaatta), KENTTA(bLaatta), KENTTA(cMinAla), KENTTA(cMinYla),
        KENTTA(cMinSivu1), KENTTA(cMinSivu2), KENTTA(MkMEd), KENTTA(MkpMk), KENTTA(dTanko),
        KENTTA(tankolukuV), KENTTA(MEd), KENTTA(Mk), KENTTA(Mkp), KENTTA(d), KENTTA(a), KENTTA(fckLuokka),
        KENTTA(dLaatta), KENTTA(cAla), KENTTA(DristI),
        // Editing of the main window.
        KENTTA(As), KENTTA(Asmin),
        // Section types and input sketches.
        KENTTA(sigmaSk),
        // Materials, covers and fire tables.
        KENTTA(terasLaatu), KENTTA(fyk), KENTTA(fywk), KENTTA(kw), KENTTA(deltaRaja), KENTTA(gammaS),
        KENTTA(gammaC), KENTTA(fcd), KENTTA(fctk), KENTTA(fck), KENTTA(fyd), KENTTA(fywd), KENTTA(fctd),
        KENTTA(Ec), KENTTA(Ecm), KENTTA(fctm), KENTTA(Es), KENTTA(nSuhde), KENTTA(xTasapainoSuhde),
        KENTTA(xRajaSuhde), KENTTA(rasitusluokkaYlap), KENTTA(rasitusluokkaOikp), KENTTA(rasitusluokkaAlap),
        KENTTA(rasitusluokkaVasp), KENTTA(kayttoika), KENTTA(dcdevYla), KENTTA(dcdev), KENTTA(dcdevSivu1),
        KENTTA(dcdevSivu2), KENTTA(cYla), KENTTA(cSivu1), KENTTA(cSivu2), KENTTA(paloluokka),
        KENTTA(laattatyyppiPalo), KENTTA(bPalo), KENTTA(bminPalo), KENTTA(aPaloV), KENTTA(aPaloJ),
        KENTTA(kulmaLisaPaloV), KENTTA(kulmaLisaPaloJ), KENTTA(hminPalo), KENTTA(aPaloL),
        // Material, factor, service-life, fire and support lists.
        KENTTA(betoniluokka), KENTTA(laatanTuenta),
        // Exposure classes, face boxes and tolerance.
        KENTTA(rasitusluokkaXF),
        // Calculation driver and bar layouts.
        KENTTA(laskentaPyydetty), KENTTA(piirraKayttotila), KENTTA(mitoituskuva), KENTTA(laskettu),
        KENTTA(palkki), KENTTA(halkeamaLaskettu), KENTTA(taipumaLaskettu), KENTTA(kayttotilaLaskettu),
        KENTTA(kayttotilaEiLoytynyt), KENTTA(kayttotilanPuute), KENTTA(jannemitatLaskettu), KENTTA(taivutusKeskeytyi), KENTTA(mitoitusHyvaksytty),
        KENTTA(keskeytysSelitys), KENTTA(syototLuettu),
        KENTTA(tunnus), KENTTA(tunnusKuvassa),
        KENTTA(raekoko),
        KENTTA(tankoluku), KENTTA(annettuTankoluku), KENTTA(annettuTankolukuI), KENTTA(annettuJako),
        KENTTA(tankolukuHuomautus), KENTTA(viimeisenTangonOsuus), KENTTA(As0),
        KENTTA(paaTeksti), KENTTA(hakaTeksti),
        KENTTA(tankoIndeksi), KENTTA(tankoIndeksi2), KENTTA(tankoIndeksiI), KENTTA(smaxPaaMax),
        KENTTA(smaxPaaMuu), KENTTA(smaxJakoMax), KENTTA(smaxJakoMuu), KENTTA(telaDPaa), KENTTA(bmin2leik),
        KENTTA(laattatyyppi), KENTTA(tankovali),
        // Bending design and result texts.
        KENTTA(VEd), KENTTA(ripustettu), KENTTA(toimivaOsuus), KENTTA(kulma), KENTTA(Asmax),
        KENTTA(rasitusaste), KENTTA(AsMitoittava), KENTTA(myy), KENTTA(omega), KENTTA(Mumax), KENTTA(Mr),
        KENTTA(Aspinta), KENTTA(tukimomPienennys), KENTTA(Asp), KENTTA(x), KENTTA(epsC), KENTTA(Fc), KENTTA(ac),
        KENTTA(zV), KENTTA(zInt), KENTTA(xInt), KENTTA(Fs), KENTTA(dTanko2), KENTTA(tankolukuI),
        KENTTA(tankolukuMin), KENTTA(epsS1), KENTTA(sigmaS), KENTTA(yRivi2), KENTTA(yTankoTalteen),
        KENTTA(yTankoTalteen2), KENTTA(telaD28), KENTTA(rivivali), KENTTA(vapaaLeveys), KENTTA(MRd),
        KENTTA(MAsmin), KENTTA(MRdL), KENTTA(laattaKantaa), KENTTA(MAsminL), KENTTA(MAsminLeuka), KENTTA(z), KENTTA(zd), KENTTA(MredMkimm),
        KENTTA(Mkt), KENTTA(xKt), KENTTA(zKt), KENTTA(sigmaSqp), KENTTA(AcEff), KENTTA(rhoPEff), KENTTA(epsSmCm),
        KENTTA(sTanko), KENTTA(srMax), KENTTA(wk), KENTTA(Lmax1), KENTTA(Lmax2),
        KENTTA(Lmax3), KENTTA(Lmax4), KENTTA(Lmax5), KENTTA(LmaxKorj1), KENTTA(LmaxKorj2), KENTTA(LmaxKorj3),
        KENTTA(LmaxKorj4), KENTTA(LmaxKorj5), KENTTA(AsvKt), KENTTA(leikkeisyys), KENTTA(leikeVali), KENTTA(tankoTeksti),
        KENTTA(tankoTeksti2), KENTTA(hakatekstiT), KENTTA(leikkTeksti), KENTTA(minhakateksti), KENTTA(haatTeksti),
        KENTTA(tankojakoLaskettu), KENTTA(tankojako), KENTTA(hakajako), KENTTA(AsJako),
        KENTTA(x0), KENTTA(y0), KENTTA(mk), KENTTA(tekstiKoko),
        // Shear design, top and side bars.
        KENTTA(dLeikkaus), KENTTA(nyy), KENTTA(VRdmax45), KENTTA(VRdmax25), KENTTA(VRdmax), KENTTA(VRdc), KENTTA(smaxHaka),
        KENTTA(AswMin), KENTTA(AswS), KENTTA(AswMit), KENTTA(cotTheta), KENTTA(kulmaI), KENTTA(kFctd),
        KENTTA(vEdf1), KENTTA(vEdf2), KENTTA(AsfSf1), KENTTA(AsfSf2), KENTTA(AsPuoliMin), KENTTA(telaR),
        KENTTA(hakaSuora), KENTTA(hakaSuora2), KENTTA(hakaSuoraB), KENTTA(hakaSuora90), KENTTA(hakatyyppi),
        KENTTA(uumanHakatyyppi),
        KENTTA(piirtoY), KENTTA(mk0), KENTTA(toteutusluokka), KENTTA(toleranssiluokka), KENTTA(punainen),
        KENTTA(sininen), KENTTA(vihrea),
        // Deflection window.
        KENTTA(jannemitta), KENTTA(viruma), KENTTA(kutistuma), KENTTA(yPainop), KENTTA(EIid), KENTTA(EIhalk),
        KENTTA(EIef), KENTTA(kaarevuus), KENTTA(fKimm), KENTTA(fViruma), KENTTA(fKok), KENTTA(tyhjaTeksti),
        KENTTA(tyonLuokka), TAIPUMAN(fckLuokka), TAIPUMAN(MEd), TAIPUMAN(Mk), TAIPUMAN(B), TAIPUMAN(H),
        TAIPUMAN(d), TAIPUMAN(a), TAIPUMAN(As), TAIPUMAN(Asp), TAIPUMAN(MkpMk), TAIPUMAN(Ec), TAIPUMAN(fctk),
        TAIPUMAN(nSuhde), TAIPUMAN(Mr),
        // Crack-width window of the older national method.
        KENTTA(Ace), KENTTA(AceArvio), KENTTA(bHalk), KENTTA(hHalk), KENTTA(dHalk), KENTTA(paaterKoko),
        KENTTA(Asv), KENTTA(cMin), KENTTA(xHalk), KENTTA(zHalk), KENTTA(tankojakoHalk), KENTTA(MrHalk), KENTTA(sigmaSHalk), KENTTA(epsSm),
        KENTTA(wkBY),
    };
    return taulu;
}

#undef TAIPUMAN
#undef KENTTA

}  // namespace

namespace {

// Array elements are tried first, then the table. For "tankoD(3)" the parenthesis is at 6, the
// base is "tankoD" and the index is 3.
std::optional<std::string> lue(const Suunnittelutila& tila, const std::string& nimi, bool tarkasti) {
    auto paren = nimi.find('(');
    if (paren != std::string::npos && nimi.back() == ')') {
        std::string perus = nimi.substr(0, paren);
        // atoi stops at the closing parenthesis; with no digits, as in "tankoD()", it gives 0,
        // which the range test refuses.
        int i = std::atoi(nimi.c_str() + paren + 1);
        const std::array<std::int16_t, 16>* taulu = perus == "tankoD" ? &tila.tankoD
                                                  : perus == "tankoA" ? &tila.tankoA
                                                                      : nullptr;
        // This test must come before the indexing: the array has 16 elements, so 16 would read
        // past its end. Element 0 exists but is not offered.
        if (!taulu || i < 1 || i > 15) return std::nullopt;
        // Elements are whole numbers, so the exact and the default form are the same and the flag
        // is not used.
        return platform::defaultText(static_cast<long long>((*taulu)[static_cast<std::size_t>(i)]));
    }
    // A name with an opening parenthesis but no closing one at its end also comes here, and finds
    // nothing since no key contains a parenthesis.
    auto it = kentat().find(nimi);
    if (it == kentat().end()) return std::nullopt;
    return it->second(tila, tarkasti);
}

}  // namespace

std::optional<std::string> tilaArvo(const Suunnittelutila& tila, const std::string& nimi) {
    return lue(tila, nimi, false);
}

std::optional<std::string> tilaTarkasti(const Suunnittelutila& tila, const std::string& nimi) {
    return lue(tila, nimi, true);
}

// The order is the same on every call, which the tests' trace comparison relies on when it matches
// two lists position by position.
std::vector<std::string> tilanNimet() {
    std::vector<std::string> v;
    for (const auto& e : kentat()) v.push_back(e.first);
    // These array names and the range 1..15 must agree with what the lookup accepts, or a listed
    // name would have no value.
    for (const char* taulu : {"tankoD", "tankoA"})
        for (int i = 1; i <= 15; ++i) v.push_back(std::string(taulu) + "(" + std::to_string(i) + ")");
    return v;
}

}  // namespace morvik
