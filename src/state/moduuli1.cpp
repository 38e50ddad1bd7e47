#include "state/moduuli1.h"

#include "platform/text/numbers.h"

namespace morvik {

namespace {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kKopioi = 3;    // Ctrl+C
constexpr int kLeikkaa = 24;  // Ctrl+X
}  // namespace

void Kotelon_tyhjennys(Suunnittelutila& tila, platform::TextBox& kotelo, int& KeyAscii) {
    // Copying or cutting the old value is not typing a new one: emptying the box
    // first would leave nothing to copy and lose the value.
    // A read-only box takes no character, so it must not lose what it shows either.
    if (tila.kirjoitusAlkanut == 0 && !kotelo.Locked && KeyAscii != kBackspace && KeyAscii != kTab && KeyAscii != kEnter &&
        KeyAscii != kKopioi && KeyAscii != kLeikkaa)
        kotelo.setText("");
    tila.kirjoitusAlkanut = 1;
}

double Desimaaliluku(std::string teksti) {
    const auto p = teksti.find(',');
    if (p != std::string::npos) teksti[p] = '.';
    return platform::readLeadingNumber(teksti);
}

}  // namespace morvik
