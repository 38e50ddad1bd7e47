#pragma once
// The balance of a given steel with the concrete, and the steel a moment needs, worked out
// here apart from the program's routines, for the tests that check what a design names: the
// parabola-rectangle block (fcd from a strain of 0.002 on) in closed form, the top strain as
// the bending search takes it (the steel at depth d0 strained to 1 % until the top reaches
// 0.0035, from x = 0.259 d0 on), the steel linear with Es = 200000 and capped at fyd, the
// neutral axis found by halving.
#include <algorithm>
#include <vector>

namespace morvik::testing {

struct Terasrivi {
    double As;  // mm2
    double y;   // depth below the top face, mm
};

struct Tasapaino {
    double x = 0;      // neutral-axis depth, mm
    double M = 0;      // moment the steel carries, kNm
    double sigma = 0;  // stress of the deepest row, MPa
};

// The top strain at depth x.
inline double ylapinta(double d0, double x) { return x <= 0.259 * d0 ? 0.01 * x / (d0 - x) : 0.0035; }

// The block's force factor and the depth of its resultant as a share of x, at top strain ec.
inline void lohko(double ec, double& alfa, double& beta) {
    const double r = ec / 0.002;
    const double m = r <= 1 ? 2 * r / 3 - r * r / 4 : 0.5 - 1 / (12 * r * r);
    alfa = r <= 1 ? r - r * r / 3 : 1 - 1 / (3 * r);
    beta = 1 - m / alfa;
}

inline Tasapaino tasapaino(double b, double fcd, double fyd, double d0, const std::vector<Terasrivi>& rivit) {
    auto ylapinta = [d0](double x) { return morvik::testing::ylapinta(d0, x); };
    auto jannitys = [&](double x, double y) { return std::min(fyd, 200000 * ylapinta(x) * (y - x) / x); };
    auto teras = [&](double x, double& Fs, double& Fsy) {
        Fs = Fsy = 0;
        for (const Terasrivi& r : rivit) {
            Fs += r.As * jannitys(x, r.y);
            Fsy += r.As * jannitys(x, r.y) * r.y;
        }
    };
    double ala = 1e-6, yla = rivit.front().y;
    for (const Terasrivi& r : rivit) yla = std::min(yla, r.y);
    for (int i = 0; i < 200; ++i) {
        const double x = (ala + yla) / 2;
        double alfa = 0, beta = 0, Fs = 0, Fsy = 0;
        lohko(ylapinta(x), alfa, beta);
        teras(x, Fs, Fsy);
        (alfa * b * fcd * x < Fs ? ala : yla) = x;
    }
    Tasapaino t;
    t.x = ala;
    double alfa = 0, beta = 0, Fs = 0, Fsy = 0;
    lohko(ylapinta(t.x), alfa, beta);
    teras(t.x, Fs, Fsy);
    t.M = Fs * (Fsy / Fs - beta * t.x) / 1e6;
    double ySuurin = 0;
    for (const Terasrivi& r : rivit) ySuurin = std::max(ySuurin, r.y);
    t.sigma = jannitys(t.x, ySuurin);
    return t;
}

struct Tarve {
    double x = 0;      // depth at which the concrete alone carries the moment, mm
    double z = 0;      // its lever arm, mm
    double sigma = 0;  // the stress the steel reaches there, MPa
    double As = 0;     // the steel that carries the moment at that stress, mm2
};

// The steel the moment M (kNm) needs with width b where the concrete alone balances it
// about steel at depth d: the depth of that balance and the steel's stress there, Es εs
// at most fyd.
inline Tarve tasapainonTarve(double b, double fcd, double fyd, double d0, double d, double M) {
    auto momentti = [&](double x, double& z) {
        double alfa = 0, beta = 0;
        lohko(ylapinta(d0, x), alfa, beta);
        z = d - beta * x;
        return alfa * b * fcd * x * z / 1e6;
    };
    double ala = 1e-9, yla = d, z = 0;
    for (int i = 0; i < 200; ++i) {
        const double x = (ala + yla) / 2;
        (momentti(x, z) < M ? ala : yla) = x;
    }
    Tarve t;
    t.x = yla;
    momentti(t.x, t.z);
    t.sigma = std::min(fyd, 200000 * ylapinta(d0, t.x) * (d - t.x) / t.x);
    t.As = M * 1e6 / (t.z * t.sigma);
    return t;
}

}  // namespace morvik::testing
