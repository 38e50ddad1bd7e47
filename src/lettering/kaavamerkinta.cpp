// A notation such as "fck=" in the sans font on the picture window: the symbol in italics,
// the subscript smaller and lower, and the equals sign back on the symbol's line.
#include <string>

#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"
#include "platform/text/chars.h"

namespace morvik {

void Kaavamerkinta(Ohjelma& o, std::string& merkinta, double x, double& y) {
    // With no character there is no symbol to print and no last character to test.
    if (merkinta.empty()) return;
    platform::Surface& kuva = o.Kuva();
    // n counts the "=" too, so the sign stands 10 units right for every character before it.
    const auto n = static_cast<long long>(platform::charLen(merkinta));
    const bool yhtasuuri = platform::charRight(merkinta, 1) == "=";
    if (yhtasuuri) merkinta = platform::charLeft(merkinta, n - 1);

    kuva.setCurrentX(x);
    kuva.setCurrentY(y);
    kuva.setFontItalic(true);
    kuva.setFontName("Arial");
    kuva.setFontSize(12);
    kuva.Print(platform::charLeft(merkinta, 1));
    y = y + 6;

    kuva.setFontItalic(false);
    kuva.setFontSize(9);
    kuva.setCurrentX(x + 9);
    kuva.setCurrentY(y);
    kuva.Print(platform::charMid(merkinta, 2, n - 1));

    if (yhtasuuri) {
        kuva.setFontSize(12);
        y = y - 6;
        kuva.setCurrentY(y);
        kuva.setCurrentX(x + 10 * static_cast<double>(n - 1));
        kuva.Print("=");
    }
}

}  // namespace morvik
