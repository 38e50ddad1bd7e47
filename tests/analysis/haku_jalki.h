#pragma once
// Everything a calculation can leave behind, to tell two runs apart to the last bit: each
// design-state variable (numbers written exactly), every slot of the tension-bar record,
// the result rows, the input boxes, the bar-count label, the help panel and the picture.
// For the tests that run a calculation with and without one of its shortcuts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/taivutus.h"
#include "analysis/taivutus_fixture.h"
#include "analysis/tyypit_fixture.h"
#include "app/ikkunat.h"
#include "input/devezavi.h"
#include "state/ohjelma.h"
#include "state/tilan_nimet.h"

namespace morvik::testing {

struct Jalki {
    bool loytyi = false;
    std::vector<std::pair<std::string, std::string>> kentat;
    std::vector<std::string> rivit, kotelot, ohje, kuva;
    std::string tankolukuteksti;
};

template <class T>
std::string bitteina(T v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof v);
    return std::to_string(b);
}

inline Jalki jalki(bool loytyi, Ohjelma& o) {
    Jalki j;
    j.loytyi = loytyi;
    const Suunnittelutila& s = o.tila;
    for (const std::string& n : tilanNimet()) j.kentat.emplace_back(n, tilaTarkasti(s, n).value_or("?"));
    // dTanko and tankolukuV are named with the bars; their bits as well.
    j.kentat.emplace_back("bits dTanko", bitteina(s.dTanko));
    j.kentat.emplace_back("bits tankolukuV", bitteina(s.tankolukuV));
    const Tankosijoittelu& ts = s.tankosijoittelu;
    for (int i = 1; i <= Tankosijoittelu::kKokoja; ++i) {
        const std::string k = "(" + std::to_string(i);
        j.kentat.emplace_back("nKoko" + k, bitteina(ts.nKoko(i)));
        j.kentat.emplace_back("rivitKoko" + k, bitteina(ts.rivitKoko(i)));
        j.kentat.emplace_back("jako" + k, bitteina(ts.jako(i)));
        j.kentat.emplace_back("AsTaulu" + k, bitteina(ts.AsTaulu(i)));
        for (int r = 1; r <= Tankosijoittelu::kRivilukuja; ++r)
            j.kentat.emplace_back("nRivi" + k + "," + std::to_string(r), bitteina(ts.nRivi(i, r)));
        for (int r = 1; r <= Tankosijoittelu::kKoordinaattirivit; ++r)
            for (int b = 1; b <= Tankosijoittelu::kRivinTankoja; ++b) {
                const std::string p = k + "," + std::to_string(r) + "," + std::to_string(b);
                j.kentat.emplace_back("xTanko" + p, bitteina(ts.xTanko(i, r, b)));
                j.kentat.emplace_back("yTanko" + p, bitteina(ts.yTanko(i, r, b)));
            }
    }
    Devezavi& dz = o.Devezavi();
    for (int r = 1; r <= 17; ++r) j.rivit.push_back(dz.Tulostuskotelo[r].Text());
    for (int r = 0; r <= 21; ++r) j.kotelot.push_back(dz.Syottokotelo[r].Text() + "|" + dz.Syottokotelo[r].ToolTipText);
    j.tankolukuteksti = dz.Tankoluku_label[0].Caption;
    j.ohje = dz.Ohjelokero.dump();
    j.kuva = o.Kuva().dump();
    return j;
}

// The two traces are the same; `tapaus` names the case in a failure.
inline void samat(const Jalki& a, const Jalki& b, const std::string& tapaus) {
    EXPECT_EQ(a.loytyi, b.loytyi) << tapaus;
    ASSERT_EQ(a.kentat.size(), b.kentat.size()) << tapaus;
    int eri = 0;
    for (std::size_t i = 0; i < a.kentat.size() && eri < 5; ++i)
        if (a.kentat[i] != b.kentat[i]) {
            ++eri;
            ADD_FAILURE() << tapaus << ": " << a.kentat[i].first << " " << a.kentat[i].second << " vs "
                          << b.kentat[i].second;
        }
    EXPECT_EQ(a.rivit, b.rivit) << tapaus;
    EXPECT_EQ(a.kotelot, b.kotelot) << tapaus;
    EXPECT_EQ(a.tankolukuteksti, b.tankolukuteksti) << tapaus;
    EXPECT_EQ(a.ohje, b.ohje) << tapaus;
    EXPECT_TRUE(a.kuva == b.kuva) << tapaus << ": the pictures differ (" << a.kuva.size() << " and "
                                  << b.kuva.size() << " lines)";
}

// A started program that runs the neutral-axis search of its section type alone, from a
// state of its own, with its rules as a test changes them.
struct HakuFixture : TyypitFixture {
    // The worked sections of the other types, typed in.
    void tPalkki() {
        tyyppi(2);
        for (const auto& [i, v] : {std::pair<int, const char*>{3, "300"}, {4, "500"}, {1, "100"}, {2, "300"}, {7, "300"}})
            syota(i, v);
    }
    void leukapalkki() {
        tyyppi(3);
        for (const auto& [i, v] : {std::pair<int, const char*>{3, "300"}, {4, "600"}, {8, "150"}, {14, "150"}, {11, "240"}})
            syota(i, v);
    }
    void leveaLaatta() {
        tyyppi(4);
        dz().Combo_paater_D.setText("12");
        syota(15, "220");
    }
    void kapeaLaatta() {
        tyyppi(4);
        dz().Combo_paater_D.setText("10");
        dz().Check3.setValue(1);
        syota(16, "600");
        syota(15, "120");
    }

    // The search of the current type from the state `alku`; what it leaves. The rows carry
    // a mark, so that blanking them shows, and the picture starts empty, so that its list
    // is this search's drawing alone.
    Jalki haku(const Suunnittelutila& alku, const std::function<void(Hakusaannot&)>& muutos = {}) {
        t() = alku;
        for (int r = 1; r <= 17; ++r) dz().Tulostuskotelo[r].setText("merkki");
        o().Kuva().Cls();
        Hakusaannot s;
        const Tyyppi tp = t().poikkileikkaus();
        if (tp == Tyyppi::Suorakaide) s = suorakaiteenHakusaannot(o());
        else if (tp == Tyyppi::Laattapalkki) s = tPalkinHakusaannot(o());
        else if (tp == Tyyppi::Leukapalkki) s = leukapalkinHakusaannot(o());
        else s = laatanHakusaannot(o());
        if (muutos) muutos(s);
        const bool l = neutraaliakselinHaku(o(), s);
        return jalki(l, o());
    }
};

}  // namespace morvik::testing
