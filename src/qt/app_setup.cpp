#include "qt/app_setup.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionComboBox>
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

// Fusion, but a list with the keyboard focus always shows the style's focus frame, as a text
// box does: Fusion shows it only after a Tab, so a list reached by a click looked unfocused.
class FocusShownStyle : public QProxyStyle {
public:
    FocusShownStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        if (cc == CC_ComboBox && (opt->state & State_HasFocus)) {
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(opt)) {
                QStyleOptionComboBox shown = *combo;
                shown.state |= State_KeyboardFocusChange;
                QProxyStyle::drawComplexControl(cc, &shown, p, w);
                return;
            }
        }
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
};

}  // namespace

void setUpApplication() {
    QApplication::setStyle(new FocusShownStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(programIcon());
    QApplication::setFont(makeFont("Liberation Sans", 12, false, false));
}

platform::Locale systemLocale() {
    platform::Locale locale;
    locale.decimalSeparator = QLocale::system().decimalPoint() == QStringLiteral(".") ? '.' : ',';
    return locale;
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
