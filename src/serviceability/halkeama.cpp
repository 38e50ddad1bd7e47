#include "serviceability/halkeama.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "input/devezavi.h"
#include "platform/text/numbers.h"
#include "serviceability/halkeamalaskenta.h"
#include "state/moduuli1.h"
#include "state/ohjelma.h"
#include "state/tulostusilmoitus.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kVaaleanharmaa = RGB(192, 192, 192);
constexpr Color kValkoinen = RGB(255, 255, 255);
constexpr Color kKeltainen = RGB(255, 255, 0);

constexpr const char* kLaskematta = "Halkeaman leveys laskematta. LASKE!";
constexpr const char* kUudistamatta = "Halkeaman leveyden laskenta uudistamatta. LASKE!";
constexpr const char* kLaskettu = "Halkeaman leveyden laskenta BY50 2004 mukaan. ";
constexpr const char* kKielto = "Halkeaman leveyttä ei voitu laskea. Tarkista lähtöarvot!";
constexpr const char* kPoikkeama = "Ohjelma ei salli suuria poikkeamia laskettuun Ace:arvoon";

}  // namespace

// Client area 785 x 340 pixels; the controls are placed in twips.
Halkeama::Halkeama(Ohjelma& o)
    : Form(o.app(), "Halkeama", 785, 340),
      Laskettu_varoitus(*this, nullptr, "Laskettu_varoitus"),
      Label1(*this, nullptr, "Label1"),
      Label2(*this, nullptr, "Label2"),
      Label3(*this, nullptr, "Label3"),
      Label4(*this, nullptr, "Label4"),
      Label6(*this, nullptr, "Label6"),
      Label7(*this, nullptr, "Label7"),
      Label8(*this, nullptr, "Label8"),
      Label9(*this, nullptr, "Label9"),
      Label5(*this, nullptr, "Label5"),
      Mk_lokero(*this, nullptr, "Mk_lokero"),
      kw_lokero(*this, nullptr, "kw_lokero"),
      Asv_lokero(*this, nullptr, "Asv_lokero"),
      Paater_koko_lokero(*this, nullptr, "Paater_koko_lokero"),
      cvahimm_lokero(*this, nullptr, "cvahimm_lokero"),
      Bhalk_lokero(*this, nullptr, "Bhalk_lokero"),
      Hhalk_lokero(*this, nullptr, "Hhalk_lokero"),
      Dhalk_lokero(*this, nullptr, "Dhalk_lokero"),
      Ace_lokero(*this, nullptr, "Ace_lokero"),
      Laskehalk_nappula(*this, nullptr, "Laskehalk_nappula"),
      htulostuslaatikko(*this, nullptr, "htulostuslaatikko"),
      Tulosta_nappi(*this, nullptr, "Tulosta_nappi"),
      Paluu_halkeamasta(*this, nullptr, "Paluu_halkeamasta"),
      kohdelokero(*this, nullptr, "kohdelokero"),
      Oik_lokero(*this, nullptr, "Oik_lokero"),
      ohjelma_(o) {
    opensBesideFrame = true;
    Caption = "Halkeaman ominaisleveyden laskentalomake";
    setBackColor(kVaaleanharmaa);

    Laskettu_varoitus.Move(120, 120, 11400, 300);
    Laskettu_varoitus.Caption = kLaskematta;
    Laskettu_varoitus.setFontBold(true);

    struct Rivi {
        Label& label;
        const char* selite;
        TextBox& lokero;
        const char* teksti;
        const char* vihje;
        bool muokattava;
    };
    Rivi rivit[] = {
        {Label1, "Käyttötilan momentti [kNm]", Mk_lokero, "Mk", "Tarkasteltavan rakenteen käyttötilaa momentti. ",
         false},
        {Label2, "kw", kw_lokero, "kw", "Terästyypin mukaan määräytyvä kerroin", false},
        {Label3, "Teräspinta-ala [mm2]", Asv_lokero, "Asv",
         "Jos muutat teräspinta-alaa, muuta tarvittaessa myös arvo Ace!!Tarkista myös, että antamasi uusi "
         "teräspinta-ala ei tee poikkileikkausta yliraudoitetuksi.",
         true},
        {Label4, "Raudoitustangon halkaisija keskimäärin[mm]", Paater_koko_lokero, "paater_koko",
         "Raudoitustangon halkaisija D keskimäärin", true},
        {Label6, "suojaava betonikerros  c vähimmäis [mm]", cvahimm_lokero, "c vähimm",
         "Rasitusluokan ja käyttöiän mukaan määräytyvä vähimmäisarvo, esim 10mm, 20 mm jne. Ei sisällä sallittua "
         "mittapoikkeamaa.",
         true},
        {Label7, "B [mm]", Bhalk_lokero, "B",
         "Palkin tai laatan vetopuolen leveys. Palkin uuman leveys, jossa halkeaman laskennassa sijaitsevat "
         "vetoraudoitteet sijaitsevat.",
         false},
        {Label8, "H [mm]", Hhalk_lokero, "H", "Palkin tai laatan kokonaiskorkeus", false},
        {Label9, "D[mm]", Dhalk_lokero, "D", "Palkin tehollinen korkeus", false},
        {Label5, "Ace [mm2]", Ace_lokero, "Ace",
         "Anna laskemasi arvo, tai tyhjää sisältö, jolloin ohjelma ehdottaa karkeata arviota. Palkin tapauksessa "
         "ohjelma ei osaa huomioida ylempien terästen vaikutusta Ace:n arvoon.",
         true},
    };
    int tab = 0;
    double y = 600;
    for (Rivi& r : rivit) {
        r.label.Move(120, y, 3450, 285);
        r.label.Caption = r.selite;
        r.label.BackStyleOpaque = true;
        r.lokero.Move(3630, y, 1050, 285);
        r.lokero.setText(r.teksti);
        r.lokero.ToolTipText = r.vihje;
        // The read-only boxes show what the opener put in them; they still take the focus.
        r.lokero.Locked = !r.muokattava;
        r.lokero.TabIndex = tab++;
        y += 390;
    }
    for (Label* l : {&Label1, &Label2, &Label7, &Label8, &Label9, &Laskettu_varoitus}) l->setBackColor(kValkoinen);
    Laskettu_varoitus.BackStyleOpaque = true;

    Laskehalk_nappula.Move(4800, 600, 6750, 450);
    Laskehalk_nappula.Caption = "&Laske halkeaman ominaisleveys";
    Laskehalk_nappula.TabIndex = tab++;
    htulostuslaatikko.Move(4800, 1140, 6750, 2700);
    htulostuslaatikko.setBackColor(kValkoinen);
    htulostuslaatikko.TabIndex = tab++;
    Tulosta_nappi.Move(4800, 3990, 2100, 420);
    Tulosta_nappi.Caption = "&Tulosta";
    Tulosta_nappi.setEnabled(false);
    Tulosta_nappi.TabIndex = tab++;
    Paluu_halkeamasta.Move(7020, 3990, 4530, 420);
    Paluu_halkeamasta.Caption = "&Paluu taiv/leikk mitoitukseen";
    Paluu_halkeamasta.TabIndex = tab++;
    kohdelokero.Move(4800, 4530, 4530, 285);
    kohdelokero.TabIndex = tab++;
    Oik_lokero.Move(9450, 4530, 2100, 285);
    Oik_lokero.setText("oik");
    Oik_lokero.TabIndex = tab++;
    for (Control* c : controls())
        if (c->kind() == ControlKind::Label) c->TabIndex = tab++;

    kytkeLokero(Asv_lokero, 1);
    kytkeLokero(Paater_koko_lokero, 2);
    kytkeLokero(cvahimm_lokero, 3);
    kytkeLokero(Ace_lokero, 4);
    Suunnittelutila& t = ohjelma_.tila;
    Dhalk_lokero.onGotFocus = [this, &t] {
        t.kirjoitusAlkanut = 0;
        Dhalk_lokero.setBackColor(kKeltainen);
        Laskettu_varoitus.Caption = kUudistamatta;
    };
    Dhalk_lokero.onKeyPress = [this, &t](int& ascii) { Kotelon_tyhjennys(t, Dhalk_lokero, ascii); };
    Dhalk_lokero.onLostFocus = [this] { Dhalk_lokero.setBackColor(kValkoinen); };

    onClick = [this] { Form_Click(); };
    Laskehalk_nappula.onClick = [this] { Laskehalk_nappula_Click(); };
    Tulosta_nappi.onClick = [this] { Tulosta_nappi_Click(); };
    Paluu_halkeamasta.onClick = [this] { Paluu_halkeamasta_Click(); };
}

// The focus, key and leave handlers of the four editable boxes, one family.
void Halkeama::kytkeLokero(TextBox& lokero, std::int16_t numero) {
    Suunnittelutila& t = ohjelma_.tila;
    lokero.onGotFocus = [this, &t, &lokero, numero] {
        t.kirjoitusAlkanut = 0;
        lokero.setBackColor(kKeltainen);
        aktiivinenKoteloHalk = numero;
    };
    lokero.onKeyPress = [this, &t, &lokero](int& ascii) {
        Kotelon_tyhjennys(t, lokero, ascii);
        Laskettu_varoitus.Caption = kUudistamatta;
    };
    lokero.onLostFocus = [&lokero] { lokero.setBackColor(kValkoinen); };
}

std::optional<double> laskettuTankoala(const Suunnittelutila& t) {
    if (!(t.tankoIndeksi >= 1 && t.tankoIndeksi <= Tankosijoittelu::kKokoja) ||
        t.tankoIndeksi != std::floor(t.tankoIndeksi))
        return std::nullopt;
    const double A = t.tankosijoittelu.AsTaulu(static_cast<int>(t.tankoIndeksi));
    if (!(A > 0)) return std::nullopt;
    // A slab's last bar may count with only its share of the metre.
    if (t.poikkileikkaus() == Tyyppi::Laatta) return static_cast<double>(t.AsvKt);
    return A;
}

void Halkeama::Form_Load() {
    if (const auto A = laskettuTankoala(ohjelma_.tila)) Asv_lokero.setText(defaultText(*A, app().decimalSeparator()));
}

void Halkeama::Form_Click() {
    // The area the window was opened with, which its boxes belong to.
    const Suunnittelutila::Halkeamanarvot& oma = ohjelma_.tila.halkeama;
    const std::optional<double> A =
        oma.avattu ? std::optional<double>(oma.AsLaskettu) : laskettuTankoala(ohjelma_.tila);
    if (!A) return;
    // The provided area again, undoing an edited one; written without the sign place.
    const char sep = app().decimalSeparator();
    std::string s = signBlank(Desimaaliluku(defaultText(*A, sep)), sep);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    Asv_lokero.setText(s);
}

void Halkeama::Paluu_halkeamasta_Click() { ohjelma_.Devezavi().Show(); }

void Halkeama::cvahimm_korostus() {
    ohjelma_.tila.kirjoitusAlkanut = 0;
    cvahimm_lokero.setBackColor(kKeltainen);
}

// A stopped calculation: the user is told, and nothing may report the earlier
// results as this run's.
void Halkeama::pysaytys(const char* viesti) {
    ohjelma_.tila.halkeamaLaskettu = 0;
    app().MsgBox(viesti);
}

void Halkeama::Laskehalk_nappula_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    Application& a = app();
    Show();

    // The window computes from what it was opened with: a later calculation of the main
    // window is not what its boxes show.
    const Suunnittelutila::Halkeamanarvot& oma = t.halkeama;
    if (!oma.avattu) {
        pysaytys("Laske poikkileikkaus ensin!");
        return;
    }
    // The steel area may not fall below what the bending design laid out.
    const double AsLaskettu = Int(oma.AsLaskettu);
    if (Desimaaliluku(Asv_lokero.Text()) < AsLaskettu) {
        a.MsgBox("Annettu teräsmäärä pienempi kuin palkin/laatan mitoituksessa laskettu!", MsgButtons::OK,
                 std::string("Tarkista teräspinta-ala"));
        Asv_lokero.setText(laatikkoon(AsLaskettu, a.decimalSeparator()));
    }

    t.halkeamaLaskettu = 1;
    Laskettu_varoitus.Caption = kLaskettu;
    Tulosta_nappi.setEnabled(true);
    kohdelokero.setText(oma.tunnus);
    htulostuslaatikko.Cls();

    // The geometry the opener took from the last calculation, as the read-only boxes show it.
    const double b = t.bHalk, h = t.hHalk, d = t.dHalk;
    const double D = Desimaaliluku(Paater_koko_lokero.Text());
    const double As = Desimaaliluku(Asv_lokero.Text());
    const double cMin = Desimaaliluku(cvahimm_lokero.Text());
    t.paaterKoko = D;
    t.Asv = As;
    t.cMin = cMin;

    // A section typed near the top of the double range leaves no finite zone below the bars
    // and no finite spacing: nothing here can be computed from it.
    for (double v : {b, h, d, D, As, cMin, (h - d) + 7.5 * D, D * D / As}) {
        if (!std::isfinite(v)) {
            pysaytys(kKielto);
            return;
        }
    }

    // Every divisor of what follows must be positive.
    for (double v : {D, As, oma.Mk, static_cast<double>(oma.kw), static_cast<double>(oma.Ec), t.AceArvio, b, d}) {
        if (!(v > 0)) {
            pysaytys(kKielto);
            return;
        }
    }

    // Spacing of the bars of one metre that give As: the window's own, the main
    // calculation's spacing stays that of its bars.
    t.tankojakoHalk = Int(0.785 * 1000 * D * D / As);

    // A typed Ace is kept within 0.8 .. 1.2 of the estimate.
    t.Ace = Desimaaliluku(Ace_lokero.Text());
    const double r = t.Ace / t.AceArvio;
    if (r > 1.2) {
        t.Ace = Int(1.2 * t.AceArvio);
        a.MsgBox(kPoikkeama);
    } else if (r > 0 && r < 0.8) {
        t.Ace = Int(0.8 * t.AceArvio);
        a.MsgBox(kPoikkeama);
    }
    Ace_lokero.setText(laatikkoon(t.Ace, a.decimalSeparator()));

    // An empty Ace on a one-metre strip: 15 bar diameters of width per bar, at most
    // the whole strip.
    if (Desimaaliluku(Ace_lokero.Text()) == 0 && b == 1000) {
        if (!(t.tankojakoHalk > 0)) {
            pysaytys(kKielto);
            return;
        }
        const double hce = (h - d) + 7.5 * D;
        const double A1 = hce * 15 * D * (1000 / t.tankojakoHalk);
        const double A2 = hce * b;
        t.Ace = A1 > A2 ? Int(A2) : Int(A1);
        Ace_lokero.setText(laatikkoon(t.Ace, a.decimalSeparator()));
    }

    // Geometry checks.
    if (h - d < 15 || d > h - cMin) {
        pysaytys("Tarkista D ja H! Annettu tehollinen korkeus lienee liian suuri poikkileikkauksen korkeuteen "
                 "suhteutettuna! ");
        return;
    }
    if (cMin > (h - d) - D / 2) {
        pysaytys("Tarkista D ja c vähimmäisarvo!");
        return;
    }

    // A small or empty Ace: the zone of depth h_ce, at most 15 bar diameters of width
    // for each bar.
    if (Desimaaliluku(Ace_lokero.Text()) <= 100) {
        const double Atanko = 0.785 * D * D;
        const double n = As / Atanko;
        const double hce = (h - d) + 7.5 * D;
        t.Ace = Int(hce * b);
        const double A3 = hce * 15 * D * n;
        if (t.Ace > A3) t.Ace = Int(A3);
        Ace_lokero.setText(laatikkoon(t.Ace, a.decimalSeparator()));
        t.Ace = Desimaaliluku(Ace_lokero.Text());
    }

    Halkeamalahtotiedot s;
    s.b = b;
    s.h = h;
    s.d = d;
    s.D = D;
    s.As = As;
    s.cMin = cMin;
    s.Ace = t.Ace;
    s.Mk = oma.Mk;
    s.kw = oma.kw;
    s.Es = oma.Es;
    s.Ec = oma.Ec;
    s.fctk = oma.fctk;
    const auto tulos = halkeamanLaskenta(s);
    if (!tulos) {
        pysaytys(kKielto);
        return;
    }
    t.xHalk = tulos->x;
    // The window's own lever arm; the bending's stays the bending's.
    t.zHalk = tulos->z;
    t.MrHalk = tulos->Mr;
    t.sigmaSHalk = tulos->sigmaS;
    t.epsSm = tulos->epsSm;
    t.wkBY = tulos->wk;
    tuloslohko(As, D, t.Ace, t.xHalk, t.zHalk, t.MrHalk, t.sigmaSHalk, t.epsSm, t.wkBY);

    // The focus back to the box the user worked in last.
    switch (aktiivinenKoteloHalk) {
        case 1: Asv_lokero.SetFocus(); break;
        case 2: Paater_koko_lokero.SetFocus(); break;
        case 3: cvahimm_lokero.SetFocus(); break;
        case 4: Ace_lokero.SetFocus(); break;
        default: break;
    }
}

void Halkeama::tuloslohko(double As, double D, double Ace, double x, float z, double Mr, double sigmaS,
                          float epsSm, float wk) {
    const Suunnittelutila& t = ohjelma_.tila;
    const char sep = app().decimalSeparator();
    PictureBox& p = htulostuslaatikko;
    const std::string viiva = "--------------------- " + t.tyhjaTeksti + " -----------------------------";
    p.Print({"Halkeaman ominaisleveyden laskennan tulokset"});
    p.Print({viiva});
    p.Print({"Teräslaatu/kerroin kw      ", t.halkeama.terasLaatu, PrintArg::Zone(), t.halkeama.kw});
    if (t.bHalk == 1000)
        p.Print({"Toimiva vetoteräspinta-ala Asv [mm2]=", Int(As), "    ", "( ", "T", D, " k", Int(785 * D * D / As),
                 " )"});
    else
        p.Print({"Toimiva vetoteräspinta-ala Asv [mm2]=", Int(As), "    ", "( ", "T", D, " )"});
    p.Print({"Ace [mm2]=", Ace});
    p.Print({viiva});
    p.Print({"Laskettu puristuspinnan korkeus x käyttötilassa [mm]=", formatNumber(x, "fixed", sep)});
    p.Print({"Laskettu sisäinen momenttivarsi z käyttötilassa [mm]=", formatNumber(z, "fixed", sep), " mm"});
    p.Print({"Laskettu halkeamamomentti Mr [kNm]=", formatNumber(Mr / 1e6, "Fixed", sep), " kNm"});
    p.Print({"Laskettu vetoraudoituksen jännitys käyttötilassa Sigma s [MN/m2]=", formatNumber(sigmaS, "Fixed", sep)});
    p.Print({"Laskettu raudoituksen venyma käyttötilassa=", formatNumber(epsSm, "#.#######", sep)});
    p.Print({"Laskettu halkeaman ominaisleveys rakenteen pinnassa [mm]=", formatNumber(wk, "0.000", sep)});
}

void Halkeama::Tulosta_nappi_Click() {
    Application& a = app();
    // The window holds no pictures: either answer prints the same.
    a.MsgBox("Tulostetaanko kuvat", MsgButtons::YesNo, std::string("Kirjoitintulostus"));
    if (a.MsgBox("Tulostetaan oletuskirjoittimella", MsgButtons::OKCancel, std::string("Kirjoitintulostus")) !=
        MsgAnswer::OK)
        return;
    // Black on white for the sheet; every control gets its own colour back afterwards.
    std::vector<std::pair<Control*, Color>> talteen;
    for (Control* c : std::initializer_list<Control*>{&Tulosta_nappi, &Laskehalk_nappula, &Paluu_halkeamasta,
                                                     &Laskettu_varoitus, &Label1, &Label2, &Label3, &Label4,
                                                     &Label5, &Label6, &Label7, &Label8, &Label9})
        talteen.emplace_back(c, c->BackColor());
    const Color ikkunanVari = BackColor();
    for (auto& [c, vari] : talteen) c->setBackColor(kValkoinen);
    setBackColor(kValkoinen);

    tulostaIlmoituksin(a, [this, &a] { return a.printScreenCopy(*this); });

    setBackColor(ikkunanVari);
    for (auto& [c, vari] : talteen) c->setBackColor(vari);
}

}  // namespace morvik
