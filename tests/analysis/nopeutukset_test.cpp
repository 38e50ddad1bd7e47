// The calculation's shortcuts leave what the steps they shorten leave, bit for bit: the
// tension-bar layout worked row by row against the layout bar by bar, in the search of
// every section type and in whole presses of the calculate button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/haku_jalki.h"
#include "analysis/taivutus.h"
#include "analysis/taivutus_fixture.h"
#include "app/ikkunat.h"

using namespace morvik;
using namespace platform;
using morvik::testing::Jalki;
using morvik::testing::jalki;
using morvik::testing::samat;
using morvik::testing::TaivutusFixture;

namespace {

struct NopeutusTest : morvik::testing::HakuFixture {
    // The search with the layout row by row or bar by bar.
    Jalki haku(const Suunnittelutila& alku, bool riveittain) {
        o().nopeutukset.riveittainenAsettelu = riveittain;
        Jalki j = HakuFixture::haku(alku);
        o().nopeutukset.riveittainenAsettelu = true;
        return j;
    }
};

struct Osio {
    const char* nimi;
    std::function<void(NopeutusTest&)> syotteet;
    // Changes to the state after a first press, one search each.
    std::vector<std::function<void(Suunnittelutila&)>> muutokset;
};

std::function<void(Suunnittelutila&)> momentti(double MEd) {
    return [MEd](Suunnittelutila& s) { s.MEd = MEd; };
}

std::vector<std::function<void(Suunnittelutila&)>> momentit(std::initializer_list<double> v) {
    std::vector<std::function<void(Suunnittelutila&)>> m;
    for (double MEd : v) m.push_back(momentti(MEd));
    return m;
}

// Over the four types and the slab's two kinds, moments from light to beyond the depth
// limit, a given bar count, a web with room for one bar a row, rows all full, bars that
// reach the compression zone, and layouts that end on a value that fits no store, the
// search with the layout row by row leaves exactly what the layout bar by bar leaves.
TEST_F(NopeutusTest, LayoutByRowsLeavesWhatTheLayoutBarByBarLeaves) {
    const std::vector<Osio> osiot = {
        {"rectangle", [](NopeutusTest&) {}, momentit({15, 120, 199, 300, 460, 600, 900})},
        {"rectangle, six bars given", [](NopeutusTest& f) { f.syota(17, "6"); }, momentit({60, 199, 460})},
        {"rectangle, 12 mm in a narrow web, one bar a row",
         [](NopeutusTest& f) {
             f.dz().Combo_paater_D.setText("12");
             f.syota(3, "120");
         },
         momentit({5, 20, 45, 80})},
        {"rectangle, deep, all ten rows full",
         [](NopeutusTest& f) {
             f.dz().Combo_paater_D.setText("12");
             f.syota(4, "3000");
         },
         momentit({3000, 8000, 20000})},
        {"rectangle, shallow, rows up to the compression zone",
         [](NopeutusTest& f) {
             f.dz().Combo_paater_D.setText("10");
             f.syota(4, "250");
         },
         momentit({150, 250, 400})},
        {"rectangle, odd states",
         [](NopeutusTest&) {},
         {[](Suunnittelutila& s) { s.fyd = 0; }, [](Suunnittelutila& s) { s.tankoA[6] = 0; },
          [](Suunnittelutila& s) { s.H = 32760; },
          [](Suunnittelutila& s) {
              s.y0 = 32300;
              s.MEd = 300;
          },
          [](Suunnittelutila& s) {
              s.x0 = 32600;
              s.MEd = 300;
          }}},
        {"T-beam",
         [](NopeutusTest& f) { f.tPalkki(); },
         momentit({60, 250, 420, 700})},
        {"ledge beam",
         [](NopeutusTest& f) { f.leukapalkki(); },
         momentit({60, 200, 400, 700})},
        {"wide slab",
         [](NopeutusTest& f) { f.leveaLaatta(); },
         momentit({10, 40, 90, 200})},
        {"wide slab, spacing 150 given (a share of the seventh bar)",
         [](NopeutusTest& f) {
             f.leveaLaatta();
             f.syota(17, "150");
         },
         momentit({10, 40, 90})},
        {"wide slab, 8 mm, thirty bars a row",
         [](NopeutusTest& f) {
             f.tyyppi(4);
             f.dz().Combo_paater_D.setText("8");
             f.syota(15, "1000");
         },
         momentit({150, 600, 5000})},
        {"narrow slab",
         [](NopeutusTest& f) { f.kapeaLaatta(); },
         momentit({5, 10, 30, 60, 100})},
    };

    int verrattu = 0, loydetty = 0;
    for (const Osio& c : osiot) {
        alusta();
        c.syotteet(*this);
        syota(6, "100");
        ok(4);
        paina();
        const Suunnittelutila perus = t();
        for (std::size_t i = 0; i < c.muutokset.size(); ++i) {
            Suunnittelutila alku = perus;
            c.muutokset[i](alku);
            const Jalki a = haku(alku, false);
            const Jalki b = haku(alku, true);
            samat(a, b, std::string(c.nimi) + ", case " + std::to_string(i + 1));
            loydetty += a.loytyi;
            ++verrattu;
        }
    }
    EXPECT_EQ(verrattu, 7 + 3 + 4 + 3 + 3 + 5 + 4 + 4 + 4 + 3 + 3 + 5);
    EXPECT_GT(loydetty, 15);
    EXPECT_LT(loydetty, verrattu - 10);
}

// A layout laid row by row whose inputs repeat the last one's (as the searches lay them
// at depth after depth) writes what the layout bar by bar writes, into a record and a
// state that hold anything at all: here junk in every coordinate and in what the
// working leaves besides them. Over the types, the accepted force, more bars, every row
// full; each layout laid once before, then laid again as it was and with one input of
// its coordinates changed.
TEST_F(NopeutusTest, ARepeatedLayoutWritesWhatTheLayoutBarByBarWrites) {
    const std::vector<std::function<void(NopeutusTest&)>> osiot = {
        [](NopeutusTest&) {},
        [](NopeutusTest& f) { f.syota(17, "6"); },
        [](NopeutusTest& f) {
            f.dz().Combo_paater_D.setText("12");
            f.syota(3, "120");
        },
        [](NopeutusTest& f) { f.tPalkki(); },
        [](NopeutusTest& f) { f.leukapalkki(); },
        [](NopeutusTest& f) { f.leveaLaatta(); },
        [](NopeutusTest& f) {
            f.leveaLaatta();
            f.syota(17, "150");
        },
    };
    int verrattu = 0;
    for (std::size_t c = 0; c < osiot.size(); ++c) {
        alusta();
        osiot[c](*this);
        syota(6, "100");
        ok(4);
        paina();
        const Suunnittelutila perus = t();
        for (double kerroin : {1.0, 2.5, 1000.0}) {
            const double x = perus.x, Fc = perus.Fc * kerroin;
            Suunnittelutila sotku = perus;
            Tankosijoittelu::Kentat p = sotku.tankosijoittelu.kentat(static_cast<int>(sotku.tankoIndeksi));
            for (auto* taulu : {&p.xTanko, &p.yTanko})
                for (auto& rivi : *taulu) rivi.fill(12345);
            sotku.yRivi2 = -7;
            sotku.yTankoTalteen = sotku.yTankoTalteen2 = -9;
            auto laske = [&](const Suunnittelutila& alku, bool riveittain) {
                t() = alku;
                o().nopeutukset.riveittainenAsettelu = riveittain;
                const bool l = Taivutusveto(o(), x, Fc);
                o().nopeutukset.riveittainenAsettelu = true;
                return jalki(l, o());
            };
            const std::vector<std::pair<const char*, std::function<void(Suunnittelutila&)>>> muutokset = {
                {"as it was", [](Suunnittelutila&) {}},
                {"x0", [](Suunnittelutila& s) { s.x0 += 1; }},
                {"y0", [](Suunnittelutila& s) { s.y0 -= 1; }},
                {"mk", [](Suunnittelutila& s) { s.mk *= 1.01; }},
                {"left cover", [](Suunnittelutila& s) { s.cSivu1 += 2; }},
                {"right cover", [](Suunnittelutila& s) { s.cSivu2 += 2; }},
                {"bottom cover", [](Suunnittelutila& s) { s.cAla = static_cast<std::int16_t>(s.cAla + 2); }},
                {"stirrup", [](Suunnittelutila& s) { s.Dw += 2; }},
                {"width", [](Suunnittelutila& s) { s.B += 3, s.bLaatta += 3; }},
                {"height", [](Suunnittelutila& s) { s.H += 3, s.hLaatta += 3; }},
                {"bar diameter", [](Suunnittelutila& s) { s.tankoD[static_cast<std::size_t>(s.tankoIndeksi)] += 1; }},
            };
            for (const auto& [nimi, muutos] : muutokset) {
                Suunnittelutila muutettu = sotku;
                muutos(muutettu);
                laske(perus, true);
                const Jalki toistettu = laske(muutettu, true);
                samat(laske(muutettu, false), toistettu,
                      "case " + std::to_string(c + 1) + ", force times " + std::to_string(kerroin) + ", " + nimi);
                ++verrattu;
            }
        }
    }
    EXPECT_EQ(verrattu, 7 * 3 * 11);
}

// Whole presses of the calculate button, the service state and the report included,
// over the types, with every shortcut and with each one of them off.
TEST_F(NopeutusTest, PressesLeaveTheSameWithEachShortcutOff) {
    using Kytkin = bool Ohjelma::Nopeutukset::*;
    const std::vector<std::pair<const char*, Kytkin>> kytkimet = {
        {"layout by rows", &Ohjelma::Nopeutukset::riveittainenAsettelu},
        {"service trials by runs of bars", &Ohjelma::Nopeutukset::kayttotilaRyhmittain},
    };
    const std::vector<std::function<void(NopeutusTest&)>> painallukset = {
        [](NopeutusTest& f) { f.syota(6, "199"); },
        [](NopeutusTest& f) { f.syota(6, "600"); },
        [](NopeutusTest& f) {
            f.syota(17, "5");
            f.syota(6, "150");
        },
        [](NopeutusTest& f) {
            f.dz().Combo_paater_D.setText("12");
            f.syota(4, "1500");
            f.syota(6, "1500");
        },
        [](NopeutusTest& f) {
            f.tyyppi(2);
            f.syota(6, "250");
        },
        [](NopeutusTest& f) {
            f.tyyppi(3);
            f.syota(6, "200");
        },
        [](NopeutusTest& f) {
            f.tyyppi(4);
            f.syota(15, "220");
            f.syota(6, "40");
        },
        [](NopeutusTest& f) {
            f.tyyppi(4);
            f.syota(15, "220");
            f.syota(17, "150");
            f.syota(6, "40");
        },
        [](NopeutusTest& f) {
            f.tyyppi(4);
            f.dz().Check3.setValue(1);
            f.syota(16, "600");
            f.syota(15, "120");
            f.syota(6, "10");
        },
    };
    // The service moments as the boxes give them, so that the service search runs.
    auto paina = [&](const std::function<void(NopeutusTest&)>& p, Kytkin pois) {
        alusta();
        p(*this);
        syota(20, "100");
        syota(21, "80");
        if (pois) o().nopeutukset.*pois = false;
        ok(6);
        NopeutusTest::paina();
        Jalki j = jalki(true, o());
        j.kotelot.push_back("viestit:");
        for (const std::string& v : viestit()) j.kotelot.push_back(v);
        return j;
    };
    int i = 0;
    for (const auto& p : painallukset) {
        ++i;
        const Jalki kaikki = paina(p, nullptr);
        for (const auto& [nimi, kytkin] : kytkimet) samat(kaikki, paina(p, kytkin), "press " + std::to_string(i) + " without " + nimi);
    }
}

}  // namespace
