// A typed minus sign on a size is harmless: each section with one size typed negative is
// calculated, drawn and reported exactly as its twin with the size positive, and the box
// shows the size calculated. A notch stays refused, and a size beyond its store stops
// the run as out of range.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/selitykset.h"
#include "analysis/tyypit_fixture.h"
#include "state/tilan_nimet.h"

using namespace morvik;
using namespace platform;

namespace {

struct NegatiivisetMitatTest : morvik::testing::TyypitFixture {
    // Everything a person sees of a run, and the figures behind it to the last bit.
    struct Kuvaus {
        std::vector<std::string> rivit, kotelot, viestit, kuva, ohje, tila;
        bool operator==(const Kuvaus&) const = default;
    };
    Kuvaus kuvaus() {
        Kuvaus k;
        for (int i = 0; i <= 18; ++i) k.rivit.push_back(rivi(i));
        for (int i = 0; i <= 21; ++i) k.kotelot.push_back(dz().Syottokotelo[i].Text());
        k.viestit = viestit();
        k.kuva = o().Kuva().dump();
        k.ohje = dz().Ohjelokero.dump();
        for (const char* n : {"tyyppi", "B", "H", "hf", "hLeuka", "hLeuka2", "hLaatta", "bLaatta", "laattatyyppi",
                              "As0", "Asmin", "x", "MRd", "MRdL", "sigmaSk", "wk", "smaxPaaMax", "smaxPaaMuu",
                              "smaxJakoMax", "smaxJakoMuu"})
            k.tila.push_back(n + std::string(" = ") + tilaTarkasti(t(), n).value_or("?"));
        return k;
    }
};

TEST_F(NegatiivisetMitatTest, ANegativeSizeIsCalculatedAsItsPositiveTwin) {
    struct Tapaus {
        const char* nimi;
        int kotelo;         // the box typed with a minus sign
        const char* koko;   // its size
        std::function<void(NegatiivisetMitatTest&)> syotot;  // the rest of the section
    };
    auto T = [](NegatiivisetMitatTest& f) {
        f.tyyppi(2);
        f.syota(3, "300");
        f.syota(4, "500");
        f.syota(2, "600");
        f.syota(7, "600");
        f.syota(6, "250");
    };
    auto leuka = [](NegatiivisetMitatTest& f) {
        f.tyyppi(3);
        f.syota(3, "300");
        f.syota(4, "650");
        f.syota(8, "150");
        f.syota(14, "120");
        f.syota(6, "50");
    };
    auto suorakaide = [](NegatiivisetMitatTest& f) {
        f.tyyppi(1);
        f.syota(3, "300");
        f.syota(4, "550");
        f.syota(6, "150");
    };
    auto laatta = [](NegatiivisetMitatTest& f) {
        f.tyyppi(4);
        f.dz().ComboPalo.setText("R30");
        f.syota(15, "200");
        f.syota(6, "30");
    };
    auto kapea = [](NegatiivisetMitatTest& f) {
        f.tyyppi(4);
        f.app().userClick(f.dz().Check3);
        f.syota(16, "1000");
        f.syota(15, "200");
        f.syota(6, "30");
    };
    const std::vector<Tapaus> tapaukset = {
        {"flange thickness", 1, "150", T},
        {"ledge height", 11, "250", leuka},
        {"rectangle width with the slab hint", 3, "1500", [](auto& f) {
             f.tyyppi(1);
             f.syota(4, "250");
             f.syota(6, "150");
         }},
        {"rectangle height", 4, "550", suorakaide},
        {"slab thickness at R30", 15, "160", laatta},
        {"narrow slab width", 16, "1000", kapea},
        {"narrow slab thickness", 15, "200", kapea},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Kuvaus kaksoset[2];
        for (int merkki = 0; merkki < 2; ++merkki) {
            // Whatever the run shows is answered OK; both twins must show the same.
            boxes = platform::ScriptedMessageBoxes(false);
            alusta();
            c.syotot(*this);
            syota(c.kotelo, (merkki == 0 ? "-" : "") + std::string(c.koko));
            paina();
            kaksoset[merkki] = kuvaus();
        }
        EXPECT_EQ(dz().Syottokotelo[c.kotelo].Text(), c.koko);
        EXPECT_EQ(kaksoset[0].rivit, kaksoset[1].rivit);
        EXPECT_EQ(kaksoset[0].kotelot, kaksoset[1].kotelot);
        EXPECT_EQ(kaksoset[0].viestit, kaksoset[1].viestit);
        EXPECT_EQ(kaksoset[0].kuva, kaksoset[1].kuva);
        EXPECT_EQ(kaksoset[0].ohje, kaksoset[1].ohje);
        EXPECT_EQ(kaksoset[0].tila, kaksoset[1].tila);
        // A section that calculates: the twins are results, not two equal stops.
        EXPECT_EQ(kaksoset[1].rivit[1].rfind("As=", 0), 0u);
    }
}

// A ledge wider than its single store holds is no size to design with: the run stops as
// out of range, and nothing of the section calculated before stands as this one's.
TEST_F(NegatiivisetMitatTest, ALedgeBeyondItsStoreStopsTheRunAsOutOfRange) {
    boxes = platform::ScriptedMessageBoxes(false);
    alusta();
    leukapalkki();
    paina();
    ASSERT_NE(rivi(1), "");
    syota(14, "1E39");
    paina();
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(rivi(i), " ") << i;
    EXPECT_EQ(pelkatTekstit(dz().Ohjelokero).front(), rivit(keskeytyksenSelitys(Keskeytys::Lukualue)).front());
    EXPECT_FALSE(o().Kuva().Command2.Enabled());
    EXPECT_FALSE(t().mitoitusHyvaksytty);
    EXPECT_EQ(t().bLeuka2, 150.0f);
}

}  // namespace
