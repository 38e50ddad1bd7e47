/*
 * Lets the user pick exposure classes from two windows with descriptions and carries each pick to
 * the main window at once. The carbonation, chloride and seawater classes go through
 * rasitusluokanValinta, which sets the class list, passes the class on and works out the covers
 * again. The frost classes go through pakkasluokka, which changes the state and a list of its own
 * but no covers. Both compare the main window's inputs before and after, and report a change only
 * when there is one. The two windows share no selection; each hides itself before it shows the
 * other.
 */
#include "materials/rasitusikkunat.h"

#include "input/devezavi.h"
#include "state/ohjelma.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

namespace {

// Rows of a class group, in twips from the group's corner: the option, its code and
// its description (room for three lines).
constexpr double kRivi0 = 360;
// A description is 735 twips high, which leaves 65 between rows. Four rows start at 360, 1160,
// 1960 and 2760 and end at 3495, inside the 3600 of the first frame.
constexpr double kRiviVali = 800;

// Places one option and creates the two labels beside it. The index counts through the whole
// window while the row starts again in each frame: XF1 has index 4 but row 0. The description
// stays without text here; Form_Load finds it by the same index.
void luokkarivi(Form& ikkuna, Frame& ryhma, ControlArray<Label>& tunnukset, ControlArray<Label>& selitykset,
                int indeksi, OptionButton& optio, int rivi, const char* koodi) {
    const double y = kRivi0 + rivi * kRiviVali;
    optio.Move(240, y, 255, 255);
    Label& tunnus = tunnukset.add(ikkuna, &ryhma, "Luokkatunnus", indeksi);
    tunnus.Move(600, y, 600, 255);
    tunnus.Caption = koodi;
    tunnus.setFontBold(true);
    Label& selitys = selitykset.add(ikkuna, &ryhma, "Luokkaselitys", indeksi);
    selitys.Move(1320, y, 7800, 735);
}

}  // namespace

// Makes a class picked in either window the main window's class and brings the covers up to date.
// The inputs are recorded before anything is written, so picking the class already in force drops
// no results, though the covers are still worked out again.
void rasitusluokanValinta(Ohjelma& o, const std::string& luokka) {
    Devezavi& dz = o.Devezavi();
    const std::string ennen = dz.syotteet();
    // The list is pick-only: its text selects the entry and runs no handler, so the
    // list's own Click, which would set this option again, does not follow.
    dz.Ras_lokero1.setText(luokka);
    // Setting the list's text alone leaves the faces with their old classes, as
    // OptionXSnollaus_Click relies on. Without this step the covers below would be worked out from
    // those.
    dz.rasitusluokan_vienti_kaavioon();
    // A class from a window changes covers, d and a just as the list does, so the results
    // go the same way, before the covers give box 5 the effective depth of the new ones.
    if (dz.syotteet() != ennen) dz.muuttuiMuualta(dz.Ras_lokero1);
    // The minimum covers come first because the nominal ones are built on them. Both take bar
    // sizes and height from the screen, since the state may still hold those of the last
    // calculation. A change from XC1 to XD1, for example, raises the durability part from 10 to 30
    // mm.
    suojabminLaskenta(o, Mitoista::Syotteista);
    suojabNimLaskenta(o, Mitoista::Syotteista);
}

// ---------------------------------------------------------------- Rasitusluokat

// Client area 9600 x 8400 twips, controls placed in twips.
Rasitusluokat::Rasitusluokat(Ohjelma& o)
    : Form(o.app(), "Rasitusluokat", 640, 560),
      Frame1(*this, nullptr, "Frame1"),
      Frame2(*this, nullptr, "Frame2"),
      OptionXC1(*this, &Frame1, "OptionXC1"),
      OptionXC2(*this, &Frame1, "OptionXC2"),
      OptionXC3(*this, &Frame1, "OptionXC3"),
      OptionXC4(*this, &Frame1, "OptionXC4"),
      OptionXF1(*this, &Frame2, "OptionXF1"),
      OptionXF2(*this, &Frame2, "OptionXF2"),
      OptionXF3(*this, &Frame2, "OptionXF3"),
      OptionXF4(*this, &Frame2, "OptionXF4"),
      OptionTyhjays(*this, &Frame2, "OptionTyhjays"),
      Command1(*this, nullptr, "Command1"),
      Command2(*this, nullptr, "Command2"),
      ohjelma_(o) {
    // The form's 640 x 560 pixels are 9600 x 8400 twips at 15 a pixel. The frames leave 120 on
    // both sides, and the second starts 120 below the first: 120 + 3600 + 120 = 3840.
    Frame1.Move(120, 120, 9360, 3600);
    Frame1.Caption = "Karbonatisoitumisen vaikutuksesta aiheutuva korroosio";
    Frame2.Move(120, 3840, 9360, 3960);
    Frame2.Caption = "Jäätymis- ja sulamisrasitus";

    OptionButton* xc[4] = {&OptionXC1, &OptionXC2, &OptionXC3, &OptionXC4};
    OptionButton* xf[4] = {&OptionXF1, &OptionXF2, &OptionXF3, &OptionXF4};
    const char* xcKoodit[4] = {"XC1", "XC2", "XC3", "XC4"};
    const char* xfKoodit[4] = {"XF1", "XF2", "XF3", "XF4"};
    for (int i = 0; i < 4; ++i)
        luokkarivi(*this, Frame1, Luokkatunnus, Luokkaselitys, i, *xc[i], i, xcKoodit[i]);
    // Indices 4 to 7 continue after the four XC rows, because both groups share the same two label
    // arrays.
    for (int i = 0; i < 4; ++i)
        luokkarivi(*this, Frame2, Luokkatunnus, Luokkaselitys, 4 + i, *xf[i], i, xfKoodit[i]);
    // Takes the place of a fifth row, at 360 + 4 x 800 = 3560, with its own caption instead of
    // labels. It lies in the frost frame, so picking it makes the platform clear the XF option
    // that was selected.
    OptionTyhjays.Move(240, kRivi0 + 4 * kRiviVali, 2950, 255);
    OptionTyhjays.Caption = "Tyhjää valinta (Ei jäätymistä)";

    Command1.Move(120, 7920, 4455, 375);
    Command1.Caption = "Jos kloridirasituksia, klikkaa tätä";
    Command2.Move(7200, 7920, 2280, 375);
    Command2.Caption = "Kuittaa";

    int tab = 0;
    // Tab order follows this list and not the order of construction: the options take 0 to 8, then
    // the acknowledging button comes before the one that leads to the chloride window.
    for (Control* c : std::initializer_list<Control*>{&OptionXC1, &OptionXC2, &OptionXC3, &OptionXC4, &OptionXF1,
                                                     &OptionXF2, &OptionXF3, &OptionXF4, &OptionTyhjays,
                                                     &Command2, &Command1})
        c->TabIndex = tab++;

    OptionXC1.onClick = [this] { OptionXC1_Click(); };
    OptionXC2.onClick = [this] { OptionXC2_Click(); };
    OptionXC3.onClick = [this] { OptionXC3_Click(); };
    OptionXC4.onClick = [this] { OptionXC4_Click(); };
    OptionXF1.onClick = [this] { OptionXF1_Click(); };
    OptionXF2.onClick = [this] { OptionXF2_Click(); };
    OptionXF3.onClick = [this] { OptionXF3_Click(); };
    OptionXF4.onClick = [this] { OptionXF4_Click(); };
    OptionTyhjays.onClick = [this] { OptionTyhjays_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Rasitusluokat::Form_Load() {
    Caption = ohjelma_.tila.ohjelmanNimi;
    Frame1.setFontSize(10);
    Frame2.setFontSize(10);
    // The order must match the label indices given in the constructor, XC1 to XC4 and then XF1 to
    // XF4; a swapped entry would describe the wrong class.
    const char* selitykset[8] = {
        "Kuiva tai pysyvästi märkä. Betoni sisästiloissa, joissa ilman kosteus on alhainen. Pysyvästi "
        "vedenalainen (makean veden) betoni.",
        "Märkä, harvoin kuiva. Betonipinnat, jotka ovat pitkään kosketuksissa veden kanssa. Usein perustukset.",
        "Kohtalaisen kostea. Betoni sisätiloissa, joissa ilman kosteus on kohtalainen tai suuri. Ulkona oleva "
        "sateelta suojattu betoni,",
        "Märkä ja kuiva vaihtelevat. Betonipinnat, jotka ovat kosketuksissa veden kanssa, mutta eivät kuulu "
        "kosteusluokkaan XC2. Parvekelaatat, sokkelit, siltojen reunapalkit, tukimuurit yms.",
        "Kohtalainen vedellä kyllästyminen ilman jäänsulatusaineita. Sateelle ja jäätymiselle alttiit pystysuorat "
        "betonipinnat.",
        "Kohtalainen vedellä kyllästyminen ja jäänsulatusaineet. Tierakenteiden pystysuorat betonipinnat, jotka "
        "ovat alttiina jäätymiselle ja ilman kuljettamille jäänsulatusaineille.",
        "Suuri vedellä kyllästyminen ilman jäänsulatusaineita. Sateelle ja jäätymiselle alttiit vaakasuorat "
        "betonipinnat.",
        "Suuri vedellä kyllästyminen ja jäänsulatusaineet tai merivesi.",
    };
    for (int i = 0; i < 8; ++i) Luokkaselitys[i].Caption = selitykset[i];
    for (OptionButton* b : {&OptionXC1, &OptionXC2, &OptionXC3, &OptionXC4, &OptionXF1, &OptionXF2, &OptionXF3,
                            &OptionXF4})
        b->setValue(false);
}

// A click applies its class immediately, without waiting for the closing button. XC3 and XC4 have
// the same durability part, 25 mm, so moving between them leaves that part of the minimum cover
// alone.
void Rasitusluokat::OptionXC1_Click() { rasitusluokanValinta(ohjelma_, "XC1"); }
void Rasitusluokat::OptionXC2_Click() { rasitusluokanValinta(ohjelma_, "XC2"); }
void Rasitusluokat::OptionXC3_Click() { rasitusluokanValinta(ohjelma_, "XC3"); }
void Rasitusluokat::OptionXC4_Click() { rasitusluokanValinta(ohjelma_, "XC4"); }

// The frost class is only reported with the results: nothing is recomputed, but the
// results that print another class go, as they go for a pick in the list.
void Rasitusluokat::pakkasluokka(const std::string& luokka) {
    Devezavi& dz = ohjelma_.Devezavi();
    // Taken before the state and the list change, so that the comparison below can tell a new
    // class from a repeated pick, which keeps the results.
    const std::string ennen = dz.syotteet();
    // The class is stored in the state here as well as in the list, so the two agree without a
    // calculation in between.
    ohjelma_.tila.rasitusluokkaXF = luokka;
    dz.Ras_lokeroF.setText(luokka);
    if (dz.syotteet() != ennen) dz.muuttuiMuualta(dz.Ras_lokeroF);
}

void Rasitusluokat::OptionXF1_Click() { pakkasluokka("XF1"); }
void Rasitusluokat::OptionXF2_Click() { pakkasluokka("XF2"); }
void Rasitusluokat::OptionXF3_Click() { pakkasluokka("XF3"); }
void Rasitusluokat::OptionXF4_Click() { pakkasluokka("XF4"); }
// No frost is stored as a dash, a value like the other classes, and so follows the same path:
// replacing XF1 with it counts as a change of input.
void Rasitusluokat::OptionTyhjays_Click() { pakkasluokka("-"); }

void Rasitusluokat::Command1_Click() {
    // Hidden before the other window appears, so the user moves between the two instead of
    // stacking them. The classes picked so far are already in the main window.
    Hide();
    ohjelma_.Rasitusluokat2().Show();
}

void Rasitusluokat::Command2_Click() { Hide(); }

// ---------------------------------------------------------------- Rasitusluokat2

// Client area 9600 x 7200 twips, controls placed in twips.
Rasitusluokat2::Rasitusluokat2(Ohjelma& o)
    : Form(o.app(), "Rasitusluokat2", 640, 480),
      Frame1(*this, nullptr, "Frame1"),
      Frame2(*this, nullptr, "Frame2"),
      OptionXD1(*this, &Frame1, "OptionXD1"),
      OptionXD2(*this, &Frame1, "OptionXD2"),
      OptionXD3(*this, &Frame1, "OptionXD3"),
      OptionXS1(*this, &Frame2, "OptionXS1"),
      OptionXS2(*this, &Frame2, "OptionXS2"),
      OptionXS3(*this, &Frame2, "OptionXS3"),
      OptionXSnollaus(*this, &Frame2, "OptionXSnollaus"),
      Command1(*this, nullptr, "Command1"),
      ohjelma_(o) {
    // Here 640 x 480 pixels give 9600 x 7200 twips. Three rows end at 360 + 2 x 800 + 735 = 2695,
    // within this frame's 2760.
    Frame1.Move(120, 120, 9360, 2760);
    Frame1.Caption = "Muun kuin meriveden aiheuttama korroosio (kloridit)";
    Frame2.Move(120, 3000, 9360, 3480);
    Frame2.Caption = "Meriveden kloridien aiheuttama korroosio";

    OptionButton* xd[3] = {&OptionXD1, &OptionXD2, &OptionXD3};
    OptionButton* xs[3] = {&OptionXS1, &OptionXS2, &OptionXS3};
    const char* xdKoodit[3] = {"XD1", "XD2", "XD3"};
    const char* xsKoodit[3] = {"XS1", "XS2", "XS3"};
    for (int i = 0; i < 3; ++i)
        luokkarivi(*this, Frame1, Luokkatunnus, Luokkaselitys, i, *xd[i], i, xdKoodit[i]);
    // The XS labels take indices 3 to 5, after the three XD ones. The clearing option below stands
    // in the place of a fourth row, at 360 + 3 x 800 = 2760, which is why this frame is the taller
    // one.
    for (int i = 0; i < 3; ++i)
        luokkarivi(*this, Frame2, Luokkatunnus, Luokkaselitys, 3 + i, *xs[i], i, xsKoodit[i]);
    OptionXSnollaus.Move(240, kRivi0 + 3 * kRiviVali, 3200, 255);
    OptionXSnollaus.Caption = "Tyhjää valinnat (Ei kloridirasituksia)";

    Command1.Move(7200, 6720, 2280, 375);
    Command1.Caption = "Sulje";

    int tab = 0;
    for (Control* c : std::initializer_list<Control*>{&OptionXD1, &OptionXD2, &OptionXD3, &OptionXS1, &OptionXS2,
                                                     &OptionXS3, &OptionXSnollaus, &Command1})
        c->TabIndex = tab++;

    OptionXD1.onClick = [this] { OptionXD1_Click(); };
    OptionXD2.onClick = [this] { OptionXD2_Click(); };
    OptionXD3.onClick = [this] { OptionXD3_Click(); };
    OptionXS1.onClick = [this] { OptionXS1_Click(); };
    OptionXS2.onClick = [this] { OptionXS2_Click(); };
    OptionXS3.onClick = [this] { OptionXS3_Click(); };
    OptionXSnollaus.onClick = [this] { OptionXSnollaus_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Rasitusluokat2::Form_Load() {
    Caption = ohjelma_.tila.ohjelmanNimi;
    Frame1.setFontSize(10);
    Frame2.setFontSize(10);
    const char* selitykset[6] = {
        "Kohtalaisen kostea. Betonipinnat jotka ovat alttiina ilman sisältämille klorideille. Esim. uimahallien "
        "sisätilat ja meluseinät tien vieressä.",
        "Märkä, harvoin kuiva. Uima-altaat. Betoni on alttiina kloridipitoisille teollisuusvesille.",
        "Märkä ja kuiva vaihtelevat. Sillan osat, jotka ovat alttiina kloridipitoisille roiskeille. "
        "Jalkakäytävät. Paikoitustalojen laatat.",
        "Kosketuksissa ilman kuljettaman suolan kanssa, mutta ei suorassa kosketuksissa meriveteen.",
        "Pysyvästi meriveden alla. Merirakenteiden osat.",
        "Vuoroveden ja roiskeen vyöhykkeella. Merirakenteiden osat.",
    };
    // Pairs texts and labels by index alone, so the array above has to keep the constructor's
    // order: XD1 to XD3, then XS1 to XS3.
    for (int i = 0; i < 6; ++i) Luokkaselitys[i].Caption = selitykset[i];
    // Every class starts unselected, whatever the faces hold.
    for (OptionButton* b : {&OptionXD1, &OptionXD2, &OptionXD3, &OptionXS1, &OptionXS2, &OptionXS3})
        b->setValue(false);
}

// The XD and XS classes have equal durability parts step by step: 30 mm for XD1 and XS1, 35 for
// XD2 and XS2, 40 for XD3 and XS3.
void Rasitusluokat2::OptionXD1_Click() { rasitusluokanValinta(ohjelma_, "XD1"); }
void Rasitusluokat2::OptionXD2_Click() { rasitusluokanValinta(ohjelma_, "XD2"); }
void Rasitusluokat2::OptionXD3_Click() { rasitusluokanValinta(ohjelma_, "XD3"); }
void Rasitusluokat2::OptionXS1_Click() { rasitusluokanValinta(ohjelma_, "XS1"); }
void Rasitusluokat2::OptionXS2_Click() { rasitusluokanValinta(ohjelma_, "XS2"); }
void Rasitusluokat2::OptionXS3_Click() { rasitusluokanValinta(ohjelma_, "XS3"); }

// Clears both chloride groups and shows the default class in the list. The faces keep
// their classes and the covers stay as they are: a face given a chloride class is not
// quietly weakened; the user chooses its new class in the list or in the sketch.
void Rasitusluokat2::OptionXSnollaus_Click() {
    // This option shares a frame with the XS options only, so the platform would leave an XD
    // option selected; the loop covers both groups.
    for (OptionButton* b : {&OptionXD1, &OptionXD2, &OptionXD3, &OptionXS1, &OptionXS2, &OptionXS3})
        b->setValue(false);
    // Written straight to the list and not through rasitusluokanValinta, which would go on to the
    // faces and covers: the durability part of an XD3 face would then fall from 40 to 25 mm.
    ohjelma_.Devezavi().Ras_lokero1.setText("XC3");
}

void Rasitusluokat2::Command1_Click() {
    Hide();
    ohjelma_.Rasitusluokat().Show();
}

}  // namespace morvik
