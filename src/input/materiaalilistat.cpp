// The concrete-class, steel-grade and partial-factor lists of the main window, and
// the wiring of every material, factor, service-life, fire and support list.
#include <cfloat>
#include <optional>

#include "input/devezavi.h"
#include "materials/lujtul.h"
#include "materials/osavarmuus.h"
#include "state/ohjelma.h"
#include "state/moduuli1.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

// Tab positions that a calculation never returns the focus to.
constexpr int kBetoniluokanPaikka = 30;
constexpr int kTeraslaadunPaikka = 32;
constexpr int kTerasOsavarmuudenPaikka = 43;
constexpr int kBetoniOsavarmuudenPaikka = 44;

std::optional<float> fckLuokasta(const std::string& luokka) {
    if (luokka == "C25/30") return 25.0f;
    if (luokka == "C30/37") return 30.0f;
    if (luokka == "C35/45") return 35.0f;
    return std::nullopt;
}

bool onYksi(const std::string& teksti, std::initializer_list<const char*> rivit) {
    for (const char* r : rivit)
        if (teksti == r) return true;
    return false;
}

// A typed factor is stored in single precision; one beyond its range keeps the
// nearest single rather than failing.
float osavarmuusluku(const std::string& teksti) {
    const double v = Desimaaliluku(teksti);
    float f = 0;
    if (storeSingle(f, v)) return f;
    return v > 0 ? FLT_MAX : -FLT_MAX;
}

}  // namespace

void Devezavi::materiaalivalinta(const ComboBox& lista, int listanPaikka) {
    ohjelma_.tila.aktiivinenKotelo = static_cast<std::int16_t>(listanPaikka);
    static_cast<void>(muutoksenTarkistus(lista));
    ohjelma_.Lujtul().Text2.setForeColor(QBColor(8));
    // Refilled before the class changes: the window shows the previous fck until
    // the next refill.
    Lujuustaulukko(ohjelma_);
}

// ---------------------------------------------------------------- class and grade

void Devezavi::Bet_lokero_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    materiaalivalinta(Bet_lokero, kBetoniluokanPaikka);
    t.betoniluokka = Bet_lokero.Text();
    if (auto fck = fckLuokasta(Bet_lokero.Text())) t.fckLuokka = *fck;
    // The covers depend on the strength class.
    suojabNimLaskenta(ohjelma_, Mitoista::Syotteista);
}

void Devezavi::Bet_lokero_LostFocus() {
    if (auto fck = fckLuokasta(Bet_lokero.Text())) ohjelma_.tila.fckLuokka = *fck;
}

// The grade is stored on leaving the list, not on the pick.
void Devezavi::Ter_lokero_Click() { materiaalivalinta(Ter_lokero, kTeraslaadunPaikka); }

void Devezavi::Ter_lokero_LostFocus() {
    ohjelma_.tila.terasLaatu = Ter_lokero.Text();
    if (ohjelma_.tila.terasLaatu == "A220")
        ohjelma_.app().MsgBox(
            "Pyöröteräs ei sisälly Eurokoodin betoniteräsvalikoimaan. Tämän teräslaadun käyttö tämän ohjelman "
            "laskennassa on lähinnä tarkoitettu korjausrakentamisessa esiintyvien vanhojen rakenteiden "
            "likimääräiseen tarkasteluun, mikäli alkuperäisiä laskelmia ei ole saatavilla.");
}

// ---------------------------------------------------------------- partial factors

// The concrete factor follows the steel factor, and the options of the factor
// window follow the pair. Each test reads the list again: referring to the factor
// window the first time loads it, and its load writes the normal pair.
void Devezavi::ComboTerOsav_Click() {
    if (ComboTerOsav.Text() == "1.15") ComboBetOsav.setText("1.50");
    if (ComboTerOsav.Text() == "1.10") ComboBetOsav.setText("1.50");
    if (ComboTerOsav.Text() == "1.05") ComboBetOsav.setText("1.45");
    if (ComboTerOsav.Text() == "1.0") ComboBetOsav.setText("1.20");
    // The pair as it now stands is what the pick changed.
    materiaalivalinta(ComboTerOsav, kTerasOsavarmuudenPaikka);

    if (ComboTerOsav.Text() == "1.15") ohjelma_.Materiaaliosavarmuusluvut().Option1.setValue(true);
    if (ComboTerOsav.Text() == "1.10") ohjelma_.Materiaaliosavarmuusluvut().Option2.setValue(true);
    if (ComboTerOsav.Text() == "1.05") {
        morvik::Materiaaliosavarmuusluvut& m = ohjelma_.Materiaaliosavarmuusluvut();
        m.Option4.setValue(true);
        m.Option1.setValue(false);
        m.Option2.setValue(false);
        m.Option3.setValue(false);
    }
}

// Only the reduced pairs move the options; the normal pair leaves them as they are.
void Devezavi::ComboBetOsav_Click() {
    materiaalivalinta(ComboBetOsav, kBetoniOsavarmuudenPaikka);
    auto pari = [this](const char* teras, const char* betoni) {
        return ComboTerOsav.Text() == teras && ComboBetOsav.Text() == betoni;
    };
    if (pari("1.10", "1.50")) {
        ohjelma_.Materiaaliosavarmuusluvut().Option3.setValue(false);
        ohjelma_.Materiaaliosavarmuusluvut().Option2.setValue(true);
    }
    if (pari("1.10", "1.35")) {
        ohjelma_.Materiaaliosavarmuusluvut().Option2.setValue(false);
        ohjelma_.Materiaaliosavarmuusluvut().Option3.setValue(true);
    }
    if (pari("1.05", "1.45")) {
        ohjelma_.Materiaaliosavarmuusluvut().Option5.setValue(false);
        ohjelma_.Materiaaliosavarmuusluvut().Option4.setValue(true);
    }
    if (pari("1.05", "1.35")) {
        ohjelma_.Materiaaliosavarmuusluvut().Option4.setValue(false);
        ohjelma_.Materiaaliosavarmuusluvut().Option5.setValue(true);
    }
    // The 0.85 reduction, whatever the steel factor. An option already chosen runs
    // nothing, so the factor written depends on what was chosen before.
    if (onYksi(ComboBetOsav.Text(), {"1.28", "1.23", "1.20"}))
        ohjelma_.Materiaaliosavarmuusluvut().Option6.setValue(true);
}

// A typed text has been applied as its pick or refused before this runs (the list's
// visit): the list holds an entry. Any factor below the normal one gets the notice.
void Devezavi::ComboTerOsav_LostFocus() {
    Suunnittelutila& t = ohjelma_.tila;
    rivitHarmaiksi();
    t.gammaS = osavarmuusluku(ComboTerOsav.Text());
    if (t.gammaS < 1.15f)
        osavarmuushuomautus(
            "VAROITUS!",
            "Pienennettyjen materiaaliosavarmuuslukujen käytön edellytyksistä saat lisätietoa klikkaamalla "
            "(Teräksen osavarmuusluku)-tekstiruutua. Tällöin avautuvalta lomakkeelta voit myös valita "
            "osavarmuusluvut."
            "Pienennnettyjä osavarmuuskertoimia voidaan käyttää, kun toteutusluokka on 3 ja toleranssiluokka 2 "
            "(erityistoleranssiluokka).");
}

// Leaving the list also takes back the pink that a calculation gives a reduced factor.
void Devezavi::ComboBetOsav_LostFocus() {
    Suunnittelutila& t = ohjelma_.tila;
    ComboBetOsav.setBackColor(RGB(255, 255, 255));
    rivitHarmaiksi();
    t.gammaC = osavarmuusluku(ComboBetOsav.Text());
    if (t.gammaC < 1.5f)
        osavarmuushuomautus(
            "PIENENNETTYJEN MATERIAALIOSAVARMUUSKERTOIMIEN KÄYTTÖ 1-rakenneluokka",
            "Pienennettyjen materiaaliosavarmuuslukujen käytön edellytyksistä saat lisätietoa klikkaamalla "
            "(Teräksen osavarmuusluku)-tekstiruutua. Tällöin avautuvalta lomakkeelta voit myös valita "
            "laskennassa käytettävät osavarmuusluvut!" +
                t.rivinvaihto +
                "Työmaalla valmistettavissa rakenteissa pienennettyjä osavarmuuskertoimia saa käyttää vain "
                "toteutusluokassa 3 ja kun toleranssiluokka on 2.");
}

// The notice stays open beside the main window; a later one replaces its texts.
void Devezavi::osavarmuushuomautus(const std::string& otsikko, const std::string& teksti) {
    morvik::Varoitus& v = ohjelma_.Varoitus();
    v.Show();
    v.Caption = otsikko;
    v.Text1.setText(teksti);
    v.Show();  // to the front
}

void Devezavi::Labelbetoninluokka_Click() { ohjelma_.Materiaaliosavarmuusluvut().Show(); }

void Devezavi::LabelTeraslaatu_Click() { ohjelma_.Materiaaliosavarmuusluvut().Show(); }

// ---------------------------------------------------------------- wiring

void Devezavi::kytkeMateriaalitapahtumat() {
    // The class and grade lists do nothing on getting the focus, and leaving the
    // continuity list does nothing either: neither has a handler.
    Bet_lokero.onClick = [this] { Bet_lokero_Click(); };
    Bet_lokero.onLostFocus = [this] { Bet_lokero_LostFocus(); };
    Ter_lokero.onClick = [this] { Ter_lokero_Click(); };
    Ter_lokero.onLostFocus = [this] { Ter_lokero_LostFocus(); };
    ComboTerOsav.onClick = [this] { ComboTerOsav_Click(); };
    ComboTerOsav.onLostFocus = [this] { ComboTerOsav_LostFocus(); };
    ComboBetOsav.onClick = [this] { ComboBetOsav_Click(); };
    ComboBetOsav.onLostFocus = [this] { ComboBetOsav_LostFocus(); };
    Labelbetoninluokka.onClick = [this] { Labelbetoninluokka_Click(); };
    LabelTeraslaatu.onClick = [this] { LabelTeraslaatu_Click(); };
    ComboKayttoika.onClick = [this] { ComboKayttoika_Click(); };
    LabelKayttoika.onClick = [this] { LabelKayttoika_Click(); };
    ComboPalo.onClick = [this] { ComboPalo_Click(); };
    ComboPalo.onLostFocus = [this] { ComboPalo_LostFocus(); };
    Combo_palkin_jatkuvuus.onClick = [this] { Combo_palkin_jatkuvuus_Click(); };
    ComboLaatanTy.onClick = [this] { ComboLaatanTy_Click(); };
}

}  // namespace morvik
