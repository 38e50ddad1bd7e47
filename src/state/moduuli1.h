#pragma once
// The routines that every window with number boxes shares: type-over of a freshly
// focused box, reading a number typed with a decimal comma or point, and the text an
// opener puts into a box.
#include <cmath>
#include <string>

#include "state/suunnittelutila.h"
#include "platform/text/numbers.h"
#include "platform/ui/controls.h"

namespace morvik {

// Called from a box's key handler before the key lands. The first key after an
// input box got the focus empties the box (Backspace, Tab, Enter and the copy keys
// Ctrl+C / Ctrl+X excepted; a read-only box is never emptied); every key then marks
// typing as started. The state is the one program-wide tila.kirjoitusAlkanut,
// whichever window the box is on.
// KeyAscii is left as it is.
void Kotelon_tyhjennys(Suunnittelutila& tila, platform::TextBox& kotelo, int& KeyAscii);

// The number at the start of a box text, the first "," read as a decimal point;
// 0 when the text does not begin with a number. No side effect.
double Desimaaliluku(std::string teksti);
// The same reading with what it found: a number, none, or one beyond the double range.
platform::LeadingNumber luettuDesimaaliluku(std::string teksti);

// A value an auxiliary window puts in an input box: the sign-blank form in the user's decimal
// separator, so that what the program writes reads as what the user types beside it. A value
// the main calculation could not bring to a finite number (a section typed near the top of the
// double range) is no input: the box is left empty, and the window's own check refuses the run
// until the user types one.
template <typename T>
std::string laatikkoon(T v, char erotin) {
    return std::isfinite(static_cast<double>(v)) ? platform::signBlank(v, erotin) : std::string();
}

}  // namespace morvik
