// Choices on the real main window: a bad factor typed into a list, an exposure
// class picked from a list, the auxiliary windows, and a press of the calculate
// button. Runs under the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "analysis/laskenta.h"
#include "diagrams/kuva.h"
#include "materials/kayttoaikaohje.h"
#include "materials/osavarmuus.h"
#include "materials/rasitusikkunat.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

QComboBox* comboOf(QtAdapter& adapter, platform::ComboBox& list) {
    return qobject_cast<QComboBox*>(adapter.widgetFor(list));
}

// A pick as a person makes it: a click on the list, then on the entry in its pop-up.
// The pop-up takes Qt's focus for a moment; the model never hears of it.
void pickFromPopup(QComboBox* combo, const QString& entry) {
    const int i = combo->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    click(combo);
    settle();
    if (!combo->view()->isVisible()) combo->showPopup();
    settle();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    click(view->viewport(), view->visualRect(combo->model()->index(i, 0)).center());
    settle();
    EXPECT_FALSE(view->isVisible());
}

QString shownText(QtAdapter& adapter, platform::TextBox& box) {
    return qobject_cast<QLineEdit*>(adapter.widgetFor(box))->text();
}

// "1.12" typed into the steel factor list and Tab: one message, the list back on the
// factor in use, and the focus stays in the list, in the model and in Qt.
TEST_F(ProgramFixture, BadSteelFactorHoldsTheFocusInTheRealList) {
    QComboBox* combo = comboOf(*adapter, dz().ComboTerOsav);
    ASSERT_NE(combo, nullptr);
    click(combo);
    settle();
    ASSERT_EQ(ohjelma->app().focusedControl(), &dz().ComboTerOsav);
    for (int i = 0; i < 4; ++i) key(combo, Qt::Key_Backspace);
    for (QChar ch : QStringLiteral("1.12")) key(combo, 0, QString(ch));
    settle();
    EXPECT_EQ(dz().ComboTerOsav.Text(), "1.12");
    boxes.queue(MsgAnswer::OK);
    key(combo, Qt::Key_Tab);
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "MorvikEC");
    EXPECT_EQ(dz().ActiveControl(), &dz().ComboTerOsav);
    // Qt's focus stays in the list (in its edit field), which shows the factor in use.
    QWidget* kohdistus = combo->window()->focusWidget();
    EXPECT_TRUE(kohdistus == combo || kohdistus == combo->lineEdit());
    EXPECT_EQ(combo->currentText(), QStringLiteral("1.15"));
    EXPECT_EQ(dz().ComboTerOsav.Text(), "1.15");
}

// Typing into an editable list is no pick while the list is being edited: Return on an
// entry's text picks nothing. The arrow keys on the list are picks. A text that differs
// from an entry only in case names none: leaving the list refuses it, and the list shows
// the entry in use. Enter, Escape and F1, which the widgets leave unused, reach the model
// once and go no further.
TEST_F(ProgramFixture, TypingIntoAnEditableListIsNoPick) {
    morvik::Materiaaliosavarmuusluvut& m = ohjelma->Materiaaliosavarmuusluvut();
    auto kirjoita = [&](platform::ComboBox& lista, const QString& teksti) {
        QComboBox* combo = comboOf(*adapter, lista);
        click(combo);
        settle();
        key(combo, Qt::Key_End);
        const std::size_t pituus = lista.Text().size();
        for (std::size_t i = 0; i < pituus; ++i) key(combo, Qt::Key_Backspace);
        for (QChar ch : teksti) key(combo, 0, QString(ch));
        settle();
        EXPECT_EQ(QString::fromStdString(lista.Text()), teksti);
        return combo;
    };
    QComboBox* teras = kirjoita(dz().ComboTerOsav, QStringLiteral("1.10"));
    key(teras, Qt::Key_Return);
    settle();
    EXPECT_EQ(dz().ComboBetOsav.Text(), "1.50");
    EXPECT_TRUE(m.Option1.Value());
    EXPECT_EQ(teras->lineEdit()->text(), QStringLiteral("1.10"));
    EXPECT_EQ(teras->count(), 4);  // nothing inserted

    key(teras, Qt::Key_Down);
    settle();
    EXPECT_EQ(dz().ComboTerOsav.Text(), "1.05");
    EXPECT_EQ(dz().ComboBetOsav.Text(), "1.45");
    EXPECT_TRUE(m.Option4.Value());

    QComboBox* pakkanen = kirjoita(dz().Ras_lokeroF, QStringLiteral("xf1"));
    key(pakkanen, Qt::Key_Return);
    boxes.queue(MsgAnswer::OK);
    click(adapter->widgetFor(dz().Syottokotelo[3]));
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Epäkelpo syöte. Valitse vain listalta!");
    boxes.clearShown();
    EXPECT_EQ(ohjelma->app().focusedControl(), &dz().Ras_lokeroF);
    EXPECT_EQ(dz().Ras_lokeroF.Text(), "XF_");
    EXPECT_EQ(pakkanen->lineEdit()->text(), QStringLiteral("XF_"));
    EXPECT_EQ(ohjelma->tila.rasitusluokkaXF, "XF_");
    EXPECT_FALSE(ohjelma->Rasitusluokat().OptionXF1.Value());

    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &dz().Syottokotelo[3], &dz().kohdelokero, &dz().Ras_lokero1, &dz().ComboBetOsav}) {
        SCOPED_TRACE(c->name());
        QWidget* w = adapter->widgetFor(*c);
        if (ohjelma->app().focusedControl() != c) click(w);
        key(w, Qt::Key_Escape, QString(QChar(27)));
        key(w, Qt::Key_Return, QStringLiteral("\r"));
        settle();
    }
    // F1, which a box leaves unused too, gives its help once.
    QWidget* leveys = adapter->widgetFor(dz().Syottokotelo[3]);
    click(leveys);
    boxes.queue(MsgAnswer::OK);
    key(leveys, Qt::Key_F1);
    settle();
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(modelErrors.empty());
}

// A pick in the real exposure-class list reaches the model as a user's pick, also
// when the entry picked is the one shown.
TEST_F(ProgramFixture, PickingAnExposureClassInTheRealList) {
    QComboBox* combo = comboOf(*adapter, dz().Ras_lokero1);
    ASSERT_NE(combo, nullptr);
    auto poimi = [&] {
        pickFromPopup(combo, QStringLiteral("XD1"));
        EXPECT_EQ(ohjelma->app().focusedControl(), &dz().Ras_lokero1);
    };
    poimi();
    dz().Text3.setText("XC1");
    adapter->sync();
    poimi();
    EXPECT_EQ(dz().Ras_lokero1.Text(), "XD1");
    for (platform::TextBox* t : {&dz().Text2, &dz().Text3, &dz().Text4, &dz().Text5}) {
        EXPECT_EQ(t->Text(), "XD1") << t->name();
        EXPECT_EQ(shownText(*adapter, *t), QStringLiteral("XD1"));
    }
    // XD1 asks for 30 mm plus the allowance of 10.
    EXPECT_EQ(dz().Text10.Text(), "40");
}

// The choices as a user makes them in the real windows: a stronger concrete lowers
// the covers at once, the exposure window shows the class of the list, one face gets
// a chloride class of its own, and a bad steel factor is refused and holds the user in
// its list.
TEST_F(ProgramFixture, ChoicesThroughTheRealWindows) {
    morvik::Ohjelma& o = *ohjelma;
    pickFromPopup(comboOf(*adapter, dz().Bet_lokero), QStringLiteral("C35/45"));
    for (platform::TextBox* t : {&dz().Text10, &dz().Text11, &dz().Text12, &dz().Text13})
        EXPECT_EQ(shownText(*adapter, *t), QStringLiteral("30")) << t->name();

    click(adapter->widgetFor(dz().LabelRas1));
    settle();
    ASSERT_TRUE(adapter->windowWidget(o.Rasitusluokat())->isVisible());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(adapter->widgetFor(o.Rasitusluokat().OptionXC3))->isChecked());
    click(adapter->widgetFor(o.Rasitusluokat().Command1));
    settle();
    ASSERT_TRUE(adapter->windowWidget(o.Rasitusluokat2())->isVisible());

    click(adapter->widgetFor(dz().Text3));
    click(adapter->widgetFor(o.Rasitusluokat2().OptionXD2));
    settle();
    EXPECT_TRUE(qobject_cast<QRadioButton*>(adapter->widgetFor(o.Rasitusluokat2().OptionXD2))->isChecked());
    EXPECT_EQ(shownText(*adapter, dz().Text3), QStringLiteral("XD2"));
    for (platform::TextBox* t : {&dz().Text2, &dz().Text4, &dz().Text5})
        EXPECT_EQ(shownText(*adapter, *t), QStringLiteral("XC3")) << t->name();
    // XD2 asks for 35 mm and 10 more, less 5 for the stronger concrete.
    EXPECT_EQ(shownText(*adapter, dz().Text13), QStringLiteral("40"));
    EXPECT_EQ(shownText(*adapter, dz().Text10), QStringLiteral("30"));
    EXPECT_EQ(comboOf(*adapter, dz().Ras_lokero1)->currentText(), QStringLiteral("XD2"));

    QComboBox* teras = comboOf(*adapter, dz().ComboTerOsav);
    click(teras);
    settle();
    key(teras, Qt::Key_End);
    for (int i = 0; i < 4; ++i) key(teras, Qt::Key_Backspace);
    for (QChar ch : QStringLiteral("1.12")) key(teras, 0, QString(ch));
    // The factor window opened from its label takes Qt's focus with it; the list is
    // not left for that, so nothing is checked yet.
    click(adapter->widgetFor(dz().LabelTeraslaatu));
    settle();
    ASSERT_TRUE(adapter->windowWidget(o.Materiaaliosavarmuusluvut())->isVisible());
    EXPECT_TRUE(boxes.shown().empty());
    boxes.queue(MsgAnswer::OK);
    click(adapter->widgetFor(dz().Laskentakasky));
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Epäkelpo syöte. Valitse vain listalta!");
    // The list keeps the focus, not left, so its notice waits.
    EXPECT_FALSE(o.Varoitus.loaded() && o.Varoitus().Visible());
    EXPECT_EQ(dz().ActiveControl(), &dz().ComboTerOsav);
    EXPECT_FALSE(o.Kuva().Visible());  // the press that left the list calculated nothing
    EXPECT_EQ(teras->lineEdit()->text(), QStringLiteral("1.15"));
}

// Each auxiliary window of the choices, shown and saved as a picture; the notice and
// the help window as the lists fill them.
TEST_F(ProgramFixture, AuxiliaryWindowsShowTheirTexts) {
    morvik::Ohjelma& o = *ohjelma;
    platform::Application& app = o.app();
    app.userPick(dz().ComboBetOsav, 1);  // "1.45"
    app.userClick(dz().kohdelokero);
    ASSERT_TRUE(o.Varoitus().Visible());
    app.userPick(dz().MitPoLoYmp, 5);  // "Ohje"
    ASSERT_TRUE(o.Ohjeita().Visible());
    struct Ikkuna {
        platform::Form* form;
        const char* tiedosto;
    } ikkunat[] = {
        {&o.Rasitusluokat(), "rasitusluokat.png"},
        {&o.Rasitusluokat2(), "rasitusluokat2.png"},
        {&o.Materiaaliosavarmuusluvut(), "materiaaliosavarmuusluvut.png"},
        {&o.Kayttoaikaohje(), "kayttoaikaohje.png"},
        {&o.Varoitus(), "varoitus.png"},
        {&o.Ohjeita(), "ohjeita.png"},
    };
    for (const Ikkuna& i : ikkunat) {
        SCOPED_TRACE(i.form->name());
        i.form->Show();
        adapter->sync();
        settle();
        QWidget* client = adapter->clientWidget(*i.form);
        ASSERT_NE(client, nullptr);
        EXPECT_TRUE(client->isVisible());
        QImage image = client->grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(pngPath(QString::fromUtf8(i.tiedosto))));
        i.form->Hide();
    }
}

// A press of the real calculate button from the start state: no message, the
// picture window comes up with its toggle set for the service view, and box 5 shows
// the depth of the bar layout (two rows of 12 mm bars: 490).
TEST_F(ProgramFixture, CalculateButtonShowsThePictureWindow) {
    QWidget* button = adapter->widgetFor(dz().Laskentakasky);
    ASSERT_NE(button, nullptr);
    click(button);
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    morvik::Kuva& kuva = ohjelma->Kuva();
    EXPECT_TRUE(kuva.Visible());
    QWidget* kuvaWidget = adapter->windowWidget(kuva);
    ASSERT_NE(kuvaWidget, nullptr);
    EXPECT_TRUE(kuvaWidget->isVisible());
    EXPECT_EQ(kuva.Command2.Caption, "Näytä käyttötilan jännitysvoima-muodonmuutosyhteys");
    EXPECT_TRUE(kuva.Command2.Enabled());
    // Box 5 shows the depth of the steel resultant in the service state (the search's
    // own is 490; the deeper of the two rows is strained more in service).
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "491");
    EXPECT_EQ(qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[5]))->text(), QStringLiteral("491"));
    EXPECT_EQ(ohjelma->tila.kierros, 2);
}

}  // namespace
