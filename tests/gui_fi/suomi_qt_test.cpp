// The program on a Finnish desktop. Its own main() sets LANG and LC_ALL to fi_FI.UTF-8 before
// the QApplication is made, which then sets the C library's LC_NUMERIC to the decimal comma, as
// on every user's machine; the program is started as main() starts it, with the system's
// separator. Numbers must come out exactly as under the C locale, and a second press must
// design the same section.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/qt_test_support.h"
#include "state/moduuli1.h"
#include "qt/app_setup.h"
#include "scenario/lib/recording_printer.h"
#include "serviceability/taipuma.h"

namespace {

using namespace morvik_gui;

struct SuomiFixture : LaskentaFixture {
    SuomiFixture() { locale = morvik::qtui::systemLocale(); }

    QString laatikko(platform::Control& c) { return qobject_cast<QLineEdit*>(adapter->widgetFor(c))->text(); }
    std::vector<QString> syotot() {
        std::vector<QString> v;
        for (int i = 0; i <= 21; ++i) v.push_back(laatikko(dz().Syottokotelo[i]));
        return v;
    }
    void sarakeOnTyoesimerkin(const char* kierros) {
        for (const auto& [i, teksti] : kTyoesimerkinSarake) EXPECT_EQ(rivi(i), teksti) << kierros << " row " << i;
        EXPECT_EQ(laatikko(dz().Syottokotelo[0]), QStringLiteral("53")) << kierros;
        EXPECT_EQ(laatikko(dz().Syottokotelo[5]), QStringLiteral("497")) << kierros;
    }
};

TEST(SuomiProsessi, TheProcessRunsWithTheDecimalComma) {
    // Without this the tests below would prove nothing.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(morvik::qtui::systemLocale().decimalSeparator, ',');
}

TEST_F(SuomiFixture, StartStateShowsItsNumbers) {
    for (platform::TextBox* peite : {&dz().Text10, &dz().Text11, &dz().Text12, &dz().Text13})
        EXPECT_EQ(laatikko(*peite), QStringLiteral("35")) << peite->name();
    for (platform::TextBox* toleranssi : {&dz().Text6, &dz().Text7, &dz().Text8, &dz().Text9})
        EXPECT_EQ(laatikko(*toleranssi), QStringLiteral("10")) << toleranssi->name();
    EXPECT_EQ(laatikko(dz().Syottokotelo[18]), QStringLiteral("0,5"));
}

TEST_F(SuomiFixture, TwoPressesGiveTheSameColumnAndKeepTheInput) {
    poimi(dz().Combo_paater_D, "20");
    const std::vector<QString> ennen = syotot();
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    sarakeOnTyoesimerkin("first press");
    std::vector<QString> jalkeen = syotot();
    for (std::size_t i = 0; i < ennen.size(); ++i)
        if (i != 0 && i != 5) {  // the run writes its own bar distance and depth into boxes 0 and 5
            // The run writes some boxes back in its own form (" 300"); the value stays.
            EXPECT_EQ(morvik::Desimaaliluku(jalkeen[i].toStdString()), morvik::Desimaaliluku(ennen[i].toStdString()))
                << "box " << i << ": " << ennen[i].toStdString() << " -> " << jalkeen[i].toStdString();
        }
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    sarakeOnTyoesimerkin("second press");
    EXPECT_EQ(syotot(), jalkeen);
    kuvat("suomi_esimerkki");
}

// The moment typed with the desktop's comma reads so after the calculation, and so do the
// service moments written beside it; then, on that desktop, another bar size picked and a
// class typed into a face box each take the results and "T&aipuma" with them.
TEST_F(SuomiFixture, TheCommaStaysAndEveryChangeTakesTheResults) {
    auto paa = [this](const char* nimi) {
        EXPECT_TRUE(adapter->clientWidget(dz())->grab().toImage().save(pngPath(QString::fromUtf8(nimi))));
    };
    kirjoita(6, "199,5");
    laskeJaJata();
    EXPECT_EQ(laatikko(dz().Syottokotelo[6]), QStringLiteral(" 199,5"));
    EXPECT_EQ(laatikko(dz().Syottokotelo[20]), QStringLiteral(" 149,625"));
    EXPECT_EQ(laatikko(dz().Syottokotelo[21]), QStringLiteral(" 149,625"));
    EXPECT_EQ(rivi(1), QStringLiteral("As=   1041"));
    EXPECT_TRUE(adapter->widgetFor(dz().Command3)->isEnabled());
    paa("suomi_laskettu_devezavi.png");

    poimi(dz().Combo_paater_D, "25");
    jata();
    odotaPoistetut();
    paa("suomi_tankokoko_devezavi.png");

    poimi(dz().Combo_paater_D, "12");
    laskeJaJata();
    ASSERT_EQ(rivi(1), QStringLiteral("As=   1041"));
    pintaluokka(dz().Text4, "S3");
    EXPECT_EQ(laatikko(dz().Text4), QStringLiteral("XS3"));
    odotaPoistetut();
    paa("suomi_pintaluokka_devezavi.png");
}

// On that desktop a width of 0 is refused before the fire table can widen it, and a height of
// 1,7E308 with one message naming its box; a strut angle of 10 comes back as 21,8. No number
// box shows a number wider than itself, but the one the user typed.
TEST_F(SuomiFixture, SizesThatAreNoSizesAreRefusedAndNoBoxOverflows) {
    // A box typed over and the calculate button pressed: the one message it shows.
    auto painallus = [this](int kotelo, const char* teksti) {
        kirjoita(kotelo, teksti);
        boxes.clearShown();
        boxes.queue(platform::MsgAnswer::OK);
        laske();
        std::vector<std::string> v;
        for (const auto& b : boxes.shown()) v.push_back(b.text);
        return v;
    };
    auto mahtuvat = [this](int kirjoitettu) {
        for (int i = 0; i <= 21; ++i) {
            auto* w = qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[i]));
            if (i == kirjoitettu || !w->isVisible()) continue;
            EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(w->text()), w->width() - 3)
                << "box " << i << ": " << w->text().toStdString();
        }
    };
    laskeJaJata();
    ASSERT_EQ(rivi(1).left(3), QStringLiteral("As="));

    EXPECT_EQ(painallus(3, "0"), std::vector<std::string>{"Ei lasketa näin ohutta palkkirakennetta!"});
    EXPECT_EQ(QApplication::focusWidget(), adapter->widgetFor(dz().Syottokotelo[3]));
    EXPECT_EQ(laatikko(dz().Syottokotelo[3]), QStringLiteral("0"));
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i).trimmed(), QString()) << "row " << i;
    mahtuvat(3);
    kuvat("suomi_leveys_nolla");

    kirjoita(3, "300");
    EXPECT_EQ(painallus(4, "1,7E308"),
              std::vector<std::string>{"Poikkileikkauksen korkeus h saa olla enintään 5000 mm."});
    EXPECT_EQ(laatikko(dz().Syottokotelo[4]), QStringLiteral("1,7E308"));
    mahtuvat(4);

    kirjoita(4, "550");
    EXPECT_EQ(painallus(19, "10"), std::vector<std::string>{"Kulman oltava väliltä 21.8-45 astetta"});
    jata();
    EXPECT_EQ(laatikko(dz().Syottokotelo[19]), QStringLiteral("21,8"));
    EXPECT_EQ(rivi(1).left(3), QStringLiteral("As="));
    mahtuvat(-1);
    kuvat("suomi_kulma_korjattu");
}

// The deflection window on a Finnish desktop, as a user drives it: the start-up rectangle
// calculated, the window opened from "T&aipuma", B 600, H 900 and D 841 typed into its real
// boxes, "&Laske", closed, and the picture's diagram switch pressed twice: the main window's
// column and picture are those of the run without the window. Then a span that is none,
// refused by name with the box as typed, and a key that withdraws the results.
TEST_F(SuomiFixture, TheDeflectionWindowLeavesTheDesignAndChecksItsBoxes) {
    auto kytkin = [this] {
        for (int i = 0; i < 2; ++i) {
            click(adapter->widgetFor(ohjelma->Kuva().Command2));
            settle();
        }
    };
    auto sarake = [this] {
        std::vector<QString> v;
        for (int i = 0; i <= 17; ++i) v.push_back(rivi(i));
        return v;
    };
    laske();
    ASSERT_EQ(rivi(1), QStringLiteral("As=   1038"));
    kytkin();
    const std::vector<QString> ilman = sarake();
    const std::vector<std::string> kuvaIlman = kuvanTekstit();

    laske();
    QWidget* ikkuna = avaaTaipuma();
    ASSERT_NE(ikkuna, nullptr);
    morvik::Taipuma& w = ohjelma->Taipuma();
    auto kotelo = [&](int i) { return qobject_cast<QLineEdit*>(adapter->widgetFor(w.Syottokotelo[i])); };
    auto kirjoitaIkkunaan = [&](int i, const char* teksti) {
        click(kotelo(i));
        key(kotelo(i), Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        for (QChar ch : QString::fromUtf8(teksti)) key(kotelo(i), 0, QString(ch));
        settle();
    };
    EXPECT_EQ(kotelo(12)->text(), QStringLiteral(" ,73"));
    kirjoitaIkkunaan(4, "600");
    kirjoitaIkkunaan(5, "900");
    kirjoitaIkkunaan(6, "841");
    click(adapter->widgetFor(w.Command1));
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(kotelo(6)->text(), QStringLiteral(" 841"));
    EXPECT_EQ(ohjelma->tila.taipuma.d, 841);
    EXPECT_FALSE(w.Text2.Text().empty());
    EXPECT_TRUE(ikkuna->grab().toImage().save(pngPath("suomi_taipuma_600x900.png")));
    click(adapter->widgetFor(w.Command2));
    settle();
    kytkin();
    EXPECT_EQ(sarake(), ilman);
    EXPECT_EQ(kuvanTekstit(), kuvaIlman);
    kuvat("suomi_taipuman_jalkeen");

    // A span beyond what the window takes: refused by name, the box as typed, the cursor in it.
    click(adapter->widgetFor(dz().Command3));
    settle();
    click(adapter->widgetFor(w.Command1));
    settle();
    ASSERT_FALSE(w.Text2.Text().empty());
    boxes.clearShown();
    boxes.queue(MsgAnswer::OK);
    kirjoitaIkkunaan(3, "80001E308");
    EXPECT_EQ(w.Text2.Text(), "");
    click(adapter->widgetFor(w.Command1));
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Jännemitta L saa olla enintään 30000 mm.");
    EXPECT_EQ(kotelo(3)->text(), QStringLiteral("80001E308"));
    EXPECT_TRUE(kotelo(3)->hasFocus());
    EXPECT_TRUE(ikkuna->grab().toImage().save(pngPath("suomi_taipuma_jannemitta_hylatty.png")));
}

// Each type calculated and another picture clicked, as a user does: the column says why it is
// empty, in red at its top, also after the slab's picture. Then a member of given width
// 500 x 200, refused for its B/H; a rectangle designed; the slab's picture clicked and the
// calculate button pressed at once: refused again, and the warning stays in the column.
TEST_F(SuomiFixture, EveryPictureAfterARunLeavesTheWarningAndARefusedSlabRunKeepsIt) {
    auto varoitus = [this](const char* missa) {
        SCOPED_TRACE(missa);
        odotaPoistetut();
        auto* rivi0 = qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Tulostuskotelo[0]));
        EXPECT_EQ(rivi0->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_TRUE(rivi0->isVisible());
    };
    laskeJaJata();
    ASSERT_EQ(rivi(1), QStringLiteral("As=   1038"));
    tyyppi(dz().Picture2);
    varoitus("T-beam picked after the rectangle");
    laskeJaJata();
    ASSERT_EQ(rivi(1).left(3), QStringLiteral("As="));
    tyyppi(dz().Picture3);
    varoitus("ledge beam picked after the T-beam");
    laskeJaJata();
    ASSERT_EQ(rivi(1).left(3), QStringLiteral("As="));
    tyyppi(dz().Picture4);
    varoitus("slab picked after the ledge beam");
    EXPECT_EQ(rivi(18), QStringLiteral(" "));
    kuvat("suomi_laatta_valittu");
    laskeJaJata();
    ASSERT_EQ(rivi(1).left(3), QStringLiteral("As="));
    tyyppi(dz().Picture1);
    varoitus("rectangle picked after the slab");

    const std::vector<std::string> kapea{"Laattana laskettaessa tulisi olla B/H>=5"};
    auto viestit = [this] {
        std::vector<std::string> v;
        for (const auto& b : boxes.shown()) v.push_back(b.text);
        return v;
    };
    tyyppi(dz().Picture4);
    click(adapter->widgetFor(dz().Check3));
    settle();
    ASSERT_EQ(dz().Check3.Value(), 1);
    kirjoita(16, "500");
    kirjoita(15, "200");
    boxes.clearShown();
    boxes.queue(MsgAnswer::OK);
    laskeJaJata();
    ASSERT_EQ(viestit(), kapea);
    tyyppi(dz().Picture1);
    laskeJaJata();
    ASSERT_EQ(rivi(1), QStringLiteral("As=   226"));  // the slab's MEd 30 stays: As,min governs
    tyyppi(dz().Picture4);
    EXPECT_EQ(laatikko(dz().Syottokotelo[16]), QStringLiteral("500"));
    varoitus("slab of given width picked after the rectangle");
    boxes.clearShown();
    boxes.queue(MsgAnswer::OK);
    laske();
    EXPECT_EQ(viestit(), kapea);
    varoitus("slab of given width refused");
    kuvat("suomi_kapea_laatta_hylatty");
}

// The deflection window left open on that desktop while the main window calculates again,
// driven by clicks and keys. Opened on the start-up rectangle (Mk 150, As 1038, D 491) its
// depth row reads 172; after a run with MEd 120 (whose own depth is 139) "&Laske" on the
// unchanged boxes reads 172 again, and so does the numeric report's depth line beside Mk and As.
// Then fck 35 typed into the window gives the same column whichever class the main window
// runs (EI id 149, the modulus of C35/45), and fck 40, which no class has, is refused each time.
TEST_F(SuomiFixture, TheDeflectionWindowKeepsToItsOwnBoxesWhileTheMainWindowRuns) {
    scenario::RecordingPrinter tulostin;
    ohjelma->app().printer().setSink(&tulostin);
    laske();
    ASSERT_EQ(rivi(1), QStringLiteral("As=   1038"));
    QWidget* ikkuna = avaaTaipuma();
    ASSERT_NE(ikkuna, nullptr);
    morvik::Taipuma& w = ohjelma->Taipuma();
    auto kotelo = [&](int i) { return qobject_cast<QLineEdit*>(adapter->widgetFor(w.Syottokotelo[i])); };
    // The value column as the real box shows it, and its line i.
    auto tulokset = [&] { return qobject_cast<QPlainTextEdit*>(adapter->widgetFor(w.Text2))->toPlainText().toStdString(); };
    auto tulosrivi = [&](int i) { return QString::fromStdString(tulokset()).split(QLatin1Char('\n')).value(i).toStdString(); };
    auto laskeIkkunassa = [&] {
        click(adapter->widgetFor(w.Command1));
        settle();
    };
    // The numeric report's value after a label, printed as no control prints it.
    auto raportinArvo = [&](const std::string& selite) {
        tulostin.documents.clear();
        boxes.queue(MsgAnswer::OK);
        dz().Tulosta_numeerinen();
        std::string edellinen, arvo;
        for (const platform::DrawOp& op : tulostin.documents.back().front().list.ops()) {
            if (op.kind != platform::OpKind::Text) continue;
            if (edellinen == selite) arvo = op.text;
            edellinen = op.text;
        }
        return arvo;
    };
    EXPECT_EQ(kotelo(2)->text(), QStringLiteral(" 150"));
    EXPECT_EQ(kotelo(8)->text(), QStringLiteral(" 1038"));
    laskeIkkunassa();
    const std::string avattuna = tulokset();
    EXPECT_EQ(tulosrivi(4), " 172") << avattuna;
    EXPECT_EQ(raportinArvo("Puristuspuolen kork x[mm] "), "172,00");

    kirjoita(6, "120");
    laske();
    ASSERT_EQ(ohjelma->tila.xKt, 139);
    ASSERT_TRUE(ikkuna->window()->isVisible());
    laskeIkkunassa();
    EXPECT_EQ(tulokset(), avattuna);
    EXPECT_EQ(raportinArvo("Puristuspuolen kork x[mm] "), "172,00");
    EXPECT_EQ(raportinArvo("Käyttötilan momentti Mk[kNm]="), "150,00");
    EXPECT_EQ(raportinArvo("Palkin vetoteräsmäärä [mm2]"), "1038,00");
    EXPECT_TRUE(ikkuna->grab().toImage().save(pngPath("suomi_taipuma_toisen_ajon_jalkeen.png")));

    auto lujuus = [&](const char* fck) {
        click(kotelo(0));
        key(kotelo(0), Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        for (QChar ch : QString::fromUtf8(fck)) key(kotelo(0), 0, QString(ch));
        settle();
    };
    std::string fck35;
    for (const char* luokka : {"C35/45", "C25/30", "C30/37"}) {
        SCOPED_TRACE(luokka);
        if (std::string(luokka) == "C25/30") boxes.queue(MsgAnswer::OK);  // the exposure class's advice
        poimi(dz().Bet_lokero, luokka);
        laske();
        ASSERT_EQ(ohjelma->tila.betoniluokka, luokka);
        lujuus("35");
        laskeIkkunassa();
        EXPECT_EQ(tulosrivi(2), " 149") << tulokset();  // EI id
        if (fck35.empty()) fck35 = tulokset();
        EXPECT_EQ(tulokset(), fck35);

        lujuus("40");
        boxes.clearShown();
        boxes.queue(MsgAnswer::OK);
        laskeIkkunassa();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "Taipumaa ei voitu laskea. Tarkista lähtöarvot!");
        EXPECT_EQ(tulokset(), "");
    }
    EXPECT_TRUE(ikkuna->grab().toImage().save(pngPath("suomi_taipuma_fck40_hylatty.png")));
}

}  // namespace

int main(int argc, char** argv) {
    // A Finnish desktop, set before Qt reads it.
    setenv("LANG", "fi_FI.UTF-8", 1);
    setenv("LC_ALL", "fi_FI.UTF-8", 1);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    morvik::qtui::setUpApplication();
    return RUN_ALL_TESTS();
}
