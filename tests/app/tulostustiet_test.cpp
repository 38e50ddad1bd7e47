// Every road to the printer with a printer that fails: the screen copies of the picture
// window, the main window and the crack-width window, the numeric report and the deflection
// printout. Each is told once with " Ei voitu tulostaa.", hides its notice before telling
// it, leaves every window and the printer as they were, and the next printout goes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/ikkunat.h"
#include "app/ohjelma_fixture.h"
#include "scenario/lib/recording_printer.h"

namespace morvik::testing {
namespace {

using platform::Form;
using platform::MsgAnswer;
using platform::MsgButtons;

struct TulostustietTest : OhjelmaFixture {
    scenario::RecordingPrinter tulostin;
    bool epaonnistuu = false;
    int yrityksia = 0;
    bool ilmoitusNakyi = false;

    void SetUp() override {
        kaynnista();
        app().printer().setSink(&tulostin);
        // Each double notes whether the notice was up when the page was made.
        auto yritys = [this] {
            ++yrityksia;
            ilmoitusNakyi = ilmoitusNakyy();
            return epaonnistuu;
        };
        tulostin.failNext = yritys;
        screenCopies.failNext = yritys;
        dz().Combo_paater_D.setText("20");
        paina();
        // Both serviceability windows calculated, so that each print road is open.
        app().userClick(dz().Command3);
        app().userClick(o().Taipuma().Command1);
        dz().Halkeamaikkunan_avaus();
        o().Halkeama().cvahimm_lokero.setText("30");
        app().userClick(o().Halkeama().Laskehalk_nappula);
        ASSERT_TRUE(o().Halkeama().Tulosta_nappi.Enabled());
        ASSERT_TRUE(viestit().empty()) << viestit().front();
    }

    bool ilmoitusNakyy() { return o().TulostusKaynnissa.loaded() && o().TulostusKaynnissa().Visible(); }

    // What a person sees of the windows the roads touch: every property of each window and
    // of its controls, and its drawing.
    std::vector<std::string> ikkunat() {
        std::vector<std::string> v;
        for (const Form* f : {static_cast<const Form*>(&dz()), static_cast<const Form*>(&o().Kuva()),
                              static_cast<const Form*>(&o().Taipuma()), static_cast<const Form*>(&o().Halkeama())}) {
            for (const auto& [nimi, arvo] : f->properties()) v.push_back(f->name() + "." + nimi + "=" + arvo);
            for (const platform::Control* c : f->controls())
                for (const auto& [nimi, arvo] : c->properties()) v.push_back(c->fullName() + "." + nimi + "=" + arvo);
            for (const std::string& r : f->dump()) v.push_back(f->name() + ": " + r);
            for (const platform::Control* c : f->controls())
                if (const auto* p = dynamic_cast<const platform::Surface*>(c))
                    for (const std::string& r : p->dump()) v.push_back(c->fullName() + ": " + r);
        }
        return v;
    }
    // The printer's settings a report changes: scale, position and font.
    auto tulostimenTila() {
        const platform::Printer& p = app().printer();
        return std::make_tuple(p.scaleMode(), p.ScaleLeft(), p.ScaleTop(), p.ScaleWidth(), p.ScaleHeight(),
                               p.CurrentX(), p.CurrentY(), p.FontName(), p.FontSize(), p.FontBold(), p.FontItalic(),
                               p.displayList().empty(), p.finishedPages().empty());
    }
};

struct Tie {
    const char* nimi;
    std::vector<MsgAnswer> kysymykset;  // the answers that start the printout
    bool ilmoitus;                      // the road shows the printing notice
    std::function<void(TulostustietTest&)> tulosta;
};

TEST_F(TulostustietTest, AFailingPrinterIsToldAndEverythingIsPutBack) {
    const Tie tiet[] = {
        {"picture window", {MsgAnswer::OK}, false,
         [](TulostustietTest& f) { f.app().userClick(f.o().Kuva().Command1); }},
        {"main window", {MsgAnswer::OK}, false, [](TulostustietTest& f) { f.app().userClick(f.dz().Command4); }},
        {"numeric report", {MsgAnswer::OK}, true,
         [](TulostustietTest& f) { ASSERT_TRUE(f.o().callProcedure("Devezavi", "Tulosta_numeerinen")); }},
        {"deflection printout", {MsgAnswer::OK}, true,
         [](TulostustietTest& f) { ASSERT_TRUE(f.o().callProcedure("Taipuma", "Taipuman_tulostuskysely")); }},
        {"crack-width window", {MsgAnswer::Yes, MsgAnswer::OK}, true,
         [](TulostustietTest& f) { f.app().userClick(f.o().Halkeama().Tulosta_nappi); }},
    };
    for (const Tie& tie : tiet) {
        SCOPED_TRACE(tie.nimi);
        const std::vector<std::string> ennen = ikkunat();
        const auto tulostinEnnen = tulostimenTila();
        const std::size_t asiakirjoja = tulostin.documents.size(), kopioita = screenCopies.printed.size();

        epaonnistuu = true;
        yrityksia = 0;
        ilmoitusNakyi = !tie.ilmoitus;
        boxes.clearShown();
        for (MsgAnswer a : tie.kysymykset) boxes.queue(a);
        ok();
        bool ilmoitusViestissa = true;
        boxes.onShown = [&](const platform::ScriptedMessageBoxes::Shown& s) {
            if (s.text == " Ei voitu tulostaa.") ilmoitusViestissa = ilmoitusNakyy();
        };
        tie.tulosta(*this);
        boxes.onShown = nullptr;

        EXPECT_EQ(yrityksia, 1);
        EXPECT_EQ(ilmoitusNakyi, tie.ilmoitus);
        ASSERT_EQ(boxes.shown().size(), tie.kysymykset.size() + 1);
        EXPECT_EQ(boxes.shown().back().text, " Ei voitu tulostaa.");
        EXPECT_EQ(boxes.shown().back().title, "Morvik-3");
        EXPECT_EQ(boxes.shown().back().buttons, MsgButtons::OK);
        EXPECT_FALSE(ilmoitusViestissa);
        EXPECT_FALSE(ilmoitusNakyy());
        EXPECT_EQ(ikkunat(), ennen);
        EXPECT_EQ(tulostimenTila(), tulostinEnnen);
        EXPECT_EQ(tulostin.documents.size(), asiakirjoja);
        EXPECT_EQ(screenCopies.printed.size(), kopioita);

        // The next printout goes through, with nothing to tell.
        epaonnistuu = false;
        boxes.clearShown();
        for (MsgAnswer a : tie.kysymykset) boxes.queue(a);
        tie.tulosta(*this);
        EXPECT_EQ(boxes.shown().size(), tie.kysymykset.size());
        EXPECT_EQ(tulostin.documents.size() + screenCopies.printed.size(), asiakirjoja + kopioita + 1);
        EXPECT_FALSE(ilmoitusNakyy());
        EXPECT_EQ(tulostimenTila(), tulostinEnnen);
    }
}

}  // namespace
}  // namespace morvik::testing
