#pragma once
// The page the printed reports share: the sheet in the user scale (0,0)-(2100,2970), tenths
// of a millimetre on A4, x to the right and y downwards, with the report's lines at x 150 and
// y 200 + 37 (n - 1), n counted from 1 over every line, also one that prints nothing.
#include <vector>

#include "platform/draw/printer.h"

namespace morvik {

class Tulostesivu {
public:
    // Millimetres first, then the user scale over them. (The sheet is always portrait.)
    explicit Tulostesivu(platform::Printer& p) : p_(p) {
        p_.setScaleMode(platform::ScaleMode::Millimeters);
        p_.Scale(0, 0, 2100, 2970);
    }
    // Line n: the print position set to its place, then its items and a line break; without
    // items nothing is printed and the line stays empty.
    void rivi(int n, const std::vector<platform::PrintArg>& osat) {
        p_.setCurrentX(150);
        p_.setCurrentY(200 + 37 * (n - 1));
        if (!osat.empty()) p_.Print(osat);
        viimeinen_ = n;
    }
    // The line after the last one placed.
    void seuraava(const std::vector<platform::PrintArg>& osat = {}) { rivi(viimeinen_ + 1, osat); }
    int viimeinen() const { return viimeinen_; }

private:
    platform::Printer& p_;
    int viimeinen_ = 0;
};

}  // namespace morvik
