// The Qt front end against the model: the real program shown as widgets, input
// routed to the model before the widgets act, message boxes, printing and the
// painter. Runs under the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QFontMetrics>
#include <QMdiArea>
#include <QScrollBar>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "materials/lujtul.h"
#include "materials/materiaalit.h"
#include "platform/draw/font_metrics.h"
#include "platform/ui/scripted_services.h"
#include "qt/adapter.h"
#include "qt/painter.h"
#include "qt/services.h"
#include "qt/surface_widgets.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

TEST_F(ProgramFixture, FrameHoldsTheMainWindowWithEveryControlWhereTheModelPutsIt) {
    QMainWindow* frame = adapter->frameWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle().toStdString(), ohjelma->Emo().Caption);

    // The menu bar: three entries, two of them with their own entries.
    QStringList top;
    for (QAction* a : frame->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&Lopeta", "&Ikkuna", "Ti&etoja"}));
    QStringList under;
    for (QAction* a : frame->menuBar()->actions())
        if (a->menu())
            for (QAction* e : a->menu()->actions()) under << e->text();
    EXPECT_EQ(under, (QStringList{"&Lujuusarvojen tulostus", "T&ietoja ohjelmasta", "O&hjeita"}));

    // The main window is the frame's only sub-window, with its client area.
    auto* mdi = qobject_cast<QMdiArea*>(frame->centralWidget());
    ASSERT_NE(mdi, nullptr);
    ASSERT_EQ(mdi->subWindowList().size(), 1);
    // It fits: no scroll bars.
    EXPECT_FALSE(mdi->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(mdi->verticalScrollBar()->isVisible());
    QWidget* client = adapter->clientWidget(dz());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(mdi->subWindowList().front()->widget(), client);
    EXPECT_TRUE(client->isVisible());
    EXPECT_EQ(client->size(), QSize(731, 730));
    // The focus starts in the identifier box, in the model and on the screen.
    EXPECT_EQ(ohjelma->app().focusedControl(), &dz().kohdelokero);
    EXPECT_EQ(frame->focusWidget(), adapter->widgetFor(dz().kohdelokero));

    QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(image.save(pngPath(QStringLiteral("devezavi.png"))));
    ASSERT_EQ(image.size(), QSize(731, 730));
    for (QPoint p : {QPoint(3, 3), QPoint(200, 20), QPoint(727, 726)})
        EXPECT_EQ(image.pixelColor(p), QColor(175, 179, 188)) << p.x() << "," << p.y();

    // Every control of the main window is a widget at its place, in its container,
    // showing what the model holds.
    int checked = 0;
    for (platform::Control* c : dz().controls()) {
        SCOPED_TRACE(c->fullName());
        QWidget* w = adapter->widgetFor(*c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), expectedRect(*c));
        EXPECT_EQ(w->isHidden(), !c->Visible());
        EXPECT_EQ(w->isEnabled(), c->effectivelyEnabled());
        EXPECT_EQ(w->toolTip().toStdString(), c->ToolTipText);
        if (const platform::Control* box = c->container()) {
            QWidget* outer = adapter->widgetFor(*box);
            ASSERT_NE(outer, nullptr);
            EXPECT_TRUE(w->parentWidget() == outer || w->parentWidget()->parentWidget() == outer);
        } else {
            EXPECT_EQ(w->parentWidget(), client);
        }
        if (auto* t = dynamic_cast<platform::TextBox*>(c)) {
            QString shown = t->MultiLine ? static_cast<QPlainTextEdit*>(w)->toPlainText().replace("\n", "\r\n")
                                         : static_cast<QLineEdit*>(w)->text();
            EXPECT_EQ(shown.toStdString(), t->Text());
        } else if (auto* cb = dynamic_cast<platform::ComboBox*>(c)) {
            auto* q = static_cast<QComboBox*>(w);
            EXPECT_EQ(q->count(), cb->ListCount());
            EXPECT_EQ(q->currentText().toStdString(), cb->Text());
        }
        ++checked;
    }
    EXPECT_GT(checked, 80);
    EXPECT_EQ(static_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[3]))->text(), "300");

    // The section icons keep their drawing: the rectangle's black tension bar; the
    // calculate button shows its picture.
    auto blackIn = [&image](QRect r) {
        int black = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) black += image.pixelColor(x, y) == Qt::black;
        return black;
    };
    EXPECT_GT(blackIn(adapter->widgetFor(dz().Picture1)->geometry()), 20);
    auto* laske = qobject_cast<QPushButton*>(adapter->widgetFor(dz().Laskentakasky));
    ASSERT_NE(laske, nullptr);
    EXPECT_TRUE(laske->text().isEmpty());
    EXPECT_FALSE(laske->icon().isNull());
    EXPECT_GT(blackIn(laske->geometry()), 100);
}

// A person clicks each section-type picture: the sketch and its boxes change, and the
// chosen picture gets its frame. One picture of the main window per type.
TEST_F(ProgramFixture, EachSectionTypePictureShowsItsSketch) {
    struct Tyyppi {
        platform::PictureBox* kuva;
        const char* nimi;
        const char* tiedosto;
    } tyypit[] = {{&dz().Picture2, "Laattapalkki", "tyyppi_laattapalkki.png"},
                  {&dz().Picture3, "Leukapalkki", "tyyppi_leukapalkki.png"},
                  {&dz().Picture4, "Laatta", "tyyppi_laatta.png"},
                  {&dz().Picture1, "Suorakaide", "tyyppi_suorakaide.png"}};
    QWidget* client = adapter->clientWidget(dz());
    ASSERT_NE(client, nullptr);
    for (const Tyyppi& t : tyypit) {
        SCOPED_TRACE(t.nimi);
        QWidget* w = adapter->widgetFor(*t.kuva);
        ASSERT_NE(w, nullptr);
        click(w);
        settle();
        EXPECT_EQ(ohjelma->tila.tyyppi, t.nimi);
        QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(image.save(pngPath(QString::fromUtf8(t.tiedosto))));
        // The sketch box's boxes stand where the model put them.
        for (platform::Control* c : dz().controls()) {
            if (c->container() != &dz().PoikkLeikk) continue;
            QWidget* cw = adapter->widgetFor(*c);
            ASSERT_NE(cw, nullptr);
            EXPECT_EQ(cw->isVisibleTo(client), c->effectivelyVisible()) << c->fullName();
            if (c->effectivelyVisible()) {
                EXPECT_EQ(cw->geometry(), expectedRect(*c)) << c->fullName();
            }
        }
    }
}

// A person edits the width box in the real window: yellow while it has the focus,
// a copy of the selected value keeps it, Enter as the first key keeps it too, the
// first digit typed replaces it and blanks the result rows, F1 shows the box's help
// once, and leaving the box turns it white.
TEST_F(ProgramFixture, EditingAnInputBoxInTheRealWindow) {
    auto laatikko = [&](int i) { return qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Syottokotelo[i])); };
    QLineEdit* leveys = laatikko(3);
    ASSERT_NE(leveys, nullptr);
    // Into the box afresh, by the mouse, the caret at the end.
    auto uudelleen = [&] {
        click(laatikko(4));
        click(leveys);
        key(leveys, Qt::Key_End);
        settle();
        ASSERT_EQ(ohjelma->app().focusedControl(), &dz().Syottokotelo[3]);
    };
    click(leveys);
    settle();
    ASSERT_EQ(ohjelma->app().focusedControl(), &dz().Syottokotelo[3]);
    EXPECT_EQ(leveys->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(dz().Tulostuskotelo[0].Text(), "Uudista laskenta!");

    key(leveys, Qt::Key_Home);
    key(leveys, Qt::Key_End, {}, Qt::ShiftModifier);
    ASSERT_EQ(leveys->selectedText(), QStringLiteral("300"));
    key(leveys, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    settle();
    EXPECT_EQ(dz().Syottokotelo[3].Text(), "300");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("300"));
    EXPECT_FALSE(dz().Command3.Enabled());

    // A line edit leaves Enter (and F1) to its parents; the model sees each key once.
    uudelleen();
    key(leveys, Qt::Key_Return, QStringLiteral("\r"));
    key(leveys, Qt::Key_7, QStringLiteral("7"));
    settle();
    EXPECT_EQ(dz().Syottokotelo[3].Text(), "3007");
    EXPECT_EQ(leveys->text(), QStringLiteral("3007"));

    // A result stands while the box is only visited; the first key that changes the
    // text blanks it.
    dz().Tulostuskotelo[4].setText("tulos");
    adapter->sync();
    auto* rivi4 = qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Tulostuskotelo[4]));
    ASSERT_NE(rivi4, nullptr);
    uudelleen();
    EXPECT_EQ(rivi4->text(), QStringLiteral("tulos"));
    key(leveys, Qt::Key_2, QStringLiteral("2"));
    settle();
    EXPECT_EQ(rivi4->text(), QStringLiteral(" "));
    key(leveys, Qt::Key_5, QStringLiteral("5"));
    settle();
    EXPECT_EQ(dz().Syottokotelo[3].Text(), "25");
    EXPECT_EQ(leveys->text(), QStringLiteral("25"));

    boxes.queue(MsgAnswer::OK);
    key(leveys, Qt::Key_F1, {}, Qt::ShiftModifier);
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Poikkileikkauksen leveys");

    key(leveys, Qt::Key_Tab, QStringLiteral("\t"));
    settle();
    EXPECT_NE(ohjelma->app().focusedControl(), &dz().Syottokotelo[3]);
    EXPECT_EQ(leveys->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(ohjelma->tila.aktiivinenKotelo, 3);

    // The moment box stands outside the sketch box: its help comes once as well.
    click(laatikko(6));
    boxes.queue(MsgAnswer::OK);
    key(laatikko(6), Qt::Key_F1);
    settle();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].title, "Poikkileikkauksen taivutusmomentti H-suunnassa ");
}

// The strength-values window after a calculation of a 250 x 550 rectangle (A500HW,
// "1.15"/"1.50", C30/37, every face XC3 with allowance 10, bars of 12 and stirrups of
// 8, R60): nine rows in each of its four columns, readable, the values in black.
TEST_F(ProgramFixture, StrengthValuesWindowShowsNineRows) {
    QWidget* leveys = adapter->widgetFor(dz().Syottokotelo[3]);
    ASSERT_NE(leveys, nullptr);
    click(leveys);
    for (QChar ch : QStringLiteral("250")) key(leveys, 0, QString(ch));
    settle();
    click(adapter->widgetFor(dz().Laskentakasky));
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    morvik::Suunnittelutila& t = ohjelma->tila;
    EXPECT_EQ(t.B, 250);
    EXPECT_EQ(t.cAla, 35);
    EXPECT_EQ(t.bPalo, 250);
    EXPECT_EQ(t.bminPalo, 120);
    morvik::Lujtul& l = ohjelma->Lujtul();
    EXPECT_FALSE(l.Visible());  // nothing in the program shows it
    EXPECT_EQ(l.Text2.Text(), "435\r\n434,78\r\n30\r\n2,03\r\n\r\n17,00\r\n1,35\r\n33000\r\n200000\r\n");
    l.Show();
    adapter->sync();
    settle();
    for (platform::TextBox* box : {&l.Text1, &l.Text4, &l.Text3, &l.Text2}) {
        auto* edit = qobject_cast<QPlainTextEdit*>(adapter->widgetFor(*box));
        ASSERT_NE(edit, nullptr) << box->name();
        QStringList lines = edit->toPlainText().split(u'\n');
        // Nine rows and the empty line after the last line break.
        EXPECT_EQ(lines.size(), 10) << box->name();
        // Every row fits the box's height.
        EXPECT_GE(edit->viewport()->height(), 9 * edit->fontMetrics().lineSpacing()) << box->name();
    }
    auto* arvot = qobject_cast<QPlainTextEdit*>(adapter->widgetFor(l.Text2));
    EXPECT_EQ(arvot->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(arvot->toPlainText().split(u'\n').at(1), QStringLiteral("434,78"));
    QWidget* client = adapter->clientWidget(l);
    ASSERT_NE(client, nullptr);
    QImage image = client->grab().toImage();
    EXPECT_TRUE(image.save(pngPath(QStringLiteral("lujtul.png"))));
}

TEST_F(ProgramFixture, ExitButtonAndCloseBoxesAskTheModel) {
    QWidget* exitButton = adapter->widgetFor(dz().Command2);
    ASSERT_NE(exitButton, nullptr);
    boxes.queue(MsgAnswer::Cancel);
    click(exitButton);
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Lopetatko laskennan");
    EXPECT_EQ(boxes.shown()[0].title, "Poistuminen ohjelmasta");
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OKCancel);
    EXPECT_FALSE(adapter->ended());
    EXPECT_EQ(ohjelma->app().focusedControl(), &dz().Command2);

    // The title-bar boxes of the frame and of the main window ask the same; the
    // window stays while the answer is Cancel.
    for (QWidget* w : {static_cast<QWidget*>(adapter->frameWindow()), adapter->windowWidget(dz())}) {
        boxes.queue(MsgAnswer::Cancel);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
    }
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[2].text, "Lopetatko laskennan");

    boxes.queue(MsgAnswer::OK);
    QPointer<QMainWindow> frame = adapter->frameWindow();
    click(exitButton);
    EXPECT_TRUE(ohjelma->paattynyt());
    EXPECT_TRUE(adapter->ended());
    EXPECT_TRUE(endedSignal);
    settle();
    EXPECT_TRUE(frame.isNull());
}

// ------------------------------------------------------------------ a small window of our own

class TestWindow : public platform::Form {
public:
    explicit TestWindow(platform::Application& app)
        : Form(app, "Koe", 320, 200),
          Text1(*this, nullptr, "Text1"),
          Text2(*this, nullptr, "Text2"),
          Check1(*this, nullptr, "Check1"),
          Combo1(*this, nullptr, "Combo1", -1, platform::ComboBox::Style::PickOnly),
          Combo2(*this, nullptr, "Combo2", -1, platform::ComboBox::Style::Editable),
          Picture1(*this, nullptr, "Picture1") {
        Text1.Move(150, 150, 1500, 300);
        Text1.TabIndex = 0;
        Text2.Move(150, 600, 1500, 300);
        Text2.TabIndex = 1;
        Check1.Move(150, 1050, 1500, 300);
        Check1.Caption = "&Valinta";
        Check1.TabIndex = 2;
        Combo1.Move(150, 1500, 1500, 315);
        Combo1.TabIndex = 3;
        for (const char* s : {"C25/30", "C30/37", "C35/45"}) Combo1.AddItem(s);
        Combo2.Move(150, 1950, 1500, 315);
        Combo2.TabIndex = 4;
        for (const char* s : {"6", "8", "10"}) Combo2.AddItem(s);
        Picture1.Move(2400, 150, 2100, 1500);
        Picture1.TabStop = false;
        Text1.onKeyDown = [this](int& k, int) { log.push_back("KeyDown " + std::to_string(k)); };
        Text1.onKeyPress = [this](int& k) {
            log.push_back("KeyPress " + std::to_string(k));
            if (typeOver) {
                typeOver = false;
                Text1.setText("");  // the first key typed into a fresh box clears it
            }
            if (k == 'x') k = 0;
            if (k == ',') k = '.';
        };
        Check1.onClick = [this] { log.push_back("Check1_Click"); };
        Combo1.onClick = [this] { log.push_back("Combo1_Click"); };
    }
    platform::TextBox Text1, Text2;
    platform::CheckBox Check1;
    platform::ComboBox Combo1, Combo2;
    platform::PictureBox Picture1;
    std::vector<std::string> log;
    bool typeOver = false;
};

struct WindowFixture : testing::Test {
    platform::ScriptedMessageBoxes boxes{true};
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<TestWindow> window;
    std::unique_ptr<QtAdapter> adapter;
    std::vector<std::string> modelErrors;

    void SetUp() override {
        platform::Services s;
        s.messageBoxes = &boxes;
        app = std::make_unique<platform::Application>(s, platform::Locale{','});
        window = std::make_unique<TestWindow>(*app);
        window->Show();
        adapter = std::make_unique<QtAdapter>(*app);
        adapter->onModelError = [this](const std::exception& e) { modelErrors.push_back(e.what()); };
        adapter->sync();
        settle();
    }
    void TearDown() override {
        EXPECT_TRUE(modelErrors.empty()) << modelErrors.front();
        adapter.reset();
        window.reset();
        app.reset();
        settle();
    }
    template <class W = QWidget>
    W* widget(platform::Control& c) {
        return qobject_cast<W*>(adapter->widgetFor(c));
    }
};

TEST_F(WindowFixture, KeyPressRunsBeforeTheCharacterLands) {
    struct Case {
        const char* name;
        bool typeOver;
        int qtKey;
        QString text;
        std::string expected;
    };
    const Case cases[] = {
        {"type-over empties the box first", true, Qt::Key_7, "7", "7"},
        {"a cancelled key leaves the text", false, Qt::Key_X, "x", "300"},
        {"a changed key types the new character", false, Qt::Key_Comma, ",", "300."},
        {"backspace edits at the caret", false, Qt::Key_Backspace, "\b", "30"},
    };
    auto* edit = widget<QLineEdit>(window->Text1);
    ASSERT_NE(edit, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Text2.SetFocus();
        window->Text1.setText("300");
        window->typeOver = c.typeOver;
        adapter->sync();
        click(edit);  // the caret lands where the press is; End puts it last
        ASSERT_EQ(app->focusedControl(), &window->Text1);
        ASSERT_EQ(edit->window()->focusWidget(), edit);
        key(edit, Qt::Key_End);
        window->log.clear();
        key(edit, c.qtKey, c.text);
        EXPECT_EQ(window->Text1.Text(), c.expected);
        EXPECT_EQ(edit->text().toStdString(), c.expected);
        ASSERT_EQ(window->log.size(), 2u);
        EXPECT_EQ(window->log[1], "KeyPress " + std::to_string(c.text.at(0).unicode()));
    }
    // Keys without a character give KeyDown only and still move the caret.
    window->log.clear();
    key(edit, Qt::Key_Home);
    EXPECT_EQ(window->log, (std::vector<std::string>{"KeyDown 36"}));
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(WindowFixture, TabMovesTheFocusThroughTheModelWithTheCaretAtTheEnd) {
    auto* first = widget<QLineEdit>(window->Text1);
    auto* second = widget<QLineEdit>(window->Text2);
    window->Text2.setText("550");
    adapter->sync();
    click(first);
    window->log.clear();
    key(first, Qt::Key_Tab, "\t");
    EXPECT_EQ(app->focusedControl(), &window->Text2);
    EXPECT_EQ(second->window()->focusWidget(), second);
    EXPECT_FALSE(second->hasSelectedText());
    EXPECT_EQ(second->cursorPosition(), 3);
    EXPECT_TRUE(window->log.empty());  // Tab raises no key event in the box it leaves
    key(second, Qt::Key_Backtab, "", Qt::ShiftModifier);
    EXPECT_EQ(app->focusedControl(), &window->Text1);
    EXPECT_EQ(first->window()->focusWidget(), first);

    // What a handler selects shows selected; typing then replaces it.
    window->Text2.onGotFocus = [this] { window->Text2.setSelection(0, 3); };
    key(first, Qt::Key_Tab, "\t");
    EXPECT_EQ(second->selectedText(), "550");
    key(second, Qt::Key_4, "4");
    EXPECT_EQ(window->Text2.Text(), "4");
    EXPECT_EQ(second->text(), "4");
}

TEST_F(WindowFixture, ChecksListsAndAcceleratorsGoToTheModel) {
    auto* check = widget<QCheckBox>(window->Check1);
    ASSERT_NE(check, nullptr);
    click(check);
    EXPECT_EQ(window->Check1.Value(), 1);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(window->log, (std::vector<std::string>{"Check1_Click"}));
    EXPECT_EQ(app->focusedControl(), &window->Check1);

    // Alt + the letter after "&" clicks it again, as the model decides.
    key(check, Qt::Key_V, "v", Qt::AltModifier);
    EXPECT_EQ(window->Check1.Value(), 0);
    EXPECT_FALSE(check->isChecked());

    // A pick in the list's pop-up is the model's pick.
    auto* combo = widget<QComboBox>(window->Combo1);
    ASSERT_NE(combo, nullptr);
    window->log.clear();
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(window->Combo1.ListIndex(), 2);
    EXPECT_EQ(window->Combo1.Text(), "C35/45");
    EXPECT_EQ(window->log, (std::vector<std::string>{"Combo1_Click"}));
    EXPECT_EQ(app->focusedControl(), &window->Combo1);

    // Typing into an editable list edits its text; the entry follows the text.
    auto* editable = widget<QComboBox>(window->Combo2);
    ASSERT_NE(editable, nullptr);
    window->Combo2.setText("1");
    adapter->sync();
    click(editable);
    key(editable, Qt::Key_End);
    key(editable, Qt::Key_0, "0");
    EXPECT_EQ(window->Combo2.Text(), "10");
    EXPECT_EQ(window->Combo2.ListIndex(), 2);
    EXPECT_EQ(editable->currentText(), "10");
    key(editable, Qt::Key_Backspace, "\b");
    EXPECT_EQ(window->Combo2.Text(), "1");
    EXPECT_EQ(window->Combo2.ListIndex(), -1);
    EXPECT_EQ(editable->lineEdit()->text(), "1");
    EXPECT_EQ(editable->lineEdit()->cursorPosition(), 1);

    // The model refuses the focus: Qt's focus stays where the model keeps it, and
    // the refused box never had it for a moment either.
    window->Text1.onLostFocus = [this] { window->Text1.SetFocus(); };
    window->Text1.SetFocus();
    adapter->sync();
    struct FocusCounter : QObject {
        int focusIns = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            focusIns += e->type() == QEvent::FocusIn;
            return false;
        }
    } counter;
    widget(window->Text2)->installEventFilter(&counter);
    click(widget(window->Text2));
    EXPECT_EQ(app->focusedControl(), &window->Text1);
    EXPECT_EQ(widget(window->Text1)->window()->focusWidget(), widget(window->Text1));
    EXPECT_EQ(counter.focusIns, 0);
}

TEST_F(WindowFixture, WindowsLoadedLaterGetWidgetsAndUnloadedOnesLoseThem) {
    std::unique_ptr<TestWindow> later;
    window->Check1.onClick = [&] {
        later = std::make_unique<TestWindow>(*app);
        later->Caption = "Myöhempi ikkuna";
        later->Show();
    };
    click(widget(window->Check1));
    ASSERT_NE(later, nullptr);
    QPointer<QWidget> top = adapter->windowWidget(*later);
    ASSERT_FALSE(top.isNull());
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Myöhempi ikkuna"));
    EXPECT_EQ(adapter->clientWidget(*later)->size(), QSize(320, 200));
    QPointer<QWidget> text = adapter->widgetFor(later->Text1);
    ASSERT_FALSE(text.isNull());
    EXPECT_EQ(text->parentWidget(), adapter->clientWidget(*later));

    // Its title-bar box hides it (the model decides), and it comes back as it was.
    EXPECT_FALSE(top->close());
    EXPECT_FALSE(later->Visible());
    EXPECT_TRUE(top->isHidden());
    later->Show();
    adapter->sync();
    EXPECT_TRUE(top->isVisible());

    later.reset();  // unloaded
    adapter->sync();
    settle();
    EXPECT_TRUE(top.isNull());
    EXPECT_TRUE(text.isNull());
    EXPECT_NE(adapter->windowWidget(*window), nullptr);
}

TEST_F(WindowFixture, SurfacesPaintTheirDrawingWithTheModelsFont) {
    platform::PictureBox& p = window->Picture1;
    p.setBackColor(platform::RGB(255, 255, 255));
    p.setScaleMode(platform::ScaleMode::Pixels);
    p.BoxFilled(10, 10, 40, 30, platform::RGB(255, 0, 0));
    p.setCurrentX(10);
    p.setCurrentY(50);
    p.Print("Uudista laskenta!");
    adapter->sync();
    QWidget* outer = widget(p);
    ASSERT_NE(outer, nullptr);
    QImage image = outer->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(image.save(pngPath(QStringLiteral("picturebox.png"))));
    // The drawing area starts inside the two-pixel border.
    EXPECT_EQ(image.pixelColor(2 + 25, 2 + 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2 + 5, 2 + 5), QColor(255, 255, 255));
    int dark = 0;
    for (int y = 52; y < 66; ++y)
        for (int x = 12; x < 100; ++x) dark += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 30);

    // The painter's font measures what the model measures.
    for (float pt : {8.0f, 10.0f}) {
        platform::FontSpec face{"Arial", pt, true, false};
        QFontMetricsF qm(morvik::qtui::makeFont(face.name, platform::fontPixelSize(pt), true, false));
        EXPECT_EQ(qm.horizontalAdvance(QStringLiteral("Vaadittava minimiteräsmäärä AVATo")),
                  platform::textWidthPx(face, "Vaadittava minimiteräsmäärä AVATo"));
    }
}

// A sync repaints a drawing area only when its drawing changed since it was last painted; a
// changed drawing, also one cleared and drawn again, is always repainted.
TEST_F(WindowFixture, ASyncRepaintsADrawingOnlyWhenItChanged) {
    platform::PictureBox& p = window->Picture1;
    p.setScaleMode(platform::ScaleMode::Pixels);
    p.BoxFilled(10, 10, 40, 30, platform::RGB(255, 0, 0));
    adapter->sync();
    settle();
    auto* outer = widget<morvik::qtui::PictureBoxWidget>(p);
    ASSERT_NE(outer, nullptr);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    outer->inner()->installEventFilter(&counter);
    auto paintsAfterSync = [&] {
        counter.paints = 0;
        adapter->sync();
        settle();
        return counter.paints;
    };

    EXPECT_EQ(paintsAfterSync(), 0);  // nothing changed
    p.Cls();
    p.BoxFilled(10, 10, 40, 30, platform::RGB(255, 0, 0));
    EXPECT_GT(paintsAfterSync(), 0);  // the same again, yet drawn anew
    EXPECT_EQ(paintsAfterSync(), 0);
    p.Cls();
    p.BoxFilled(50, 10, 80, 30, platform::RGB(0, 0, 255));
    EXPECT_GT(paintsAfterSync(), 0);
    QImage image = outer->inner()->grab().toImage();
    EXPECT_EQ(image.pixelColor(25, 20), image.pixelColor(5, 5));  // the red box is gone
    EXPECT_EQ(image.pixelColor(65, 20), QColor(0, 0, 255));
}

// ------------------------------------------------------------------ services

TEST(QtMessageBoxes, ButtonsTitlesAndClosing) {
    struct Case {
        MsgButtons buttons;
        std::optional<std::string> title;
        QString press;  // a button's text, or "" to close the box by its title bar
        MsgAnswer expected;
        QString shownTitle;
        QStringList shownButtons;
    };
    const QString zeroWidth(QChar(0x200B));
    const Case cases[] = {
        {MsgButtons::OK, std::nullopt, "OK", MsgAnswer::OK, "Morvik-3", {"OK"}},
        {MsgButtons::OKCancel, std::string("Poistuminen ohjelmasta"), "", MsgAnswer::Cancel,
         "Poistuminen ohjelmasta", {"OK", "Peruuta"}},
        {MsgButtons::OKCancel, std::string(" "), "OK", MsgAnswer::OK, " ", {"OK", "Peruuta"}},
        {MsgButtons::YesNo, std::string(""), "Ei", MsgAnswer::No, zeroWidth, {"Kyllä", "Ei"}},
        {MsgButtons::YesNo, std::string("Huomio"), "Kyllä", MsgAnswer::Yes, "Huomio", {"Kyllä", "Ei"}},
    };
    morvik::qtui::QtMessageBoxes service;
    int beforeShow = 0;
    service.beforeShow = [&beforeShow] { ++beforeShow; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTitle.toStdString() + " / " + c.press.toStdString());
        QString title, text;
        QStringList buttons;
        bool modal = false, iconless = false, survivedClose = false;
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            width = box->width();
            text = box->text();
            modal = box->windowModality() == Qt::ApplicationModal;
            iconless = box->icon() == QMessageBox::NoIcon;
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            if (c.buttons == MsgButtons::YesNo) {
                box->close();  // refused: only an answer closes it
                survivedClose = box->isVisible();
            }
            if (c.press.isEmpty()) {
                box->close();
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == c.press) b->click();
        });
        MsgAnswer answer = service.show("Lopetatko\r\nlaskennan", c.title, c.buttons);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(title, c.shownTitle);
        EXPECT_EQ(text, "Lopetatko\nlaskennan");
        buttons.sort();
        QStringList expectedButtons = c.shownButtons;
        expectedButtons.sort();
        EXPECT_EQ(buttons, expectedButtons);
        EXPECT_TRUE(modal);
        EXPECT_TRUE(iconless);
        // Wide enough for its title: the title bar never cuts it short.
        EXPECT_GT(width, QFontMetrics(QApplication::font()).horizontalAdvance(title)) << width;
        if (c.buttons == MsgButtons::YesNo) {
            EXPECT_TRUE(survivedClose);
        }
    }
    EXPECT_EQ(beforeShow, 5);
}

TEST(QtPrinting, WithoutAPrinterPagesAndScreenCopiesGoToAPdfInTheDocumentsFolder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    std::vector<std::string> notes;
    morvik::qtui::QtPrintOutput out(morvik::qtui::QtPrintOutput::Destination::PdfOnly);
    out.notify = [&notes](const std::string& s) { notes.push_back(s); };
    morvik::qtui::QtPrintSink sink(out);
    {
        DocumentsFolder docs(tmp.path());
        platform::Printer printer(&sink);
        printer.setScaleMode(platform::ScaleMode::Millimeters);
        printer.Print("Morvik-3 tuloste");
        printer.NewPage();
        printer.Line(10, 10, 200, 280);
        ASSERT_TRUE(printer.EndDoc());
    }
    const QString pdf = out.lastPdfPath();
    EXPECT_TRUE(pdf.startsWith(tmp.path() + "/Documents/morvik3-")) << pdf.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(pdf.toStdString()), std::string::npos);

    // A screen copy of a window goes the same way, onto one page.
    platform::ScriptedMessageBoxes boxes;
    platform::Services s;
    s.messageBoxes = &boxes;
    platform::Application app(s);
    TestWindow window(app);
    window.Show();
    morvik::qtui::QtScreenCopies copies(out);
    {
        QtAdapter adapter(app);
        copies.beforeCopy = [&adapter] { adapter.sync(); };
        copies.clientWidget = [&adapter](platform::Form& f) { return adapter.clientWidget(f); };
        DocumentsFolder docs(tmp.path());
        EXPECT_TRUE(copies.printScreenCopy(window));
        EXPECT_NE(out.lastPdfPath(), pdf);
        EXPECT_TRUE(QFile::exists(out.lastPdfPath()));
    }
    settle();

    // A documents folder that cannot be made: the printout fails and says nothing.
    notes.clear();
    QFile blocker(tmp.filePath("home-is-a-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DocumentsFolder docs(blocker.fileName());
    platform::Printer printer(&sink);
    printer.Print("Ei paperia");
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_TRUE(notes.empty());
}

TEST(QtClock, TodayIsDayMonthYear) {
    std::string today = morvik::qtui::QtClock().today();
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today, QDate::currentDate().toString("dd-MM-yyyy").toStdString());
}

}  // namespace
