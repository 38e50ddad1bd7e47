// Help texts: F1 on an input box, the start-up texts at the bottom of the main
// window with the help panel that covers them, and the usage text of the help
// window.
#include "input/devezavi.h"
#include "input/ohjeita.h"
#include "state/ohjelma.h"
#include "platform/ui/keys.h"
#include "state/varit.h"

namespace morvik {

using namespace platform;

// The help follows the box index alone: boxes 0, 1 and 2 answer with their old
// texts on work classes, concrete class and steel grades.
void Devezavi::Syottokotelo_KeyDown(int Index, int& KeyCode, int Shift) {
    // A reference, not a copy, so the line break set next is stored in the program's shared state,
    // where other texts read it too.
    Suunnittelutila& t = ohjelma_.tila;
    // Set before the key test, so a keystroke other than F1 also leaves the line break in place.
    // The texts below are built from it through rv, so it must stand ahead of them.
    t.rivinvaihto = "\r\n";
    // KeyCode arrives by reference but is only read here, so the key passes on unchanged. Shift is
    // not consulted: F1 with a modifier that still reaches this handler opens the same help.
    if (KeyCode != keys::F1) return;
    const std::string& rv = t.rivinvaihto;
    std::string otsikko;
    std::string teksti;
    // Each case must fill both otsikko and teksti, since the single message call after the switch
    // uses them as they stand. A case that forgot its break would run on and overwrite them with
    // the next box's help.
    switch (Index) {
        case 0:
            otsikko = "Rakenteen luokitus ";
            teksti = "Työn luokat 1 2 " + rv +
                     "Mikäli rakennuskohteen laadunvalvontajärjestelmä takaa poikkileikkausmittojen epäedullisten "
                     "poikkeamien pysyvän taulukon A.1  " +
                     "pienennettyjen poikkeamien rajoissa, voidaan raudoituksen materiaaliosavarmuuslukuna "
                     "murtorajtilatarkasteluissa arvoa 1.1" +
                     rv;
            break;
        case 1:
            otsikko = "Betonin lujuusluokka ";
            teksti = "Anna pelkkä lukuarvo, esim 25" + rv;
            break;
        case 2:
            otsikko = "Teräslaadut ";
            // The first literal is wrapped in std::string because + cannot join two bare literals.
            // The same wrapping recurs below wherever a text starts with a literal followed by
            // another; where rv is an operand, as in case 1, it already supplies the string.
            teksti = std::string("Teräsvaihtoehdot Fe37B, A400H, A500HW, A600HW,A700HW, B500K,B500B,B500KX,B700K") +
                     " Fe37B vastaa lujuusarvoiltaan vanhaa sileää betoniterästä A 220.(Fyk 220 N/mm2) ";
            break;
        case 3:
            otsikko = "Poikkileikkauksen leveys";
            teksti = std::string("Laattapalkkien mitoituksessa annetaan puristuspuolen toimiva leveys. ") +
                     "Suorakaiteesta poikkeavan poikkileikkauksen tapauksessa on huo" +
                     "mattava, että pääraudoituksen ja palkin uumassa mahdollisesti tar" +
                     "vittavan raudoituksen määrä määräytyy ohjelmassa B ja H-mittojen " +
                     "mukaan aivan kuten puhtaan suorakaidepoikkileikkauksen tapauksessa.";
            break;
        case 4:
            otsikko = "Poikkileikkauksen kokonaiskorkeus ";
            teksti = "Palkin poikkileikkauksen korkeus";
            break;
        // The effective depth runs from the compression edge to the centroid of the tension steel,
        // so it is smaller than the full height in box 4. In the rectangle's sketch the section
        // spans y 50 to 195 and the steel lies at 183: 133 of 145 pixels.
        case 5:
            otsikko = "Poikkileikkauksen tehollinen korkeus D";
            teksti = std::string("Palkin poikkileikkauksen tehollinen korkeus = vetoterästen painopisteen ") +
                     "etäisyys palkin puristuspuolen reunasta.";
            break;
        // The text asks for a moment that already carries the partial factors of the loads, so the
        // user enters the ultimate-limit-state value, not the characteristic one.
        case 6:
            otsikko = "Poikkileikkauksen taivutusmomentti H-suunnassa ";
            teksti = std::string("Murtorajatilan mukainen (kuorman osavarmuuskertoimilla kerrottu) ") +
                     "taivutusmomentti tarkasteltavan poikkileikkauksen kohdalla.";
            break;
        case 9:
            otsikko = "Poikkileikkauksen leikkausvoima H-suunnassa. ";
            teksti = std::string("Murtorajatilan mukainen leikkausvoima tarkasteltavassa ") + " poikkileikkauksessa.";
            break;
        case 10:
            otsikko = "Ripustettujen kuormien osuus koko leikkausvoimasta ";
            teksti = std::string("Tasaisesti jakautunut murtorajatilan mukainen ripustettu ") +
                     "osuus leikkausvoimasta (kN/m). " + "Suurten pistemäisten ripustettujen kuormien vaatima rau" +
                     "doitus on määritettävä erikseen!";
            break;
        case 12:
            otsikko = "Vetoterästen halkaisija ";
            teksti = "Vetoterästen halkaisija [mm] ";
            break;
        case 13:
            otsikko = "Hakojen läpimitta  ";
            teksti = "Leikkausraudoituksen (hakojen) halkaisija [mm]";
            break;
        case 17:
            otsikko = "Laskenta suurennetulla teräsmäärallä  ";
            teksti = "Jos jaluat LISÄTÄ tankoja tai laatassa tihentää tankojakoa";
            break;
        // The entry is a fraction, not a percentage: 1.0 means that all the tension steel is
        // anchored and counts in the shear check, 0.5 that half of it does.
        case 18:
            otsikko = "Riittävästi ankkuroitu vetoraudoitus leikkaustarkastelussa";
            teksti = std::string("Ilmoitetaan osuutena annetun laskentamomentin mukaan lasketusta raudoituksesta") +
                     "Välituella usein osuus 1.0, eli koko vetoraudoitus toimii." +
                     "Jos laskettavana on 1-aukkoisen palkin kenttäraudoitus ja parina tuen leikkausvoima," +
                     "niin arvo esim. 0.5 (puolet kenttäraudoituksesta tuelle)";
            break;
        // The range is that of the cotangent, not of the angle: 1 is a strut at 45 degrees and 2.5
        // one at about 21.8 degrees, so a larger entry means a flatter strut.
        case 19:
            otsikko = "Laskenta tietyllä puristussauvan kaltevuudella (kulman kotangentti väliltä 1-2.5)";
            teksti = std::string("Jätä tyhjäksi, jolloin ohjelma laskee pienimmällä mahdollisella puristussauvan") +
                     "kaltevuudella.";
            break;
        // Returning here, rather than breaking, is what keeps an empty message box from opening. A
        // new box index also ends up here silently until it gets a case of its own.
        default:
            return;  // boxes 7, 8, 11, 14, 15, 16, 20, 21 have no help
    }
    // Reached only from a case that set both strings. The text goes first and the title last, the
    // reverse of the order in which the cases fill them.
    ohjelma_.app().MsgBox(teksti, MsgButtons::OK, otsikko);
}

// Needs the state's line break to be set beforehand: unlike the F1 handler and the help window's
// load, this method only reads it, and with an empty one the paragraphs would run together. It can
// be called repeatedly, since each call replaces the texts instead of appending to them.
void Devezavi::Aloitustekstit() {
    const std::string& rv = ohjelma_.tila.rivinvaihto;
    // The panel lies over the four boxes filled below, so it must go for them to be seen. It is
    // hidden but not cleared: what was printed on it stays there until Ohjelokero_pois.
    Ohjelokero.setVisible(false);

    const std::string teksti15 =
        std::string("Tässä ohjelmassa tarkastellaan jännittämättömiä teräsbetonipalkkeja ja laattoja EUROKOODI 2: "
                    "BETONIRAKENTEIDEN SUUNNITTELU mukaisesti. Ohjelma on tarkoitettu käytettäväksi apuna "
                    "rutiininomaisia ja mittasuhteiltaan tavanomaisia talonrakennuksen rakenteita mitoitettaessa. ") +
        "Käyttäjän on itse määritettävä palkin tai laatan eri poikkileikkauksissa vaikuttavat voimasuureet käsin tai "
        "muulla laskentaohjelmalla." +
        " " +
        "Tällä ohjelmalla ei voi määrittää voi määrittää eri poikkileikkauksissa vaikuttavia voimasuureita M/V " +
        "Palomitoitustarkastelu on tehty SFS-EN 1992-1-2 +AC kohtien 5.6 ja 5.7 mukaisia taulukkoarvoja soveltaen." +
        rv + rv + "Lähteitä: SFS-EN 1992-1-1 + AC   SFS-EN 1992-1-2 +AC   RIL 202-2011  Betoninormit 2016 BY 65" +
        rv + rv +
        "Versiossa 1.2 (8.1.2018) on korjattu tarvittavien keskiöetäisyyksien laskentaa palomitoituksessa.(Antoi "
        "eräissä tapauksissa joko liian pieniä tai liian suuria keskiöetäisyyksiä ja jotka olivat ristiriidassa "
        "ohjelman suojaetäisyysgrafiikan kanssa.)" +
        rv +
        "-Korjattu rasitusluokkien päivittymisristiriita rasitusluokkasarakkeen ja kaavion kesken. "
        "(Alasvetovalikosta valittu rasitusluokka ei aina laskennassa päivittynyt kaavioon, jossa olevat arvot "
        "määrittivät suojapeitteen.)" +
        rv +
        "-Rasitusluokan ja mittapoikkeaman valinta mahdollistettu suoraan poikkileikkauskaaviosta. (Poikkeava "
        "sivu(t))" +
        rv +
        "-Täydennetty ja selvennetty leikkausmitoitustulostusta kun leikkausraudoitetun poikkileikkauksen "
        "leikkauskapasiteetti ylittyy." +
        rv + "-Täydennetty poikkileikkaustunnuksen tulostuminen laskentatulostelomakkeelle.";

    const std::string teksti16 =
        "Ohjelman käyttäjän tulee olla perehtynyt betonirakenteiden mitoitukseen ja toimintaan. Ohjelman käyttö "
        "käyttäjän omalla vastuulla. Ohjelman laatija ei vastaa ohjelman käytöstä mahdollisesti koituneista "
        "suorista tai epäsuorista vahingoista.";

    const std::string teksti17 =
        "Ohjelmassa laskettavan poikkileikkauksen taivutusrasitusastetta on havainnollistettu "
        "jännitysvoima-muodonmuutoskuvaajilla. Betonin puristuspuolella kuvaaja on piirretty ja voimatasapaino "
        "laskettu (tietokoneen suorittimen työllistämiseksi) paraabeli-suorakaide-kuvion perusteella. Ero "
        "jännityssuorakaiteeseen perustuvaan laskentatapaan nähden on kuitenkin merkityksetön. Puristuspuolen "
        "raudoitusta ei tämä ohjelma huomioi!.";

    const std::string teksti18 =
        std::string("Käyttäjän tulee arvioida ohjelmassa vain viitteellisesti esitetyn raudoituksen yksityiskohdat. "
                    "Pääterästen sijoituksen osalta on usein tarvetta järjestellä raudoitteita uudelleen betonin "
                    "riittävän tiivistämisen mahdollistamiseksi ja mahdollisten irtovälihakojen alanurkkiin on "
                    "sijoitettava pitkittäisteräs. ") +
        rv +
        "Ohjelmassa ei ole voitu tehdä kaikkia varmistuksia esim. mittasuhteiltaan täysin epänormaalien "
        "poikkileikkausmuotojen osalta, vaan käyttäjän on itse huolehdittava siitä, että annetut palkin/laatan "
        "lähtöarvot ovat järkeviä!";

    // The table holds pointers, so the loop works on the controls themselves and no long text is
    // copied into it. The strings must therefore be named locals that outlive the loop; a pointer
    // to a temporary would dangle.
    const std::pair<TextBox*, const std::string*> laatikot[] = {
        {&Text15, &teksti15}, {&Text16, &teksti16}, {&Text17, &teksti17}, {&Text18, &teksti18}};
    // Size, weight and text are all written on every call, so a box that was made bold or resized
    // elsewhere returns to its start-up look.
    for (const auto& [laatikko, teksti] : laatikot) {
        laatikko->setFontSize(6);
        laatikko->setFontBold(false);
        laatikko->setText(*teksti);
    }
}

// The calculation prints its notes on the panel before it opens it.
void Devezavi::Ohjelokero_esille() {
    // The size is given before the panel is made visible, so it does not first appear in its old
    // dimensions. Nothing is cleared here, because a Cls would wipe the notes already printed on
    // it.
    Ohjelokero.setHeight(217);
    Ohjelokero.setWidth(674);
    Ohjelokero.setVisible(true);
}

// Wipes the panel as well as hiding it, so old notes do not show beneath those printed next. The
// four start-up boxes are left as they are.
void Devezavi::Ohjelokero_pois() {
    Ohjelokero.Cls();
    Ohjelokero.setVisible(false);
}

// A click puts the panel away by way of the start-up texts, which hides it and rewrites the four
// boxes but keeps the panel's drawing.
void Devezavi::Ohjelokero_Click() { Aloitustekstit(); }

// Covers the twelve boxes that the sketches place round the section, three to a side: for example
// Text5, Text6 and Text10 at the top. Only the weight changes; texts and colours stay. Text15 to
// Text18 are not included, as Aloitustekstit sets their weight itself.
void Devezavi::fontboldpois() {
    for (TextBox* t : {&Text5, &Text4, &Text3, &Text2, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12,
                       &Text13})
        t->setFontBold(false);
}

// Puts the general usage text into Text1, the same box that Devezavi::mittapoikkeamatekstit fills
// with the tolerance guide. The later writer wins, so the guide has to be written after this load,
// or the usage text would replace it.
void Ohjeita::Form_Load() {
    Suunnittelutila& t = ohjelma_.tila;
    // Set here as well, so the text below gets its line break even if no key has yet been pressed
    // in an input box.
    t.rivinvaihto = "\r\n";
    setBackColor(kPaneeliharmaa);
    // The closing sentences describe the F1 help that Devezavi::Syottokotelo_KeyDown gives, so a
    // change of that key or of its message box must be carried into this text too.
    Text1.setText(std::string("Ohjelman käyttö on helpointa hiirtä käyttäen. ") +
                  "Mikäli hiirtä ei ole käytössä, voi lähtötietojen syöttösa" +
                  "rakkeissa liikkua TAB(sarkain)-näppäimellä." + t.rivinvaihto +
                  "Milloin painikkeen tai jonkin muun elementin nimeen" +
                  " sisältyy alleviivattu kirjain, voidaan valinta suorittaa" +
                  " kyseistä kirjainnäppäintä yhtä aikaa ALT-näppäimen kanssa" + " painamalla (esim ALT+L)" +
                  " Kulloinkin aktiiviseen syöttö- tai tulostuskenttään liittyvää" +
                  " lisäinformaatiota saadaan F1-toimintonäppäimellä. Lisäohjeet " +
                  " tulostuvat ruudulle ilmestyvään viesti-ikkunaan, joka poistuu " +
                  " OK-näppäintä hiirellä napsauttamalla tai painamalla ENTER-" + " näppäintä.");
}

}  // namespace morvik
