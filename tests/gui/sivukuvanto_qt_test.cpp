// The shear side view in the real picture window by its button (the start state, a crushed
// strut and a slab strip, each saved as a PNG), and the numeric report through the Qt printer into a PDF
// in the documents folder, with the printing notice painted before the page is made.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <memory>
#include <string>

#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

struct SivukuvantoQtTest : LaskentaFixture {
    // The side view of the last calculation by the picture window's button, as the window
    // then shows it.
    QImage sivukuvanto(const char* nimi) {
        click(adapter->widgetFor(ohjelma->Kuva().Lisainfoa));
        settle();
        QWidget* kuva = adapter->clientWidget(ohjelma->Kuva());
        EXPECT_NE(kuva, nullptr);
        if (!kuva) return {};
        QImage img = kuva->grab().toImage();
        EXPECT_TRUE(img.save(pngPath(QString::fromUtf8(nimi))));
        return img;
    }
    // The pixels of a colour in a row of the picture.
    static int pikseleita(const QImage& img, int y, QRgb vari) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (vari & 0xFFFFFF)) ++n;
        return n;
    }
};

TEST_F(SivukuvantoQtTest, TheStartStateAndACrushedStrut) {
    laske();
    const QImage alku = sivukuvanto("sivukuvanto_alkutila.png");
    ASSERT_FALSE(alku.isNull());
    EXPECT_EQ(ohjelma->tila.haatTeksti, "Haat T 8 k 160");
    // Halfway down the member (y 275 of -425..975 on 726 pixels) the struts cross in grey
    // over the concrete.
    const int keski = static_cast<int>((275.0 + 425) / 1400 * alku.height());
    EXPECT_GT(pikseleita(alku, keski, qRgb(128, 128, 128)), 20);
    EXPECT_GT(pikseleita(alku, keski, qRgb(175, 179, 188)), 100);

    kirjoita(9, "700");
    laske();
    sivukuvanto("sivukuvanto_murtuu.png");
    EXPECT_EQ(ohjelma->tila.haatTeksti, " PURISTUSSAUVAN LEIKKAUSKESTÄVYYS YLITTYY !");
    EXPECT_EQ(ohjelma->tila.cotTheta, 1.0f);
}

TEST_F(SivukuvantoQtTest, ASlabStrip) {
    click(adapter->widgetFor(dz().Picture4));
    settle();
    poimi(dz().Combo_paater_D, "12");
    kirjoita(15, "220");
    laske();
    ASSERT_EQ(ohjelma->tila.tyyppi, "Laatta");
    // VEd 20 kN/m against VRd,c 97: no truss, no stirrups and no stirrup line (the spacing in
    // the state is no design's), the bars and the member id only.
    sivukuvanto("sivukuvanto_laatta_ilman_hakoja.png");
    EXPECT_EQ(ohjelma->tila.haatTeksti, "");
    // VEd 150: struts, the band under the top cover and stirrups at 134, the largest spacing
    // 0.75 d of d 179 (the area needs 229).
    kirjoita(9, "150");
    laske();
    ASSERT_TRUE(ohjelma->Kuva().Text1.Visible());
    sivukuvanto("sivukuvanto_laatta.png");
    EXPECT_EQ(ohjelma->Kuva().Text1.Text(), "");
    EXPECT_EQ(ohjelma->tila.haatTeksti, "Haat T 8 k 134");
}

// The diagram switch in the real window after the side view: a T-beam with a 600 overhang
// shows its service view over its bars, pixel for pixel as it does straight after the
// calculation (the side view's frame would put the diagram a window's width away).
TEST_F(SivukuvantoQtTest, TheSwitchAfterTheSideViewShowsTheSameView) {
    click(adapter->widgetFor(dz().Picture2));
    settle();
    kirjoita(2, "600");
    auto kaavio = [&](bool sivukuvanto, const char* nimi) {
        laske();
        if (sivukuvanto) this->sivukuvanto("kaaviokytkin_sivukuvanto.png");
        click(adapter->widgetFor(ohjelma->Kuva().Command2));
        settle();
        QImage img = adapter->clientWidget(ohjelma->Kuva())->grab().toImage();
        EXPECT_TRUE(img.save(pngPath(QString::fromUtf8(nimi))));
        return img;
    };
    const QImage suoraan = kaavio(false, "kaaviokytkin_suoraan.png");
    const QImage jalkeen = kaavio(true, "kaaviokytkin_sivukuvan_jalkeen.png");
    ASSERT_EQ(ohjelma->tila.tyyppi, "Laattapalkki");
    EXPECT_FALSE(suoraan.isNull());
    EXPECT_TRUE(jalkeen == suoraan);
}

// The report through the Qt printer: without a printer it goes to a PDF in the documents
// folder (a folder of the build tree here, so that a person can look at it), and the notice is
// on the screen, painted, when the page is made.
TEST(NumeerinenTulostusQt, TheReportGoesToAPdfWithTheNoticePainted) {
    const QString koti = QFileInfo(pngPath(QStringLiteral("raportti-koti"))).absoluteFilePath();
    QDir(koti + "/Documents").removeRecursively();
    PdfTulostus tulostus;
    platform::ScriptedMessageBoxes& boxes = tulostus.boxes;
    QString pdf;
    {
        morvik::Ohjelma ohjelma(tulostus.palvelut(), platform::Locale{','});
        QtAdapter adapter(ohjelma.app());
        tulostus.kytke(ohjelma, adapter);
        IlmoituksenMaalaukset ilmoitus(ohjelma, adapter, tulostus);
        ohjelma.kaynnista();
        adapter.sync();
        settle();
        click(adapter.widgetFor(ohjelma.Devezavi().Laskentakasky));
        settle();
        boxes.queue(MsgAnswer::OK);
        boxes.queue(MsgAnswer::OK);  // the note that names the file
        {
            DocumentsFolder docs(koti);
            ohjelma.Devezavi().Tulosta_numeerinen();
        }
        EXPECT_TRUE(ilmoitus.nakyvilla);
        EXPECT_GT(ilmoitus.maalattuEnnen, 0);
        ASSERT_EQ(boxes.shown().size(), 2u);
        pdf = tulostus.out.lastPdfPath();
        EXPECT_NE(boxes.shown()[1].text.find(pdf.toStdString()), std::string::npos) << boxes.shown()[1].text;
        EXPECT_FALSE(ohjelma.TulostusKaynnissa().Visible());
        tulostus.irrota();
    }
    settle();
    EXPECT_TRUE(pdf.startsWith(koti + "/Documents/morvik3-")) << pdf.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // The page as a picture, where the tool for it is installed.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!pdftoppm.isEmpty()) {
        const QString kohde = pngPath(QStringLiteral("numeerinen_raportti"));
        QFile::remove(kohde + ".png");
        EXPECT_EQ(QProcess::execute(pdftoppm, {"-png", "-r", "100", "-singlefile", pdf, kohde}), 0);
        EXPECT_TRUE(QFile::exists(kohde + ".png"));
    }
}

}  // namespace
