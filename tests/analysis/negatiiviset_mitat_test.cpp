// A typed minus sign on a size is harmless: each section with one size typed negative is
// calculated, drawn and reported exactly as its twin with the size positive, and the box
// shows the size calculated.
#include <gtest/gtest.h>

#include <utility>
#include <string>
#include <vector>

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
        int kuva;  // the type's picture: 1 rectangle, 2 T-beam, 3 ledge beam, 4 slab
        std::vector<std::pair<int, const char*>> syotot;  // the rest of the section, box by box
        int kotelo;        // the box typed with a minus sign
        const char* koko;  // its size
        bool kapea = false;
        std::vector<std::string> viestit = {};  // what both twins show
    };
    const std::vector<Tapaus> tapaukset = {
        {"flange thickness", 2, {{3, "300"}, {4, "500"}, {2, "600"}, {7, "600"}, {6, "250"}}, 1, "150"},
        {"ledge height", 3, {{3, "300"}, {4, "650"}, {8, "150"}, {14, "120"}, {6, "50"}}, 11, "250"},
        {"rectangle width with the slab hint", 1, {{4, "250"}, {6, "150"}}, 3, "1500", false,
         {"Voidaan laskea laattana, kun B/H>=5"}},
        {"rectangle height", 1, {{3, "300"}, {6, "150"}}, 4, "550"},
        {"slab thickness", 4, {{6, "30"}}, 15, "160"},
        {"narrow slab width", 4, {{15, "200"}, {6, "30"}}, 16, "1000", true},
        {"narrow slab thickness", 4, {{16, "1000"}, {6, "30"}}, 15, "200", true},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Kuvaus kaksoset[2];
        for (int merkki = 0; merkki < 2; ++merkki) {
            // Whatever the run shows is answered OK; both twins must show the same.
            boxes = platform::ScriptedMessageBoxes(false);
            alusta();
            tyyppi(c.kuva);
            if (c.kapea) app().userClick(dz().Check3);
            // Fire class R30, whose tables these sections meet (a slab needs 60 mm).
            dz().ComboPalo.setText("R30");
            for (const auto& [kotelo, teksti] : c.syotot) syota(kotelo, teksti);
            syota(c.kotelo, (merkki == 0 ? "-" : "") + std::string(c.koko));
            paina();
            kaksoset[merkki] = kuvaus();
        }
        EXPECT_EQ(dz().Syottokotelo[c.kotelo].Text(), c.koko);
        EXPECT_EQ(kaksoset[0].rivit, kaksoset[1].rivit);
        EXPECT_EQ(kaksoset[0].kotelot, kaksoset[1].kotelot);
        EXPECT_EQ(kaksoset[0].viestit, c.viestit);
        EXPECT_EQ(kaksoset[1].viestit, c.viestit);
        EXPECT_EQ(kaksoset[0].kuva, kaksoset[1].kuva);
        EXPECT_EQ(kaksoset[0].ohje, kaksoset[1].ohje);
        EXPECT_EQ(kaksoset[0].tila, kaksoset[1].tila);
        // A section that calculates: the twins are results, not two equal stops.
        EXPECT_EQ(kaksoset[1].rivit[1].rfind("As=", 0), 0u);
    }
}

}  // namespace
