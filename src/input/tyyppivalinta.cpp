// Choosing the section type by one of the four pictures: the frame of the chosen
// picture, the type's stored dimensions back into its boxes, the type's controls and
// input sketch, and the results marked stale. Nothing is calculated here.
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "state/ohjelma.h"
#include "state/tyyppi.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kValittu = RGB(128, 255, 255);
// The pictures' own background: drawn over a chosen frame it wipes it out.
constexpr Color kEiValittu = RGB(255, 255, 128);

// A square frame just inside the picture; its size follows the scale width alone
// (the pictures are square).
void tyyppikehys(PictureBox& kuva, Color vari) {
    kuva.setForeColor(vari);
    kuva.setDrawWidth(6);
    const double u = kuva.ScaleWidth() / 55.0;
    const double s = kuva.ScaleWidth() - 2 * u;
    kuva.Line(kuva.ScaleLeft() + u, kuva.ScaleTop() + u, kuva.ScaleLeft() + kuva.ScaleWidth() - u, kuva.ScaleTop() + u);
    kuva.LineStep(0, s);
    kuva.LineStep(-s, 0);
    kuva.LineStep(0, -s);
}

}  // namespace

void Devezavi::Tyyppikuva_valittu(PictureBox& kuva) { tyyppikehys(kuva, kValittu); }

void Devezavi::Tyyppikuva_pois(PictureBox& kuva) { tyyppikehys(kuva, kEiValittu); }

void Devezavi::kytkeTyyppitapahtumat() {
    Picture1.onClick = [this] { Picture1_Click(); };
    Picture2.onClick = [this] { Picture2_Click(); };
    Picture3.onClick = [this] { Picture3_Click(); };
    Picture4.onClick = [this] { Picture4_Click(); };
}

namespace {

// The steps that the four picture handlers share, in their order; what differs by
// type is chosen inside.
void valitseTyyppi(Devezavi& dz, Tyyppi tyyppi) {
    if (tyyppi == Tyyppi::Muu) return;  // the four pictures choose the four types only
    Ohjelma& o = dz.ohjelma();
    Suunnittelutila& t = o.tila;
    const char erotin = o.locale().decimalSeparator;
    const bool laatta = tyyppi == Tyyppi::Laatta;
    auto& k = dz.Syottokotelo;
    // What the calculation would read before the type's values are put in place.
    const std::string ennen = dz.syotteet();

    t.aktiivinenKotelo = laatta ? 15 : 4;

    PictureBox* kuvat[4] = {&dz.Picture1, &dz.Picture2, &dz.Picture3, &dz.Picture4};
    PictureBox* valittu = kuvat[static_cast<int>(tyyppi)];
    dz.Tyyppikuva_valittu(*valittu);
    for (PictureBox* p : kuvat)
        if (p != valittu) dz.Tyyppikuva_pois(*p);

    t.sigmaSk = 0;

    t.tyyppi = tyyppiTekstina(tyyppi);
    switch (tyyppi) {
        case Tyyppi::Suorakaide:
        case Tyyppi::Muu:
            break;
        case Tyyppi::Laattapalkki:
            k[1].setText(defaultText(t.hf, erotin));
            k[2].setText(defaultText(t.bf1, erotin));
            k[7].setText(defaultText(t.bf2, erotin));
            break;
        case Tyyppi::Leukapalkki:
            k[11].setText(defaultText(t.hLeuka, erotin));
            k[8].setText(defaultText(t.bLeuka1, erotin));
            k[14].setText(defaultText(t.bLeuka2, erotin));
            break;
        case Tyyppi::Laatta:
            k[5].setText(defaultText(t.dLaatta, erotin));
            k[15].setText(defaultText(t.hLaatta, erotin));
            // The slab's own action defaults, per metre of width.
            k[6].setText("30");
            k[20].setText("24");
            k[21].setText("24");
            k[9].setText("20");
            break;
    }

    if (!laatta) {
        // A beam has no crossing lower layer: the bottom cover loses that share, so
        // the cover box keeps showing the same number. Kept in range should the
        // values ever be absurd.
        t.cAla = nearestInt16(t.cAla - t.DristI);
        dz.Text13.setText(defaultText(t.cAla));
        t.DristI = 0;
    }

    switch (tyyppi) {
        case Tyyppi::Suorakaide: dz.Palkkikaavionpiirto(); break;
        case Tyyppi::Laattapalkki: dz.Palkkikaavionpiirto_laattapalkki(); break;
        case Tyyppi::Leukapalkki: dz.Palkkikaavionpiirto_leukapalkki(); break;
        case Tyyppi::Laatta: dz.Palkkikaavionpiirto_laatta(); break;
        case Tyyppi::Muu: break;
    }

    dz.Combo_palkin_jatkuvuus.setVisible(!laatta);
    if (laatta) {
        // Unticking a ticked box runs its Click now, which shows the diameter list;
        // the list and its caption are hidden after it.
        dz.CheckSuLi.setValue(0);
    } else {
        dz.CheckSuLi.setVisible(false);  // the tick is kept for a return to the slab
    }
    dz.ComboSuLi.setVisible(false);
    dz.Label5.setVisible(false);
    // On the slab the support-kind list takes the place of the continuity list.
    if (laatta) dz.ComboLaatanTy.setTop(260);

    // A click that leaves the type and every input as they were withdraws nothing: the
    // results, their picture and the bar count given for them stand.
    if (dz.syotteet() == ennen) return;
    o.Kuva().Hide();
    k[17].setText("");
    k[17].setEnabled(false);
    // The count or spacing the label gave was the last calculation's, of another type.
    dz.tankolukuOtsikko();
    // The slab keeps the effective depth it wrote into box 5.
    dz.tuloksetPois(*valittu);
    if (laatta) {
        // The column says why it is empty, as after every other picture: the warning stays in
        // row 0 and only the row below the others is blanked as well. A slab has no stirrup
        // minimum to show.
        dz.rivitTyhjiksi(18, 18);
        for (int i : {9, 10, 11}) dz.Tulostuskotelo[i].setVisible(false);
    }
}

}  // namespace

void Devezavi::Picture1_Click() { valitseTyyppi(*this, Tyyppi::Suorakaide); }
void Devezavi::Picture2_Click() { valitseTyyppi(*this, Tyyppi::Laattapalkki); }
void Devezavi::Picture3_Click() { valitseTyyppi(*this, Tyyppi::Leukapalkki); }
void Devezavi::Picture4_Click() { valitseTyyppi(*this, Tyyppi::Laatta); }

}  // namespace morvik
