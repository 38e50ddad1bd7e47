#include "qt/app_setup.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include "qt/painter.h"

namespace morvik::qtui {

namespace {

// The program's icon: a beam section with its tension bars, as on the type pictures.
QIcon programIcon() {
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 128));
    QPainter p(&pm);
    p.fillRect(11, 6, 10, 20, QColor(175, 179, 188));
    p.fillRect(13, 22, 6, 2, Qt::black);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 31, 31);
    return QIcon(pm);
}

}  // namespace

void setUpApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(programIcon());
    QApplication::setFont(makeFont("Liberation Sans", 12, false, false));
}

std::string missingDisplay() {
#if defined(Q_OS_LINUX) || defined(__linux__)
    // A platform chosen by hand (offscreen, vnc, ...) needs no display.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return "";
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return "";
    return "Morvik-3 tarvitsee graafisen näytön, mutta DISPLAY- ja WAYLAND_DISPLAY-muuttujat puuttuvat. "
           "Käynnistä ohjelma työpöytäistunnossa.\n"
           "Morvik-3 needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set. "
           "Start the program in a desktop session.";
#else
    return "";
#endif
}

}  // namespace morvik::qtui
