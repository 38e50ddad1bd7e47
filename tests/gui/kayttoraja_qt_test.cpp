// The deflection window and the crack-width window in the real windows: opened from
// the calculated default rectangle, calculated, pictured; and the crack-width window
// printed where there is no printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <string>

#include "qt_test_support.h"
#include "serviceability/halkeama.h"
#include "serviceability/taipuma.h"

namespace {

using namespace morvik_gui;

TEST_F(LaskentaFixture, DeflectionWindowOpensFromTheMainWindowAndCalculates) {
    poimi(dz().Combo_paater_D, "20");
    laske();
    QWidget* ikkuna = avaaTaipuma();
    ASSERT_NE(ikkuna, nullptr);
    morvik::Taipuma& w = ohjelma->Taipuma();
    EXPECT_TRUE(ikkuna->window()->isVisible());
    EXPECT_EQ(ikkuna->window()->windowTitle().toStdString(),
              " Morvik-3 v.1.2 Morvik-2:n mukainen yksinkertainen likimääräislaskenta (vertaileva)");
    auto* laatikko2 = qobject_cast<QLineEdit*>(adapter->widgetFor(w.Syottokotelo[2]));
    ASSERT_NE(laatikko2, nullptr);
    EXPECT_EQ(laatikko2->text(), QStringLiteral(" 150"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(adapter->widgetFor(w.Syottokotelo[4]))->text(), QStringLiteral(" 300"));
    EXPECT_EQ(ohjelma->app().focusedControl(), &w.Syottokotelo[2]);
    EXPECT_FALSE(adapter->widgetFor(w.Tulosta_nappi)->isVisible());

    // The worked example: the other boxes from the model, the moment typed in the window.
    for (const auto& [i, s] : std::vector<std::pair<int, const char*>>{
             {0, "30"}, {3, "6000"}, {4, "300"}, {5, "550"}, {6, "500"}, {7, "50"}, {8, "1000"},
             {9, "0"}, {10, "3"}, {11, ".25"}, {12, ".6"}})
        w.Syottokotelo[i].setText(s);
    adapter->sync();
    settle();
    key(laatikko2, Qt::Key_End);
    for (int i = 0; i < 4; ++i) key(laatikko2, Qt::Key_Backspace);
    for (QChar ch : QStringLiteral("100")) key(laatikko2, 0, QString(ch));
    settle();
    EXPECT_EQ(w.Syottokotelo[2].Text(), "100");
    click(adapter->widgetFor(w.Command1));
    settle();
    // Not the main calculation's moment, steel or depth: no service depth of that one beside it.
    EXPECT_EQ(w.Text2.Text(), " 56\r\n 34\r\n 145\r\n 54\r\n\r\n\r\n 7\r\n 10\r\n 12\r\n 24\r\n");
    EXPECT_TRUE(ikkuna->grab().toImage().save(pngPath("taipuma.png")));

    // A change in the real box withdraws the results at once: a key, then a paste.
    auto* jannemitta = qobject_cast<QLineEdit*>(adapter->widgetFor(w.Syottokotelo[3]));
    click(jannemitta);
    key(jannemitta, Qt::Key_End);
    key(jannemitta, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(w.Syottokotelo[3].Text(), " 600");
    EXPECT_EQ(w.Text2.Text(), "");
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(adapter->widgetFor(w.Text2)) == nullptr ||
                qobject_cast<QPlainTextEdit*>(adapter->widgetFor(w.Text2))->toPlainText().isEmpty());
    click(adapter->widgetFor(w.Command1));
    settle();
    ASSERT_FALSE(w.Text2.Text().empty());
    QApplication::clipboard()->setText(QStringLiteral("8000"));
    click(jannemitta);
    key(jannemitta, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    key(jannemitta, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    settle();
    EXPECT_EQ(w.Syottokotelo[3].Text(), "8000");
    EXPECT_EQ(w.Text2.Text(), "");

    // A span that is none is refused by name, the box keeps what was typed and has the cursor.
    boxes.clearShown();
    boxes.queue(platform::MsgAnswer::OK);
    click(jannemitta);
    key(jannemitta, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (QChar ch : QStringLiteral("1E400")) key(jannemitta, 0, QString(ch));
    click(adapter->widgetFor(w.Command1));
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Jännemitta L saa olla enintään 30000 mm.");
    EXPECT_EQ(jannemitta->text(), QStringLiteral("1E400"));
    EXPECT_EQ(ohjelma->app().focusedControl(), &w.Syottokotelo[3]);
    EXPECT_TRUE(jannemitta->hasFocus());

    // "Sulje" hides it; opening again writes the boxes from the main calculation, whose
    // service moment is still its own.
    click(adapter->widgetFor(w.Command2));
    settle();
    EXPECT_FALSE(ikkuna->window()->isVisible());
    click(adapter->widgetFor(dz().Command3));
    settle();
    EXPECT_TRUE(ikkuna->window()->isVisible());
    EXPECT_EQ(laatikko2->text(), QStringLiteral(" 150"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(adapter->widgetFor(w.Syottokotelo[6]))->text(), QStringLiteral(" 497"));
}

TEST_F(LaskentaFixture, CrackWidthWindowCalculatesItsBlock) {
    poimi(dz().Combo_paater_D, "20");
    laske();
    dz().Halkeamaikkunan_avaus();
    adapter->sync();
    settle();
    morvik::Halkeama& w = ohjelma->Halkeama();
    QWidget* ikkuna = adapter->clientWidget(w);
    ASSERT_NE(ikkuna, nullptr);
    w.cvahimm_lokero.setText("30");
    adapter->sync();
    click(adapter->widgetFor(w.Laskehalk_nappula));
    settle();
    EXPECT_EQ(ohjelma->tila.halkeamaLaskettu, 1);
    EXPECT_FALSE(w.htulostuslaatikko.displayList().empty());
    EXPECT_TRUE(ikkuna->grab().toImage().save(pngPath("halkeama.png")));
}

TEST(KayttorajaTulostus, TheCrackWidthWindowGoesToAPdfWithoutAPrinter) {
    PdfTulostus tulostus;
    ASSERT_TRUE(tulostus.tmp.isValid());
    platform::ScriptedMessageBoxes& boxes = tulostus.boxes;
    morvik::qtui::QtPrintOutput& out = tulostus.out;
    QTemporaryDir& tmp = tulostus.tmp;
    {
        morvik::Ohjelma ohjelma(tulostus.palvelut(), platform::Locale{','});
        QtAdapter adapter(ohjelma.app());
        tulostus.kytke(ohjelma, adapter);
        IlmoituksenMaalaukset ilmoitus(ohjelma, adapter, tulostus);
        ohjelma.kaynnista();
        ohjelma.Devezavi().Combo_paater_D.setText("20");
        ohjelma.Devezavi().Laskentakasky_Click();
        ohjelma.Devezavi().Halkeamaikkunan_avaus();
        morvik::Halkeama& w = ohjelma.Halkeama();
        w.cvahimm_lokero.setText("30");
        w.Laskehalk_nappula_Click();
        adapter.sync();
        settle();
        boxes.queue(MsgAnswer::No);
        boxes.queue(MsgAnswer::OK);
        boxes.queue(MsgAnswer::OK);  // the note that names the file
        {
            DocumentsFolder docs(tmp.path());
            w.Tulosta_nappi_Click();
        }
        ASSERT_EQ(boxes.shown().size(), 3u);
        // The notice was on the screen, painted, while the copy was printed.
        EXPECT_TRUE(ilmoitus.nakyvilla);
        EXPECT_GT(ilmoitus.maalattuEnnen, 0);
        EXPECT_FALSE(ohjelma.TulostusKaynnissa().Visible());
        const QString pdf = out.lastPdfPath();
        EXPECT_TRUE(pdf.startsWith(tmp.path() + "/Documents/")) << pdf.toStdString();
        EXPECT_NE(boxes.shown()[2].text.find(pdf.toStdString()), std::string::npos) << boxes.shown()[2].text;
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("%PDF"));
        EXPECT_EQ(w.BackColor(), platform::RGB(192, 192, 192));
        tulostus.irrota();
    }
    settle();
}

}  // namespace
