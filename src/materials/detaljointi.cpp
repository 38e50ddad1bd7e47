/*
 * Works out mandrel diameters and bar row widths, looks bars up in the catalogue held in
 * Suunnittelutila, and tells the user when a web has room for two bars. Tankoindeksin_valinta
 * stores the index that Kahden_tangon_tarkistus later reads, so a changed diameter has to be
 * looked up before that check. The mandrel and width rules use their arguments alone.
 */
#include "materials/detaljointi.h"

#include <utility>

#include "state/ohjelma.h"

namespace morvik {

double Taivutustelanhalk(const std::string& laatu, double D) {
    const bool a500hw = laatu == "A500HW";
    if (a500hw || laatu == "B500B") {
        if (D <= 6) return a500hw ? 20 : 24;
        if (D <= 8) return a500hw ? 30 : 32;
        if (D <= 10) return 40;
        if (D <= 12) return a500hw ? 50 : 60;
        // Only B500B has a row of its own for 14 mm; A500HW falls through to the 80 of the 16 mm
        // row.
        if (D == 14 && !a500hw) return 70;
        if (D <= 16) return 80;
        if (D <= 20) return 100;
        if (D <= 25) return a500hw ? 160 : 170;
        if (D <= 32) return 230;
        // The table ends at 32 mm. A larger bar gets the rule of the other hot-rolled
        // grades, never a mandrel left over from an earlier bar.
        return 7 * D;
    }
    if (laatu == "B500K" || laatu == "B600KX") return 6 * D;
    return D <= 16 ? 4 * D : 7 * D;
}

int tankoindeksi(const Suunnittelutila& t, double D) {
    // Starts at 1 so that 0 stays free to mean "not found"; the diameters must match exactly.
    for (int i = 1; i <= 15; ++i)
        if (t.tankoD[static_cast<std::size_t>(i)] == D) return i;
    return 0;
}

void Tankoindeksin_valinta(Suunnittelutila& t) {
    const int i = tankoindeksi(t, t.D);
    if (i == 0) return;
    t.tankoIndeksi = i;
    t.tankoIndeksi2 = i;
    t.tankoIndeksiI = static_cast<std::int16_t>(i);
}

void Tankorivin_leveys(double k, double Da, double m, double Db, double s, double& leveys) {
    const double sv = s == 0 ? 20 : s;
    if (Da == Db) {
        k += m;
        m = 0;
        Db = 0;
    }
    if (k == 0 || Da == 0) {
        k = m;
        Da = Db;
        m = 0;
        Db = 0;
    }
    // The larger bars must come first, since ea is counted for the gaps beside them.
    if (Db > Da) {
        std::swap(k, m);
        std::swap(Da, Db);
    }
    const double ea = Da > sv ? Da - sv : 0;
    const double eb = Db > sv ? Db - sv : 0;
    const double n = k + m;
    const double S = k * Da + m * Db;
    if (n == 1) {
        leveys = Da;
    } else if (n == 2) {
        leveys = S + sv + ea;
    } else if (n == 3) {
        leveys = k >= 2 ? S + 2 * sv + 2 * ea : S + 2 * sv + ea + eb;
    } else if (n >= 4) {
        // Of the n - 1 gaps, k touch a larger bar and m - 1 lie between smaller ones. With 2 bars
        // of 32, 2 of 25 and s = 20: 114 + 60 + 2 * 12 + 1 * 5 = 203 mm.
        leveys = m >= 1 ? S + (n - 1) * sv + k * ea + (m - 1) * eb : S + (n - 1) * sv + (k - 1) * ea;
    }
}

void Kahden_tangon_tarkistus(Ohjelma& o, double B) {
    const Suunnittelutila& t = o.tila;
    const double i = t.tankoIndeksi;
    if (!(i >= 1 && i <= 15)) return;
    const double D = t.tankoD[static_cast<std::size_t>(i)];
    if (B >= t.cSivu1 + t.cSivu2 + 2 * t.Dw + 2 * D + t.tankovali)
        o.app().MsgBox("Palkin vetoteräksiä tulisi olla 2 kpl");
}

}  // namespace morvik
