// Start-up of the main window, the section-type icons, the result column's key
// handler and the exit.
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "input/ohjeita.h"
#include "materials/graafeja.h"
#include "materials/lujtul.h"
#include "materials/materiaalit.h"
#include "materials/osavarmuus.h"
#include "materials/rasitusikkunat.h"
#include "state/ohjelma.h"
#include "platform/text/numbers.h"
#include "state/varit.h"

namespace morvik {

using namespace platform;

namespace {

void tayta(ComboBox& lista, std::initializer_list<const char*> rivit) {
    lista.Clear();
    for (const char* r : rivit) lista.AddItem(r);
}

void taytaTankokoot(ComboBox& lista) { tayta(lista, {"6", "8", "10", "12", "16", "20", "25", "32"}); }
}  // namespace

void Devezavi::Form_Load() {
    Suunnittelutila& t = ohjelma_.tila;
    // Program texts, caption and background.
    t.rivinvaihto = "\r\n";
    t.ohjelmanNimi = kOhjelmanNimi;
    t.lyhytNimi = kLyhytNimi;
    Caption = t.ohjelmanNimi;
    setBackColor(kPaneeliharmaa);
    // The result column at its designed place, emptied before any handler runs.
    for (int i = 0; i <= 18; ++i) {
        Tulostuskotelo[i].setLeft(552);
        Tulostuskotelo[i].setText("");
    }
    // Start-up texts; the calculation counter starts at one.
    Aloitustekstit();
    t.kierros = 1;
    // The section-type icons.
    kuvakkeidenPiirto();
    // The bar catalogue; the areas are the program's own values.
    const std::int16_t d[16] = {0, 6, 8, 10, 12, 16, 20, 25, 32, 3, 4, 5, 7, 9, 11, 14};
    const std::int16_t a[16] = {0, 28, 50, 78, 113, 201, 314, 491, 803, 7, 12, 19, 38, 63, 95, 153};
    for (int i = 1; i <= 15; ++i) {
        t.tankoD[static_cast<std::size_t>(i)] = d[i];
        t.tankoA[static_cast<std::size_t>(i)] = a[i];
    }
    // All faces selected; the rectangle's sketch places the input boxes.
    t.valittuPinta = "Kaikkip";
    Palkkikaavionpiirto();
    // Cover boxes locked, 35 mm until the cover routine runs.
    for (TextBox* c : {&Text10, &Text11, &Text12, &Text13}) c->Locked = true;
    t.cMinAla = 35.0f;
    t.cMinYla = t.cMinSivu1 = t.cMinSivu2 = 35;
    for (TextBox* c : {&Text10, &Text11, &Text12, &Text13}) c->setText("35");
    // The rectangle with its bar and stirrup sizes; stored dimensions of the other types.
    t.tyyppi = "Suorakaide";
    Combo_paater_D.setText("12");
    t.D = 12;
    Combo_haan_koko.setText("8");
    t.Dw = 8;
    t.hLeuka = 240;
    t.hLeuka2 = 370;
    t.bLeuka1 = 150;
    t.bLeuka2 = 150.0f;
    t.hf = 180;
    t.bf1 = 500;
    t.bf2 = 700;
    t.hLaatta = 180;
    t.bLaatta = 1000;
    // The slab options hidden; the deflection button waits for a calculation.
    for (Control* c : std::initializer_list<Control*>{&Check1, &Check2, &Check3, &CheckSuLi, &Syottokotelo[15],
                                                     &Syottokotelo[16]})
        c->setVisible(false);
    Command3.setEnabled(false);
    // The material and cover lists; setting an index runs the list's click handler at once.
    tayta(ComboKayttoika, {"10", "10-25", "15-30", "50", "100"});
    ComboKayttoika.setListIndex(3);
    tayta(ComboMaxRae, {"#8", "#16", "#32"});
    ComboMaxRae.setListIndex(1);
    tayta(ComboTerOsav, {"1.15", "1.10", "1.05", "1.0"});
    ComboTerOsav.setListIndex(0);
    tayta(ComboBetOsav, {"1.50", "1.45", "1.35", "1.28", "1.23", "1.20"});
    ComboBetOsav.setListIndex(0);
    Ras_lokero1.Clear();
    for (const Pintaluokka& r : kPintaluokat) Ras_lokero1.AddItem(std::string(r.luokka));
    Ras_lokero1.setListIndex(2);
    for (TextBox* c : {&Text2, &Text3, &Text4, &Text5}) c->setText("XC3");
    for (TextBox* c : {&Text6, &Text7, &Text8, &Text9}) c->setText("10");
    tayta(Ras_lokeroF, {"XF_", "XF1", "XF2", "XF3", "XF4"});
    Ras_lokeroF.setListIndex(0);
    tayta(ComboPalo, {"R30", "R60", "R90", "R120", "R180", "R240"});
    ComboPalo.setListIndex(1);
    tayta(MitPoLoYmp, {"5 mm", "10 mm", "20 mm", "30 mm", "40 mm", "Ohje"});
    MitPoLoYmp.setListIndex(1);
    // Concrete class and steel grade: the text is set, not the index, so no handler runs.
    tayta(Bet_lokero, {"C25/30", "C30/37", "C35/45"});
    Bet_lokero.setText("C30/37");
    tayta(Ter_lokero, {"A500HW", "B500B", "A700HW", "B500K", "B600KX", "B700K", "A400H", "A220"});
    Ter_lokero.setText("A500HW");
    // The bar-size lists; boxes 12 and 13 are never shown.
    taytaTankokoot(Combo_paater_D);
    taytaTankokoot(Combo_haan_koko);
    taytaTankokoot(ComboSuLi);
    Syottokotelo[12].setVisible(false);
    Syottokotelo[13].setVisible(false);
    // Start texts of the remaining boxes (the steel share in the user's decimal separator);
    // top and flange bars get their 10 mm extra depth below the top face.
    Syottokotelo[0].setText("50");
    t.ylareunaLisa = 10;
    Syottokotelo[8].setText("200");
    Syottokotelo[14].setText("200");
    Syottokotelo[15].setText("200");
    Syottokotelo[16].setText("1000");
    Syottokotelo[18].setText(defaultText(0.5, ohjelma_.locale().decimalSeparator));
    Syottokotelo[19].setText("");
    // Beam continuity shown, the slab support kind hidden until a slab is chosen.
    tayta(Combo_palkin_jatkuvuus, {"Vapaa", "Jatkuva"});
    Combo_palkin_jatkuvuus.setListIndex(0);
    t.tuenta = "Vapaa";
    Combo_palkin_jatkuvuus.setVisible(true);
    tayta(ComboLaatanTy, {"Vapaa yhteen suuntaan kantava ", "Ristikenttä 1,5 < ly/lx <= 2",
                          "Ristikenttä ly/lx <= 1,5  ", "Jatkuva yhteen suunt. kantava", "Jatkuva ristiin kantava "});
    ComboLaatanTy.setListIndex(0);
    ComboLaatanTy.setVisible(false);
    // No calculation yet: row 0 and the picture window ask for one, and box 5 waits for it
    // (the covers above were worked out from the boxes' construction texts).
    vanhaVaroitus();
    kotelo5Tyhjaksi();
    kaaviokytkinPois();
    // The lower-layer bar size waits hidden in the sketch; the given bar count waits for a
    // calculation.
    ComboSuLi.setLeft(208);
    ComboSuLi.setTop(230);
    ComboSuLi.setWidth(54);
    Label5.setLeft(10);
    Label5.setTop(230);
    ComboSuLi.setVisible(false);
    Label5.setVisible(false);
    Label5.Caption = "Alemmen kerroksen ter. läpimitta";
    Syottokotelo[17].setEnabled(false);
    // Shown, with the rectangle chosen and its input defaults.
    Show();
    Tyyppikuva_valittu(Picture1);
    Syottokotelo[3].setText("300");
    t.B = 300;
    Syottokotelo[4].setText("550");
    t.H = 550;
    Syottokotelo[6].setText("199");
    Syottokotelo[20].setText("150");
    Syottokotelo[21].setText("110");
    Syottokotelo[9].setText("300");
    Syottokotelo[10].setText(" ");
}

// Each icon: grey boxes of the shape, then the black tension bars, as filled boxes
// from a corner by an offset (which may be negative).
void Devezavi::kuvakkeidenPiirto() {
    struct Laatikko {
        double x, y, dx, dy;  // fractions of w and h
    };
    struct Kuvake {
        PictureBox& p;
        std::vector<Laatikko> harmaat;
        Laatikko musta;
    };
    const Laatikko uuma{0.35, 0.2, 0.3, 0.6};
    const Laatikko palkinTeras{0.4, 0.7, 0.2, 0.05};
    Kuvake kuvakkeet[] = {
        {Picture1, {uuma}, palkinTeras},
        {Picture2, {uuma, {0, 0.2, 1, 0.2}}, palkinTeras},
        {Picture3, {uuma, {0.35, 0.8, -0.15, -0.2}, {0.65, 0.8, 0.15, -0.2}}, palkinTeras},
        {Picture4, {{0, 0.4, 1, 0.2}}, {0, 0.55, 1, 0.02}},
    };
    for (Kuvake& k : kuvakkeet) {
        PictureBox& p = k.p;
        p.setForeColor(kPaneeliharmaa);
        p.setScaleHeight(53);
        p.setScaleWidth(53);
        double w = nearestInt32(p.ScaleWidth());
        double h = p.ScaleHeight();
        for (const Laatikko& b : k.harmaat)
            p.Line(Pt{b.x * w, b.y * h}, Pt{b.dx * w, b.dy * h, true}, std::nullopt, BoxKind::BoxFilled);
        p.setForeColor(RGB(0, 0, 0));
        const Laatikko& m = k.musta;
        p.Line(Pt{m.x * w, m.y * h}, Pt{m.dx * w, m.dy * h, true}, std::nullopt, BoxKind::BoxFilled);
    }
}

void Devezavi::Tulostuskotelo_KeyDown(int, int&, int) { ohjelma_.tila.rivinvaihto = "\r\n"; }

// The exit: OK closes every window in a fixed order and ends the program.
void Devezavi::Command2_Click() {
    Ohjelma& o = ohjelma_;
    if (o.app().MsgBox("Lopetatko laskennan", MsgButtons::OKCancel, std::string("Poistuminen ohjelmasta")) !=
        MsgAnswer::OK)
        return;
    for (const char* nimi : {"Devezavi", "Graafeja", "Halkeama", "Kuva", "Lujtul", "Materiaaliosavarmuusluvut",
                             "Ohjeita", "Rasitusluokat", "Taipuma", "TulostusKaynnissa", "Varoitus", "Emo"})
        o.unloadWindow(nimi);
    o.lopeta();
}

// Closing the main window by its title-bar box asks the same question as the
// exit button; otherwise the program would go on unseen with hidden windows.
void Devezavi::closeBoxPressed() { Command2_Click(); }

}  // namespace morvik
