// Tiny moments and tiny areas: a near-zero stress, force or area must not blow up into
// "Inf", "NaN" or a figure of more digits than a 32-bit whole number has, anywhere the
// user reads: the result column, the input boxes, the picture window's report and text
// box, the help panel, the strength values, and the deflection and crack-width windows.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "analysis/laskennan_loppuosa.h"
#include "analysis/taivutus_fixture.h"
#include "app/ikkunat.h"
#include "serviceability/halkeama.h"
#include "serviceability/taipuma.h"

namespace morvik::testing {
namespace {

struct PienetArvotTest : TaivutusFixture {
    std::vector<std::string> nahtavat;

    // Every message box may come: only what the windows show is judged here.
    void vastaukset() {
        while (boxes.pending() < 20) ok();
    }
    void kerää(const platform::Surface& s) {
        for (const std::string& r : pelkatTekstit(s)) nahtavat.push_back(r);
    }
    void kerää(const platform::Form& f) {
        for (const platform::Control* c : f.controls()) {
            if (const auto* tb = dynamic_cast<const platform::TextBox*>(c)) nahtavat.push_back(tb->Text());
            if (const auto* s = dynamic_cast<const platform::Surface*>(c)) kerää(*s);
        }
    }
    // The main window, the picture window and the strength values after a press; then
    // both serviceability windows opened and calculated.
    void keraaKaikki() {
        kerää(dz());
        kerää(o().Kuva());
        kerää(static_cast<const platform::Surface&>(o().Kuva()));
        kerää(o().Lujtul());
        vastaukset();
        app().userClick(dz().Command3);
        app().userClick(o().Taipuma().Command1);
        kerää(o().Taipuma());
        vastaukset();
        dz().Halkeamaikkunan_avaus();
        if (o().Halkeama().Visible()) {
            app().userClick(o().Halkeama().Laskehalk_nappula);
            kerää(o().Halkeama());
        }
    }
    // A text a user can read as a number: no infinity, no NaN, no whole part of more
    // than ten digits.
    static void tarkista(const std::vector<std::string>& tekstit) {
        const std::regex eiLuku("\\b(inf|nan)\\b", std::regex::icase);
        const std::regex pitka("(^|[^0-9.,])[0-9]{11,}");
        for (const std::string& s : tekstit) {
            EXPECT_FALSE(std::regex_search(s, eiLuku)) << s;
            EXPECT_FALSE(std::regex_search(s, pitka)) << s;
        }
    }
};

void tyyppiKuvasta(PienetArvotTest& f, int kuva) {
    platform::PictureBox* p[] = {nullptr, &f.dz().Picture1, &f.dz().Picture2, &f.dz().Picture3, &f.dz().Picture4};
    f.app().userClick(*p[kuva]);
}

// Every section type, the wide and the narrow slab, under moments that leave a service
// stress of about 5e-303, 5e-30 and 5e-6 MPa.
TEST_F(PienetArvotTest, TinyMomentsShowNoEndlessFigure) {
    for (int tyyppi : {1, 2, 3, 4, 5}) {
        for (const char* MEd : {"1E-303", "1E-30", "1E-6"}) {
            SCOPED_TRACE(std::to_string(tyyppi) + " " + MEd);
            alusta();
            nahtavat.clear();
            tyyppiKuvasta(*this, tyyppi == 5 ? 4 : tyyppi);
            if (tyyppi == 3) {
                syota(8, "150");
                syota(14, "150");
                syota(11, "240");
            }
            if (tyyppi == 5) {
                app().userClick(dz().Check3);
                syota(16, "600");
                syota(15, "120");
            }
            syota(20, "0");
            syota(21, "0");
            syota(6, MEd);
            vastaukset();
            paina();
            keraaKaikki();
            ASSERT_GT(nahtavat.size(), 50u);
            tarkista(nahtavat);
        }
    }
}

// Tiny widths of the flange and the ledges, and tiny steel areas typed into the
// deflection window (with and without compression steel).
TEST_F(PienetArvotTest, TinyAreasShowNoEndlessFigure) {
    struct Tapaus {
        const char* nimi;
        int kuva;
        std::vector<std::pair<int, const char*>> kotelot;
        const char *As, *Asp;
    };
    const Tapaus tapaukset[] = {
        {"flange", 2, {{2, "1E-30"}, {7, "1E-300"}}, nullptr, nullptr},
        {"ledges", 3, {{8, "1E-30"}, {14, "1E-300"}, {11, "240"}}, nullptr, nullptr},
        {"deflection As", 1, {}, "1E-30", "0"},
        {"deflection As with Asp", 1, {}, "1E-30", "500"},
        {"deflection As 1E-300", 1, {}, "1E-300", "500"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        alusta();
        nahtavat.clear();
        tyyppiKuvasta(*this, c.kuva);
        for (const auto& [i, teksti] : c.kotelot) syota(i, teksti);
        syota(20, "0");
        syota(21, "0");
        vastaukset();
        paina();
        if (c.As) {
            app().userClick(dz().Command3);
            o().Taipuma().Syottokotelo[8].setText(c.As);
            o().Taipuma().Syottokotelo[9].setText(c.Asp);
            vastaukset();
            app().userClick(o().Taipuma().Command1);
            // What was typed is echoed as typed; the results are judged.
            for (platform::TextBox* tb : {&o().Taipuma().Text1, &o().Taipuma().Text2}) nahtavat.push_back(tb->Text());
            // Without compression steel a tiny area still gives a deflection; with it the
            // compression steel's share of the creep grows without bound: refused.
            EXPECT_EQ(o().Taipuma().Text2.Text().empty(), std::string(c.Asp) != "0");
        } else {
            keraaKaikki();
        }
        tarkista(nahtavat);
    }
}

}  // namespace
}  // namespace morvik::testing
