#pragma once
// The main window: the input model of every box, list, check box, face box,
// label, button and result box, with the handlers of the main window.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Devezavi : public platform::Form {
public:
    explicit Devezavi(Ohjelma& ohjelma);
    Ohjelma& ohjelma() { return ohjelma_; }

    // ---- Controls (built by rakennaOhjaimet, at their designed places) ----
    platform::TextBox kohdelokero;
    platform::Label LabelKayttoika, LabelRas1, LabelMaxRaekoko, Labelbetoninluokka, LabelTeraslaatu;
    platform::ComboBox ComboKayttoika, Ras_lokero1, Ras_lokeroF, ComboMaxRae, MitPoLoYmp;
    platform::ComboBox Bet_lokero, ComboBetOsav, Ter_lokero, ComboTerOsav;

    // The sketch box and what it holds (placed in its pixels).
    platform::PictureBox PoikkLeikk;
    platform::TextBox Text2, Text3, Text4, Text5;       // exposure class per face
    platform::TextBox Text6, Text7, Text8, Text9;       // tolerance per face
    platform::TextBox Text10, Text11, Text12, Text13;   // nominal cover per face (locked)
    platform::ComboBox ComboSuLi;
    platform::Label Label5;
    platform::CheckBox CheckSuLi, Check1, Check2, Check3;
    platform::ComboBox Combo_palkin_jatkuvuus, ComboLaatanTy, ComboPalo;

    // Input boxes 0..21: some lie in the sketch box, the others on the action rows.
    platform::ControlArray<platform::TextBox> Syottokotelo;
    // Labels of the action rows.
    platform::ControlArray<platform::Label> Label1;  // indexes 6, 7, 9, 10, 11
    platform::Label Label2, Mpitka, Label3, Label4;
    platform::ControlArray<platform::Label> Tankoluku_label;  // index 0
    platform::ComboBox Combo_paater_D, Combo_haan_koko;

    platform::CommandButton Command3, Command4, Command2, Laskentakasky;

    // Section types.
    platform::TextBox Text14;
    platform::PictureBox Picture1, Picture2, Picture3, Picture4;

    // Result column.
    platform::TextBox Text19;
    platform::ControlArray<platform::TextBox> Tulostuskotelo;  // 0..18

    // Start-up texts, and the help panel that covers them when it is open (it comes
    // after them, so it lies above them).
    platform::TextBox Text15, Text16, Text17, Text18;
    platform::PictureBox Ohjelokero;

    // ---- Handlers and procedures ----
    void Form_Load() override;
    void closeBoxPressed() override;
    void Command2_Click();
    // The deflection window, opened and filled from the last calculation.
    void Command3_Click();
    // The crack-width window of the older national method; no control opens it.
    void Halkeamaikkunan_avaus();
    // The test figure of the stroke font's rotation on the picture window: a rectangle and
    // the same turned by -0.785 rad about (0, 0). No control starts it; it reads neither
    // argument.
    void nelio(double a = 0, double b = 0);
    // One edge each of a type-B stirrup on the picture window, from the design state: a
    // rectangle gets an open stirrup with 45-degree hooks, every other type the closed loop
    // around the ledge zone. No control starts them.
    void Haan_sisareunan_piirto_B();
    void Haan_ulkoreunan_piirto_B();
    void Tulostuskotelo_KeyDown(int Index, int& KeyCode, int Shift);

    // ---- Shear side view and the numeric report ----
    // The member in elevation on the picture window, as the last shear design left it:
    // struts at its angle, the bars as bands, the stirrups at their spacing and two caption
    // lines. Leikkauskaavio draws a beam, Leikkauskaavio_laatta the slab strip.
    void Leikkauskaavio();
    void Leikkauskaavio_laatta();
    // The one-page report of the last calculation on the printer: asks first, shows the
    // printing notice while it prints and tells a failed printout. No control starts it.
    void Tulosta_numeerinen();
    // Writes the page and ends the document; false when the printout failed.
    bool Numeerinen_tulostus();

    // Drawing of the four section-type icons at start-up.
    void kuvakkeidenPiirto();

    // ---- Picture window's views, the fire graphs and printing ----
    // The screen copy of this window, on a white background with the sketch of the
    // section type redrawn on it.
    void Command4_Click();
    // The fire-table graphs on Graafeja with the section marked: the simply supported
    // beam, the continuous beam, the slab.
    void PalografPaVaptu();
    void PalografPajatku();
    void PaloGrafLaatta();

    // ---- Calculate command and driver ----
    // The calculate button: prepares the picture window, refuses wrong face classes,
    // runs the driver. The driver's stages are in analysis/laskenta.h.
    void Laskentakasky_Click();
    void Poikkileikkausten_tarkastelut();

    // ---- Stale results: the warning and the small steps the input handlers share ----
    // Prints the red warning on the target (in practice the picture window) and into
    // result row 0, and hides the fire-graph window.
    void kuvavaroitus(platform::Surface& kohde, const std::string& teksti);
    void PoikkLeikk_Click();
    void vanhaVaroitus();                            // kuvavaroitus(Kuva, " Uudista laskenta!")
    void kotelo5Tyhjaksi();                          // box 5 emptied
    void kaaviokytkinPois();                         // Kuva.Command2 disabled
    void taipumanappiPois();                         // Command3 disabled
    // A run that ended without a design of its own: the diagram switch and "T&aipuma" off,
    // as a withdrawal leaves them, for there is nothing of this run to show or to open.
    void ilmanMitoitusta();
    void rivitHarmaiksi();                           // rows 0..17 grey, texts kept
    void rivitTyhjiksi(int ensimmainen, int viimeinen);  // rows := one blank

    // ---- Editing of the input boxes ----
    void Syottokotelo_GotFocus(int Index);
    void Syottokotelo_KeyPress(int Index, int& KeyAscii);
    // After each key and each edit the widget reports: the first change of the visit
    // withdraws the results.
    void Syottokotelo_UserEdit(int Index);
    void Syottokotelo_LostFocus(int Index);
    void Syottokotelo_KeyDown(int Index, int& KeyCode, int Shift);
    // Rows 0..17 blanked, the warning, box 5 emptied, the diagram switch and "T&aipuma"
    // off and, for a change in box 6, the service moments emptied: the results no longer
    // belong to the inputs. Every road by which an input changes comes here.
    void tuloksetPois(const platform::Control& muuttunut);
    // An input changed on the user's behalf by another window (a class or a factor pair
    // chosen there): the results go, unless the visit in hand has withdrawn them already.
    // A list being visited shows from now on the entry that window wrote into it.
    void muuttuiMuualta(const platform::Control& c);
    // A box or a list whose text the user changed while another control had the focus (the
    // middle button's paste of the selection, a drop): a whole visit of its own, at once.
    void muokkausIlmanFokusta(platform::Control& c, const std::string& ennen);
    // The results on the screen are those of the inputs: the last calculation found a
    // design and nothing has withdrawn it since.
    bool tuloksetVoimassa() const;
    // Every input the calculation reads from this window, as one text: a handler that
    // rewrites several inputs compares it before and after.
    std::string syotteet() const;

    // ---- Slab reinforcement options ----
    void Check3_Click();
    void muuta_jakoteksti();
    // A wide slab is designed on a strip one metre wide, whatever box 16 held when the
    // narrow-slab box was ticked off: the box is set to 1000 as its leaving rule sets it.
    void metrinKaista();
    // The label of box 17 as the section type and the slab's width kind on the screen give
    // it before a calculation has found a count or spacing: " Pääterästankoja kpl" for a
    // beam, "Tankojako k/k" for a wide slab, "Tankoja kpl" for a member of given width.
    void tankolukuOtsikko();
    void CheckSuLi_Click();
    void CheckSuLi_LostFocus();
    void Tankojaon_arvio(double& D);

    // ---- Help and start-up texts ----
    void Aloitustekstit();
    void Ohjelokero_esille();
    // The panel's notes withdrawn: emptied and hidden, as before any calculation.
    void Ohjelokero_pois();
    void Ohjelokero_Click();
    void fontboldpois();

    // ---- Section-type choice and the input sketches ----
    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Picture4_Click();
    void Tyyppikuva_valittu(platform::PictureBox& kuva);
    void Tyyppikuva_pois(platform::PictureBox& kuva);
    void Palkkikaavionpiirto();
    void Palkkikaavionpiirto_laatta();
    void Palkkikaavionpiirto_leukapalkki();
    void Palkkikaavionpiirto_laattapalkki();
    // The same sketches without writing the stored dimensions into the boxes, for a
    // redraw that must keep what the user has typed (the rectangle writes none).
    void laatanLuonnos();
    void leukapalkinLuonnos();
    void laattapalkinLuonnos();

    // ---- Exposure classes, face boxes and tolerance ----
    // A click on a face box: the class box or the tolerance box of one face.
    void Text2_Click();
    void Text3_Click();
    void Text4_Click();
    void Text5_Click();
    void Text6_Click();
    void Text7_Click();
    void Text8_Click();
    void Text9_Click();
    void Ras_lokero1_Click();
    void Ras_lokeroF_Click();
    void LabelRas1_Click();
    // The class shown in Ras_lokero1 into the class boxes of the faces the selector names.
    void rasitusluokan_vienti_kaavioon();
    void MitPoLoYmp_Click();
    void MitPoLoYmp_LostFocus();
    // The tolerance guide, written into the help window, which is then shown.
    void mittapoikkeamatekstit();
    // The face toggle shared by the eight face boxes.
    void pintalokeroValittu(platform::TextBox& lokero, const char* pinta);

    // ---- Material, factor, service-life, fire and support lists ----
    void Bet_lokero_Click();
    void Bet_lokero_LostFocus();
    void Ter_lokero_Click();
    void Ter_lokero_LostFocus();
    void ComboTerOsav_Click();
    void ComboTerOsav_LostFocus();
    void ComboBetOsav_Click();
    void ComboBetOsav_LostFocus();
    void Labelbetoninluokka_Click();
    void LabelTeraslaatu_Click();
    void ComboKayttoika_Click();
    void LabelKayttoika_Click();
    void ComboPalo_Click();
    void ComboPalo_LostFocus();
    void Combo_palkin_jatkuvuus_Click();
    void ComboLaatanTy_Click();
    // What a pick in a material or factor list does first: the list's tab position, the
    // results withdrawn when the pick changed an input, and the strength-values column
    // greyed and refilled.
    void materiaalivalinta(const platform::ComboBox& lista, int listanPaikka);
    // The reduced-factor notice: shown, captioned, filled and brought to the front.
    void osavarmuushuomautus(const std::string& otsikko, const std::string& teksti);
    // Held while the calculation itself resets the slab support list: the list's
    // Click then only stores the support kind, so the run does not mark its own
    // results stale or move the focus target.
    class TuentaOhjaus {
    public:
        explicit TuentaOhjaus(Devezavi& d) : d_(d) { ++d_.tuentaOhjaus_; }
        ~TuentaOhjaus() { --d_.tuentaOhjaus_; }
        TuentaOhjaus(const TuentaOhjaus&) = delete;
        TuentaOhjaus& operator=(const TuentaOhjaus&) = delete;

    private:
        Devezavi& d_;
    };
    bool tuentaOhjauksessa() const { return tuentaOhjaus_ > 0; }

private:
    int tuentaOhjaus_ = 0;  // TuentaOhjaus guards now held
    // One visit of an input of the calculation (a box, a list, a check box): its value
    // when it got the focus, and whether a change in it has withdrawn the results. Only
    // the user's keys, edits, picks and clicks run the comparison: what the program
    // writes withdraws nothing by itself.
    struct Kaynti {
        const platform::Control* ohjain = nullptr;
        std::string alkuarvo;
        bool muuttunut = false;
        // A list's entry in use: its text when the visit began, after each pick in it and
        // after another window wrote it. What is typed over it is judged when the visit ends.
        std::string kaytossa;
        bool kirjoitettu = false;
        // The visit of an edit made without the focus: a refusal leaves the focus where it is.
        bool ilmanFokusta = false;
    };
    Kaynti kaynti_;
    // A withdrawal since the calculate button was last pressed.
    bool tuloksetPoistettu_ = false;
    // The value of an input in a visit: a box's or list's text, a tick, or for a list that
    // writes into other controls, their texts.
    // With teksti, the value as it was while c held that text.
    std::string syotteenArvo(const platform::Control& c, const std::string* teksti = nullptr) const;
    void kayntiAlkaa(const platform::Control& c);
    // Ends the visit of c; true when its value changed during it.
    [[nodiscard]] bool kayntiPaattyy(const platform::Control& c);
    // The first change of the visit of c withdraws the results; true when it did so now.
    bool muutoksenTarkistus(const platform::Control& c);
    // A key or an edit of the user in a list with an edit field: the change withdraws as in a
    // box, and the text waits to be judged when the visit ends.
    void listaanKirjoitettu(const platform::ComboBox& lista);
    // At the end of a list's visit, a text typed into it: one that names an entry acts as the
    // pick of that entry; any other is refused with a message and the list shows the entry in
    // use again. True when the focus is kept in the list for another choice.
    bool kirjoitetunArvio(platform::ComboBox& lista);
    // The entry a typed text names (-1 for none), and whether a text that names none is still
    // taken as typed (a bar size the catalogue holds, the lower layer's size left empty).
    int nimettyRivi(const platform::ComboBox& lista, const std::string& teksti) const;
    bool kelpaaKirjoitettuna(const platform::ComboBox& lista, const std::string& teksti) const;
    Ohjelma& ohjelma_;
    void rakennaOhjaimet();
    void kytkeTapahtumat();
    void kytkeMuokkaustapahtumat();  // editing handlers of the boxes and options
    void kytkeKaynnit();             // the visits of the lists, face boxes and check boxes
    void kytkeTyyppitapahtumat();    // the section-type pictures
    void kytkeMateriaalitapahtumat();  // material, factor, service-life, fire and support lists
    void kytkeRasitustapahtumat();     // exposure classes, face boxes and tolerance
};

}  // namespace morvik
