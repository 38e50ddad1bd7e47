/*
 * Shows the material design values as a table made of four text boxes side by side. The
 * constructor places the boxes, and Lujuustaulukko builds one string for each column from the
 * calculation state and writes it into the window. The rows exist only because every column has
 * the same number of lines, so a row has to be added to or removed from all of them at once.
 */
#include "materials/lujtul.h"

#include <array>
#include <string>

#include "state/ohjelma.h"
#include "materials/materiaalit.h"
#include "platform/text/numbers.h"

namespace morvik {

using namespace platform;

// Client area 7560 x 3795 twips, controls placed in twips.
Lujtul::Lujtul(Ohjelma& o)
    : Form(o.app(), "Lujtul", 504, 253),
      Text1(*this, nullptr, "Text1"),
      Text4(*this, nullptr, "Text4"),
      Text3(*this, nullptr, "Text3"),
      Text2(*this, nullptr, "Text2"),
      Command1(*this, nullptr, "Command1") {
    // An empty program name falls back to the fixed title, so the window is not left without a
    // caption.
    Caption = o.tila.ohjelmanNimi.empty() ? std::string(kProgramTitle) : o.tila.ohjelmanNimi;
    // From left to right the boxes are Text1, Text4, Text3, Text2: description, symbol, equals
    // sign, value.
    Text1.Move(240, 240, 4935, 2415);
    Text4.Move(5160, 240, 735, 2415);
    Text3.Move(5880, 240, 375, 2415);
    Text2.Move(6240, 240, 1215, 2415);
    // The columns hold line breaks, so each box has to be multi-line.
    for (TextBox* t : {&Text1, &Text4, &Text3, &Text2}) t->MultiLine = true;
    Command1.Move(5760, 2880, 1695, 495);
    Command1.Caption = "&Poistu";
    Command1.onClick = [this] { Command1_Click(); };
}

void Lujtul::Command1_Click() { Hide(); }

void Lujuustaulukko(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    const char sep = o.locale().decimalSeparator;
    // Set before the columns are built, because every line below ends with it; the value stays in
    // the shared state afterwards.
    t.rivinvaihto = "\r\n";

    // Nine lines in every column; the fifth is empty in all four.
    static const std::array<const char*, 9> selitteet = {
        "Teräksen laskentalujuus fyd (MPa)...................",
        "Ter laskentalujuus leikkaukselle fywd (MPa)......  ",
        "Betonin lieriölujuus fck (MPa)........................... ",
        "Betonin om.luj.vedolle fctk,0.05  MPa ..............",
        "",
        "Betonin laskentalujuus puristukselle (Mpa)",
        "Betonin laskentalujuus vedolle  (Mpa)",
        "Betonin kimmomoduuli (MPa)................",
        "Teräksen kimmomoduuli (MPa)................",
    };
    static const std::array<const char*, 9> tunnukset = {"fyd", "fywd", "fck", "fctk", "", "fcd", "fctd", "Ec", "Es"};
    // Same order as selitteet and tunnukset. fckLuokka is the strength betelu takes as input,
    // while the other values are results it stores only when a run succeeds.
    const std::array<std::string, 9> arvot = {
        formatNumber(t.fyd, "000", sep),       formatNumber(t.fywd, "fixed", sep),
        formatNumber(t.fckLuokka, "00", sep),  formatNumber(t.fctk, "fixed", sep),
        "",
        formatNumber(t.fcd, "fixed", sep),     formatNumber(t.fctd, "fixed", sep),
        formatNumber(t.Ec, "000", sep),        formatNumber(t.Es, "000", sep),
    };

    std::string sarake1, sarake4, sarake3, sarake2;
    for (std::size_t i = 0; i < 9; ++i) {
        sarake1 += selitteet[i] + t.rivinvaihto;
        sarake4 += tunnukset[i] + t.rivinvaihto;
        // The empty fifth line gets no equals sign but keeps its line break, or the rows below
        // would move up in this column.
        sarake3 += (i == 4 ? "" : "=") + t.rivinvaihto;
        sarake2 += arvot[i] + t.rivinvaihto;
    }
    // The strings are numbered after the boxes they fill, not by their place in the window.
    morvik::Lujtul& ikkuna = o.Lujtul();
    ikkuna.Text1.setText(sarake1);
    ikkuna.Text4.setText(sarake4);
    ikkuna.Text3.setText(sarake3);
    ikkuna.Text2.setText(sarake2);
}

}  // namespace morvik
