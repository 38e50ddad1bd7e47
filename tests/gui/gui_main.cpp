// The one main() of the gui test program; every test under tests/gui shares it. Qt widgets,
// fonts and painters need a QApplication, created here before any test runs. The tests are
// meant for the offscreen platform (CTest sets QT_QPA_PLATFORM=offscreen); it is also the
// default here, so that listing the tests at build time and a run by hand need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "qt/app_setup.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The style, palette and fonts of the program, so that the pictures show its look.
    morvik::qtui::setUpApplication();
    return RUN_ALL_TESTS();
}
