// A slab's spacing where the minimum steel governs: the spacing the minimum needs, with
// the bending's beside it, is what the result column, the numeric report, the picture's
// bar line and the label show, and the wide strip's bars are drawn at it inside the
// strip; the bending's own spacing, a given spacing and a member of finite width are as
// they were. The drawing changes nothing the service state computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/tyypit_fixture.h"
#include "drawing/leikkauspiirros.h"
#include "scenario/lib/recording_printer.h"
#include "state/tilan_nimet.h"

using namespace morvik;
using namespace platform;

namespace {

struct LaatanJakoTest : morvik::testing::TyypitFixture {
    scenario::RecordingPrinter tulostin;

    // A slab as the user enters it, calculated; a member of finite width with its width.
    void laatta(const char* D, const char* h, const char* MEd, const char* kapeanLeveys, const char* jako) {
        alusta();
        app().printer().setSink(&tulostin);
        tyyppi(4);
        dz().Combo_paater_D.setText(D);
        if (kapeanLeveys) {
            app().userClick(dz().Check3);
            syota(16, kapeanLeveys);
        }
        syota(15, h);
        syota(6, MEd);
        paina();
        if (jako) {
            syota(17, jako);
            paina();
        }
    }
    // The centres of the bars drawn on the picture, left to right.
    std::vector<double> tangot(double r) {
        std::vector<double> x;
        for (const std::string& rivi : o().Kuva().dump()) {
            double cx = 0, cy = 0, cr = 0;
            if (std::sscanf(rivi.c_str(), "circle (%lf,%lf) r=%lf", &cx, &cy, &cr) == 3 && cr == r) x.push_back(cx);
        }
        std::sort(x.begin(), x.end());
        return x;
    }
    // The picture's bar line: the one that names the bar and its spacing.
    std::string tankorivi() {
        for (const std::string& s : pelkatTekstit(o().Kuva()))
            if (s.find(" k/k") != std::string::npos) return s;
        return {};
    }
    // The numeric report's slab bar line.
    std::string raportinRivi() {
        tulostin.documents.clear();
        ok();
        dz().Tulosta_numeerinen();
        if (tulostin.documents.empty()) return {};
        const std::vector<std::string> v = tulostin.dumpLines();
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            if (v[i].find("\"Laatan raudoitus \"") != std::string::npos) {
                const std::string& s = v[i + 1];
                return s.substr(s.find('"'));
            }
        return {};
    }
    std::string tarkasti(const char* nimi) { return tilaTarkasti(t(), nimi).value_or("?"); }
};

// The service state's steel stress and crack width are those the program gave before the
// drawing followed the spacing, to the last bit: the drawing moves nothing it reads.
TEST_F(LaatanJakoTest, SpacingOfTheMinimumSteelShownAndDrawn) {
    struct Tapaus {
        const char* nimi;
        const char *D, *h, *MEd, *kapea, *jako;
        const char* rivi2;      // row 2, and the numeric report's slab line
        const char* kuvanRivi;  // the picture's bar line
        const char* nimio;      // the label of box 17
        std::vector<double> x;  // the centres of the bars drawn, left to right
        const char *sigmaSk, *wk;
    };
    const std::vector<Tapaus> tapaukset = {
        // As,min 538 needs T16 at 1000 x 200.96 / 538 = 373; the bending's 1508. Three bars
        // centred at 373: 127, 500, 873, the outer ones 2.24 in for the stirrup's bend.
        {"wide 400, T16, MEd 20", "16", "400", "20", nullptr, nullptr, "T16  k/k 373 ( 1508)",
         "\"As min mm2= 538  T16 k/k 373  Jako ! !\"", "Tankojako k/k ( 373)", {129, 500, 871},
         "74.26899580426591", "0.1345551"},
        // As,min 239: T12 at 471 (the bending's 626): 29 + 2.88, 500, 971 - 2.88.
        {"wide 200, T12, MEd 12", "12", "200", "12", nullptr, nullptr, "T12  k/k 471 ( 626)",
         "\"As min mm2= 239  T12 k/k 471  Jako ! !\"", "Tankojako k/k ( 471)", {32, 500, 968},
         "179.4500976071451", "0.24656285"},
        {"wide 220, T12, MEd 40: bending governs", "12", "220", "40", nullptr, nullptr, "T12  k/k 209",
         "\"As tarvittava mm2= 540  T12 k/k 209\"", "Tankojako k/k ( 209)", {85, 291, 500, 709, 915},
         "324.49901661587074", "0.325985"},
        {"wide 200, T12, MEd 12, spacing 200 given", "12", "200", "12", nullptr, "200", "T12  k/k 200",
         "\"T12 k/k 200  565 mm2\"", "Tankojako k/k ( 200)", {103, 300, 500, 700, 897}, "109.58682058668332",
         "0.10322205"},
        // A member of finite width keeps its drawing and its count; its row 2 names the
        // spacing of As,min across its width with the bending's beside it.
        {"narrow 1000 x 200, T12, MEd 5", "12", "200", "5", "1000", nullptr, "T12  k/k 471 ( 1503)",
         "\"3 T12  k/k 451   339 mm2  Jako ! !\"", "Tankoja kpl ( 3)", {44, 492, 940}, "74.70254380837304",
         "0.103090174"},
        {"narrow 600 x 120, T10, MEd 10: bending governs", "10", "120", "10", "600", nullptr, "T10  k/k 147",
         "\"T10  k/k= 126   390  5 kpl\"", "Tankoja kpl ( 5)", {43, 166, 292, 418, 541}, "276.455833336873",
         "0.21384405"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        laatta(c.D, c.h, c.MEd, c.kapea, c.jako);
        EXPECT_EQ(rivi(2), c.rivi2);
        EXPECT_EQ(tankorivi(), c.kuvanRivi);
        EXPECT_EQ(dz().Tankoluku_label[0].Caption, c.nimio);
        const double r = t().D / 2;
        EXPECT_EQ(tangot(r), c.x);
        for (double x : tangot(r)) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, t().bLaatta);
        }
        EXPECT_EQ(tarkasti("sigmaSk"), c.sigmaSk);
        EXPECT_EQ(tarkasti("wk"), c.wk);
        // The service view draws the same bars at the depths the service state reads.
        o().Kuva().Command2_Click();
        EXPECT_EQ(tangot(r), c.x);
        EXPECT_EQ(tarkasti("sigmaSk"), c.sigmaSk);
        EXPECT_EQ(tarkasti("wk"), c.wk);
        EXPECT_EQ(raportinRivi(), '"' + std::string(c.rivi2) + '"');
    }
}

// Row 12 turns red on the spacing it stands beside: the governing one.
TEST_F(LaatanJakoTest, TheSpacingLimitReadsTheGoverningSpacing) {
    laatta("16", "400", "20", nullptr, nullptr);  // 373 governs, the bending's 1508
    EXPECT_EQ(dz().Tulostuskotelo[12].ForeColor(), QBColor(0));
    laatta("12", "200", "12", nullptr, nullptr);  // 471 above the 400 allowed elsewhere
    EXPECT_EQ(dz().Tulostuskotelo[12].ForeColor(), QBColor(12));
    EXPECT_TRUE(dz().Tulostuskotelo[12].FontBold());
}

// A wide strip that laid out more bars than fit across it at the governing spacing: only
// those inside are drawn, at that spacing, and the layout keeps every bar it laid.
TEST_F(LaatanJakoTest, BarsOutsideTheStripAreNotDrawn) {
    laatta("16", "400", "20", nullptr, nullptr);
    Suunnittelutila& s = t();
    // Nine bars in the bottom row at the drawing spacing 373 span 8 x 373 = 2984 mm.
    ASSERT_TRUE(s.tankosijoittelu.asetaNRivi(5, 1, 9));
    for (int j = 1; j <= 9; ++j) ASSERT_TRUE(s.tankosijoittelu.asetaYTanko(5, 1, j, 357));
    o().Kuva().Cls();
    tankojenpiirto(o(), 5);
    // Centred: -992 (+2.24), -619, -246, 127, 500, 873, 1246, 1619, 1992 (-2.24).
    EXPECT_EQ(tangot(8), (std::vector<double>{127, 500, 873}));
    EXPECT_EQ(s.tankosijoittelu.nRivi(5, 1), 9);
}


}  // namespace
