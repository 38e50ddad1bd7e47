#pragma once
// What the offscreen Qt tests share: the real program with its adapter, and input
// that reaches the windows as the window system delivers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "diagrams/kuva.h"
#include "platform/ui/scripted_services.h"
#include "qt/adapter.h"
#include "qt/painter.h"
#include "qt/services.h"

// The hooks QtGui exports for test input (what QTest itself uses).
void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                         Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                       const QString& text, bool autorep, ushort count);

namespace morvik_gui {

using morvik::qtui::QtAdapter;
using platform::MsgAnswer;
using platform::MsgButtons;

inline QString pngPath(const QString& name) {
    QString dir = qEnvironmentVariable("MORVIK_PNG_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(MORVIK_PNG_DEFAULT_DIR);
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

inline void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QPoint centreOf(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// Input arrives as the window system delivers it (spontaneous events through the
// window), so that Qt's own focus handling runs exactly as it does for a person.
inline int nextTimestamp() {
    static int t = 0;
    return t += 10000;  // far apart: never a double click
}

// A left click: press, then release.
inline void click(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    QPointer<QWidget> alive(top);
    const QPointF local = w->mapTo(top, at);
    const QPointF global = top->mapToGlobal(local);
    qt_handleMouseEvent(top->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, nextTimestamp());
    if (!alive || !top->windowHandle()) return;
    qt_handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, nextTimestamp());
}
inline void click(QWidget* w) { click(w, centreOf(w)); }

// A key typed in the window of w: it reaches whatever has Qt's focus there.
inline void key(QWidget* w, int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWindow* window = w->window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, qtKey, mods, text, false, 1);
    qt_handleKeyEvent(window, QEvent::KeyRelease, qtKey, mods, text, false, 1);
}

inline QRect expectedRect(const platform::Control& c) {
    platform::PixelRect r = c.pixelRect();
    return QRect(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)));
}

// Points the user's documents folder somewhere else while it lives.
class DocumentsFolder {
public:
    explicit DocumentsFolder(const QString& home)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config-none").toUtf8());
    }
    ~DocumentsFolder() {
        qputenv("HOME", home_);
        if (config_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    QByteArray home_, config_;
};

// ------------------------------------------------------------------ the real program

struct ProgramFixture : testing::Test {
    platform::ScriptedMessageBoxes boxes{true};
    platform::FixedClock clock{"12-12-2026"};
    platform::RecordingScreenCopies copies;
    platform::Locale locale{','};  // pinned; a fixture may take the system's instead
    std::unique_ptr<morvik::Ohjelma> ohjelma;
    std::unique_ptr<QtAdapter> adapter;
    std::vector<std::string> modelErrors;
    bool endedSignal = false;

    // The screen the windows open on; none by default (the window system places them).
    virtual platform::ScreenService* naytto() { return nullptr; }

    void SetUp() override {
        platform::Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        s.screenCopies = &copies;
        s.screen = naytto();
        ohjelma = std::make_unique<morvik::Ohjelma>(s, locale);
        adapter = std::make_unique<QtAdapter>(ohjelma->app());
        adapter->onModelError = [this](const std::exception& e) { modelErrors.push_back(e.what()); };
        QObject::connect(adapter.get(), &QtAdapter::programEnded, [this] { endedSignal = true; });
        ohjelma->kaynnista();
        adapter->sync();
        settle();
    }
    void TearDown() override {
        EXPECT_TRUE(modelErrors.empty()) << modelErrors.front();
        adapter.reset();
        ohjelma.reset();
        settle();
    }
    morvik::Devezavi& dz() { return ohjelma->Devezavi(); }
};

// The result column of the worked rectangle (the start values with 20 mm bars), row by row.
inline const std::vector<std::pair<int, QString>> kTyoesimerkinSarake = {
    {1, QStringLiteral("As=   1034")},
    {2, QStringLiteral("T20   3.3 kpl")},
    {3, QStringLiteral("As,min= 224")},
    {5, QStringLiteral("( µ=  .157   z/d=  .889 )")},
    {6, QStringLiteral("Mred/Mkimm enintään 0,76")},
    {7, QStringLiteral("Asw= 617")},
    {8, QStringLiteral("T8 k 162 2-leikkeiset")},
    {9, QStringLiteral("Max hakajako  372")},
    {10, QStringLiteral("Asw,min s=1000  262")},
    {11, QStringLiteral("T8 k 372 ( 382) 2-leikk")},
    {12, QStringLiteral(" ")},
    {14, QStringLiteral(" ")},
    {15, QStringLiteral("VRd,max (45 ast)=602")},
    {16, QStringLiteral("VRd,max (22 ast)=415")},
    {17, QStringLiteral("VRd,c(kN)           =68")},
};

// The program driven as a user drives it: picks, typing, the calculate button, and what the
// result column, the picture window and the help panel then show.
struct LaskentaFixture : ProgramFixture {
    // Picks an entry of a real list as a user does.
    void poimi(platform::ComboBox& lista, const char* rivi) {
        auto* combo = qobject_cast<QComboBox*>(adapter->widgetFor(lista));
        ASSERT_NE(combo, nullptr);
        click(combo);
        settle();
        const int i = combo->findText(QString::fromUtf8(rivi));
        ASSERT_GE(i, 0) << rivi;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        // A pick closes the list, or the next click would only close it.
        combo->hidePopup();
        settle();
    }
    // Types over a box of the main window.
    void kirjoita(int laatikko, const char* teksti) {
        QWidget* w = adapter->widgetFor(dz().Syottokotelo[laatikko]);
        ASSERT_NE(w, nullptr);
        click(w);
        for (QChar ch : QString::fromUtf8(teksti)) key(w, 0, QString(ch));
        settle();
    }
    void laske() {
        click(adapter->widgetFor(dz().Laskentakasky));
        settle();
    }
    // The calculate button, then a click on the identifier box, which has no handlers: any
    // visit of an input has ended.
    void laskeJaJata() {
        laske();
        jata();
    }
    void jata() {
        click(adapter->widgetFor(dz().kohdelokero));
        settle();
    }
    // The results withdrawn on the screen: the warning in row 0, rows 1 to 17 blank, and
    // "T&aipuma" and the picture window's diagram switch disabled.
    void odotaPoistetut() {
        EXPECT_EQ(rivi(0), QStringLiteral("Uudista laskenta!"));
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), QStringLiteral(" ")) << "row " << i;
        EXPECT_FALSE(adapter->widgetFor(dz().Command3)->isEnabled());
        EXPECT_FALSE(adapter->widgetFor(ohjelma->Kuva().Command2)->isEnabled());
    }
    // A face's class changed in its box as a user does: clicked into, the last two characters
    // taken back and the new ones typed ("XC3" with "S3" gives "XS3").
    void pintaluokka(platform::TextBox& laatikko, const char* loppu) {
        QWidget* w = adapter->widgetFor(laatikko);
        ASSERT_NE(w, nullptr);
        click(w);
        key(w, Qt::Key_End);
        key(w, Qt::Key_Backspace);
        key(w, Qt::Key_Backspace);
        for (QChar ch : QString::fromUtf8(loppu)) key(w, 0, QString(ch));
        settle();
    }
    // The worked sections of the other types, picked by their picture and typed in.
    void tyyppi(platform::PictureBox& kuva) {
        click(adapter->widgetFor(kuva));
        settle();
    }
    void tPalkki() {
        tyyppi(dz().Picture2);
        poimi(dz().Combo_paater_D, "20");
        for (const auto& [laatikko, teksti] : {std::pair<int, const char*>{3, "300"}, {4, "500"}, {1, "100"},
                                              {2, "300"}, {7, "300"}, {6, "250"}})
            kirjoita(laatikko, teksti);
    }
    void leukapalkki() {
        tyyppi(dz().Picture3);
        poimi(dz().Combo_paater_D, "20");
        for (const auto& [laatikko, teksti] :
             {std::pair<int, const char*>{4, "600"}, {8, "150"}, {14, "150"}, {11, "240"}, {6, "200"}})
            kirjoita(laatikko, teksti);
    }
    void leveaLaatta() {
        tyyppi(dz().Picture4);
        poimi(dz().Combo_paater_D, "12");
        kirjoita(15, "220");
        kirjoita(6, "40");
    }
    QString rivi(int i) {
        return qobject_cast<QLineEdit*>(adapter->widgetFor(dz().Tulostuskotelo[i]))->text();
    }
    // "T&aipuma" clicked as a user does: the deflection window's client widget.
    QWidget* avaaTaipuma() {
        click(adapter->widgetFor(dz().Command3));
        settle();
        return adapter->clientWidget(ohjelma->Taipuma());
    }
    // The texts printed on the picture window, quoted as the display list shows them.
    std::vector<std::string> kuvanTekstit() {
        std::vector<std::string> v;
        for (const std::string& r : ohjelma->Kuva().dump())
            if (r.rfind("print ", 0) == 0) v.push_back(r.substr(r.find('"')));
        return v;
    }
    static bool sisaltaa(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    // The help panel lies over the start-up texts it shares its place with.
    void ohjeetNakyvissa() {
        QWidget* paa = adapter->clientWidget(dz());
        QWidget* paneeli = adapter->widgetFor(dz().Ohjelokero);
        ASSERT_NE(paneeli, nullptr);
        ASSERT_TRUE(paneeli->isVisible());
        QWidget* osuma = paa->childAt(paneeli->mapTo(paa, centreOf(paneeli)));
        EXPECT_TRUE(osuma == paneeli || paneeli->isAncestorOf(osuma));
    }
    void kuvat(const char* nimi) {
        QWidget* paa = adapter->clientWidget(dz());
        QWidget* kuva = adapter->clientWidget(ohjelma->Kuva());
        ASSERT_NE(paa, nullptr);
        ASSERT_NE(kuva, nullptr);
        EXPECT_TRUE(paa->grab().toImage().save(pngPath(QString::fromUtf8(nimi) + "_devezavi.png")));
        EXPECT_TRUE(kuva->grab().toImage().save(pngPath(QString::fromUtf8(nimi) + "_kuva.png")));
    }
};

// The real program printing where there is no printer: pages and screen copies go to a PDF
// in a temporary documents folder, and the message that names the file is a message box of
// the program. Made with the adapter's widgets once the program and its adapter exist.
struct PdfTulostus {
    QTemporaryDir tmp;
    platform::ScriptedMessageBoxes boxes{true};
    platform::FixedClock clock{"12-12-2026"};
    morvik::qtui::QtPrintOutput out{morvik::qtui::QtPrintOutput::Destination::PdfOnly};
    morvik::qtui::QtPrintSink sink{out};
    morvik::qtui::QtScreenCopies copies{out};

    platform::Services palvelut() {
        platform::Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        s.printSink = &sink;
        s.screenCopies = &copies;
        return s;
    }
    void kytke(morvik::Ohjelma& ohjelma, QtAdapter& adapter) {
        out.notify = [&ohjelma](const std::string& t) { ohjelma.app().MsgBox(t); };
        copies.beforeCopy = [&adapter] { adapter.paintNow(); };
        copies.clientWidget = [&adapter](platform::Form& f) { return adapter.clientWidget(f); };
        sink.beforePage = [&adapter] { adapter.paintNow(); };
    }
    void irrota() {
        out.notify = nullptr;
        copies.beforeCopy = nullptr;
        copies.clientWidget = nullptr;
        sink.beforePage = nullptr;
    }
};

// The real program started as main() starts it, printing through a PdfTulostus.
struct PdfOhjelma {
    explicit PdfOhjelma(PdfTulostus& t) : tulostus(t), ohjelma(t.palvelut(), platform::Locale{','}), adapter(ohjelma.app()) {
        tulostus.kytke(ohjelma, adapter);
        ohjelma.kaynnista();
        adapter.sync();
        settle();
    }
    ~PdfOhjelma() { tulostus.irrota(); }
    PdfOhjelma(const PdfOhjelma&) = delete;
    PdfOhjelma& operator=(const PdfOhjelma&) = delete;

    PdfTulostus& tulostus;
    morvik::Ohjelma ohjelma;
    QtAdapter adapter;
};

// The first page of a PDF rendered by pdftoppm at the given resolution, saved under the
// picture folder by the given name; a null image (and a failed test) without pdftoppm.
inline QImage pdfSivu(const QString& pdf, const QString& nimi, int dpi) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    EXPECT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is needed to look at the page";
    if (pdftoppm.isEmpty()) return {};
    const QString stem = pngPath(nimi);
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                 QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The printing notice as the user meets it: its paint events are counted while this lives,
// and each page or screen copy notes whether the notice was on the screen and already
// painted when it was made. Installed after PdfTulostus::kytke.
struct IlmoituksenMaalaukset : QObject {
    IlmoituksenMaalaukset(morvik::Ohjelma& ohjelma, QtAdapter& adapter, PdfTulostus& tulostus)
        : ohjelma_(ohjelma), adapter_(adapter), tulostus_(tulostus) {
        auto ennen = [this](const std::function<void()>& alkuperainen) {
            return [this, alkuperainen] {
                alkuperainen();
                QWidget* ilmoitus = widget();
                nakyvilla = ilmoitus && ilmoitus->isVisible();
                maalattuEnnen = maalauksia;
                if (ilmoitus) ilmoitus->grab().toImage().save(pngPath("tulostusilmoitus.png"));
            };
        };
        tulostus_.sink.beforePage = ennen(tulostus_.sink.beforePage);
        tulostus_.copies.beforeCopy = ennen(tulostus_.copies.beforeCopy);
        qApp->installEventFilter(this);
    }
    ~IlmoituksenMaalaukset() override { qApp->removeEventFilter(this); }
    IlmoituksenMaalaukset(const IlmoituksenMaalaukset&) = delete;
    IlmoituksenMaalaukset& operator=(const IlmoituksenMaalaukset&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            QWidget* ilmoitus = widget();
            auto* w = qobject_cast<QWidget*>(o);
            if (ilmoitus && w && (w == ilmoitus || ilmoitus->isAncestorOf(w))) ++maalauksia;
        }
        return false;
    }
    int maalauksia = 0;
    int maalattuEnnen = 0;  // paints of the notice when the last page or copy was made
    bool nakyvilla = false;  // the notice on the screen then

private:
    QWidget* widget() {
        return ohjelma_.TulostusKaynnissa.loaded() ? adapter_.windowWidget(ohjelma_.TulostusKaynnissa()) : nullptr;
    }
    morvik::Ohjelma& ohjelma_;
    QtAdapter& adapter_;
    PdfTulostus& tulostus_;
};

}  // namespace morvik_gui
