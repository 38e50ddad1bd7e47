#pragma once
// Shared inside the adapter: the views it keeps of each window and control, and the
// small conversions its parts use.
#include "qt/adapter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "platform/text/chars.h"
#include "platform/ui/keys.h"
#include "qt/painter.h"
#include "qt/surface_widgets.h"

namespace morvik::qtui {

using platform::CheckBox;
using platform::ComboBox;
using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::Label;
using platform::OptionButton;
using platform::PictureBox;
using platform::TextBox;
namespace keys = platform::keys;

// "&Lopeta" -> "Lopeta", "A && B" -> "A & B": for widgets where Qt would grab the
// accelerator itself (it must reach the model) or show the "&".
QString withoutMnemonic(const std::string& caption);
QString escapeAmpersands(QString s);
// Multi-line boxes hold CR LF; the widget shows a line break for it.
QString toMultiLine(const std::string& text);
std::string fromMultiLine(const QString& shown);
Qt::Alignment horizontalAlignment(int a);
// A button's caption broken at its blanks into lines that fit the given width, as a
// button of the classic toolkit shows a caption too long for one line; a word longer
// than the width stays whole on its own line. The "&" of an accelerator is not measured.
QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width);
QRect pixelRectOf(const Control& c);
// What the painting of a surface follows: its drawing (by the display list's revision, so
// that a sync does not walk a drawing of many thousand items) and the size of its client
// area. A surface is repainted only when its stamp changed since it was last painted.
struct DrawingStamp {
    std::uint64_t revision = 0;
    double width = 0, height = 0;
    bool operator==(const DrawingStamp&) const = default;
};
DrawingStamp drawingStamp(const platform::Surface& s);
// A surface's drawing on a transparent pixmap of its size (a button's picture).
QPixmap picturePixmap(const platform::Surface& s);
void setColors(QWidget* w, std::initializer_list<QPalette::ColorRole> backRoles,
               std::initializer_list<QPalette::ColorRole> textRoles, const QColor& back, const QColor& fore);


struct QtAdapter::ControlView {
    Control* control = nullptr;
    ControlKind kind = ControlKind::Label;
    QPointer<QWidget> widget;
    SurfaceWidget* surface = nullptr;  // the drawing area of a picture box
    QWidget* area = nullptr;           // where the controls it contains go
    bool multiLine = false;
    std::vector<std::string> items;
    std::optional<std::pair<int, int>> selection;  // the model's, as last seen
    std::optional<DrawingStamp> drawing;
    std::optional<platform::Color> back, fore;
    std::vector<QObject*> watched;
};

struct QtAdapter::FormView {
    Form* form = nullptr;
    std::string name;
    QPointer<QMainWindow> mainWindow;  // a top-level window (also the frame)
    QPointer<QMdiSubWindow> sub;       // a window inside the frame
    QPointer<QMdiArea> mdi;            // the frame's window area
    SurfaceWidget* client = nullptr;   // the client area (not for the frame)
    std::map<const Control*, std::unique_ptr<ControlView>> controls;
    std::optional<std::string> menuSignature;
    std::optional<DrawingStamp> drawing;
    std::optional<platform::Color> back;
    bool placed = false;
    double left = 0, top = 0;
    std::vector<QObject*> watched;

    QWidget* window() const {
        if (sub) return sub;
        return mainWindow;
    }
};

}  // namespace morvik::qtui
