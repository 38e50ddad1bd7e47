// The calculation in the real windows: the worked rectangle's results in the result
// column, an over-utilised section, shear crushing, reduced partial factors and a
// deep web. Runs under the offscreen platform; each case saves a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QFontMetrics>
#include <QWidget>

#include "diagrams/kuva.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

TEST_F(LaskentaFixture, WorkedRectangleShowsItsResults) {
    poimi(dz().Combo_paater_D, "20");
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    for (const auto& [i, teksti] : kTyoesimerkinSarake) EXPECT_EQ(rivi(i), teksti) << "row " << i;
    QWidget* box9 = adapter->widgetFor(dz().Syottokotelo[9]);
    EXPECT_EQ(qobject_cast<QLineEdit*>(box9)->text(), QStringLiteral(" 300"));
    EXPECT_EQ(box9->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    const std::vector<std::string> k = kuvanTekstit();
    for (const char* r : {"\"VEd/ripustettu osuus VEd:sta 300/0\"", "\"T8 k 162 2-leikkeiset\"",
                          "\"Asw / Aswmin 617   262 \"", "\"Laskettu kulmalla cot= 2,5\"",
                          "\"Haan T 8 mitat ulkomittoja\""})
        EXPECT_TRUE(sisaltaa(k, r)) << r;
    EXPECT_EQ(qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[5]))->text(), QStringLiteral("497"));
    EXPECT_TRUE(dz().Tulostuskotelo[1].FontBold());
    EXPECT_EQ(dz().Tankoluku_label[0].Caption, "Tankoluku kpl ( 4)");
    // The notes stand in the help panel, which is open over the start-up texts.
    EXPECT_TRUE(dz().Ohjelokero.Visible());
    EXPECT_FALSE(dz().Ohjelokero.displayList().empty());
    ohjeetNakyvissa();
    // The picture window's long button caption wraps onto lines that fit the button.
    auto* nappi = qobject_cast<QPushButton*>(adapter->widgetFor(ohjelma->Kuva().Command2));
    ASSERT_NE(nappi, nullptr);
    const QStringList rivit = nappi->text().split(u'\n');
    EXPECT_GE(rivit.size(), 2);
    EXPECT_EQ(rivit.join(u' '), QString::fromStdString(ohjelma->Kuva().Command2.Caption));
    for (const QString& r : rivit) EXPECT_LE(QFontMetrics(nappi->font()).horizontalAdvance(r), nappi->width()) << r.toStdString();
    kuvat("laskenta_esimerkki");
}

// After a calculation the results stand while the moment box is only visited, and go at
// the first edit the real widget makes, with or without a key the model sees as a
// character: Delete at the caret, a paste by Shift+Insert or Ctrl+V, an input method.
TEST_F(LaskentaFixture, AnEditInTheRealBoxWithdrawsTheResults) {
    auto* mom = qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[6]));
    ASSERT_NE(mom, nullptr);
    struct Tapaus {
        const char* nimi;
        std::function<void()> muokkaa;
        QString teksti;  // the box's text after it
    } tapaukset[] = {
        {"Delete at the start", [&] { key(mom, Qt::Key_Delete); }, QStringLiteral("199")},
        {"a paste by Shift+Insert",
         [&] {
             QApplication::clipboard()->setText(QStringLiteral("5"));
             key(mom, Qt::Key_Insert, {}, Qt::ShiftModifier);
         },
         QStringLiteral("5 199")},
        {"a paste by Ctrl+V, over the old text",
         [&] {
             QApplication::clipboard()->setText(QStringLiteral("155"));
             key(mom, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
         },
         QStringLiteral("155")},
        {"an input method",
         [&] {
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("2"));
             QCoreApplication::sendEvent(mom, &e);
         },
         QStringLiteral("2 199")},
    };
    QWidget* leikkaus = adapter->widgetFor(dz().Syottokotelo[9]);
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        click(leikkaus);
        kirjoita(6, "199");
        laske();
        ASSERT_EQ(rivi(1), QStringLiteral("As=   1038"));
        // The calculation writes the moment back as " 199". Into the box afresh, the caret
        // at the start: the keys that move it and a Delete past the end change nothing,
        // so nothing goes.
        click(leikkaus);
        click(mom);
        key(mom, Qt::Key_End);
        key(mom, Qt::Key_Delete);
        key(mom, Qt::Key_Home);
        settle();
        ASSERT_EQ(ohjelma->app().focusedControl(), &dz().Syottokotelo[6]);
        EXPECT_EQ(rivi(1), QStringLiteral("As=   1038"));
        EXPECT_TRUE(ohjelma->Kuva().Command2.Enabled());
        c.muokkaa();
        settle();
        EXPECT_EQ(mom->text(), c.teksti);
        EXPECT_EQ(dz().Syottokotelo[6].Text(), c.teksti.toStdString());
        EXPECT_EQ(rivi(0), QStringLiteral("Uudista laskenta!"));
        EXPECT_EQ(dz().Tulostuskotelo[0].ForeColor(), platform::QBColor(12));
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), QStringLiteral(" ")) << "row " << i;
        EXPECT_FALSE(ohjelma->Kuva().Command2.Enabled());
        EXPECT_EQ(dz().Syottokotelo[20].Text(), "");
        EXPECT_EQ(dz().Syottokotelo[21].Text(), "");
    }
}

// After a calculation, a paste of the primary selection by the middle button into a box, a
// face box or a list that does not have the focus withdraws the results as Ctrl+V into it
// does: the rows blank, the warning, box 5 empty, "T&aipuma" and the diagram switch off. The
// focus stays where it was. A pasted text that names no bar size is then refused as a typed
// one is, and the list shows the size in use. Where the platform has no primary selection
// (the offscreen one), the middle button's paste is driven by the step the line edit takes on
// that button's release: the selection's text inserted at its caret.
TEST_F(LaskentaFixture, AMiddleButtonPasteWithdrawsAsCtrlVDoes) {
    QClipboard* leikepoyta = QGuiApplication::clipboard();
    auto muokkain = [this](platform::Control& c) -> QLineEdit* {
        QWidget* w = adapter->widgetFor(c);
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    };
    auto keskinappi = [&](QLineEdit* le, const QString& valinta) {
        if (leikepoyta->supportsSelection()) {
            leikepoyta->setText(valinta, QClipboard::Selection);
            QWidget* top = le->window();
            const QPointF paikka = le->mapTo(top, centreOf(le));
            const QPointF yleinen = top->mapToGlobal(paikka);
            qt_handleMouseEvent(top->windowHandle(), paikka, yleinen, Qt::MiddleButton, Qt::MiddleButton,
                                QEvent::MouseButtonPress, Qt::NoModifier, nextTimestamp());
            qt_handleMouseEvent(top->windowHandle(), paikka, yleinen, Qt::NoButton, Qt::MiddleButton,
                                QEvent::MouseButtonRelease, Qt::NoModifier, nextTimestamp());
        } else {
            le->deselect();
            le->insert(valinta);
        }
        settle();
    };
    auto ctrlV = [&](QLineEdit* le, const QString& leike) {
        leikepoyta->setText(leike);
        click(le);
        key(le, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        settle();
    };
    struct Kohde {
        const char* nimi;
        platform::Control* ohjain;
        QString valinta;
        bool hylatty;  // refused afterwards: the list back on "12"
    } kohteet[] = {
        {"VEd", &dz().Syottokotelo[9], QStringLiteral("77"), false},
        {"a face class", &dz().Text3, QStringLiteral("XS3"), false},
        {"the bar list", &dz().Combo_paater_D, QStringLiteral("2"), true},
    };
    for (const Kohde& k : kohteet) {
        for (bool keski : {false, true}) {
            SCOPED_TRACE(std::string(k.nimi) + (keski ? ", the middle button" : ", Ctrl+V"));
            dz().Text3.setText("XC3");
            adapter->sync();
            poimi(dz().Combo_paater_D, "12");
            kirjoita(9, "300");
            laskeJaJata();
            ASSERT_EQ(rivi(1), QStringLiteral("As=   1038"));
            ASSERT_TRUE(adapter->widgetFor(dz().Command3)->isEnabled());
            boxes.clearShown();
            if (k.hylatty) boxes.queue(MsgAnswer::OK);
            QLineEdit* le = muokkain(*k.ohjain);
            ASSERT_NE(le, nullptr);
            if (keski) {
                // At the caret, which the box keeps from its last visit.
                QString liitetty = le->text();
                liitetty.insert(le->cursorPosition(), k.valinta);
                keskinappi(le, k.valinta);
                EXPECT_EQ(ohjelma->app().focusedControl(), &dz().kohdelokero);
                if (!k.hylatty) {
                    EXPECT_EQ(le->text(), liitetty);
                    EXPECT_EQ(static_cast<platform::TextBox*>(k.ohjain)->Text(), liitetty.toStdString());
                }
            } else {
                ctrlV(le, k.valinta);
            }
            odotaPoistetut();
            EXPECT_EQ(dz().Syottokotelo[5].Text(), "");
            if (k.hylatty) {
                if (!keski) jata();
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(boxes.shown()[0].title, "Pääterästen koko");
                EXPECT_EQ(dz().Combo_paater_D.Text(), "12");
                EXPECT_EQ(le->text(), QStringLiteral("12"));
                jata();
            } else {
                EXPECT_TRUE(boxes.shown().empty());
            }
        }
    }
}

// After a calculation, a change by the real widgets of a list, a face box, a check box or a
// section picture withdraws the results as a key in a box does: the rows blank, the warning,
// and "T&aipuma" and the diagram switch disabled on the screen. A face box clicked and left
// changes nothing and keeps everything.
TEST_F(LaskentaFixture, EveryRoadInTheRealWindowTakesTheResultsAndTheDeflectionButton) {
    auto* taipuma = qobject_cast<QPushButton*>(adapter->widgetFor(dz().Command3));
    ASSERT_NE(taipuma, nullptr);
    struct Tie {
        const char* nimi;
        std::function<void()> toimi;
        bool poistaa;
    } tiet[] = {
        {"a face box clicked and left", [&] { click(adapter->widgetFor(dz().Text4)); }, false},
        {"another bar size", [&] { poimi(dz().Combo_paater_D, "25"); }, true},
        {"a face class typed",
         [&] {
             pintaluokka(dz().Text4, "S3");
             EXPECT_EQ(dz().Text4.Text(), "XS3");
         },
         true},
        {"another fire class", [&] { poimi(dz().ComboPalo, "R90"); }, true},
        {"the T-beam's picture", [&] { tyyppi(dz().Picture2); }, true},
    };
    for (const Tie& tie : tiet) {
        SCOPED_TRACE(tie.nimi);
        dz().Text4.setText("XC3");
        adapter->sync();
        if (ohjelma->tila.tyyppi != "Suorakaide") tyyppi(dz().Picture1);
        poimi(dz().Combo_paater_D, "12");
        poimi(dz().ComboPalo, "R60");
        laskeJaJata();
        ASSERT_EQ(rivi(1), QStringLiteral("As=   1038"));
        ASSERT_TRUE(taipuma->isEnabled());
        tie.toimi();
        jata();
        if (!tie.poistaa) {
            EXPECT_EQ(rivi(1), QStringLiteral("As=   1038"));
            EXPECT_EQ(rivi(0), QString());
            EXPECT_TRUE(taipuma->isEnabled());
            EXPECT_TRUE(adapter->widgetFor(ohjelma->Kuva().Command2)->isEnabled());
            continue;
        }
        odotaPoistetut();
        // A click on the disabled button opens nothing.
        click(taipuma);
        settle();
        EXPECT_FALSE(ohjelma->Taipuma.loaded() && ohjelma->Taipuma().Visible());
    }
    EXPECT_TRUE(adapter->clientWidget(dz())->grab().toImage().save(pngPath("tiet_devezavi.png")));
}

// The checks before the design, pressed in the real window: a face class in lower
// case refuses the run, a height of 79 stops it with the cursor in the yellow height
// box, a bar the catalogue does not hold becomes 12 in its list, and a beam too
// small for R120 gets the fire message and raised covers.
TEST_F(LaskentaFixture, ChecksCorrectOrStopTheRun) {
    auto viimeinen = [this] { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; };
    auto lista = [this](platform::ComboBox& l) {
        return qobject_cast<QComboBox*>(adapter->widgetFor(l))->currentText();
    };
    auto teksti = [this](platform::TextBox& b) { return qobject_cast<QLineEdit*>(adapter->widgetFor(b))->text(); };

    dz().Text3.setText("xc3");
    adapter->sync();
    boxes.queue(platform::MsgAnswer::OK);
    laske();
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(viimeinen(), "Korjaa rasitusluokkamerkintä oikean muotoiseksi (isot kitjaimet)");
    EXPECT_EQ(ohjelma->tila.kierros, 1);
    dz().Text3.setText("XC3");
    adapter->sync();

    kirjoita(4, "79");
    boxes.queue(platform::MsgAnswer::OK);
    laske();
    EXPECT_EQ(viimeinen(), "Ei lasketa näin matalaa rakennetta!");
    QWidget* korkeus = adapter->widgetFor(dz().Syottokotelo[4]);
    EXPECT_EQ(QApplication::focusWidget(), korkeus);
    EXPECT_EQ(korkeus->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(ohjelma->tila.kierros, 1);
    kirjoita(4, "550");

    poimi(dz().Ter_lokero, "B700K");
    dz().Combo_paater_D.setText("13");
    adapter->sync();
    boxes.queue(platform::MsgAnswer::OK);
    laske();
    EXPECT_EQ(viimeinen(), "Valitse 3,4,5,6,7,8,9,10,11,12,14,16,20,25,32   D=12 nyt valittu");
    EXPECT_EQ(boxes.shown().back().title, "Pääterästen koko");
    EXPECT_EQ(lista(dz().Combo_paater_D), QStringLiteral("12"));
    EXPECT_EQ(ohjelma->tila.kierros, 2);

    poimi(dz().Ter_lokero, "A500HW");
    poimi(dz().ComboPalo, "R120");
    kirjoita(3, "200");
    boxes.queue(platform::MsgAnswer::OK);
    laske();
    EXPECT_EQ(viimeinen(),
              "Antamasi paloluokka R120 vaatii palkin minimileveydeksi 200 mm ja pääterästen keskiöetäisyydeksi a>= "
              "65 mm. Nurkkaterästen keskiöetäisyyden palkin sivuilta oltava vähintään 75 mm, jos pääteräkset "
              "yhdessä kerroksessa.\r\nSFS-EN 1992 kohta 5.6");
    for (platform::TextBox* peite : {&dz().Text11, &dz().Text12, &dz().Text13})
        EXPECT_EQ(teksti(*peite), QStringLiteral("51")) << peite->name();
    EXPECT_EQ(ohjelma->tila.kierros, 3);
    EXPECT_EQ(boxes.shown().size(), 4u);
    kuvat("laskenta_palo");
}

TEST_F(LaskentaFixture, OverUtilisedSectionLeavesTheColumnEmpty) {
    poimi(dz().Combo_paater_D, "20");
    kirjoita(6, "600");
    // Leaving the moment box derived the service moments from the (absent) last
    // calculation; give them as the engineer would.
    kirjoita(20, "150");
    kirjoita(21, "110");
    boxes.queue(platform::MsgAnswer::OK);
    laske();
    ASSERT_EQ(boxes.shown().size(), 1u);  // the service-moment message, nothing else
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i).trimmed(), QString()) << "row " << i;
    // The depth from the covers, not the last trial's 456.
    EXPECT_EQ(qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[5]))->text(), QStringLiteral("497"));
    kuvat("laskenta_med600");
}

TEST_F(LaskentaFixture, ShearCrushingTurnsTheShearBoxRed) {
    poimi(dz().Combo_paater_D, "20");
    kirjoita(9, "700");
    laske();
    EXPECT_EQ(rivi(7), QStringLiteral("LEIKKAUSKEST. YLI!"));
    EXPECT_EQ(rivi(8), QStringLiteral("LEIKKAUSKEST. YLI!"));
    EXPECT_EQ(dz().Syottokotelo[9].ForeColor(), platform::QBColor(12));
    QWidget* box9 = adapter->widgetFor(dz().Syottokotelo[9]);
    EXPECT_EQ(box9->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    const std::vector<std::string> k = kuvanTekstit();
    EXPECT_TRUE(sisaltaa(k, "\"VEd/ripustettu osuus VEd:sta 700/0\""));
    EXPECT_TRUE(sisaltaa(k, "\"LEIKKAUSKESTÄVYYS YLITTYY!\""));
    EXPECT_FALSE(sisaltaa(k, "\"Laskettu kulmalla cot= 2,5\""));
    kuvat("laskenta_murtuminen");
}

TEST_F(LaskentaFixture, ReducedConcreteFactorTurnsItsListPink) {
    poimi(dz().ComboBetOsav, "1.45");
    // The notice window of a reduced factor may open; the calculation goes on.
    poimi(dz().Combo_paater_D, "20");
    laske();
    EXPECT_EQ(dz().ComboBetOsav.BackColor(), platform::RGB(255, 183, 183));
    EXPECT_EQ(adapter->widgetFor(dz().ComboBetOsav)->palette().color(QPalette::Active, QPalette::Base),
              QColor(255, 183, 183));
    EXPECT_EQ(adapter->widgetFor(dz().ComboTerOsav)->palette().color(QPalette::Active, QPalette::Base),
              QColor(255, 255, 255));
    EXPECT_TRUE(sisaltaa(kuvanTekstit(), "\"Toteutusluokka (työmaalla valmist. rakenne)  3   Toleranssiluokka  2 \""));
    kuvat("laskenta_osavarmuus");
}

TEST_F(LaskentaFixture, DeepWebGetsSideBarsAndItsNote) {
    poimi(dz().Combo_paater_D, "20");
    kirjoita(4, "1000");
    laske();
    // The web from the neutral axis (106) to the bar row (947) takes two 10 mm side
    // bars a face, at 947 - 841/3 and 947 - 2·841/3.
    std::vector<std::pair<float, float>> sivutangot;
    for (const platform::DrawOp& op : ohjelma->Kuva().displayList().ops())
        if (op.kind == platform::OpKind::Circle && op.radius == 5) sivutangot.push_back({op.x1, op.y1});
    ASSERT_EQ(sivutangot.size(), 4u);
    EXPECT_FLOAT_EQ(sivutangot[0].first, 48);
    EXPECT_FLOAT_EQ(sivutangot[1].first, 252);
    EXPECT_NEAR(sivutangot[0].second, 666.67, 0.01);
    EXPECT_NEAR(sivutangot[2].second, 386.33, 0.01);
    bool huomautus = false;
    for (const std::string& r : dz().Ohjelokero.dump())
        if (r.find("As/puoli vähint. mm2  87  SFS-EN 1992 kohta 7.3.3 ") != std::string::npos) huomautus = true;
    EXPECT_TRUE(huomautus);
    ohjeetNakyvissa();
    kuvat("laskenta_syva");
}

}  // namespace

namespace {

// The service state in the real window: the rectangle 300 x 500 at MEd 200 reports its
// crack width and spans; at MEd 330 (Mk 247.5) the neutral axis lies below half the depth
// and the state is found there too; with Mk 400, more than the section carries, no state
// exists and the crack-width line says why instead of a number.
TEST_F(LaskentaFixture, ServiceStateInTheReport) {
    poimi(dz().Combo_paater_D, "20");
    kirjoita(4, "500");
    kirjoita(6, "200");
    kirjoita(20, "0");
    kirjoita(21, "0");
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    std::vector<std::string> k = kuvanTekstit();
    EXPECT_TRUE(sisaltaa(k, "\"Halkeaman leveys wk pitkäaikaiskuormat 0,32\""));
    EXPECT_TRUE(sisaltaa(k, "\" 7100  9300  10700  2800 \""));
    EXPECT_TRUE(sisaltaa(k, "\" 7000  8000  8600 2800  (Kun kantaa herkästi vaurioituvia rakenteita)\""));
    EXPECT_EQ(qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[5]))->text(), QStringLiteral("447"));
    kuvat("kayttotila_med200");

    kirjoita(6, "330");
    kirjoita(20, "0");
    kirjoita(21, "0");
    laske();
    k = kuvanTekstit();
    EXPECT_TRUE(ohjelma->tila.kayttotilaLaskettu);
    EXPECT_TRUE(sisaltaa(k, "\"Käyttörajatilan mitoitusarvot MEk/MEkp=247,5 247,5 Teräsjännitys=306,8 MPa\""));
    EXPECT_TRUE(sisaltaa(k, "\"Halkeaman leveys wk pitkäaikaiskuormat 0,26\""));
    kuvat("kayttotila_med330");

    kirjoita(20, "400");
    kirjoita(21, "400");
    laske();
    k = kuvanTekstit();
    EXPECT_FALSE(ohjelma->tila.kayttotilaLaskettu);
    EXPECT_TRUE(sisaltaa(k, "\"Halkeaman leveys wk pitkäaikaiskuormat ei laskettu: Mk on vähintään "
                            "poikkileikkauksen kantokyvyn suuruinen\""));
    EXPECT_FALSE(sisaltaa(k, "\" 7100  9300  10700  2800 \""));
    kuvat("kayttotila_mk400");
}

}  // namespace
