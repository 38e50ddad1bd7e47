// Exposure classes of the four faces, the frost class, and the face selector that
// the face boxes of the sketch set.
#include <string>

#include "input/devezavi.h"
#include "materials/rasitusikkunat.h"
#include "state/ohjelma.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

namespace {

// The focus targets these lists leave behind; none of them is an input box that a
// calculation gives the focus back to.
constexpr std::int16_t kRasLokero1Paikka = 29;
constexpr std::int16_t kRasLokeroFPaikka = 94;

}  // namespace

void Devezavi::kytkeRasitustapahtumat() {
    Text2.onClick = [this] { Text2_Click(); };
    Text3.onClick = [this] { Text3_Click(); };
    Text4.onClick = [this] { Text4_Click(); };
    Text5.onClick = [this] { Text5_Click(); };
    Text6.onClick = [this] { Text6_Click(); };
    Text7.onClick = [this] { Text7_Click(); };
    Text8.onClick = [this] { Text8_Click(); };
    Text9.onClick = [this] { Text9_Click(); };
    Ras_lokero1.onClick = [this] { Ras_lokero1_Click(); };
    Ras_lokeroF.onClick = [this] { Ras_lokeroF_Click(); };
    LabelRas1.onClick = [this] { LabelRas1_Click(); };
    MitPoLoYmp.onClick = [this] { MitPoLoYmp_Click(); };
    MitPoLoYmp.onLostFocus = [this] { MitPoLoYmp_LostFocus(); };
}

// The toggle follows the clicked box's own weight, not the selector: a bold box
// hands the selection back to all faces, whatever other boxes are bold. Choosing a
// face changes no input; a class or tolerance typed into the box withdraws the results
// as a change in an input box does.
void Devezavi::pintalokeroValittu(TextBox& lokero, const char* pinta) {
    if (lokero.FontBold()) {
        lokero.setFontBold(false);
        ohjelma_.tila.valittuPinta = "Kaikkip";
    } else {
        lokero.setFontBold(true);
        ohjelma_.tila.valittuPinta = pinta;
    }
}

void Devezavi::Text2_Click() { pintalokeroValittu(Text2, "Vasp"); }
void Devezavi::Text3_Click() { pintalokeroValittu(Text3, "Alap"); }
void Devezavi::Text4_Click() { pintalokeroValittu(Text4, "Oikp"); }
void Devezavi::Text5_Click() { pintalokeroValittu(Text5, "Ylap"); }
void Devezavi::Text6_Click() { pintalokeroValittu(Text6, "Ylap"); }
void Devezavi::Text7_Click() { pintalokeroValittu(Text7, "Oikp"); }
void Devezavi::Text8_Click() { pintalokeroValittu(Text8, "Alap"); }
void Devezavi::Text9_Click() { pintalokeroValittu(Text9, "Vasp"); }

// A class from the list goes round the whole section, whatever face is selected.
void Devezavi::Ras_lokero1_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    t.aktiivinenKotelo = kRasLokero1Paikka;
    std::string luokka = Ras_lokero1.Text();
    if (!pintaluokanRivi(luokka)) {
        // Selects the entry without a Click of its own.
        Ras_lokero1.setText("XC3");
        ohjelma_.Rasitusluokat2().Hide();
        luokka = "XC3";
    }
    t.rasitusluokkaAlap = luokka;
    t.rasitusluokkaYlap = luokka;
    t.rasitusluokkaVasp = luokka;
    t.rasitusluokkaOikp = luokka;
    for (TextBox* b : {&Text2, &Text3, &Text4, &Text5}) b->setText(luokka);
    // Withdrawn when a face's class changed, before the covers give box 5 the effective
    // depth of the new covers.
    static_cast<void>(muutoksenTarkistus(Ras_lokero1));
    suojabminLaskenta(ohjelma_, Mitoista::Syotteista);
    suojabNimLaskenta(ohjelma_, Mitoista::Syotteista);

    // The matching option of the exposure windows. An option that is not yet chosen
    // runs its own Click, which writes the same class again: the faces and covers end
    // as above.
    Ohjelma& o = ohjelma_;
    OptionButton* optio = luokka == "XC1"   ? &o.Rasitusluokat().OptionXC1
                          : luokka == "XC2" ? &o.Rasitusluokat().OptionXC2
                          : luokka == "XC3" ? &o.Rasitusluokat().OptionXC3
                          : luokka == "XC4" ? &o.Rasitusluokat().OptionXC4
                          : luokka == "XD1" ? &o.Rasitusluokat2().OptionXD1
                          : luokka == "XD2" ? &o.Rasitusluokat2().OptionXD2
                          : luokka == "XD3" ? &o.Rasitusluokat2().OptionXD3
                          : luokka == "XS1" ? &o.Rasitusluokat2().OptionXS1
                          : luokka == "XS2" ? &o.Rasitusluokat2().OptionXS2
                                            : &o.Rasitusluokat2().OptionXS3;
    optio->setValue(true);
}

// The frost class enters no calculation, but the report prints it with the results:
// another class withdraws them as any other input does.
void Devezavi::Ras_lokeroF_Click() {
    Suunnittelutila& t = ohjelma_.tila;
    t.aktiivinenKotelo = kRasLokeroFPaikka;
    static_cast<void>(muutoksenTarkistus(Ras_lokeroF));
    const std::string teksti = Ras_lokeroF.Text();
    for (const char* k : {"XF_", "XF1", "XF2", "XF3", "XF4"}) {
        if (teksti == k) {
            t.rasitusluokkaXF = teksti;
            ohjelma_.Rasitusluokat2().Hide();
            break;
        }
    }
    const std::string& xf = t.rasitusluokkaXF;
    if (xf == "XF1") ohjelma_.Rasitusluokat().OptionXF1.setValue(true);
    else if (xf == "XF2") ohjelma_.Rasitusluokat().OptionXF2.setValue(true);
    else if (xf == "XF3") ohjelma_.Rasitusluokat().OptionXF3.setValue(true);
    else if (xf == "XF4") ohjelma_.Rasitusluokat().OptionXF4.setValue(true);
}

void Devezavi::LabelRas1_Click() {
    const std::string& t = Ras_lokero1.Text();
    bool xcTaiXf = false;
    for (const char* k : {"XC1", "XC2", "XC3", "XC4", "XF1", "XF2", "XF3", "XF4"})
        if (t == k) xcTaiXf = true;
    if (xcTaiXf)
        ohjelma_.Rasitusluokat().Show();
    else
        ohjelma_.Rasitusluokat2().Show();
}

void Devezavi::rasitusluokan_vienti_kaavioon() {
    const std::string luokka = Ras_lokero1.Text();
    const std::string& p = ohjelma_.tila.valittuPinta;
    if (p == "Kaikkip") {
        for (TextBox* b : {&Text5, &Text4, &Text3, &Text2}) b->setText(luokka);
    } else if (p == "Ylap") {
        Text5.setText(luokka);
    } else if (p == "Oikp") {
        Text4.setText(luokka);
    } else if (p == "Alap") {
        Text3.setText(luokka);
    } else if (p == "Vasp") {
        Text2.setText(luokka);
    }
}

}  // namespace morvik
