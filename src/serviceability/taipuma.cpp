#include "serviceability/taipuma.h"

#include <array>
#include <cmath>
#include <string>

#include "input/mittakotelot.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"
#include "platform/ui/keys.h"
#include "serviceability/taipumalaskenta.h"
#include "state/moduuli1.h"
#include "state/ohjelma.h"
#include "state/tulostesivu.h"
#include "state/tulostusilmoitus.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kValkoinen = RGB(255, 255, 255);

struct Syottorivi {
    double y;
    const char* selite;
};
// Input captions, top to bottom in the index order, at the y of their boxes (twips).
constexpr std::array<Syottorivi, 13> kSyottorivit = {{
    {600, "Betonin luj  (Esim C30/37)=30)"},
    {1080, "Murtorajatilan mom Mud="},
    {1320, "Käyttötilan momentti (kNm)"},
    {1560, "Jännemitta (mm)"},
    {1920, "B(mm)"},
    {2160, "H(mm)"},
    {2400, "D(mm)"},
    {2640, "c' (mm) pur ter et yläreunasta"},
    {3120, "Asv(mm2)"},
    {3360, "Asp(mm2)"},
    {3720, "Virumaluku"},
    {3960, "Kutistuma prom (esim 0.40)"},
    {4200, "Pys kuorm osuus (esim 0.6) "},
}};

constexpr const char* kKieltoviesti = "Taipumaa ei voitu laskea. Tarkista lähtöarvot!";

// The longest span the window takes, mm: beyond any simply supported span of a reinforced
// concrete member, and short of what would make the estimate's figures meaningless.
constexpr double kSuurinJannemitta = 30000;

// A box of the window that must hold a size: its name at the head of a sentence and in the
// genitive, and the largest size it takes (the main window's for the section's sizes).
struct Mittalaatikko {
    int kotelo;
    const char* nimi;
    const char* genetiivi;
    double suurin;
};

// A whole number cut downwards, in the sign-blank form of the result column.
std::string kokonaisena(double v) { return signBlank(Int(v)); }

// A deflection to the nearest millimetre, in the window and on paper alike: cut downwards,
// 11.73 mm would read 11, less than the beam deflects.
std::string millimetreina(double f) { return signBlank(Int(f + 0.5)); }

}  // namespace

// Client area 500 x 327 pixels: the outer size 7740 x 5355 twips less the frame.
Taipuma::Taipuma(Ohjelma& o)
    : Form(o.app(), "Taipuma", 500, 327),
      Label3(*this, nullptr, "Label3"),
      Label2(*this, nullptr, "Label2"),
      Text1(*this, nullptr, "Text1"),
      Text3(*this, nullptr, "Text3"),
      Text2(*this, nullptr, "Text2"),
      Command1(*this, nullptr, "Command1"),
      Command2(*this, nullptr, "Command2"),
      Tulosta_nappi(*this, nullptr, "Tulosta_nappi"),
      ohjelma_(o) {
    opensBesideFrame = true;
    Label3.Move(240, 240, 2775, 255);
    Label3.Caption = "LÄHTÖARVOT";
    Label3.setFontBold(true);
    int tab = 0;
    for (int i = 0; i <= 12; ++i) {
        Label& l = Label1.add(*this, nullptr, "Label1", i);
        l.Move(240, kSyottorivit[static_cast<std::size_t>(i)].y, 2775, 255);
        l.Caption = kSyottorivit[static_cast<std::size_t>(i)].selite;
        TextBox& t = Syottokotelo.add(*this, nullptr, "Syottokotelo", i);
        t.Move(3120, kSyottorivit[static_cast<std::size_t>(i)].y, 1095, 285);
        t.TabIndex = tab++;
        t.onKeyDown = [this, i](int& code, int shift) { Syottokotelo_KeyDown(i, code, shift); };
        t.onKeyPress = [this, i](int& ascii) { Syottokotelo_KeyPress(i, ascii); };
        t.onLostFocus = [this, i] { Syottokotelo_LostFocus(i); };
        t.onUserEdit = [this, i] { Syottokotelo_UserEdit(i); };
        t.onEditWithoutFocus = [this, i](const std::string&) { Syottokotelo_UserEdit(i); };
    }
    Command1.Move(4560, 240, 2895, 975);
    Command1.Caption = "&Laske";
    Command1.TabIndex = tab++;
    Command1.onClick = [this] { Command1_Click(); };
    Label2.Move(4560, 1320, 2895, 255);
    Label2.Caption = "TULOSTUS";
    Label2.setFontBold(true);
    Command2.Move(4560, 4080, 2895, 375);
    Command2.Caption = "Sulje";
    Command2.TabIndex = tab++;
    Command2.onClick = [this] { Command2_Click(); };
    Tulosta_nappi.Move(4560, 4680, 2895, 375);
    Tulosta_nappi.Caption = "&Tulosta";
    Tulosta_nappi.TabIndex = tab++;
    Text1.Move(4560, 1680, 1695, 2295);
    Text3.Move(6360, 1680, 255, 2295);
    Text2.Move(6600, 1680, 855, 2295);
    for (TextBox* t : {&Text1, &Text2, &Text3}) {
        t->MultiLine = true;
        t->TabIndex = tab++;
    }
    Text1.onKeyDown = [this](int& code, int shift) { Text1_KeyDown(code, shift); };
    // The print button has no handler: the report is reached as a procedure.
    o.addProcedure("Taipuma", "Taipuman_tulostuskysely", [this] { Taipuman_tulostuskysely(); });
    for (Control* c : controls())
        if (c->kind() == ControlKind::Label) c->TabIndex = tab++;
}

void Taipuma::Form_Load() {
    Suunnittelutila& t = ohjelma_.tila;
    Caption = t.lyhytNimi;
    // Defaults only where the value was never set. The depth of the compression steel and
    // the long-term share are the main window's: their defaults are the window's own, shown
    // where the main window has none, and never reach the main window.
    if (t.viruma == 0) t.viruma = 3;
    if (t.jannemitta == 0) t.jannemitta = 6000;
    if (t.kutistuma == 0) t.kutistuma = 0.25;
    t.taipuma.a = 50;
    t.taipuma.MkpMk = 0.6;
    laatikotTilasta();
}

void Taipuma::laatikotTilasta() {
    Suunnittelutila& t = ohjelma_.tila;
    const char sep = app().decimalSeparator();
    auto laatikko = [sep](auto v) { return laatikkoon(v, sep); };
    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;
    // Box 1 is shown only; an empty box 2 takes the moment it shows.
    t.taipuma.MEd = t.MEd;
    Syottokotelo[0].setText(signBlank(t.fckLuokka, sep));
    Syottokotelo[1].setText(laatikko(t.MEd));
    Syottokotelo[2].setText(laatikko(Int(t.Mk)));
    Syottokotelo[3].setText(laatikko(t.jannemitta));
    Syottokotelo[4].setText(laatikko(laatta ? t.bLaatta : t.B));
    Syottokotelo[5].setText(laatikko(laatta ? t.hLaatta : t.H));
    // The depth of the bars the last design laid out; a bending that found no design laid
    // out none of the section's, and its last trial is no design: the depth from the covers
    // stands then, as in the main window.
    if (t.taivutusKeskeytyi)
        Syottokotelo[6].setText(laatikko(t.kansienTehollinenKorkeus()));
    else
        Syottokotelo[6].setText(laatikko(t.dTanko));
    Syottokotelo[7].setText(laatikko(t.a != 0 ? t.a : t.taipuma.a));
    // A slab starts from the steel its bending named (a wide strip's per metre).
    Syottokotelo[8].setText(laatikko(laatta ? static_cast<double>(t.AsvKt) : Int(t.As)));
    // The compression steel is never taken from the main calculation.
    Syottokotelo[9].setText(signBlank(0LL));
    Syottokotelo[10].setText(signBlank(t.viruma, sep));
    Syottokotelo[11].setText(signBlank(t.kutistuma, sep));
    Syottokotelo[12].setText(signBlank(t.MkpMk != 0 ? t.MkpMk : t.taipuma.MkpMk, sep));
    for (std::size_t i = 0; i < avauksenTekstit_.size(); ++i)
        avauksenTekstit_[i] = Syottokotelo[static_cast<int>(i)].Text();
    avauksenXKt_ = t.kayttotilaLaskettu ? std::optional<double>(t.xKt) : std::nullopt;
}

void Taipuma::tuloksetTyhjiksi() {
    Text1.setText("");
    Text3.setText("");
    Text2.setText("");
    tuloksetNakyvissa_ = false;
    ohjelma_.tila.taipumaLaskettu = 0;
}

void Taipuma::Syottokotelo_UserEdit(int Index) {
    if (!tuloksetNakyvissa_) return;
    if (Syottokotelo[Index].Text() == laskennanTekstit_[static_cast<std::size_t>(Index)]) return;
    tuloksetTyhjiksi();
}

void Taipuma::Command1_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    // No column may keep numbers of an earlier run beside the inputs just typed, and the
    // reports must not take them for this run's: a refused run leaves the columns empty.
    tuloksetTyhjiksi();
    t.taipumaLaskettu = 1;
    if (!Taipuman_laskenta()) {
        t.taipumaLaskettu = 0;
        return;
    }
    t.rivinvaihto = "\r\n";
    const std::string& rv = t.rivinvaihto;
    static const std::array<const char*, 10> selitteet = {
        "Halk momentti  ", "EI halkeill    ", "EI id          ", "EI ef          ", "x(mm)          ",
        "",                "f kimm         ", "f kimm +viruma ", "f kok          ", "Vrt L/250     ",
    };
    // The depth shown is the service-state depth of the main calculation, and only when that
    // calculation found one and the window computed its section: another section's depth
    // must not pass for this one's.
    const std::array<std::string, 10> arvot = {
        kokonaisena(t.taipuma.Mr),
        kokonaisena(t.EIhalk),
        kokonaisena(t.EIid),
        kokonaisena(t.EIef),
        t.taipuma.xTiedossa ? kokonaisena(t.taipuma.xKt) : std::string(),
        "",
        millimetreina(t.fKimm),
        millimetreina(t.fViruma),
        millimetreina(t.fKok),
        kokonaisena(static_cast<double>(t.jannemitta) / 250),
    };
    std::string s1, s3, s2;
    for (std::size_t i = 0; i < 10; ++i) {
        s1 += selitteet[i] + rv;
        s3 += (i == 5 ? " " : "=") + rv;
        s2 += arvot[i] + rv;
    }
    Text1.setText(s1);
    Text3.setText(s3);
    Text2.setText(s2);
    // The results stand until the user changes a box from what they were computed from.
    for (std::size_t i = 0; i < laskennanTekstit_.size(); ++i)
        laskennanTekstit_[i] = Syottokotelo[static_cast<int>(i)].Text();
    tuloksetNakyvissa_ = true;
}

bool Taipuma::mitatKelpaavat() {
    const std::array<Mittalaatikko, 4> mitat = {{
        {3, "Jännemitta L", "Jännemitan L", kSuurinJannemitta},
        {4, "Leveys B", "Leveyden B", suurinKoko(3)},
        {5, "Korkeus H", "Korkeuden H", suurinKoko(4)},
        {6, "Tehollinen korkeus D", "Tehollisen korkeuden D", suurinKoko(4)},
    }};
    auto kielto = [this](int kotelo, const std::string& viesti) {
        app().MsgBox(viesti);
        Syottokotelo[kotelo].SetFocus();
        return false;
    };
    // A number beyond what the program can hold would read as 0: the moment box would take
    // the ultimate moment in its place, a steel area or the creep would count as none.
    for (int i : {0, 2, 7, 8, 9, 10, 11, 12}) {
        if (luettuDesimaaliluku(Syottokotelo[i].Text()).kind == LeadingNumber::Kind::OutOfRange) {
            std::string nimi = Label1[i].Caption;
            while (!nimi.empty() && nimi.back() == ' ') nimi.pop_back();
            return kielto(i, "Luku on liian suuri: \"" + nimi + "\".");
        }
    }
    for (const Mittalaatikko& m : mitat) {
        const LeadingNumber luku = luettuDesimaaliluku(Syottokotelo[m.kotelo].Text());
        if (luku.kind == LeadingNumber::Kind::None) {
            std::string kohde = m.nimi;
            kohde[0] = static_cast<char>(kohde[0] - 'A' + 'a');
            return kielto(m.kotelo, "Anna " + kohde + " millimetreinä.");
        }
        if (luku.kind == LeadingNumber::Kind::OutOfRange || luku.value > m.suurin)
            return kielto(m.kotelo, std::string(m.nimi) + " saa olla enintään " +
                                        defaultText(m.suurin, app().decimalSeparator()) + " mm.");
        if (!(luku.value > 0))
            return kielto(m.kotelo, std::string(m.genetiivi) + " on oltava positiivinen millimäärä.");
    }
    // The tension steel lies within the section.
    if (Desimaaliluku(Syottokotelo[6].Text()) > Desimaaliluku(Syottokotelo[5].Text()))
        return kielto(6, "Tehollinen korkeus D ei voi olla suurempi kuin korkeus H.");
    return true;
}

bool Taipuma::Taipuman_laskenta() {
    Suunnittelutila& t = ohjelma_.tila;
    auto luku = [this](int i) { return Desimaaliluku(Syottokotelo[i].Text()); };

    // A size that is none is refused by name, before anything is read or written back.
    if (!mitatKelpaavat()) return false;

    // The service-state depth of the calculation the window was opened on belongs to that
    // calculation's section, steel and moment: beside figures of any other it would be
    // another section's. Whatever the main window has run since is no part of it.
    bool paaikkunanLeikkaus = avauksenXKt_.has_value();
    for (int i : {0, 2, 4, 5, 6, 8, 9})
        paaikkunanLeikkaus = paaikkunanLeikkaus &&
                             luku(i) == Desimaaliluku(avauksenTekstit_[static_cast<std::size_t>(i)]);

    // Read in the order 0, 2, 3 .. 12, into the window's own copy: nothing the main window
    // reads is written here.
    Suunnittelutila::Taipumanarvot v = t.taipuma;
    const double fckLuettu = luku(0);
    v.Mk = std::abs(luku(2));
    if (v.Mk == 0) v.Mk = v.MEd;
    const double LLuettu = luku(3);
    v.B = luku(4);
    v.H = luku(5);
    v.d = luku(6);
    v.a = luku(7);
    v.As = luku(8);
    v.Asp = luku(9);
    const double viruma = luku(10);
    const double kutistuma = luku(11);
    v.MkpMk = luku(12);
    // The two singles must hold what was typed; nothing is written back until both do.
    float L = 0;
    if (!storeSingle(v.fckLuokka, fckLuettu) || !storeSingle(L, LLuettu)) {
        app().MsgBox(kKieltoviesti);
        return false;
    }

    // The boxes show the values as they were taken, the empty service moment's substitute
    // included, in the separator the user types.
    const char sep = app().decimalSeparator();
    int laatikko = 0;
    for (const std::string& teksti :
         {signBlank(v.fckLuokka, sep), signBlank(v.MEd, sep), signBlank(v.Mk, sep), signBlank(L, sep),
          signBlank(v.B, sep), signBlank(v.H, sep), signBlank(v.d, sep), signBlank(v.a, sep), signBlank(v.As, sep),
          signBlank(v.Asp, sep), signBlank(viruma, sep), signBlank(kutistuma, sep), signBlank(v.MkpMk, sep)})
        Syottokotelo[laatikko++].setText(teksti);

    // Material values of the window's own strength alone. Only the strengths of the class
    // table have a modulus; any other would take the modulus of whichever class the main
    // window ran last, a figure of other inputs than the boxes', and is refused.
    const auto betoni = betoninArvot(v.fckLuokka, Betoniarvot{});
    if (!betoni) {
        app().MsgBox(kKieltoviesti);
        return false;
    }
    v.Ec = betoni->Ec;
    v.fctk = betoni->fctk;
    v.nSuhde = betoni->nSuhde;

    Taipumalahtotiedot s;
    s.B = v.B;
    s.H = v.H;
    s.d = v.d;
    s.a = v.a;
    s.As = v.As;
    s.Asp = v.Asp;
    s.n = v.nSuhde;
    s.Ec = v.Ec;
    s.fctk = v.fctk;
    s.Mk = v.Mk;
    s.L = L;
    s.viruma = viruma;
    s.kutistuma = kutistuma;
    s.MkpMk = v.MkpMk;
    const auto r = taipumanLaskenta(s);
    if (!r) {
        app().MsgBox(kKieltoviesti);
        return false;
    }
    // The inputs and the results of one run, kept together for the column and the reports.
    v.Mr = r->Mr;
    v.xTiedossa = paaikkunanLeikkaus;
    v.xKt = paaikkunanLeikkaus ? *avauksenXKt_ : 0;
    t.taipuma = v;
    t.jannemitta = L;
    t.viruma = viruma;
    t.kutistuma = kutistuma;
    t.yPainop = r->yPainop;
    t.EIid = r->EIid;
    t.EIhalk = r->EIhalk;
    t.EIef = r->EIef;
    t.kaarevuus = r->kaarevuus;
    t.fKimm = r->fKimm;
    t.fViruma = r->fViruma;
    t.fKok = r->fKok;
    return true;
}

void Taipuma::Command2_Click() { Hide(); }

void Taipuma::Syottokotelo_KeyDown(int Index, int& KeyCode, int) {
    Suunnittelutila& t = ohjelma_.tila;
    t.rivinvaihto = "\r\n";
    if (KeyCode != keys::F1) return;
    const std::string& rv = t.rivinvaihto;
    std::string otsikko, teksti;
    switch (Index) {
        case 0:
            otsikko = "Betonin lujuusluokka ";
            teksti = "Anna pelkkä lukuarvo, esim 25" + rv;
            break;
        case 1:
            otsikko = "Murtorajatilan momentti  ";
            teksti = "Murtorajatilan mukainen laskentamomentti [kNm]Ei vaikutusta taipumaa laskettaessa ";
            break;
        case 2:
            otsikko = "Käyttötilan max momentti Md [kNm]. ";
            teksti = "Käyttötilan momentti Md 1-aukk palkin keskellä [kNm] "
                     "Kuormien osavarmuuskertoimena käytetään arvoa 1. ";
            break;
        case 3:
            otsikko = "Jännemitta [mm] ";
            teksti = "1-aukkoisen palkin jännemitta L [mm]."
                     " Tämä ohjelma laskee 1-aukkoisen palkin taipuman."
                     " Jatkuvan palkin tai ulokkeen tapauksessa on ohjelman "
                     "antama arvo kerrottava kirjallisuudesta saatavilla sopivilla "
                     "korjauskertoimella.";
            break;
        case 4:
            otsikko = "Palkin leveys ";
            teksti = "Palkin leveys B [mm]";
            break;
        case 5:
            otsikko = "Palkin korkeus  ";
            teksti = "Palkin kokonaiskorkeus H [mm]";
            break;
        case 6:
            otsikko = "Palkin tehollinen korkeus D  ";
            teksti = "Palkin tehollinen korkeus D [mm]"
                     "Vetoterästen painopisteen etäisyys puristetun puolen reunasta. ";
            break;
        case 7:
            otsikko = "Puristuspuolen terästen sijainti  ";
            teksti = "Mahdollisten puristusterästen painopisteen etäisyys "
                     "puristuspuolen reunasta. Puristuspuolella sijaitseva "
                     "otetaan huomioon taipuman laskennassa. ";
            break;
        case 8:
            otsikko = "Vetoteräkset ";
            teksti = "Poikkileikkauksen vetoterästen määrä. "
                     "Valitaan maksimimomentin kohdalla sijaitseva raudoitus. ";
            break;
        case 9:
            otsikko = "Puristupuolen teräkset ";
            teksti = "Poikkileikkauksen puristusraudoituksen määrä [mm2]  ";
            break;
        case 10:
            otsikko = "Viruma (hiipuma) ";
            teksti = "Virumaluku voidaan arvioida esim RakMk B4 kohdan 2.1.5.4 ohj mukaan. "
                     "Käytännön rakenteissa voidaan käyttää atvoa 2.5-3. ";
            break;
        case 11:
            otsikko = "Kutistuma ";
            teksti = "Kutistuma promillea"
                     "Voidaan arvioida esim RakMk B4 kohdan 2.1.5.3 ohj mukaan. "
                     "Käytännön vaihtelualue 0.15-0.45 promillea.(Vedessä 0) ";
            break;
        case 12:
            otsikko = "Pitkäaikaisen kuorman osuus ";
            teksti = "Pitkäaikaisen kuorman suhteellinen osuus. "
                     "Vaikuttaa virumasta aiheutuvan lopputaipuman suuruuteen. ";
            break;
        default:
            return;
    }
    app().MsgBox(teksti, MsgButtons::OK, otsikko);
}

void Taipuma::Syottokotelo_KeyPress(int Index, int& KeyAscii) {
    Kotelon_tyhjennys(ohjelma_.tila, Syottokotelo[Index], KeyAscii);
}

void Taipuma::Syottokotelo_LostFocus(int Index) { Syottokotelo[Index].setBackColor(kValkoinen); }

void Taipuma::Text1_KeyDown(int& KeyCode, int) {
    Suunnittelutila& t = ohjelma_.tila;
    t.rivinvaihto = "\r\n";
    if (KeyCode != keys::F1) return;
    const std::string& rv = t.rivinvaihto;
    const std::string teksti =
        std::string("Halkeamamomentti on laskettu kimmoteorian mukaisesti poikkileikkauksen") +
        " veto- ja puristusteräkset huomioiden kaavasta Mr=Wc*1.7*Fctk. " +
        " Täysin halkeilleen poikkileikkauksen jäykkyys EI halk on laskettu  " + " kaavasta EI halk=Es*As*Z*(D-X)." +
        rv + " EI ideaalinen on halkeilemattoman poikkileikkauksen jäykkyys." +
        " Tehollinen taivutusjäykkyys on laskettu kaavasta EIef=k*EIid+(1-k)*EIhalk. " + " k=(Halk_mom/Md)^3<=1" +
        rv + " x=poikkileikkauksen puristuspuolen korkeus käyttötilassa. " + rv + " Ks RakMk B4 kohta 2.3.2.2 ";
    app().MsgBox(teksti, MsgButtons::OK, std::string("Poikkileikkauksen taivutusjäykkyys ja taipumat "));
}

void Taipuma::Taipuman_tulostuskysely() {
    Application& a = app();
    if (a.MsgBox("Tulostetaan oletuskirjoittimella", MsgButtons::OKCancel, std::string("Kirjoitintulostus")) !=
        MsgAnswer::OK)
        return;
    tulostaIlmoituksin(a, [this] { return Taipumatulostus(); });
}

bool Taipuma::Taipumatulostus() {
    const Suunnittelutila& t = ohjelma_.tila;
    Printer& p = app().printer();
    Tulostesivu sivu(p);
    auto rivi = [&sivu](int n, const std::vector<PrintArg>& osat) { sivu.rivi(n, osat); };
    // Every figure in one form, whatever the user's separator: the sign-blank form with
    // its decimal point.
    auto arvo = [&rivi](int n, const std::string& selite, std::string v, int sarake = 50) {
        rivi(n, {selite, PrintArg::Tab(sarake), std::move(v)});
    };
    rivi(1, {t.lyhytNimi});
    rivi(2, {t.tunnus});
    rivi(3, {PrintArg::Tab(50), " Pvm " + app().today()});
    rivi(4, {t.tyhjaTeksti});
    arvo(5, "Työn luokka=", t.tyonLuokka);
    // The window's own strength: the main window's class where the window computed with that
    // class's strength (or has not computed), else the strength it computed with.
    const Suunnittelutila::Taipumanarvot& v = t.taipuma;
    arvo(6, "Betonin lujuusluokka ",
         v.fckLuokka == 0 || v.fckLuokka == t.fckLuokka ? t.betoniluokka : signBlank(v.fckLuokka));
    arvo(7, "Teräs", t.terasLaatu, 51);
    arvo(8, "Poikkileikkauksen leveys B[mm]=", signBlank(v.B));
    arvo(9, "Poikkileikkauksen korkeus H[mm]=", signBlank(v.H));
    arvo(10, "Poikkileikk tehollinen kork D[mm]=", signBlank(v.d));
    arvo(11, "Murtorajatilan momentti Mud[kNm]=", signBlank(v.MEd));
    arvo(12, "Käyttötilan momentti Mk[kNm]=", signBlank(v.Mk));
    arvo(13, "1-aukkoinen vapaan jänne  L=", signBlank(t.jannemitta));
    rivi(14, {" "});
    rivi(15, {"********  Taipumatulostus  *********"});
    arvo(16, "Puristuster et reunasta (mm)", signBlank(v.a));
    arvo(17, "Palkin vetoteräsmäärä (mm2)", signBlank(Int(v.As)));
    arvo(18, "Palkin puristusteräsala (mm2) ", signBlank(Int(v.Asp)));
    arvo(19, "Virumaluku ", signBlank(t.viruma));
    arvo(20, "Kutistuma promillea ", signBlank(t.kutistuma));
    arvo(21, "Pysyvän kuorman suht osuus ", signBlank(v.MkpMk));
    arvo(22, "Halkeamamomentti ", signBlank(Int(v.Mr)));
    arvo(23, "EI halkeillut poikkil ", signBlank(Int(t.EIhalk)));
    arvo(24, "EI id  ", signBlank(Int(t.EIid)));
    arvo(25, "EI efektiivinen ", signBlank(Int(t.EIef)));
    // As in the window: the depth only beside the main calculation's own section.
    if (v.xTiedossa)
        arvo(26, "Puristuspuolen kork X (mm) ", signBlank(Int(v.xKt)));
    else
        rivi(26, {"Puristuspuolen kork X (mm) "});
    rivi(27, {});
    rivi(28, {"--------------------------"});
    rivi(29, {"Taipumaosuudet:"});
    arvo(30, "f kimmoinen  ", millimetreina(t.fKimm));
    arvo(31, "f kimmoinen +viruma ", millimetreina(t.fViruma));
    arvo(32, "f kokonais  ", millimetreina(t.fKok));
    arvo(33, "Vrt L/250  =", signBlank(static_cast<float>(Int(static_cast<double>(t.jannemitta) / 250))));
    return p.EndDoc();
}

}  // namespace morvik
