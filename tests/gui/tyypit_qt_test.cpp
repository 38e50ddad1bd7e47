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

}  // namespace
