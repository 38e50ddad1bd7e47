// The picture window's diagrams and buttons in the real windows, for a person to look at:
// each section type's picture after the calculation and after each press of the diagram
// switch, the three fire-table graphs, and a screen copy that goes to a PDF without a
// printer, rendered back into a picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "diagrams/kuva.h"
#include "materials/graafeja.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

struct KaaviotQtTest : LaskentaFixture {
    void napsauta(platform::Control& c) {
        QWidget* w = adapter->widgetFor(c);
        ASSERT_NE(w, nullptr);
        click(w);
        settle();
    }
    morvik::Kuva& kuva() { return ohjelma->Kuva(); }
    // The window's client area as it shows, saved; the number of non-white pixels.
    int tallenna(platform::Form& f, const std::string& nimi) {
        QWidget* w = adapter->clientWidget(f);
        EXPECT_NE(w, nullptr);
        if (!w) return 0;
        const QImage kuvio = w->grab().toImage();
        EXPECT_TRUE(kuvio.save(pngPath(QString::fromStdString(nimi))));
        int muste = 0;
        for (int y = 0; y < kuvio.height(); y += 2)
            for (int x = 0; x < kuvio.width(); x += 2)
                if (kuvio.pixelColor(x, y).lightness() < 200) ++muste;
        return muste;
    }
    bool tekstissa(const std::string& osa) {
        for (const std::string& r : kuvanTekstit())
            if (r.find(osa) != std::string::npos) return true;
        return false;
    }
    // Calculates, then presses the switch twice, saving the picture each time.
    void kolmeKuvaa(const std::string& nimi) {
        laske();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_GT(tallenna(kuva(), "kaavio_" + nimi + "_murto.png"), 500);
        EXPECT_TRUE(tekstissa("As tarv") || nimi == "laatta") << nimi;
        napsauta(kuva().Command2);
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kMurtorajatilanTeksti);
        EXPECT_GT(tallenna(kuva(), "kaavio_" + nimi + "_kaytto.png"), 200);
        EXPECT_TRUE(tekstissa("Käyttötilan mitoitusarvo       Mk=  ")) << nimi;
        EXPECT_FALSE(tekstissa("As tarv")) << nimi;
        napsauta(kuva().Command2);
        EXPECT_EQ(kuva().Command2.Caption, morvik::Kuva::kKayttotilanTeksti);
        EXPECT_GT(tallenna(kuva(), "kaavio_" + nimi + "_murto_uudelleen.png"), 200);
        EXPECT_FALSE(tekstissa("Käyttötilan mitoitusarvo")) << nimi;
    }
};

TEST_F(KaaviotQtTest, RectangleFromTheStartState) {
    kolmeKuvaa("suorakaide");
    napsauta(kuva().Command2);
    napsauta(kuva().Command2);
    EXPECT_TRUE(tekstissa("=17,0 MPa"));
}

TEST_F(KaaviotQtTest, TBeam) {
    tPalkki();
    kolmeKuvaa("t_palkki");
}

TEST_F(KaaviotQtTest, LedgeBeam) {
    leukapalkki();
    kolmeKuvaa("leukapalkki");
}

TEST_F(KaaviotQtTest, WideSlab) {
    leveaLaatta();
    kolmeKuvaa("laatta");
}

TEST_F(KaaviotQtTest, TheFireGraphs) {
    laske();
    napsauta(kuva().Command3);
    morvik::Graafeja& g = ohjelma->Graafeja();
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.Command1.Caption, morvik::Graafeja::kJatkuvaKehote);
    EXPECT_GT(tallenna(g, "palograafi_vapaa.png"), 500);
    napsauta(g.Command1);
    EXPECT_EQ(g.Command1.Caption, morvik::Graafeja::kVapaaKehote);
    EXPECT_GT(tallenna(g, "palograafi_jatkuva.png"), 500);

    leveaLaatta();
    laske();
    napsauta(kuva().Command3);
    EXPECT_FALSE(g.Command1.Visible());
    EXPECT_GT(tallenna(g, "palograafi_laatta.png"), 500);
}

// Without a printer the picture window's copy becomes a PDF in the documents folder, named
// in a message; rendered back into a picture, the page shows the diagram.
TEST(KaaviotTulostus, ThePictureWindowGoesToAPdfWithoutAPrinter) {
    PdfTulostus tulostus;
    ASSERT_TRUE(tulostus.tmp.isValid());
    platform::ScriptedMessageBoxes& boxes = tulostus.boxes;
    const QString kansio = tulostus.tmp.path();
    QString pdf;
    {
        PdfOhjelma p(tulostus);
        morvik::Ohjelma& ohjelma = p.ohjelma;
        QtAdapter& adapter = p.adapter;
        click(adapter.widgetFor(ohjelma.Devezavi().Laskentakasky));
        settle();
        morvik::Kuva& kuva = ohjelma.Kuva();
        boxes.queue(MsgAnswer::OK);
        boxes.queue(MsgAnswer::OK);  // the note that names the file
        {
            DocumentsFolder docs(kansio);
            click(adapter.widgetFor(kuva.Command1));
            settle();
        }
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[0].title, "Kirjoitintulostus");
        pdf = tulostus.out.lastPdfPath();
        EXPECT_TRUE(pdf.startsWith(kansio + "/Documents/")) << pdf.toStdString();
        EXPECT_NE(boxes.shown()[1].text.find(pdf.toStdString()), std::string::npos);
        for (platform::CommandButton* c : {&kuva.Command1, &kuva.Command2, &kuva.Command3, &kuva.Lisainfoa})
            EXPECT_TRUE(adapter.widgetFor(*c)->isVisible()) << c->fullName();
    }
    settle();
    ASSERT_TRUE(QFile::exists(pdf));
    const QImage sivu = pdfSivu(pdf, QStringLiteral("tuloste_kuva"), 60);
    ASSERT_FALSE(sivu.isNull());
    int muste = 0;
    for (int y = 0; y < sivu.height(); ++y)
        for (int x = 0; x < sivu.width(); ++x)
            if (sivu.pixelColor(x, y).lightness() < 128) ++muste;
    EXPECT_GT(muste, 1000);
}

}  // namespace
