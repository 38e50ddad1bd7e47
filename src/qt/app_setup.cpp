#include "qt/app_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleFactory>

#include "qt/painter.h"
#include "qt/program_icon.h"

namespace morvik::qtui {

namespace {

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
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIconImage(32))));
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
