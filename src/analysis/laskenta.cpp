// The calculate command and the calculation driver with its checking stages: the
// inputs copied into the design state and corrected where they are unusable, the
// bar sizes, section type, covers and fire minimums settled, and the geometric
// checks that alone can stop a run.
#include "analysis/laskenta.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/selitykset.h"
#include "analysis/taivutus.h"
#include "materials/detaljointi.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "input/mittakotelot.h"
#include "materials/lujtul.h"
#include "state/moduuli1.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

namespace {

std::string tekstina(Ohjelma& o, double v) { return defaultText(v, o.locale().decimalSeparator); }

// A size of the section is its magnitude: a typed minus sign is harmless, and the box then
// shows the size calculated. One beyond the box's largest keeps its text for the refusal.
double koko(Ohjelma& o, int kotelo) {
    TextBox& k = o.Devezavi().Syottokotelo[kotelo];
    const double v = Desimaaliluku(k.Text());
    if (v < 0 && -v <= suurinKoko(kotelo)) k.setText(tekstina(o, -v));
    return std::abs(v);
}

// A stop of the geometric checks: the message, the cursor into the box to fix (none
// for a negative index), and the run ends.
bool pysayta(Ohjelma& o, const std::string& viesti, int kotelo) {
    kieltaydy(o, viesti);
    if (kotelo >= 0) o.Devezavi().Syottokotelo[kotelo].SetFocus();
    return false;
}

constexpr const char* kMatala = "Ei lasketa näin matalaa rakennetta!";

// The lowest ledge that holds its stirrup around a main bar: the ledge's stirrup runs from
// the top cover below the ledge's top face to the bottom cover above the bottom face.
double leuanPieninKorkeus(const Suunnittelutila& t) { return t.cYla + t.cAla + 2 * t.Dw + t.D; }

// A narrow slab is a slab only while its width is at least five times its thickness.
bool kapeaLiianKapea(Ohjelma& o, double paksuus, double leveys) {
    if (!(paksuus > leveys / 5)) return false;
    pysayta(o, "Laattana laskettaessa tulisi olla B/H>=5", -1);
    return true;
}

// The series of bar diameters a steel grade is delivered in. A grade without a row
// is not tested.
struct Sarja {
    std::vector<const char*> laadut;
    std::vector<int> D;
    const char* Dviesti;
    std::vector<int> Dw;  // empty: the stirrup is not tested
    const char* Dwviesti;
};

const std::vector<Sarja>& sarjat() {
    static const std::vector<Sarja> taulu = {
        {{"A220", "A400H", "A500HW", "B500B"},
         {6, 8, 10, 12, 16, 20, 25, 32},
         "Valitse 6,8,10,12,16,20,25,32   D=12 nyt valittu",
         {6, 8, 10, 12, 16, 20, 25, 32},
         "Valitse 6,8,10,12,16,20,25,32   D=8 nyt valittu"},
        {{"A700HW"}, {10, 12, 16, 20}, "Valitse 10,12,16,20   D=12 nyt valittu", {}, nullptr},
        {{"B500K"},
         {4, 5, 6, 7, 8, 9, 10, 11, 12},
         "Valitse 4,5,6,7,8,9,10,11,12   D=12 nyt valittu",
         {4, 5, 6, 7, 8, 9, 10, 11, 12},
         "4,5,6,7,8,9,10,11,12   D=8 nyt valittu"},
        {{"B600KX"},
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         "Valitse 3,4,5,6,7,8,9,10,11,12   D=12 nyt valittu",
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         "3,4,5,6,7,8,9,10,11,12   D=8 nyt valittu"},
    };
    return taulu;
}

bool sarjassa(double v, const std::vector<int>& sarja) {
    for (int d : sarja)
        if (v == d) return true;
    return false;
}

constexpr const char* kPaaterasOtsikko = "Pääterästen koko";
constexpr const char* kHakaOtsikko = "Haan koko";

// Raises the covers of a beam to the axis distance a of the fire table, after the
// message that tells the user why.
void palkinPalomitat(Ohjelma& o, float aTaulukko, std::int16_t kulmaLisa, bool jatkuva) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    const double a = aTaulukko;
    const double lisa = t.Dw + t.D / 2;
    if (!(t.B < t.bminPalo || a > t.cAla + lisa)) return;

    std::string viesti = "Antamasi paloluokka " + t.paloluokka + " vaatii palkin minimileveydeksi " +
                         defaultText(t.bminPalo) + " mm ja pääterästen keskiöetäisyydeksi a>= " +
                         defaultText(aTaulukko, o.locale().decimalSeparator) + " mm.";
    if (kulmaLisa > 0)
        viesti += " Nurkkaterästen keskiöetäisyyden palkin sivuilta oltava vähintään" + signBlank(aTaulukko + 10) +
                  " mm, jos pääteräkset yhdessä kerroksessa.";
    if (jatkuva)
        viesti += t.rivinvaihto +
                  "Lisäksi jatkuvan palkin arvoja käytettäessä mahdollinen momentin uudelleen jakautuminen on "
                  "oltava <=15% ja yläpinnan terästen ulotuttava riittävän etäälle tuesta jos paloluokka R90 tai "
                  "suurempi." +
                  t.rivinvaihto + "SFS-EN 1992 kohta 5.6.3";
    else
        viesti += t.rivinvaihto + "SFS-EN 1992 kohta 5.6";
    o.app().MsgBox(viesti);

    if (t.B < t.bminPalo) {
        t.B = t.bminPalo;
        dz.Syottokotelo[3].setText(tekstina(o, t.B));
    }
    // The bottom cover is held in whole millimetres: the smallest one that gives the
    // axis distance asked for (a half rounded to even would leave it 0.5 mm short).
    if (a > t.cAla + lisa) t.cAla = nearestInt16(std::ceil(a - lisa));
    if (a > t.cSivu2 + lisa) t.cSivu2 = a - lisa;
    if (a > t.cSivu1 + lisa) t.cSivu1 = a - lisa;
}

}  // namespace

// ------------------------------------------------------------------ sizes

bool mittakoteloidenTarkistus(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    auto& k = dz.Syottokotelo;
    const Tyyppi tyyppi = t.poikkileikkaus();
    const bool laatta = tyyppi == Tyyppi::Laatta;
    // The boxes of the section being designed: a T-beam's while its sketch is shown, since its
    // flanges decide whether it is one.
    const bool tPalkki = tyyppi == Tyyppi::Laattapalkki || k[2].Visible();
    // Without an overhang there is no flange: its thickness may then be left empty or 0, but
    // the box is read all the same, and what is no size or too large is refused as anywhere.
    const bool laippa = tPalkki && (Desimaaliluku(k[2].Text()) > 0 || Desimaaliluku(k[7].Text()) > 0);
    auto mukana = [&](int i) {
        switch (i) {
            case 3: case 4: return !laatta;
            case 1: case 2: case 7: return tPalkki;
            case 8: case 11: case 14: return tyyppi == Tyyppi::Leukapalkki;
            default: return laatta;
        }
    };
    for (const Mittakotelo& m : mittakotelot()) {
        if (!mukana(m.kotelo)) continue;
        const std::string& teksti = k[m.kotelo].Text();
        const LeadingNumber luku = luettuDesimaaliluku(teksti);
        // Where 0 means none, so does an empty box; any other text that is no number is refused.
        const bool tyhja = teksti.find_first_not_of(" \t\n") == std::string::npos;
        const bool tarvitaan = m.tarvitaan && (m.kotelo != 1 || laippa);
        // A number beyond range reads as 0 but is too large, not none.
        const bool nolla = luku.kind == LeadingNumber::Kind::Number && luku.value == 0;
        const bool eiLukua = luku.kind == LeadingNumber::Kind::None || (tarvitaan && m.nollaEiKoko && nolla);
        if (eiLukua && (tarvitaan || !tyhja)) {
            std::string kohde = m.nimi;
            kohde[0] = static_cast<char>(kohde[0] - 'A' + 'a');
            return pysayta(o, "Anna " + kohde + " millimetreinä.", m.kotelo);
        }
        if (luku.kind == LeadingNumber::Kind::OutOfRange || std::abs(luku.value) > m.suurin)
            return pysayta(o, std::string(m.nimi) + " saa olla enintään " + tekstina(o, m.suurin) + " mm.",
                           m.kotelo);
    }
    // A deviation allowance adds to the minimum cover; a negative one would take the nominal
    // cover below the minimum (or the bars out of the concrete), and one beyond the number
    // range would read as none. A text without a number still counts as 0.
    for (TextBox* poikkeama : {&dz.Text6, &dz.Text9, &dz.Text7, &dz.Text8}) {
        const LeadingNumber luku = luettuDesimaaliluku(poikkeama->Text());
        if (luku.kind == LeadingNumber::Kind::OutOfRange || luku.value < 0) {
            kieltaydy(o, "Mittapoikkeaman on oltava nolla tai positiivinen millimäärä.");
            poikkeama->SetFocus();
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ stages

void tulosrivitNakyviin(Ohjelma& o) {
    if (o.tila.poikkileikkaus() == Tyyppi::Laatta) return;
    for (int i : {9, 10, 11}) o.Devezavi().Tulostuskotelo[i].setVisible(true);
}

void kapeanLaatanTuenta(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    if (t.poikkileikkaus() != Tyyppi::Laatta || dz.Check3.Value() != 1) return;
    {
        // The run chooses the entry itself: the list's Click must not mark the run's
        // own results stale, empty box 5 or move the focus target.
        Devezavi::TuentaOhjaus ohjaus(dz);
        dz.ComboLaatanTy.setListIndex(0);
    }
    t.laatanTuenta = dz.ComboLaatanTy.Text();
    t.tuenta = "Vapaa";
}

void syottojenLuku(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    t.tunnus = dz.kohdelokero.Text();
    t.terasLaatu = dz.Ter_lokero.Text();
    t.betoniluokka = dz.Bet_lokero.Text();
    t.paloluokka = dz.ComboPalo.Text();
    // The continuity as the list shows it: a slab run must not leave its "Vapaa" to
    // the next beam while the list says "Jatkuva". A typed text is no continuity.
    if (t.poikkileikkaus() != Tyyppi::Laatta) {
        const std::string& jatkuvuus = dz.Combo_palkin_jatkuvuus.Text();
        if (jatkuvuus == "Vapaa" || jatkuvuus == "Jatkuva") t.tuenta = jatkuvuus;
    }

    t.D = Desimaaliluku(dz.Combo_paater_D.Text());
    t.Dw = Desimaaliluku(dz.Combo_haan_koko.Text());
    if (t.Dw <= 0) {
        t.Dw = 6;
        dz.Combo_haan_koko.setText("6");
    }

    const std::string& luokka = dz.Bet_lokero.Text();
    t.fckLuokka = luokka == "C30/37" ? 30.0f : luokka == "C35/45" ? 35.0f : 25.0f;

    t.B = koko(o, 3);
    t.H = koko(o, 4);
    t.d = std::abs(Desimaaliluku(dz.Syottokotelo[5].Text()));

    const std::string& rae = dz.ComboMaxRae.Text();
    if (rae == "#8") t.raekoko = 8;
    if (rae == "#16") t.raekoko = 16;
    if (rae == "#32") t.raekoko = 32;

    t.annettuTankoluku = false;
    t.annettuTankolukuI = 0;

    if (t.D <= 0) {
        t.D = 8;
        dz.Combo_paater_D.setText("8");
    }
}

void tankolukuTaiJako(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    t.tankolukuHuomautus.clear();
    t.tankoluku = Desimaaliluku(dz.Syottokotelo[17].Text());
    if (!(t.tankoluku > 0)) return;

    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;
    const bool kapea = laatta && dz.Check3.Value() == 1;
    const bool levea = laatta && !kapea;
    // A typed value that is not imposed leaves the free design: the searches read any
    // count left in tankoluku as a lower bound. The help panel says why it was not used.
    const std::string annettu = tekstina(o, t.tankoluku);
    auto eiKayteta = [&](EiKaytetty syy) {
        t.tankoluku = 0;
        if (t.tankolukuHuomautus.empty()) t.tankolukuHuomautus = tankolukuEiKaytetty(syy, annettu);
    };

    // A wide slab's spacing is imposed whatever an earlier calculation needed: the bending
    // checks the steel it names against this run's MEd, and refuses it in red where it does
    // not carry. A bar without a catalogue area names no steel, and nothing is imposed.
    if (levea) {
        if (tankoindeksi(t, t.D) != 0) t.annettuTankoluku = true;
        else eiKayteta(EiKaytetty::EiTankoalaa);
    }

    if (!laatta) {
        if (t.tankoluku >= 50) {
            o.app().MsgBox("Tarkista tankoluku");
            t.tankoluku = 0;
            dz.Syottokotelo[17].setText("");
        }
        if (t.tankoluku > 0) t.annettuTankoluku = true;
    }

    const double s = t.tankoluku;

    if (levea && t.annettuTankoluku) {
        if (s >= 50 && s <= 400) {
            t.annettuTankolukuI = -1;
            t.annettuJako = s;
            t.tankoluku = Int(1000 / s);
            t.viimeisenTangonOsuus = nearestSingle(1000 / s - t.tankoluku);
            if (t.viimeisenTangonOsuus > 0) t.tankoluku = t.tankoluku + 1;
        } else {
            // Not a spacing the bending routine can take: a raw spacing in tankoluku
            // would be read as a bar count.
            t.annettuTankoluku = false;
            t.annettuTankolukuI = 0;
            eiKayteta(EiKaytetty::JakoRajoista);
        }
    }

    if (kapea) {
        dz.Tankoluku_label[0].Caption = "Tankoja kpl";
        t.viimeisenTangonOsuus = 1;
        if (s >= 2 && s <= 20) {
            t.annettuTankoluku = true;
            t.tankoluku = s;
        } else {
            eiKayteta(EiKaytetty::LukuRajoista);
        }
    }
}

void tankokoot(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    Application& app = o.app();

    const Sarja* sarja = nullptr;
    for (const Sarja& s : sarjat())
        for (const char* laatu : s.laadut)
            if (t.terasLaatu == laatu && !sarja) sarja = &s;

    if (t.terasLaatu == "B600KX")
        app.MsgBox(
            "Ruostumattomien betoniterästen osalta betonipeitteen vähimmäisarvot terästen säilyvyyden kannalta "
            "eivät ole voimassa XC-rasitusluokissa.",
            MsgButtons::OK, std::string(kPaaterasOtsikko));

    if (sarja && !sarjassa(t.D, sarja->D)) {
        app.MsgBox(sarja->Dviesti, MsgButtons::OK, std::string(kPaaterasOtsikko));
        t.D = 12;
        dz.Combo_paater_D.setText("12");
    }
    if (sarja && !sarja->Dw.empty() && !sarjassa(t.Dw, sarja->Dw)) {
        app.MsgBox(sarja->Dwviesti, MsgButtons::OK, std::string(kHakaOtsikko));
        t.Dw = 8;
        dz.Combo_haan_koko.setText("8");
    }
    // A grade without a series still needs a bar the catalogue holds: otherwise the
    // bar index, the mandrel and the layout slot would be those of an earlier run.
    if (tankoindeksi(t, t.D) == 0) {
        app.MsgBox("Valitse 3,4,5,6,7,8,9,10,11,12,14,16,20,25,32   D=12 nyt valittu", MsgButtons::OK,
                   std::string(kPaaterasOtsikko));
        t.D = 12;
        dz.Combo_paater_D.setText("12");
    }

    // Appended to "T", not "T" + ...: GCC 12 at -O3 takes the latter for an overlapping
    // copy (a false -Wrestrict).
    t.paaTeksti = std::string(1, 'T').append(tekstina(o, t.D));
    t.hakaTeksti = std::string(1, 'T').append(tekstina(o, t.Dw));

    Tankoindeksin_valinta(t);
}

void poikkileikkaustyyppi(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    Application& app = o.app();
    auto& k = dz.Syottokotelo;
    auto luku = [&k](int i) { return Desimaaliluku(k[i].Text()); };
    // A negative overhang or ledge is a notch, which is not designed here.
    auto leveys = [&](int i) {
        double v = luku(i);
        if (v < 0) {
            app.MsgBox("Loveusta ei tueta");
            v = 0;
            k[i].setText("0");
        }
        return v;
    };

    if (k[2].Visible() && (luku(2) > 0 || luku(7) > 0)) t.tyyppi = "Laattapalkki";

    if (t.poikkileikkaus() == Tyyppi::Laattapalkki) {
        t.bf1 = leveys(2);
        t.bf2 = leveys(7);
        t.hf = koko(o, 1);
        if (t.bf1 == 0 && t.bf2 == 0) t.tyyppi = "Suorakaide";
    }

    if (t.poikkileikkaus() == Tyyppi::Leukapalkki) {
        t.bLeuka1 = leveys(8);
        t.bLeuka2 = nearestSingle(leveys(14));
        t.hLeuka = koko(o, 11);
        t.hLeuka2 = t.hLeuka;
        // Ledges of no width or of no height are no ledges: the fire table, the covers, the
        // design, the picture and the report are the rectangle's of the web.
        if ((t.bLeuka2 == 0 && t.bLeuka1 == 0) || t.hLeuka == 0) t.tyyppi = "Suorakaide";
    }

    if (t.poikkileikkaus() == Tyyppi::Laatta) {
        t.hLaatta = koko(o, 15);
        t.bLaatta = koko(o, 16);
        t.dLaatta = luku(5);
        t.smaxPaaMax = std::min(2 * t.hLaatta, 250.0);
        t.smaxPaaMuu = nearestSingle(std::min(3 * t.hLaatta, 400.0));
        t.smaxJakoMax = std::min(3 * t.hLaatta, 400.0);
        t.smaxJakoMuu = nearestSingle(std::min(4 * t.hLaatta, 450.0));

        const int tuenta = dz.ComboLaatanTy.ListIndex();
        if (tuenta >= 0 && tuenta <= 4) t.laattatyyppiPalo = static_cast<std::int16_t>(tuenta);

        if (dz.CheckSuLi.Value() == 1) {
            // Rounded first, then tested, then stored: a huge text is a wrong size, not
            // an overflow.
            const double r = std::nearbyint(std::abs(Desimaaliluku(dz.ComboSuLi.Text())));
            if (r > 32) {
                app.MsgBox("Tarkista koko!. Muutetaan arvoksi 10 mm.");
                t.DristI = 10;
                dz.ComboSuLi.setText("10");
            } else if (r > 0 && r < 5) {
                app.MsgBox("Tarkista koko!. Muutetaan arvoksi 5 mm.");
                t.DristI = 5;
                dz.ComboSuLi.setText("5");
            } else if (r == 0) {
                t.DristI = nearestInt16(t.D);
                dz.ComboSuLi.setText("");
            } else {
                t.DristI = static_cast<std::int16_t>(r);
            }
        } else {
            // No upper layer is designed now: a crossing-bar size from a run when the box was
            // ticked (unticked since by picking the slab again, which no focus change follows)
            // must not thin the bottom cover shown or drawn.
            t.DristI = 0;
        }
    }
}

void suojabetonit(Ohjelma& o) {
    suojabminLaskenta(o);
    suojabNimLaskenta(o);
}

void palomitoitus(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();

    if (t.poikkileikkaus() != Tyyppi::Laatta) {
        PalomitatV(o);
        PalomitatJ(o);
        // Whole millimetres, rounded up unless the fraction is below 0.1.
        t.aPaloV = static_cast<float>(Int(static_cast<double>(t.aPaloV) + 0.9));
        t.aPaloJ = static_cast<float>(Int(static_cast<double>(t.aPaloJ) + 0.9));
        if (t.tuenta == "Vapaa") palkinPalomitat(o, t.aPaloV, t.kulmaLisaPaloV, false);
        if (t.tuenta == "Jatkuva") palkinPalomitat(o, t.aPaloJ, t.kulmaLisaPaloJ, true);
        dz.Text13.setText(defaultText(t.cAla - t.DristI));
        dz.Text12.setText(tekstina(o, t.cSivu2));
        dz.Text11.setText(tekstina(o, t.cSivu1));
        return;
    }

    PalomitatLaatta(o);
    if (t.hLaatta < t.hminPalo || t.aPaloL > t.cAla + t.D / 2) {
        o.app().MsgBox("Antamasi paloluokka " + t.paloluokka + " vaatii laatan korkeudeksi " + defaultText(t.hminPalo) +
                       " mm ja pääterästen keskiöetäisyydeksi a>= " + defaultText(t.aPaloL) +
                       " mm. (Tuentatavasta riippuen, ks. diagrammi)" + t.rivinvaihto + "SFS-EN 1992 kohta 5.6");
        if (t.hLaatta < t.hminPalo) {
            t.hLaatta = t.hminPalo;
            dz.Syottokotelo[15].setText(tekstina(o, t.hLaatta));
        }
        if (t.aPaloL > t.cAla + t.D / 2) t.cAla = nearestInt16(std::ceil(t.aPaloL - t.D / 2));
    }
    dz.Text13.setText(defaultText(t.cAla - t.DristI));
}

void paaterasTela(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const double i = t.tankoIndeksi;
    const double D = i >= 1 && i <= 15 ? t.tankoD[static_cast<std::size_t>(i)] : t.D;
    t.telaDPaa = nearestInt16(Taivutustelanhalk(t.terasLaatu, D));
}

bool uumanLeveys(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    if (t.poikkileikkaus() == Tyyppi::Laatta) return true;
    const double m = Taivutustelanhalk(t.terasLaatu, t.Dw);
    t.bmin2leik = nearestSingle(t.cSivu1 + t.cSivu2 + 2 * t.Dw + m);
    const double wi = t.B - t.cSivu1 - t.cSivu2 - 2 * t.Dw;
    if (t.cSivu1 + t.D + t.cSivu2 > t.B) return pysayta(o, "Betonipeitteen vähimmäisarvot uumassa eivät täyty!", 3);
    if (t.B < t.bmin2leik)
        o.app().MsgBox("2-leikkeinen haka normaaliasennuksena vaatii leveyttä  " + signBlank(t.bmin2leik) + " mm");
    if (t.D > wi) o.app().MsgBox("Pääteräs ei mahdu 2-leikkeisen haan väliin!");
    return true;
}

bool mittasuhteet(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    constexpr const char* kLeuka = "Ei käsitellä leukapalkkina";
    const bool palkki = t.poikkileikkaus() != Tyyppi::Laatta;
    if (palkki && t.B < 50) return pysayta(o, "Ei lasketa näin ohutta palkkirakennetta!", 3);
    const bool matala = t.H < 80;
    switch (t.poikkileikkaus()) {
        case Tyyppi::Suorakaide:
            if (matala) return pysayta(o, kMatala, 4);
            break;
        case Tyyppi::Laattapalkki:
            if (matala) return pysayta(o, kMatala, 4);
            if (t.H <= t.hf + t.D) return pysayta(o, "Ei lasketa laattapalkkina!", 4);
            break;
        case Tyyppi::Leukapalkki:
            if (t.hLeuka >= t.H) return pysayta(o, kLeuka, 4);
            if (t.H - t.hLeuka < t.Dw + t.D) return pysayta(o, kLeuka, 4);
            break;
        case Tyyppi::Laatta:
            if (t.hLaatta < 50) return pysayta(o, "Ei lasketa näin ohutta laattaa!", 15);
            if (o.Devezavi().Check3.Value() == 1 && kapeaLiianKapea(o, t.hLaatta, t.bLaatta)) return false;
            break;
        case Tyyppi::Muu: break;
    }
    return true;
}

bool korkeus(Ohjelma& o) {
    const Suunnittelutila& t = o.tila;
    constexpr const char* kPeite = "Betonipeitteen vähimmäisarvot eivät täyty!";
    const double peitteet = t.cYla + t.cAla + t.D;
    switch (t.poikkileikkaus()) {
        case Tyyppi::Suorakaide:
        case Tyyppi::Laattapalkki:
            if (peitteet > t.H) return pysayta(o, kPeite, 4);
            break;
        case Tyyppi::Laatta:
            if (peitteet > t.hLaatta) return pysayta(o, kPeite, 15);
            break;
        case Tyyppi::Leukapalkki:
            // The ledge holds its own stirrup around a bar, inside the top and bottom covers.
            if (const double pienin = leuanPieninKorkeus(t); t.hLeuka < pienin)
                return pysayta(o,
                               "Leuan korkeuden on oltava vähintään " + tekstina(o, pienin) +
                                   " mm, jotta betonipeitteet, leuan haka ja pääteräs mahtuvat. Anna 0, jos leukaa ei "
                                   "ole.",
                               11);
            break;
        case Tyyppi::Muu: break;
    }
    return true;
}

bool laatanLeveys(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    // The sizes as the calculation reads them, a raised width or thickness included.
    if (t.poikkileikkaus() == Tyyppi::Laatta) {
        t.laattatyyppi = "Leveä";
        if (dz.Check3.Value() == 1) {
            dz.Tankoluku_label[0].Caption = "Tankoja kpl";
            t.laattatyyppi = "Kapea";
            if (kapeaLiianKapea(o, t.hLaatta, t.bLaatta)) return false;
        }
    }
    if (t.poikkileikkaus() == Tyyppi::Suorakaide) {
        if (t.H < t.B / 5) o.app().MsgBox("Voidaan laskea laattana, kun B/H>=5");
    }
    return true;
}

void tarkistettu(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    o.Lujtul().Text2.setForeColor(QBColor(0));
    t.laskettu = 1;
    t.palkki = 1;
    if (t.poikkileikkaus() == Tyyppi::Laatta) t.palkki = 0;
    t.halkeamaLaskettu = 0;
    t.taipumaLaskettu = 0;
}

// ------------------------------------------------------------------ command and driver

void Devezavi::Laskentakasky_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    morvik::Kuva& kuva = ohjelma_.Kuva();
    // Until the bending accepts a state of this run there is no design for the picture
    // window's buttons to draw or for the report to print, and until the actions are read
    // the state holds an earlier run's inputs. A run refused before its bending says no more
    // than that it has no result; a stop of the bending gives its cause.
    t.mitoitusHyvaksytty = false;
    t.syototLuettu = false;
    t.keskeytysSelitys = keskeytyksenSelitys(Keskeytys::EiRatkaisua);
    tuloksetPoistettu_ = false;
    // The bar count of box 17's label and the notes of the panel are an earlier run's until
    // this one writes its own: a run refused or without a design leaves neither.
    tankolukuOtsikko();
    Ohjelokero_pois();
    kuva.Show();
    // The picture window comes up, but the keyboard stays where the user was working:
    // a stop puts the cursor into a box here, and typing must not go to the picture.
    if (Visible()) Show();
    kuva.Command2.setEnabled(true);
    kuva.Command2.Caption = morvik::Kuva::kKayttotilanTeksti;
    kuva.Text1.setVisible(false);

    t.laskentaPyydetty = true;
    t.piirraKayttotila = true;
    t.mitoituskuva = -1;

    bool vaaraLuokka = false;
    for (TextBox* luokka : {&Text2, &Text3, &Text4, &Text5})
        if (!pintaluokanRivi(luokka->Text())) vaaraLuokka = true;
    if (vaaraLuokka) kieltaydy(ohjelma_, "Korjaa rasitusluokkamerkintä oikean muotoiseksi (isot kitjaimet)");
    else Poikkileikkausten_tarkastelut();
    // Whatever ended the run before a design was accepted, an earlier run's diagram or
    // steel must not be opened as this one's.
    ilmanMitoitusta();
}

void Devezavi::Poikkileikkausten_tarkastelut() {
    Ohjelma& o = ohjelma_;
    Suunnittelutila& t = o.tila;

    // A stop leaves the design state half updated: the diagram button must not redraw
    // the old picture from it, and the run is not counted.
    auto pysahtyi = [&o] { o.Kuva().Command2.setEnabled(false); };
    tulosrivitNakyviin(o);
    kapeanLaatanTuenta(o);
    // A wide slab is a metre strip: a width left in box 16 from a member of given width
    // is neither read nor refused.
    if (t.poikkileikkaus() == Tyyppi::Laatta) metrinKaista();
    // A size box holding no size is refused before any size is read, so that no window
    // shows what it held; one too small, before the covers and the fire table raise it.
    if (!mittakoteloidenTarkistus(o)) return pysahtyi();
    syottojenLuku(o);
    tankolukuTaiJako(o);
    tankokoot(o);
    poikkileikkaustyyppi(o);
    if (!mittasuhteet(o)) return pysahtyi();
    suojabetonit(o);
    palomitoitus(o);
    paaterasTela(o);
    if (!uumanLeveys(o) || !korkeus(o) || !laatanLeveys(o)) return pysahtyi();
    tarkistettu(o);

    // The tail stops in the same way when the material values cannot be formed.
    if (o.laskennanLoppuosa && !o.laskennanLoppuosa()) return pysahtyi();

    const int kierros = t.kierros + 1;
    t.kierros = static_cast<std::int16_t>(kierros > 1000 ? 2 : kierros);
}

}  // namespace morvik
