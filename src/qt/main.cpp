// Morvik-3: the program's windows shown with Qt.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <exception>

#include "app/ohjelma.h"
#include "qt/adapter.h"
#include "qt/painter.h"
#include "qt/services.h"

namespace {

// The program's icon: a beam section with its tension bars, as on the type buttons.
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

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // Fusion with its own light palette, so that the program's colours show as the
    // program sets them whatever the desktop's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(programIcon());
    QApplication::setFont(morvik::qtui::makeFont("Liberation Sans", 12, false, false));

    // The user's decimal separator, as the system gives it.
    platform::Locale locale;
    const QString point = QLocale::system().decimalPoint();
    locale.decimalSeparator = point == QStringLiteral(".") ? '.' : ',';

    morvik::qtui::QtMessageBoxes boxes;
    morvik::qtui::QtClock clock;
    morvik::qtui::QtPrintOutput printOutput;
    morvik::qtui::QtPrintSink printSink(printOutput);
    morvik::qtui::QtScreenCopies screenCopies(printOutput);
    platform::Services services;
    services.messageBoxes = &boxes;
    services.clock = &clock;
    services.printSink = &printSink;
    services.screenCopies = &screenCopies;

    try {
        morvik::Ohjelma ohjelma(services, locale);
        platform::Application& app = ohjelma.app();
        morvik::qtui::QtAdapter adapter(app);
        boxes.beforeShow = [&adapter] { adapter.sync(); };
        printOutput.notify = [&app](const std::string& text) { app.MsgBox(text); };
        screenCopies.beforeCopy = [&adapter] { adapter.sync(); };
        screenCopies.clientWidget = [&adapter](platform::Form& f) { return adapter.clientWidget(f); };
        QObject::connect(&adapter, &morvik::qtui::QtAdapter::programEnded, &qapp, &QCoreApplication::quit,
                         Qt::QueuedConnection);

        ohjelma.kaynnista();
        adapter.sync();
        const int rc = adapter.ended() ? 0 : QApplication::exec();
        // The windows go before the program object; nothing may reach them after.
        boxes.beforeShow = nullptr;
        printOutput.notify = nullptr;
        screenCopies.beforeCopy = nullptr;
        screenCopies.clientWidget = nullptr;
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvik3: %s\n", e.what());
        return 1;
    }
}
