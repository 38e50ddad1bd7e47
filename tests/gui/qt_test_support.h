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
#include "app/ohjelma.h"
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

// ------------------------------------------------------------------ the real program

struct ProgramFixture : testing::Test {
    platform::ScriptedMessageBoxes boxes{true};
    platform::FixedClock clock{"12-12-2026"};
    platform::RecordingScreenCopies copies;
    std::unique_ptr<morvik::Ohjelma> ohjelma;
    std::unique_ptr<QtAdapter> adapter;
    std::vector<std::string> modelErrors;
    bool endedSignal = false;

    void SetUp() override {
        platform::Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        s.screenCopies = &copies;
        ohjelma = std::make_unique<morvik::Ohjelma>(s, platform::Locale{','});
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

}  // namespace morvik_gui
