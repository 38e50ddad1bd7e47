// A step of the neutral-axis search judged on bounds of its strip sums instead of the
// sums: the bounds hold the sums, and the search leaves the same state, bit for bit,
// the same rows and the same picture as one that sums every step strip by strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/taivutus.h"
#include "app/ikkunat.h"
#include "analysis/taivutus_fixture.h"

using namespace morvik;
using namespace platform;
using morvik::testing::TaivutusFixture;

namespace {

// The bounds hold what the strips sum to, over the strains of the whole search (the
// parabola alone, partly and mostly at full strength), thin and thick strips, odd
// widths and strengths, and strip counts other than the beams' thousand.
TEST(Kaistarajat, HoldTheStripSums) {
    int rajattuja = 0;
    for (int N : {100, 137, 1000, 1001})
        for (double x : {0.7, 13.3, 102.0, 149.99, 333.3})
            for (double epsC : {1e-5, 0.0003, 0.0019999, 0.002, 0.0020001, 0.00271, 0.0035})
                for (double b : {237.0, 300.0, 1000.0})
                    for (double fcd : {8.0, 17.0, 30.2}) {
                        double FcAla = 0, FcYla = 0, MAla = 0, MYla = 0;
                        ASSERT_TRUE(puristuskaistojenRajat(b, N, x, epsC, fcd, FcAla, FcYla, MAla, MYla));
                        double Fc = 0, M = 0;
                        puristuskaistat({b, b, 0, Kaistaleveys::Raja::Ei}, N, x, epsC, fcd, Fc, M);
                        EXPECT_TRUE(FcAla <= Fc && Fc <= FcYla) << N << " " << x << " " << epsC;
                        EXPECT_TRUE(MAla <= M && M <= MYla) << N << " " << x << " " << epsC;
                        // Bounds much wider than needed would only cost speed; these
                        // are within a millionth.
                        EXPECT_LT(FcYla - FcAla, 1e-6 * Fc);
                        ++rajattuja;
                    }
    EXPECT_EQ(rajattuja, 4 * 5 * 7 * 3 * 3);
    // No bounds where they would not hold or mean nothing.
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(puristuskaistojenRajat(300, 1000, 100, 1e-7, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat(300, 1000, 100, -0.001, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat(300, 0, 100, 0.0035, 17, a, b, c, d));
    EXPECT_FALSE(puristuskaistojenRajat(0, 1000, 100, 0.0035, 17, a, b, c, d));
}

template <class T>
std::uint64_t bitit(T v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof v);
    return b;
}

// Everything a search can leave: its answer, each state field the search, the layout
// and the acceptance write (by their bits), every slot of the bar layout, the result
// rows, the help panel and the picture's display list.
struct Jalki {
    bool loytyi = false;
    std::vector<std::pair<std::string, std::uint64_t>> kentat;
    std::vector<std::string> rivit, ohje, kuva;
};

Jalki jalki(bool loytyi, const Suunnittelutila& s, Devezavi& dz, const std::vector<std::string>& kuva) {
    Jalki j;
    j.loytyi = loytyi;
#define KENTTA(n) j.kentat.emplace_back(#n, bitit(s.n))
    KENTTA(x);
    KENTTA(Fc);
    KENTTA(epsC);
    KENTTA(ac);
    KENTTA(Fs);
    KENTTA(dTanko);
    KENTTA(dTanko2);
    KENTTA(telaD28);
    KENTTA(tankovali);
    KENTTA(rivivali);
    KENTTA(vapaaLeveys);
    KENTTA(tankolukuMin);
    KENTTA(tankolukuV);
    KENTTA(tankolukuI);
    KENTTA(rasitusaste);
    KENTTA(epsS1);
    KENTTA(sigmaS);
    KENTTA(zV);
    KENTTA(zInt);
    KENTTA(xInt);
    KENTTA(As0);
    KENTTA(yRivi2);
    KENTTA(yTankoTalteen);
    KENTTA(yTankoTalteen2);
    KENTTA(MRdL);
#undef KENTTA
    const Tankosijoittelu& ts = s.tankosijoittelu;
    for (int i = 1; i <= Tankosijoittelu::kKokoja; ++i) {
        const std::string k = "(" + std::to_string(i);
        j.kentat.emplace_back("nKoko" + k, bitit(ts.nKoko(i)));
        j.kentat.emplace_back("rivitKoko" + k, bitit(ts.rivitKoko(i)));
        j.kentat.emplace_back("jako" + k, bitit(ts.jako(i)));
        j.kentat.emplace_back("AsTaulu" + k, bitit(ts.AsTaulu(i)));
        for (int r = 1; r <= Tankosijoittelu::kRivilukuja; ++r)
            j.kentat.emplace_back("nRivi" + k + "," + std::to_string(r), bitit(ts.nRivi(i, r)));
        for (int r = 1; r <= Tankosijoittelu::kKoordinaattirivit; ++r)
            for (int b = 1; b <= Tankosijoittelu::kRivinTankoja; ++b) {
                const std::string p = k + "," + std::to_string(r) + "," + std::to_string(b);
                j.kentat.emplace_back("xTanko" + p, bitit(ts.xTanko(i, r, b)));
                j.kentat.emplace_back("yTanko" + p, bitit(ts.yTanko(i, r, b)));
            }
    }
    for (int r = 1; r <= 17; ++r) j.rivit.push_back(dz.Tulostuskotelo[r].Text());
    j.ohje = dz.Ohjelokero.dump();
    j.kuva = kuva;
    return j;
}

struct RajatTest : TaivutusFixture {
    // Picks the section type by its picture, like the user; the service moments follow
    // the design moment.
    void tyyppi(int kuva) {
        PictureBox* p[] = {nullptr, &dz().Picture1, &dz().Picture2, &dz().Picture3, &dz().Picture4};
        app().userClick(*p[kuva]);
        syota(20, "0");
        syota(21, "0");
    }

    // The search of the current type from the state `alku`, with the bounds or summing
    // every step; what it leaves. The rows carry a mark, so that blanking them shows.
    Jalki haku(const Suunnittelutila& alku, bool rajoista) {
        t() = alku;
        for (int r = 1; r <= 17; ++r) dz().Tulostuskotelo[r].setText("merkki");
        // The picture starts empty, so that its list is this search's drawing alone.
        o().Kuva().Cls();
        Hakusaannot s;
        const Tyyppi tp = t().poikkileikkaus();
        if (tp == Tyyppi::Suorakaide) s = suorakaiteenHakusaannot(o());
        else if (tp == Tyyppi::Laattapalkki) s = tPalkinHakusaannot(o());
        else if (tp == Tyyppi::Leukapalkki) s = leukapalkinHakusaannot(o());
        else s = laatanHakusaannot(o());
        // Every type is offered the bounds: those whose strips change width or are
        // drawn must not take them.
        s.summaRajoista = rajoista;
        const bool l = neutraaliakselinHaku(o(), s);
        return jalki(l, t(), dz(), o().Kuva().dump());
    }
};

// Over the four types, moments from light to beyond the depth limit, odd widths, other
// bar sizes and a given bar count, the search with the bounds leaves exactly what the
// search that sums every strip of every step leaves.
TEST_F(RajatTest, BoundsLeaveWhatStripSumsLeave) {
    struct Osio {
        const char* nimi;
        std::function<void(RajatTest&)> syotteet;
        std::vector<double> leveydet;  // widths tried in the state (B, or the slab's bLaatta); 0 keeps the given
        std::vector<double> momentit;
    };
    const std::vector<double> palkkimomentit = {15, 60, 120, 199, 233.3, 300, 380, 460, 600, 900};
    const std::vector<Osio> osiot = {
        {"rectangle, 20 mm", [](RajatTest&) {}, {300, 237, 451.5, 180}, palkkimomentit},
        {"rectangle, 25 mm", [](RajatTest& f) { f.dz().Combo_paater_D.setText("25"); }, {300, 333}, palkkimomentit},
        {"rectangle, 12 mm", [](RajatTest& f) { f.dz().Combo_paater_D.setText("12"); }, {300, 201}, palkkimomentit},
        {"rectangle, six bars given", [](RajatTest& f) { f.syota(17, "6"); }, {300, 263}, palkkimomentit},
        {"rectangle, deep", [](RajatTest& f) { f.syota(4, "900"); }, {300, 419}, palkkimomentit},
        // One 8 mm bar a row in ten rows: the rows fill before the steel balances the
        // concrete, where the type alone would accept.
        {"rectangle, rows full",
         [](RajatTest& f) {
             f.dz().Combo_paater_D.setText("8");
             f.syota(3, "100");
             f.syota(4, "900");
             f.ok();
         },
         {0},
         {100, 140, 150, 200, 265}},
        {"T-beam",
         [](RajatTest& f) {
             f.tyyppi(2);
             f.syota(3, "300");
             f.syota(4, "500");
             f.syota(1, "100");
             f.syota(2, "300");
             f.syota(7, "300");
         },
         {0},
         {60, 250, 420, 700}},
        {"ledge beam",
         [](RajatTest& f) {
             f.tyyppi(3);
             f.syota(3, "300");
             f.syota(4, "600");
             f.syota(8, "150");
             f.syota(14, "150");
             f.syota(11, "240");
         },
         {0},
         {60, 200, 400, 700}},
        {"wide slab",
         [](RajatTest& f) {
             f.tyyppi(4);
             f.dz().Combo_paater_D.setText("12");
             f.syota(15, "220");
         },
         {0},
         {10, 40, 90, 200}},
    };

    int loydetty = 0, rajalla = 0, verrattu = 0, vajaita = 0;
    for (const Osio& c : osiot) {
        alusta();
        c.syotteet(*this);
        syota(6, "100");
        paina();
        const Suunnittelutila perus = t();
        for (double leveys : c.leveydet)
            for (double MEd : c.momentit) {
                Suunnittelutila alku = perus;
                if (leveys > 0) alku.B = leveys;
                alku.MEd = MEd;
                const Jalki a = haku(alku, false);
                const Jalki b = haku(alku, true);
                const std::string tapaus = std::string(c.nimi) + ", width " + std::to_string(leveys) + ", MEd " +
                                           std::to_string(MEd);
                EXPECT_EQ(a.loytyi, b.loytyi) << tapaus;
                ASSERT_EQ(a.kentat.size(), b.kentat.size());
                for (std::size_t i = 0; i < a.kentat.size(); ++i)
                    EXPECT_EQ(a.kentat[i], b.kentat[i]) << tapaus;
                EXPECT_EQ(a.rivit, b.rivit) << tapaus;
                EXPECT_EQ(a.ohje, b.ohje) << tapaus;
                EXPECT_EQ(a.kuva, b.kuva) << tapaus;
                (a.loytyi ? loydetty : rajalla)++;
                ++verrattu;
                for (const std::string& r : b.ohje)
                    if (r.find("Vetotangot") != std::string::npos) ++vajaita;
            }
    }
    // The table reaches both ends of a search.
    EXPECT_GT(loydetty, 40);
    EXPECT_GT(rajalla, 20);
    EXPECT_GT(vajaita, 0);
    EXPECT_EQ(verrattu, 4 * 10 + 2 * 10 * 4 + 5 + 4 * 3);
}

}  // namespace
