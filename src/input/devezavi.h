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

    // Help panel and start-up texts.
    platform::PictureBox Ohjelokero;
    platform::TextBox Text15, Text16, Text17, Text18;

    // ---- Handlers and procedures ----
    void Form_Load() override;
    void closeBoxPressed() override;
    void Command2_Click();
    void Tulostuskotelo_KeyDown(int Index, int& KeyCode, int Shift);

    // Drawing of the four section-type icons at start-up.
    void kuvakkeidenPiirto();

    // Routines that start-up calls and that are built with the editing of the
    // main window (start-up texts, input sketch, section-type marking).
    void Aloitustekstit();
    void Palkkikaavionpiirto();
    void Tyyppikuva_valittu(platform::PictureBox& kuva);

private:
    Ohjelma& ohjelma_;
    void rakennaOhjaimet();
    void kytkeTapahtumat();
};

}  // namespace morvik
