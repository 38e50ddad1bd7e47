#include "state/moduuli1.h"

#include <utility>

#include "platform/text/numbers.h"
#include "platform/ui/keys.h"

namespace morvik {


void Kotelon_tyhjennys(Suunnittelutila& tila, platform::TextBox& kotelo, int& KeyAscii) {
    // Copying or cutting the old value is not typing a new one: emptying the box
    // first would leave nothing to copy and lose the value.
    // A read-only box takes no character, so it must not lose what it shows either.
    namespace keys = platform::keys;
    if (tila.kirjoitusAlkanut == 0 && !kotelo.Locked && KeyAscii != keys::Backspace && KeyAscii != keys::Tab &&
        KeyAscii != keys::Enter && KeyAscii != keys::CtrlC && KeyAscii != keys::CtrlX)
        kotelo.setText("");
    tila.kirjoitusAlkanut = 1;
}

platform::LeadingNumber luettuDesimaaliluku(std::string teksti) {
    const auto p = teksti.find(',');
    if (p != std::string::npos) teksti[p] = '.';
    return platform::readLeadingNumberKind(teksti);
}

double Desimaaliluku(std::string teksti) { return luettuDesimaaliluku(std::move(teksti)).value; }

}  // namespace morvik
