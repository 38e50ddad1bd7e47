/*
 * Writes partial factors of steel and concrete into the main window's two lists as soon as an
 * option is clicked, and shows a notice to acknowledge in a second window. The constructor places
 * the controls and wires the clicks; Form_Load then fills in the rule texts and selects row 1,
 * whose handler writes the first pair. Rows 1 to 5 go through kirjoitaPari, while row 6 looks up
 * which of them is selected and reduces its concrete factor. The options are the only record of
 * the chosen pair, so the handlers keep at most one of those five selected.
 */
#include "materials/osavarmuus.h"

#include <array>

#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "state/varit.h"

namespace morvik {

using namespace platform;

namespace {


// The conditions under which each row's factors may be used.
const std::array<const char*, 6> kSaannot = {
        "Betoniteräksen materiaaliosavarmuusluku murtorajatilatarksteluissa on normaalisti 1.15 ja betonilla "
        "1.50. Vastaavat esistandardin ENV 13670-1 toleranssiluokkaa 1 ja tarkastusluokkaa 2 ja katsotaan "
        "vastaavan Suomessa RakMk B4 rakenneluokkaa 2.",
        "Jos työsuorituksia valvotaan osana laadunvalvontajärjestelmää, joka takaa, että "
        "poikkileikkausmittojen epäedulliset poikkeamat pysyvät taulukon A.1 (SFS-EN-1992-1-1 Liite A) "
        "mukaisten pienennettyjen poikkeamien rajoissa, voidaan raudoituksen osavarmuuslukua pienentää "
        "arvoon 1.1 Ehtojen katsotaan täyttyvän RakMk B4 rakenneluokassa 1 siihen kuuluvilla sallituilla "
        "mittapoikkeamilla tai CE-merkityillä valmisosarakenteilla, joilla on varmennettu laadunvalvonta ja "
        "taulukon A.1 tiukennetut mittapoikkeamarajat.",
        "Yllä olevan ehdon toteutuessa ja jos betonin lujuuden keskihajonnan osoitetaan olevan enintään 10%, "
        "voidaan betonin osavarmuuslukua pienentää arvoon 1.35. Ehdon katsotaan täyttyvän RakMk B4 "
        "rakenneluokassa 1 siihen kuuluvilla sallituilla mittapoikkeamilla tai CE-merkityillä "
        "betonivalmisosilla, joilla on varmennettu laadunvalvonta ja yllä mainitun taulukon A.1 tiukennetut "
        "mittapoikkeamat.",
        "Jos mitoituskestävyys lasketaan sellaisia mittatietoja käyttäen, mukaan lukien poikkileikkauksen "
        "tehollinen korkeus (ks. kuva (SFS-EN-1992-1-1 Liite A kuva A.1) jotka on pienennetty sallitun "
        "poikkeaman verran tai ne on mitattu valmiista rakenteesta, voidaan teräksen osavarmuuslukuna "
        "käyttää arvoa 1.05 ja betonin osavarmuuslukuna arvoa 1.45",
        "Yllä olevan ehdon toteutuessa ja jos betonin lujuuden keskihajonnan osoitetaan olevan enintään 10%, "
        "voidaan betonin osavarmuuslukua pienentää arvoon 1.35. ",
        "Kun betonin lujuusarvot perustuvat valmiin rakenteen tai rakenneosan lujuuden testaamiseen "
        "standardin EN 13791, EN 206-1 tai asianomaisen tuotestandardin mukaisesti, voidaan betonin "
        "osavarmuuslukua pienentää kertoimella 0.85. Tällä muuntokertoimella pienennettävä betonin "
        "osavarmuusluku voi olla jo pienennetty (alkuarvostaan 1.50) edellä olevien kohtien mukaisesti. "
        "Betonin osavarmuusluvulle käytetään kuitenkin vähintään arvoa 1.20. Jos lujuuden arvioinnissa "
        "valmiista rakenteesta on lujuusvaatimuksessa jo otettu huomioon pienennyskerroin (EN 13791 0.85 ja "
        "RakMk B4 6.3.3.4 0.85 1-rakenneluokassa ja 0.80 2-luokassa), ei betonin osavarmuuslukua saa enää "
        "pienentää em. muuntokeroimella (0.85). ",
};

// Layout in pixels; controls are placed in twips, 15 a pixel.
constexpr double kTw = kTwipsPerPixel;
// Place of one rule text in pixels, measured from the top of its own frame, so y starts again at
// 18 in each of the three frames.
struct Rivi {
    double y, korkeus;  // inside its frame
};
// The last row of each frame ends 8 pixels above the frame's bottom edge: 138 + 60 = 198 of 206,
// 74 + 34 = 108 of 116 and 18 + 104 = 122 of 130. A taller row here needs a taller frame in the
// constructor.
constexpr Rivi kRivit[6] = {{18, 34}, {58, 74}, {138, 60}, {18, 50}, {74, 34}, {18, 104}};

}  // namespace

// The frames are declared before the controls they hold, so each is constructed by the time its
// address is passed on as a parent.
Materiaaliosavarmuusluvut::Materiaaliosavarmuusluvut(Ohjelma& o)
    : Form(o.app(), "Materiaaliosavarmuusluvut", 900, 526),
      Frame1(*this, nullptr, "Frame1"),
      Frame2(*this, nullptr, "Frame2"),
      Frame3(*this, nullptr, "Frame3"),
      Option1(*this, &Frame1, "Option1"),
      Option2(*this, &Frame1, "Option2"),
      Option3(*this, &Frame1, "Option3"),
      Option4(*this, &Frame2, "Option4"),
      Option5(*this, &Frame2, "Option5"),
      Option6(*this, &Frame3, "Option6"),
      Label1(*this, &Frame1, "Label1"),
      Label2(*this, &Frame1, "Label2"),
      Label3(*this, &Frame1, "Label3"),
      Label4(*this, &Frame2, "Label4"),
      Label5(*this, &Frame2, "Label5"),
      Label6(*this, &Frame3, "Label6"),
      Text1(*this, &Frame1, "Text1"),
      Text2(*this, &Frame1, "Text2"),
      Text3(*this, &Frame1, "Text3"),
      Text4(*this, &Frame2, "Text4"),
      Text5(*this, &Frame2, "Text5"),
      Text6(*this, &Frame3, "Text6"),
      CommandPoistu(*this, nullptr, "CommandPoistu"),
      ohjelma_(o) {
    Caption =
        "Materiaaliosavarmuusluvut murtorajatilatarkasteluissa. (Normaalisti vallitseva ja tilapäinen "
        "mitoitustilanne)";
    // Stacked 8 pixels apart: 8 + 206 + 8 = 222 and 222 + 116 + 8 = 346. A change of one height
    // moves everything below it.
    Frame1.Move(8 * kTw, 8 * kTw, 884 * kTw, 206 * kTw);
    Frame2.Move(8 * kTw, 222 * kTw, 884 * kTw, 116 * kTw);
    Frame3.Move(8 * kTw, 346 * kTw, 884 * kTw, 130 * kTw);
    OptionButton* optiot[6] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    Label* saannot[6] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    TextBox* luvut[6] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    // For display only: the click handlers carry the factors as texts of their own, so a changed
    // pair has to be changed in both places. Row 6 shows three lines and gets them in Form_Load,
    // which has the program's line break.
    const char* parit[5] = {"1.15/1.50", "1.10/1.50", "1.10/1.35", "1.05/1.45", "1.05/1.35"};
    int tab = 0;
    for (int i = 0; i < 6; ++i) {
        const Rivi& r = kRivit[i];
        optiot[i]->Move(8 * kTw, r.y * kTw, 20 * kTw, 20 * kTw);
        optiot[i]->TabIndex = tab++;
        saannot[i]->Move(32 * kTw, r.y * kTw, 704 * kTw, r.korkeus * kTw);
        luvut[i]->Move(748 * kTw, r.y * kTw, 128 * kTw, (i == 5 ? 48 : 20) * kTw);
        luvut[i]->Locked = true;
        luvut[i]->TabStop = false;
        if (i < 5) luvut[i]->setText(parit[i]);
    }
    Text6.MultiLine = true;
    CommandPoistu.Caption = "Kuittaa valinta";
    CommandPoistu.Move(732 * kTw, 486 * kTw, 160 * kTw, 30 * kTw);
    CommandPoistu.TabIndex = tab++;

    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Option3.onClick = [this] { Option3_Click(); };
    Option4.onClick = [this] { Option4_Click(); };
    Option5.onClick = [this] { Option5_Click(); };
    Option6.onClick = [this] { Option6_Click(); };
    CommandPoistu.onClick = [this] { CommandPoistu_Click(); };
}

// Selecting the normal pair here resets the main window's lists the first time the
// window is referenced, whatever they held.
void Materiaaliosavarmuusluvut::Form_Load() {
    setBackColor(kPaneeliharmaa);
    Label* saannot[6] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 6; ++i) saannot[i]->Caption = kSaannot[static_cast<std::size_t>(i)];
    Option1.setValue(true);
    const std::string& rv = ohjelma_.tila.rivinvaihto;
    // The products are rounded for display: 1.275 to 1.28, 1.2325 to 1.23 and 1.1475 to 1.15,
    // which gives way to the lower limit 1.20. Option6_Click writes the same results as fixed
    // texts.
    Text6.setText("0.85x1.50=1.28" + rv + "0.85x1.45=1.23" + rv + "0.85x1.35=1.15>1.20");
}

// Compares the main window's inputs before and after the write, so choosing the pair already in
// the lists keeps the results. The snapshot must come before the first setText, or no difference
// would be found. One call reports the change even when both factors differ.
void Materiaaliosavarmuusluvut::kirjoitaPari(const char* teras, const char* betoni) {
    Devezavi& dz = ohjelma_.Devezavi();
    const std::string ennen = dz.syotteet();
    dz.ComboTerOsav.setText(teras);
    dz.ComboBetOsav.setText(betoni);
    // Another pair is another calculation: the results of this one go.
    if (dz.syotteet() != ennen) dz.muuttuiMuualta(dz.ComboTerOsav);
}

// Rows 1 to 5 exclude each other across the two frames, and a full pair undoes the
// 0.85 reduction.
void Materiaaliosavarmuusluvut::Option1_Click() {
    kirjoitaPari("1.15", "1.50");
    for (OptionButton* b : {&Option4, &Option5, &Option6}) b->setValue(false);
}

void Materiaaliosavarmuusluvut::Option2_Click() {
    kirjoitaPari("1.10", "1.50");
    for (OptionButton* b : {&Option4, &Option5, &Option6}) b->setValue(false);
}

void Materiaaliosavarmuusluvut::Option3_Click() {
    kirjoitaPari("1.10", "1.35");
    for (OptionButton* b : {&Option4, &Option5, &Option6}) b->setValue(false);
}

void Materiaaliosavarmuusluvut::Option4_Click() {
    kirjoitaPari("1.05", "1.45");
    // Row 5 shares this row's frame and is cleared by the platform. Those in the other frames are
    // cleared by hand, or Option6_Click could find two pairs selected.
    for (OptionButton* b : {&Option1, &Option2, &Option3, &Option6}) b->setValue(false);
}

void Materiaaliosavarmuusluvut::Option5_Click() {
    kirjoitaPari("1.05", "1.35");
    for (OptionButton* b : {&Option1, &Option2, &Option3, &Option6}) b->setValue(false);
}

// 0.85 times the chosen pair's concrete factor, never below 1.20; with no pair
// chosen the factor stays.
void Materiaaliosavarmuusluvut::Option6_Click() {
    ComboBox& betoni = ohjelma_.Devezavi().ComboBetOsav;
    // Row 6 is alone in its frame, so selecting it leaves the pair's option selected and readable
    // here. Only the concrete list is written: after row 4 the steel factor stays 1.05 while 1.45
    // becomes 1.23.
    if (Option1.Value() || Option2.Value()) betoni.setText("1.28");
    if (Option4.Value()) betoni.setText("1.23");
    if (Option3.Value() || Option5.Value()) betoni.setText("1.20");
}

// The option clicks have already written the factors, so closing has nothing left to apply.
void Materiaaliosavarmuusluvut::CommandPoistu_Click() { Hide(); }

// ---------------------------------------------------------------- Varoitus

Varoitus::Varoitus(Ohjelma& o)
    : Form(o.app(), "Varoitus", 460, 214), Text1(*this, nullptr, "Text1"), CommandOK(*this, nullptr, "CommandOK") {
    Text1.MultiLine = true;
    Text1.Locked = true;
    Text1.Move(10 * kTw, 10 * kTw, 440 * kTw, 150 * kTw);
    Text1.TabIndex = 1;
    CommandOK.Caption = "Kuittaa tämä huomautus ja sitten klikkaa LASKE";
    CommandOK.Move(10 * kTw, 172 * kTw, 440 * kTw, 32 * kTw);
    // The button comes first in the tab order, ahead of the text, which is only there to be read.
    CommandOK.TabIndex = 0;
    CommandOK.onClick = [this] { CommandOK_Click(); };
}

void Varoitus::CommandOK_Click() { Hide(); }

}  // namespace morvik
