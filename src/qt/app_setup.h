#pragma once
// What the program sets on its QApplication before any window is shown; the
// offscreen tests set the same, so their pictures look as the program does.
#include <string>

#include "platform/text/numbers.h"

namespace morvik::qtui {

// Fusion with its own light palette, so that the program's colours show as the
// program sets them whatever the desktop's theme; the program's icon; Liberation
// Sans for the texts the program does not set itself (menus, message boxes).
// Needs the QApplication made.
void setUpApplication();

// The user's decimal separator, as the system gives it: the one place the desktop's locale
// enters the program. Needs the QApplication made.
platform::Locale systemLocale();

// Why no window can be opened, or "" when a display is there to open one on. Qt
// itself would only abort with a message about platform plugins.
std::string missingDisplay();

}  // namespace morvik::qtui
