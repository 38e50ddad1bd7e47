// The T-beam, the ledge beam and a wide slab designed in the real windows: each shows
// its results in the column, its report on the picture window and its notes; the slab
// also its grey strips and the spacing limits in the picture window's text box. Each
// case saves the main window and the picture window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QWidget>

#include "diagrams/kuva.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

struct TyypitQtTest : LaskentaFixture {
    std::vector<std::string> nootit() {
        std::vector<std::string> v;
        for (const std::string& r : dz().Ohjelokero.dump())
            if (r.rfind("print ", 0) == 0) v.push_back(r.substr(r.find('"')));
        return v;
    }
};

TEST_F(TyypitQtTest, TBeam) {
    tPalkki();
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(rivi(1), QStringLiteral("As=   1365"));
    const std::vector<std::string> k = kuvanTekstit();
    EXPECT_TRUE(sisaltaa(k, "\"Laipan ja uuman liitoksen raud. Asf \""));
    EXPECT_TRUE(sisaltaa(k, "\"Vasen  286 mm2/metrille\""));
    const std::vector<std::string> n = nootit();
    ASSERT_EQ(n.size(), 9u);
    EXPECT_EQ(n.front(), "\" - Laskenta suoritettu poikkileikkaukselle, jossa laippa on puristettuna.\"");
    ohjeetNakyvissa();
    kuvat("tyyppi_t_palkki");
}

TEST_F(TyypitQtTest, LedgeBeam) {
    leukapalkki();
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(rivi(1), QStringLiteral("As=   911"));
    EXPECT_TRUE(sisaltaa(kuvanTekstit(),
                         "\" Murtorajatilan mitoitusarvo MEd=200, kNm  ( Laskettu kapasiteetti 205  kNm)\""));
    EXPECT_EQ(nootit().size(), 6u);
    kuvat("tyyppi_leukapalkki_tulos");
}

TEST_F(TyypitQtTest, WideSlab) {
    leveaLaatta();
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankojako k/k ( 209)");
    EXPECT_TRUE(sisaltaa(kuvanTekstit(), "\"As tarvittava mm2= 540  T12 k/k 209\""));
    auto* teksti = adapter->widgetFor(ohjelma->Kuva().Text1);
    ASSERT_NE(teksti, nullptr);
    EXPECT_TRUE(teksti->isVisible());
    EXPECT_EQ(nootit().size(), 6u);
    kuvat("tyyppi_laatta_tulos");
}

// A member of given width 1200 typed and left, the box ticked off again: the width box shows
// the metre the wide slab is designed on, and a slab 200 thick with VEd 95 kN/m needs shear
// steel (VRd,c 86), as a fresh wide slab does; 1200 would have carried it without.
TEST_F(TyypitQtTest, WideSlabAfterAMemberOfGivenWidth) {
    tyyppi(dz().Picture4);
    QWidget* kapea = adapter->widgetFor(dz().Check3);
    ASSERT_NE(kapea, nullptr);
    click(kapea);
    settle();
    ASSERT_EQ(dz().Check3.Value(), 1);
    kirjoita(16, "1200");
    QWidget* leveys = adapter->widgetFor(dz().Syottokotelo[16]);
    key(leveys, Qt::Key_Tab);
    settle();
    click(kapea);
    settle();
    ASSERT_EQ(dz().Check3.Value(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(leveys)->text(), QStringLiteral("1000"));
    kirjoita(15, "200");
    kirjoita(9, "95");
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(rivi(7), QStringLiteral("Asw= 876"));
    EXPECT_EQ(rivi(8), QStringLiteral("T8 k 119 ( 286) 5-leikkeiset"));
    EXPECT_EQ(rivi(17), QStringLiteral("VRd,c(kN)           =86"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(leveys)->text(), QStringLiteral("1000"));
    kuvat("laatta_kapeasta_levea");
}

}  // namespace
