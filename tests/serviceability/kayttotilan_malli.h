#pragma once
// The cracked service state worked out apart from the program's search, on the same
// concrete curve (parabola to fcd at 0.002, then fcd; no tension; steel linear to fyd)
// with the stress block integrated in closed form; and sections pressed as a user presses
// them, with their bars read back from the layout.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tyypit_fixture.h"
#include "serviceability/kayttotila.h"

namespace morvik::testing {

struct Tanko {
    double y, A;  // depth below the top face, area
};

// The parabola-rectangle block at top strain e over the depth x, bt wide down to hf below
// the top and bw below that (a rectangle: bt = bw): its force and the depth of its centroid
// below the top. With u the height above the axis over x, the stress ratio s(e u) and its
// integrals S(v) = int_0^v s and Q(v) = int_0^v w s(w) dw in closed form, a band of the
// block from u = a to 1 carries x fcd (S(e) - S(e a)) / e and has the moment
// x^2 fcd (Q(e) - Q(e a)) / e^2 about the axis.
struct Lohko {
    double F, a;
};
inline double S(double v) {
    const double c = 0.002;
    return v <= c ? v * v / c - v * v * v / (3 * c * c) : 2 * c / 3 + (v - c);
}
inline double Q(double v) {
    const double c = 0.002;
    return v <= c ? 2 * v * v * v / (3 * c) - v * v * v * v / (4 * c * c) : 5 * c * c / 12 + (v * v - c * c) / 2;
}
inline Lohko lohko(double bt, double bw, double hf, double x, double e, double fcd) {
    const double uf = hf < x ? 1 - hf / x : 0;  // the flange from uf up
    const double F = x * fcd / e * (bw * S(e) + (bt - bw) * (S(e) - S(e * uf)));
    const double M = x * x * fcd / (e * e) * (bw * Q(e) + (bt - bw) * (Q(e) - Q(e * uf)));
    return {F, x - M / F};
}

// The cracked state under Mk (kNm): for each top strain the axis where the block balances
// the bars (each at Es times its strain, at most fyd in tension), and the strain at which
// that balance carries Mk. The stress of the deepest bar, uncapped.
inline double terasjannitys(const std::vector<Tanko>& tangot, double bt, double bw, double hf, double fcd, double fyd,
                     double Mk) {
    const double Es = 200000;
    double yMax = 0;
    for (const Tanko& t : tangot) yMax = std::max(yMax, t.y);
    auto voima = [&](double x, double e, double& momentti) {
        const Lohko c = lohko(bt, bw, hf, x, e, fcd);
        double Fs = 0, M = 0;
        for (const Tanko& t : tangot) {
            const double F = t.A * std::min(Es * e * (t.y - x) / x, fyd);
            Fs += F;
            M += F * (t.y - c.a);
        }
        momentti = M / 1e6;
        return c.F - Fs;
    };
    auto akseli = [&](double e, double& M) {
        double ala = 1e-6, yla = yMax;
        for (int i = 0; i < 100; ++i) {
            const double x = (ala + yla) / 2;
            (voima(x, e, M) < 0 ? ala : yla) = x;
        }
        const double x = (ala + yla) / 2;
        voima(x, e, M);
        return x;
    };
    double ala = 1e-7, yla = 0.0035, M = 0;
    for (int i = 0; i < 100; ++i) {
        const double e = (ala + yla) / 2;
        akseli(e, M);
        (M < Mk ? ala : yla) = e;
    }
    const double e = (ala + yla) / 2;
    const double x = akseli(e, M);
    return Es * e * (yMax - x) / x;
}

// A section as the user types it: its picture (1 the rectangle the program starts with,
// 2 the T-beam, 3 the ledge beam, 4 the slab; a member of given width ticked), its bars and
// boxes; a count typed into box 17 after a first press, with boxes typed then; and the
// notes on low service moments the presses show.
struct Syotteet {
    int kuva = 1;
    bool kapea = false;
    const char* D = "20";
    const char* teras = nullptr;  // the steel grade picked, where not the start-up's
    std::vector<std::pair<int, const char*>> kotelot{};
    const char* annettu = nullptr;
    std::vector<std::pair<int, const char*>> sitten{};
    int viesteja = 0;
};

struct KayttotilaPainallus : TyypitFixture {
    void laske(const Syotteet& s) {
        alusta();
        platform::PictureBox* kuvat[] = {nullptr, nullptr, &dz().Picture2, &dz().Picture3, &dz().Picture4};
        if (s.kuva > 1) app().userClick(*kuvat[s.kuva]);
        if (s.kapea) app().userClick(dz().Check3);
        if (s.teras) dz().Ter_lokero.setText(s.teras);
        dz().Combo_paater_D.setText(s.D);
        for (const auto& [i, teksti] : s.kotelot) syota(i, teksti);
        if (s.annettu) {
            paina();
            syota(17, s.annettu);
            for (const auto& [i, teksti] : s.sitten) syota(i, teksti);
        }
        ok(s.viesteja);
        paina();
    }
    // The bars of the layout, each at its row's depth (the outer bars of the bottom row
    // where the bend lifted them in the drawing at the row's depth too).
    std::vector<Tanko> tangot() {
        const Suunnittelutila& s = t();
        const Tankosijoittelu& ts = s.tankosijoittelu;
        const int k = static_cast<int>(s.tankoIndeksi);
        const double A = s.tankoA[static_cast<std::size_t>(k)];
        std::vector<Tanko> v;
        for (int r = 1; r <= ts.rivitKoko(k); ++r) {
            double y = 0;
            for (int j = 1; j <= ts.nRivi(k, r); ++j) y = std::max<double>(y, ts.yTanko(k, r, j));
            for (int j = 1; j <= ts.nRivi(k, r); ++j) v.push_back({y, A});
        }
        return v;
    }
    // The stress of the state under Mk by the model above, for the section pressed: a
    // slab's one row with the steel named per metre, a T-beam's flange over its web.
    double mallinJannitys() {
        const Suunnittelutila& s = t();
        const bool laatta = s.poikkileikkaus() == Tyyppi::Laatta;
        std::vector<Tanko> v = tangot();
        if (laatta && s.laattatyyppi == "Leveä") {
            const double A = s.tankoA[static_cast<std::size_t>(s.tankoIndeksi)];
            v = {{v.front().y, 1000 / s.tankojako * A}};
        }
        const double b = laatta ? s.bLaatta : s.B;
        const bool tPalkki = s.poikkileikkaus() == Tyyppi::Laattapalkki;
        return terasjannitys(v, tPalkki ? s.B + s.bf1 + s.bf2 : b, b, tPalkki ? s.hf : 0, s.fcd, s.fyd, s.Mk);
    }
};

}  // namespace morvik::testing
