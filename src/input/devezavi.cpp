/*
 * Builds the main input window and connects its events. The constructor creates the single
 * controls under their parents and sets the window's scale. rakennaOhjaimet then fills the control
 * arrays and gives the controls their places, captions, tooltips and tab indexes, and
 * kytkeTapahtumat binds the handlers. That order matters, because the binding step walks the
 * result boxes that the building step adds. Nothing is calculated here: the handlers bound at the
 * end start that work, and a few procedures are registered with the program object so that they
 * can be reached by name.
 */
#include "input/devezavi.h"

#include <algorithm>
#include <vector>

#include "state/ohjelma.h"
#include "state/varit.h"

namespace morvik {

using namespace platform;
using Style = ComboBox::Style;

namespace {
// The section-type pictures and their heading.
constexpr Color kVaaleankeltainen = RGB(255, 255, 128);
}

// The controls of the sketch take the address of PoikkLeikk as their parent, so PoikkLeikk must be
// constructed before them. C++ constructs members in the order of their declaration in the class,
// whatever the order of this list, so that declaration order is the one to keep. The program
// object is held by reference and must outlive the window. Lists marked PickOnly accept only their
// entries, while the Editable ones also have a field to type in.
Devezavi::Devezavi(Ohjelma& o)
    : Form(o.app(), "Devezavi", 731, 730),
      kohdelokero(*this, nullptr, "kohdelokero"),
      LabelKayttoika(*this, nullptr, "LabelKayttoika"),
      LabelRas1(*this, nullptr, "LabelRas1"),
      LabelMaxRaekoko(*this, nullptr, "LabelMaxRaekoko"),
      Labelbetoninluokka(*this, nullptr, "Labelbetoninluokka"),
      LabelTeraslaatu(*this, nullptr, "LabelTeraslaatu"),
      ComboKayttoika(*this, nullptr, "ComboKayttoika", -1, Style::PickOnly),
      Ras_lokero1(*this, nullptr, "Ras_lokero1", -1, Style::PickOnly),
      Ras_lokeroF(*this, nullptr, "Ras_lokeroF", -1, Style::Editable),
      ComboMaxRae(*this, nullptr, "ComboMaxRae", -1, Style::PickOnly),
      MitPoLoYmp(*this, nullptr, "MitPoLoYmp", -1, Style::Editable),
      Bet_lokero(*this, nullptr, "Bet_lokero", -1, Style::PickOnly),
      ComboBetOsav(*this, nullptr, "ComboBetOsav", -1, Style::Editable),
      Ter_lokero(*this, nullptr, "Ter_lokero", -1, Style::PickOnly),
      ComboTerOsav(*this, nullptr, "ComboTerOsav", -1, Style::Editable),
      PoikkLeikk(*this, nullptr, "PoikkLeikk"),
      Text2(*this, &PoikkLeikk, "Text2"),
      Text3(*this, &PoikkLeikk, "Text3"),
      Text4(*this, &PoikkLeikk, "Text4"),
      Text5(*this, &PoikkLeikk, "Text5"),
      Text6(*this, &PoikkLeikk, "Text6"),
      Text7(*this, &PoikkLeikk, "Text7"),
      Text8(*this, &PoikkLeikk, "Text8"),
      Text9(*this, &PoikkLeikk, "Text9"),
      Text10(*this, &PoikkLeikk, "Text10"),
      Text11(*this, &PoikkLeikk, "Text11"),
      Text12(*this, &PoikkLeikk, "Text12"),
      Text13(*this, &PoikkLeikk, "Text13"),
      ComboSuLi(*this, &PoikkLeikk, "ComboSuLi", -1, Style::Editable),
      Label5(*this, &PoikkLeikk, "Label5"),
      CheckSuLi(*this, &PoikkLeikk, "CheckSuLi"),
      Check1(*this, &PoikkLeikk, "Check1"),
      Check2(*this, &PoikkLeikk, "Check2"),
      Check3(*this, &PoikkLeikk, "Check3"),
      Combo_palkin_jatkuvuus(*this, &PoikkLeikk, "Combo_palkin_jatkuvuus", -1, Style::Editable),
      ComboLaatanTy(*this, &PoikkLeikk, "ComboLaatanTy", -1, Style::PickOnly),
      ComboPalo(*this, &PoikkLeikk, "ComboPalo", -1, Style::PickOnly),
      Label2(*this, nullptr, "Label2"),
      Mpitka(*this, nullptr, "Mpitka"),
      Label3(*this, nullptr, "Label3"),
      Label4(*this, nullptr, "Label4"),
      Combo_paater_D(*this, nullptr, "Combo_paater_D", -1, Style::Editable),
      Combo_haan_koko(*this, nullptr, "Combo_haan_koko", -1, Style::Editable),
      Command3(*this, nullptr, "Command3"),
      Command4(*this, nullptr, "Command4"),
      Command2(*this, nullptr, "Command2"),
      Laskentakasky(*this, nullptr, "Laskentakasky"),
      Text14(*this, nullptr, "Text14"),
      Picture1(*this, nullptr, "Picture1"),
      Picture2(*this, nullptr, "Picture2"),
      Picture3(*this, nullptr, "Picture3"),
      Picture4(*this, nullptr, "Picture4"),
      Text19(*this, nullptr, "Text19"),
      Text15(*this, nullptr, "Text15"),
      Text16(*this, nullptr, "Text16"),
      Text17(*this, nullptr, "Text17"),
      Text18(*this, nullptr, "Text18"),
      Ohjelokero(*this, nullptr, "Ohjelokero"),
      ohjelma_(o) {
    mdiChild = true;
    // The window's own scale: 691.63 units across and 730 down its client area.
    Scale(0, 0, 691.63, 730);
    // Building comes before wiring: kytkeTapahtumat asks Tulostuskotelo for its indexes, and that
    // array is empty until rakennaOhjaimet has added the boxes. With the two calls swapped, its
    // loop would find no boxes and their key handler would never be set.
    rakennaOhjaimet();
    kytkeTapahtumat();
}

// The designed places, texts and tooltips; start-up then puts the start states.
void Devezavi::rakennaOhjaimet() {
    setBackColor(kPaneeliharmaa);
    // The tab order follows the layout: the identifier, the material rows, the sketch
    // (faces, then dimensions, then its lists), the action rows top to bottom, the
    // calculate button beside them and the buttons under them.
    int tab = 0;
    // Remembers which controls have been given a tab index by hand. The last loop of this method
    // looks each control of the window up here and numbers those it does not find, continuing from
    // the same counter, so no control gets two indexes and no index is used twice.
    std::vector<const Control*> ordered;
    // The order of the calls is the tab order: the first control gets 0, the next 1, and so on.
    // Call it once per control, for a second call would give the control a later index and leave a
    // gap at its first one. Both captures are references, so the counter carries on across the
    // whole method.
    auto order = [&tab, &ordered](Control& c) {
        c.TabIndex = tab++;
        ordered.push_back(&c);
    };

    // Element identifier, top left. It has the lowest TabIndex and no handlers, so
    // no input box turns yellow at start.
    kohdelokero.Move(7.6, 48, 387, 25);
    kohdelokero.setText("Tunnus:");
    order(kohdelokero);

    // Material rows.
    struct Rivi {
        Label& label;
        const char* caption;
        const char* tooltip;
        double y;
    };
    // The y values step by 24 and belong to the lists placed after the loop, which repeat them by
    // hand: 80, 104, 128, 152 and 176. To move a row, change it in both places, or the label and
    // its lists no longer line up. The struct holds a reference to the label, so the loop works on
    // the window's own control.
    Rivi rivit[] = {
        {LabelKayttoika, " Suunniteltu käyttöikä (vuosia)", "Napsauttamalla tätä saat lisäohjeita.", 80},
        {LabelRas1, " Rasitusluokat",
         "Napsauttamalla tätä saat ohjeita rasitusluokista ja myös määrittää rasitusluokan.", 104},
        {LabelMaxRaekoko, " Kiviaineksen maksimi raekoko ja mittapoikkeamat",
         "Kiviaineksen max raekoko vaikuttaa terästen sijoituksiin.", 128},
        {Labelbetoninluokka, " Betonin lujuusluokka ja materiaaliosavarmuusluku",
         "Napsauttamalla tätä saat lisäohjeita ja voit valita osavarmuusluvut.", 152},
        {LabelTeraslaatu, " Teräslaatu ja materiaaliosavarmuusluku ",
         " Napsauttamalla tätä saat lisäohjeita ja voit valita osavarmuusluvut.", 176},
    };
    for (Rivi& r : rivit) {
        r.label.Move(7.6, r.y, 250.7, 21);
        r.label.Caption = r.caption;
        r.label.ToolTipText = r.tooltip;
        r.label.setBackColor(kPaneeliharmaa);
    }
    // The right-hand column is 129.6 wide. A row with one list fills it; a row with two divides it
    // into 69.1 from 264.9 and 61.5 from 333.0. Both kinds end at 394.5, and the paired lists
    // overlap by one unit, since 264.9 + 69.1 is 334.0.
    ComboKayttoika.Move(264.9, 80, 129.6, 21);
    ComboKayttoika.ToolTipText = "Rakenteen tai rakenneosan suunniteltu käyttöikä";
    Ras_lokero1.Move(264.9, 104, 69.1, 21);
    Ras_lokero1.ToolTipText =
        "Tämän valinnan mukaan määräytyy rasitusluokka ympäri poikkileikkauksen. Poikkeavan sivun voit "
        "määrittää suoraan kaavioon.";
    Ras_lokeroF.Move(333.0, 104, 61.5, 21);
    ComboMaxRae.Move(264.9, 128, 69.1, 21);
    MitPoLoYmp.Move(333.0, 128, 61.5, 21);
    MitPoLoYmp.ToolTipText =
        "Tämän valinnan mukaan määräytyy suunnittelussa huomioitava mittapoikkeama ympäri poikkileikkauksen. "
        "Pudotusvalikon Ohje-valinnalla saat lisätietoa.";
    Bet_lokero.Move(264.9, 152, 69.1, 21);
    Bet_lokero.ToolTipText = "Betonin lujuusluokan valinta  C25/30 (K30)   C30/37 (K35-40)  C35/45 (K45)";
    ComboBetOsav.Move(333.0, 152, 61.5, 21);
    ComboBetOsav.ToolTipText = "Betonin materiaaliosavarmuusluvun valinta";
    Ter_lokero.Move(264.9, 176, 69.1, 21);
    Ter_lokero.ToolTipText = "Teräslaadun valinta";
    ComboTerOsav.Move(333.0, 176, 61.5, 21);
    ComboTerOsav.ToolTipText = "Teräksen materiaaliosavarmuusluvun valinta";
    // Row by row and left to right within a row, which matches the rows of labels beside them. The
    // list holds pointers to the base type so that one loop serves them all.
    for (Control* c : std::initializer_list<Control*>{&ComboKayttoika, &Ras_lokero1, &Ras_lokeroF, &ComboMaxRae,
                                                     &MitPoLoYmp, &Bet_lokero, &ComboBetOsav, &Ter_lokero,
                                                     &ComboTerOsav})
        order(*c);

    // The sketch box: 265 x 289 pixels outside, its own pixel scale inside, light cyan.
    PoikkLeikk.Move(7.6, 208, 250.7, 289);
    // From here two scales are in use. The box itself is placed in the window's units, where 250.7
    // across is 250.7 x 731 / 691.63, about 265 pixels, but the controls inside it are placed in
    // pixels. Numbers can therefore not be carried over from one to the other without that factor
    // in the horizontal direction.
    PoikkLeikk.setScaleMode(ScaleMode::Pixels);
    PoikkLeikk.setBackColor(RGB(192, 255, 255));
    // Tab goes past the sketch box itself, which shows no focus, to the boxes in it.
    PoikkLeikk.TabStop = false;

    // Input boxes. Those of the sketch lie in the sketch box, in its pixels; the
    // sketch routines move them to their places. Every box but the bar count starts
    // with its index as its text, which start-up overwrites where it matters.
    auto inSketch = [](int i) {
        switch (i) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 7: case 8:
            case 11: case 14: case 15: case 16:
                return true;
            default:
                return false;
        }
    };
    for (int i = 0; i <= 21; ++i) {
        // The parent is given when the box is created, so the choice has to be made here and not
        // at the later Move. The boxes must all be added before the tables and tooltips below pick
        // them by index.
        TextBox& t = Syottokotelo.add(*this, inSketch(i) ? &PoikkLeikk : nullptr, "Syottokotelo", i);
        t.setText(std::to_string(i));
        if (inSketch(i)) t.setFontSize(9);
    }
    Syottokotelo[17].setText("");
    // Left, top, width and height in the sketch's pixels. Some places overlap, for instance box 4
    // at (204, 114) and box 15 at (200, 120), so these are starting places and not a layout in
    // which all twelve can be shown together.
    struct Paikka {
        int i;
        double l, t, w, h;
    };
    // Sketch boxes at the rectangle's places (hidden ones where the other sketches put them).
    for (const Paikka& p : {Paikka{0, 164, 66, 25, 19}, Paikka{1, 170, 20, 42, 20}, Paikka{2, 20, 5, 42, 20},
                            Paikka{3, 87, 233, 40, 24}, Paikka{4, 204, 114, 40, 24}, Paikka{5, 172, 150, 33, 19},
                            Paikka{7, 170, 5, 42, 20}, Paikka{8, 20, 233, 33, 24}, Paikka{11, 10, 170, 30, 19},
                            Paikka{14, 170, 233, 33, 19}, Paikka{15, 200, 120, 33, 19},
                            Paikka{16, 100, 233, 33, 19}})
        Syottokotelo[p.i].Move(p.l, p.t, p.w, p.h);
    Syottokotelo[3].setFontBold(true);
    Syottokotelo[4].setFontBold(true);
    // Boxes 12 and 13 belong neither to the sketch nor to an action row, so they are placed singly
    // in the window's units. They are not passed to order() either and get their tab indexes from
    // the closing loop.
    Syottokotelo[12].Move(264.9, 500, 46.4, 18);
    Syottokotelo[13].Move(320.0, 500, 46.4, 18);

    // These tooltips go on the boxes themselves. The action rows further down put theirs on the
    // labels only, so the rows of boxes 10, 18 and 19, whose labels have an empty tooltip, are
    // explained by the texts set here.
    Syottokotelo[0].ToolTipText = "Raudoituksen painopisteen etäisyys pinnasta. Et voi suoraan muuttaa.";
    Syottokotelo[1].ToolTipText = "Laatan paksuus [mm]";
    Syottokotelo[2].ToolTipText = "Laattaosan leveys [mm] ";
    Syottokotelo[3].ToolTipText = "Palkin (palkkiuuman) leveys [mm]";
    Syottokotelo[4].ToolTipText = "Poikkileikkauksen kokonaiskorkeus h [mm]";
    Syottokotelo[5].ToolTipText = "Ohjelma määrittää tehollisen korkeuden. Ei voi antaa lähtöarvona.";
    Syottokotelo[7].ToolTipText = "Laattaosan leveys [mm]";
    Syottokotelo[8].ToolTipText = "Leuan leveys [mm]";
    Syottokotelo[10].ToolTipText = "Jos kuorma vaikuttaa lähellä poikkileikkauksen alareunaa.";
    Syottokotelo[11].ToolTipText = "Leuan korkeus molemmin puolin [mm]";
    Syottokotelo[14].ToolTipText = "Leuan leveys [mm]";
    Syottokotelo[15].ToolTipText = "Laatan paksuus [mm]";
    Syottokotelo[16].ToolTipText =
        "Normaali laatan laskentaleveys 1000 mm) ALÄ MUUTA! Voimasuureet annettava tätä tarkasteltavaa "
        "leveysmetriä kohti. (Mud=kNm/m Vud=kN/m)";
    Syottokotelo[17].ToolTipText =
        "Anna tankolu (laatassa jako) jos haluat laskea tietyllä, laskettua suuremmalla, jännityksiä ja "
        "halkeilua pienentävällä raudoituksella";
    Syottokotelo[18].ToolTipText =
        "Toimiva osuus vetoraudoituksesta betonipoikkileikkauksen  leikkauskapasiteettia laskettaessa "
        "(esim 0.5 )";
    Syottokotelo[19].ToolTipText =
        "Jos haluat tarkastella ristikkomallin puristussauvan tietyllä kulmalla (45-21.8 astetta), muutoin "
        "jätä tyhjäksi, jolloin laskenta pienimmällä mahd. kulmalla.";

    // Face boxes: class, tolerance and cover of each face, at the rectangle's places.
    struct Pinta {
        // References to the three boxes of one face, so that the loop can place them as a group
        // from a single point.
        TextBox& luokka;
        TextBox& poikkeama;
        TextBox& peite;
        double x, y;  // the class box; tolerance 32 to the right, cover under the joint
    };
    // The faces come in the order top, left, right, bottom. For the top face at (84, 7) the class
    // box stands at (84, 7), the tolerance box at (116, 7) and the cover box at (103, 25). The
    // class box is 35 wide and the tolerance box starts 32 further on, so the two overlap by three
    // pixels.
    for (const Pinta& p : {Pinta{Text5, Text6, Text10, 84, 7}, Pinta{Text2, Text9, Text11, 36, 114},
                           Pinta{Text4, Text7, Text12, 124, 114}, Pinta{Text3, Text8, Text13, 84, 190}}) {
        p.luokka.Move(p.x, p.y, 35, 19);
        p.luokka.ToolTipText = "Rasitusluokka";
        p.poikkeama.Move(p.x + 32, p.y, 25, 19);
        p.poikkeama.ToolTipText = "Mittapoikkeama";
        p.peite.Move(p.x + 19, p.y + 18, 25, 19);
        p.peite.ToolTipText = "Laskelmissa käytettävä betonipeitteen nimellisarvo";
    }
    // Final places of the cover boxes, which must come after the loop because its Move would
    // overwrite them. Text12 goes from 124 + 19 = 143 to 142 and Text13 from 190 + 18 = 208 to
    // 207; for Text10 and Text11 the values equal those of the loop, 25 and 55.
    Text10.setTop(25);
    Text11.setLeft(55);
    Text12.setLeft(142);
    Text13.setTop(207);
    for (TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11,
                       &Text12, &Text13})
        t->setFontSize(7);

    CheckSuLi.Move(8, 80, 241, 17);
    CheckSuLi.Caption = "Rastita, jos lasket ylemmän kerroksen teräksiä.";
    CheckSuLi.ToolTipText = "Tehollista korkeutta d vähennetään pääteräksen halkaisijan verran.";
    // Check1 and Check3 get the same place and size, so one covers the other exactly unless one of
    // them is hidden or moved.
    Check1.Move(20, 30, 17, 17);
    Check1.ToolTipText = "Valitse, jos tämä on laatan fyysinen reuna";
    Check2.Move(230, 30, 17, 17);
    Check2.ToolTipText = "Valitse, jos tämä on laatan fyysinen reuna";
    Check3.Move(20, 30, 17, 17);
    Check3.ToolTipText =
        "Rastita, jos lasket tietyn levyisen (reunahaoitetun) laattamaisen rakenteen. Anna tällöin "
        "voimasuureet laskettuna koko rakenneleveydelle. (Ei leveysmetriä kohden!)";
    ComboLaatanTy.Move(8, 208, 193, 21);
    ComboLaatanTy.ToolTipText = "Palonkestävyystarkastelussa tarvittava tarkentava tieto ";
    Combo_palkin_jatkuvuus.Move(8, 260, 193, 21);
    Combo_palkin_jatkuvuus.ToolTipText = "Palkin jatkuvuus (vaikuttaa palomitoitukseen)";
    ComboPalo.Move(208, 260, 54, 21);
    ComboPalo.ToolTipText = "Rakenteen vaadittava paloluokka R ";
    ComboSuLi.Move(208, 230, 54, 21);
    ComboSuLi.ToolTipText = "Jos jätät tyhjäksi, ristikentissä sama pääteräslokerossa annettu";
    Label5.Move(10, 230, 185, 19);
    // The same light cyan as the sketch box, so that the label does not stand out as a patch on
    // it. If the sketch's colour changes, this one has to follow.
    Label5.setBackColor(RGB(192, 255, 255));

    // Sketch controls in reading order: top face, left, right, bottom, the dimension boxes.
    for (Control* c : std::initializer_list<Control*>{
             &Text5, &Text6, &Text10, &Text2, &Text9, &Text11, &Text4, &Text7, &Text12, &Text3, &Text8, &Text13,
             &Syottokotelo[1], &Syottokotelo[2], &Syottokotelo[7], &Syottokotelo[0], &Syottokotelo[4],
             &Syottokotelo[5], &Syottokotelo[3], &Syottokotelo[8], &Syottokotelo[11], &Syottokotelo[14],
             &Syottokotelo[15], &Syottokotelo[16], &CheckSuLi, &Check1, &Check2, &Check3, &ComboLaatanTy,
             &ComboSuLi, &Combo_palkin_jatkuvuus, &ComboPalo})
        order(*c);

    // Action rows: label at 264.9, box at 423.9.
    Label1.add(*this, nullptr, "Label1", 6);
    Label1.add(*this, nullptr, "Label1", 7);
    Label1.add(*this, nullptr, "Label1", 9);
    Label1.add(*this, nullptr, "Label1", 10);
    Label1.add(*this, nullptr, "Label1", 11);
    Tankoluku_label.add(*this, nullptr, "Tankoluku_label", 0);
    struct Toimintarivi {
        Label& label;
        const char* caption;
        const char* tooltip;
        Control& kentta;
        double y;
    };
    // Each row binds references to elements of Label1, Tankoluku_label and Syottokotelo, so those
    // must have been added before the table is built. Label1 is sparse: it holds 6, 7, 9, 10 and
    // 11 only, and row order does not follow its indexes. Since the loop below also hands out tab
    // indexes, the order of the rows here is the order in which Tab visits their fields.
    Toimintarivi toimintarivit[] = {
        {Label1[6], " Taivutusmom.          MEd [kNm]",
         "Murtorajatilan (ULS) laskentamomentti. Yleensä eri poikkileikkauksessa kuin mtoittava leikkausvoima. "
         "(Leikkausvoiman  pienennys tuen lähellä)",
         Syottokotelo[6], 208},
        {Label2, " Taivtusmom. M käyttötila [kNm]",
         "Käyttörajatilan (SLS) laskentamomentti [kNm]. Oletusarvo on edellisen laskentakierroksen mukainen osuus)",
         Syottokotelo[20], 227},
        {Mpitka, " Taivutusmom. M pitkäaik. [kNm]",
         "Pitkäaikaisten kuormien taivutusmomentti [kNm]. Suhteelline oletusarvo on edellisen laskennan mukainen.",
         Syottokotelo[21], 245},
        {Label1[7], " Pääterästen nimellishalkaisija Ø",
         "Alasvetovalikossa on vain yleisimpien teräslaatujen tankokoot", Combo_paater_D, 269},
        {Tankoluku_label[0], " Pääterästankoja kpl",
         "Muuta laskettua tankolukua/jakoa, jos haluat pienentää teräsjännitystä ja/tai halkeman leveyttä.",
         Syottokotelo[17], 288},
        {Label1[9], " Leikkausvoima VEd  [kN]",
         "Murtorajatilan (ULS) leikkausvoiman (mahd. ripustettu osuus mukana) mitoitusarvo. (Voi olla eri "
         "poikkileikkauksessa kuin mitoittava momentti)",
         Syottokotelo[9], 312},
        {Label4, " Puristussauvan valittu kulma ast", "", Syottokotelo[19], 328},
        {Label3, " Toimiva osuus vetoraudoituksesta", "", Syottokotelo[18], 352},
        {Label1[10], " Ripustettu osuus   [kN]", "", Syottokotelo[10], 368},
        {Label1[11], " Leikkaushakojen nimellishalk Ø",
         "Alasvetovalikossa on vain yleisimpien teräslaatujen tankokoot", Combo_haan_koko, 384},
    };
    for (Toimintarivi& r : toimintarivit) {
        r.label.Move(264.9, r.y, 159.9, 17);
        r.label.Caption = r.caption;
        r.label.ToolTipText = r.tooltip;
        r.label.setBackColor(kPaneeliharmaa);
        // The field of a row is either a text box or a list, and the two need different measures.
        // A text box takes the row's own top and is 18 high, as box 6 at 208. A list is placed one
        // unit lower and is 21 high, as Combo_paater_D, which stands at 270 in the row at 269.
        bool lista = r.kentta.kind() == ControlKind::ComboBox;
        r.kentta.Move(423.9, r.y + (lista ? 1 : 0), 46.4, lista ? 21 : 18);
        order(r.kentta);
    }

    Command3.Move(264.9, 412, 205.3, 25);
    Command3.Caption = "T&aipuma";
    Command3.ToolTipText = "Yksinkertainen Morvik-2:n mukainen vertailulaskelma";
    Command4.Move(264.9, 442, 205.3, 25);
    Command4.Caption = "Tulosta tämä lomake";
    Command4.ToolTipText =
        "Huom! Tämä ei ole tulostelomake, vaan laskentaklikkauksen jälkeinen lomake 2, johon poikkileikkaus "
        "tulostuu oikean muotoisena.";
    Command4.setBackColor(RGB(192, 255, 255));
    Command2.Move(264.9, 472, 205.3, 25);
    Command2.Caption = "Lopeta laskenta";
    Command2.ToolTipText = "Älä käytä lomakkeen oikean yläkulman sulkuruksia.";
    // Starts at 208 and is 289 high, like the sketch box, so both end at 497. The lowest of the
    // three buttons beside it, at 472 and 25 high, ends there too. A change to one of these
    // heights breaks the common lower edge.
    Laskentakasky.Move(476.9, 208, 69.1, 289);
    // The calculate button shows a picture and no caption: the word the notices ask
    // the user to click, "LASKE", letter under letter down the tall button.
    {
        // The picture's height is five letters times the step, 5 x 34 = 170, so another word or
        // step needs a new height as well.
        constexpr int leveys = 40, korkeus = 170, vali = 34;
        Surface& kuva = Laskentakasky.setPicture(leveys, korkeus);
        // Font size and weight are set before the loop because TextWidth is used there to centre
        // each letter, and the measure has to be taken in the font that is printed.
        kuva.setFontSize(16);
        kuva.setFontBold(true);
        int rivi = 0;
        for (const char* kirjain : {"L", "A", "S", "K", "E"}) {
            // Both coordinates are set anew for each letter, so the place does not depend on where
            // the previous Print left the position. A letter 12 wide starts at (40 - 12) / 2 = 14.
            // The tops run 0, 34, 68, 102 and 136.
            kuva.setCurrentX((leveys - kuva.TextWidth(kirjain)) / 2);
            kuva.setCurrentY(rivi++ * vali);
            kuva.Print(kirjain);
        }
    }
    order(Laskentakasky);
    // The three buttons follow their places down the column, at 412, 442 and 472, and not the
    // numbers in their names.
    order(Command3);
    order(Command4);
    order(Command2);

    // Section types.
    Text14.Move(401.2, 8, 144.8, 35);
    // The text contains line breaks, which need a multi-line box. Locked and without a tab stop,
    // it serves as a heading and not as an input.
    Text14.MultiLine = true;
    Text14.Locked = true;
    Text14.setText("Poikkileikkaustyypit. Valitse \r\nklikkaamalla\r\n");
    Text14.setBackColor(kVaaleankeltainen);
    Text14.TabStop = false;
    struct Kuvake {
        PictureBox& p;
        double x, y;
        const char* tooltip;
    };
    // A grid of two by two: columns at 401.2 and 476.9, rows at 48 and 128. With pictures 69.1
    // wide and 73 high this leaves a gap of 6.6 units across and 7 down, which is about seven
    // pixels both ways. The pictures are no tab stops, so Tab passes them by.
    for (const Kuvake& k :
         {Kuvake{Picture1, 401.2, 48,
                 "Suorakaidepalkki. Laskettaessa toisen puolen raudoitusta (vaakarakenteissa tuella yläpinnan), "
                 "betonipeitteen arvoja korjattava tarvittaessa."},
          Kuvake{Picture2, 476.9, 48,
                 "T-poikkileikkaus (laattapalkki). Laipan ollessa vedetty, laske suorakaidepalkkina, B=uuman "
                 "leveys."},
          Kuvake{Picture3, 401.2, 128,
                 "Leuallinen palkki (1-tai 2-puoleinen leukapalkki). Toisen puolen (tuki)raudoitusta voidaan "
                 "käsitettä laipallisena palkkina."},
          Kuvake{Picture4, 476.9, 128, "Laatta (B ja leff>=5h), leikkausraudoittamaton"}}) {
        k.p.Move(k.x, k.y, 69.1, 73);
        k.p.ToolTipText = k.tooltip;
        k.p.setBackColor(kVaaleankeltainen);
        k.p.TabStop = false;
    }

    // Result column: rows stand in this order of index, top to bottom.
    Text19.Move(552.5, 8, 129.6, 33);
    Text19.MultiLine = true;
    Text19.Locked = true;
    Text19.setText("Tulostussarakkeet");
    Text19.TabStop = false;
    // Maps the position on the screen to the index of the result box: position 1, at 64, shows box
    // 5, and the last position, at 472, shows box 4. The list must hold each index from 0 to 18
    // exactly once. The loop that uses it also locks the boxes, so an index left out would be
    // neither placed nor locked.
    const int rivijarjestys[19] = {0, 5, 6, 1, 2, 12, 3, 13, 14, 9, 10, 11, 17, 15, 16, 7, 8, 18, 4};
    const double ylareunat[19] = {48, 64, 80, 128, 144, 160, 184, 208, 224, 296,
                                  312, 328, 352, 368, 384, 408, 424, 445, 472};
    // Adds the boxes in index order first, because the next loop picks them in screen order and
    // needs them all to exist.
    for (int i = 0; i <= 18; ++i) Tulostuskotelo.add(*this, nullptr, "Tulostuskotelo", i);
    for (int r = 0; r < 19; ++r) {
        TextBox& t = Tulostuskotelo[rivijarjestys[r]];
        t.Move(552.5, ylareunat[r], 129.6, 17);
        t.TabStop = false;
        // Results are shown, never typed over: a key in a result box changes nothing.
        t.Locked = true;
    }
    const std::pair<int, const char*> vihjeet[] = {
        {1, "Betonin suorakulmaisen jännityskuvion mukaan laskettu tarvittava teräsala [mm2] "},
        {2, "Laskettua raudoitusta vastaava tankoluku."},
        {3, "Pääraudoituksen vähimmäismäärä SFS-EN 1992-1-1 kohta 9.2.1.1"},
        {5, "Suorakaidejännityskuvion mukaan lasketut suhteellinen momentti ja suhde z/d. "
            "Leikkausmitoituksessa käytetään z=0.9d"},
        {6, "Uudelleen jaettu (Jos kenttien pituuksien suhde välillä 0.5-2) laskentamomentti  Med vähintään k x "
            "Mk kimm   SFS-EN 1992-1-1 kohta 5.5"},
        {7, "Tarvittava leikkausraudoitus mm2/ s=1000 mm. Tässä ohjelmassa otettu kokonaan pystyhaoilla. Jos myös "
            "muunlaista leikkausraudoitusta, vähintään puolet on oltava hakoja."},
        {8, "Tarvittavat haat"},
        {9, "Maksimi hakajako [mm]  ehdosta < 0.75xd"},
        {10, "Minimi leikkausraudoitus [mm2]/1000 mm"},
        {11, "Minimi leikkausraudoituksen täyttävä hakakoko/hakajako/leikkeisyys"},
        {12, "Pääterästen enimmäisjakoväli pistekuormien ja maksimimomenttien alueilla / muualla"},
        {15, "Laskettu leikkauskestävyyden yläraja [kN] puristussauvan kaltevuuden ollessa 45 astetta"},
        {16, "Laskettu leikkauskestävyyden yläraja [kN] puristussauvan kaltevuuden ollessa 22 astetta"},
        {17, "Laskettu leikkausraudoittamattoman rakenteen leikkauskestävyys [kN]"},
    };
    // The number in each pair is the index of the box, not its position on the screen: the text
    // for 12 goes to the box shown sixth, at 160. Boxes 0, 4, 13, 14 and 18 have no entry and get
    // no tooltip here.
    for (const auto& [rivi, vihje] : vihjeet) Tulostuskotelo[rivi].ToolTipText = vihje;

    // Help panel and the start-up texts across the bottom.
    Ohjelokero.Move(7.6, 504, 674, 217);
    Ohjelokero.setBackColor(kSystemWindow);
    Ohjelokero.TabStop = false;
    // The four texts are stacked without gaps, each top being the previous top plus its height:
    // 504 + 64 = 568, 568 + 40 = 608, 608 + 48 = 656. A new height therefore shifts the tops of
    // all the texts below it. They start in the same corner as the help panel and have its width.
    const double tekstiYlareunat[4] = {504, 568, 608, 656};
    const double tekstiKorkeudet[4] = {64, 40, 48, 66};
    TextBox* aloitus[4] = {&Text15, &Text16, &Text17, &Text18};
    for (int i = 0; i < 4; ++i) {
        aloitus[i]->Move(7.6, tekstiYlareunat[i], 674, tekstiKorkeudet[i]);
        aloitus[i]->MultiLine = true;
        aloitus[i]->Locked = true;
        aloitus[i]->TabStop = false;
        aloitus[i]->setText("");
    }

    // Every other control after these, so that each index is taken once and the
    // identifier box alone has the lowest.
    for (Control* c : controls())
        if (std::find(ordered.begin(), ordered.end(), c) == ordered.end()) c->TabIndex = tab++;
}

// The handlers are lambdas that hold the address of this window. For the controls that is no
// concern, as they are its members, but the procedures registered with the program object hold it
// as well and must not be run once the window is gone.
void Devezavi::kytkeTapahtumat() {
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    // The index is captured by value, so each box reports its own number to the shared handler.
    // The key code is passed on by reference, which lets the handler change it for the caller.
    for (int i : Tulostuskotelo.indexes())
        Tulostuskotelo[i].onKeyDown = [this, i](int& code, int shift) { Tulostuskotelo_KeyDown(i, code, shift); };
    kytkeMuokkaustapahtumat();
    kytkeTyyppitapahtumat();
    kytkeMateriaalitapahtumat();
    kytkeRasitustapahtumat();
    kytkeKaynnit();
    Laskentakasky.onClick = [this] { Laskentakasky_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    // No control opens the crack-width window, draws the rotation's test figure or draws a
    // type-B stirrup edge by edge; they are reached as procedures.
    ohjelma_.addProcedure("Devezavi", "Halkeamaikkunan_avaus", [this] { Halkeamaikkunan_avaus(); });
    // A registered procedure is called without arguments, so nelio runs with its default values of
    // 0.
    ohjelma_.addProcedure("Devezavi", "nelio", [this] { nelio(); });
    ohjelma_.addProcedure("Devezavi", "Haan_sisareunan_piirto_B", [this] { Haan_sisareunan_piirto_B(); });
    ohjelma_.addProcedure("Devezavi", "Haan_ulkoreunan_piirto_B", [this] { Haan_ulkoreunan_piirto_B(); });
    // Nor does any start the numeric report; the side views are reached by name as well.
    ohjelma_.addProcedure("Devezavi", "Tulosta_numeerinen", [this] { Tulosta_numeerinen(); });
    ohjelma_.addProcedure("Devezavi", "Leikkauskaavio", [this] { Leikkauskaavio(); });
    ohjelma_.addProcedure("Devezavi", "Leikkauskaavio_laatta", [this] { Leikkauskaavio_laatta(); });
}

}  // namespace morvik
