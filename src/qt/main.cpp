// Morvik-3: the program's windows shown with Qt.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "state/ohjelma.h"
#include "qt/adapter.h"
#include "qt/app_setup.h"
#include "qt/services.h"

int main(int argc, char** argv) {
    // Asked before QApplication is constructed, since the check only reads the environment and
    // needs no application object.
    const std::string noDisplay = morvik::qtui::missingDisplay();
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        return 1;
    }
    QApplication qapp(argc, argv);
    morvik::qtui::setUpApplication();

    const platform::Locale locale = morvik::qtui::systemLocale();

    morvik::qtui::QtMessageBoxes boxes;
    morvik::qtui::QtClock clock;
    morvik::qtui::QtPrintOutput printOutput;
    // Both print roads hold a reference to the one printOutput, so it is declared before them and
    // outlives them, and the notify set on it below serves both.
    morvik::qtui::QtPrintSink printSink(printOutput);
    morvik::qtui::QtScreenCopies screenCopies(printOutput);
    morvik::qtui::QtScreen screen;
    // Holds plain pointers to the locals above; declared outside the try block, they outlive
    // ohjelma.
    platform::Services services;
    services.messageBoxes = &boxes;
    services.clock = &clock;
    services.printSink = &printSink;
    services.screenCopies = &screenCopies;
    services.screen = &screen;

    try {
        morvik::Ohjelma ohjelma(services, locale);
        platform::Application& app = ohjelma.app();
        morvik::qtui::QtAdapter adapter(app);
        // The hooks capture adapter and app by reference, and both die with the try block while
        // the services live on.
        boxes.beforeShow = [&adapter] { adapter.sync(); };
        printOutput.notify = [&app](const std::string& text) { app.MsgBox(text); };
        screenCopies.beforeCopy = [&adapter] { adapter.paintNow(); };
        printSink.beforePage = [&adapter] { adapter.paintNow(); };
        screenCopies.clientWidget = [&adapter](platform::Form& f) { return adapter.clientWidget(f); };
        // Connected before kaynnista() so that an end during startup is not missed. Queued, so
        // quit() runs from the event loop after the handler that ended the program has returned.
        QObject::connect(&adapter, &morvik::qtui::QtAdapter::programEnded, &qapp, &QCoreApplication::quit,
                         Qt::QueuedConnection);

        ohjelma.kaynnista();
        adapter.sync();
        // A program that already ended while starting skips the event loop and exits with 0.
        const int rc = adapter.ended() ? 0 : QApplication::exec();
        // The windows go before the program object; nothing may reach them after.
        boxes.beforeShow = nullptr;
        printOutput.notify = nullptr;
        screenCopies.beforeCopy = nullptr;
        screenCopies.clientWidget = nullptr;
        printSink.beforePage = nullptr;
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvik3: %s\n", e.what());
        return 1;
    }
}
