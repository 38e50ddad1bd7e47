// The same inputs draw the same picture: every view of every section type, drawn after a
// first press of the calculate button in a fresh program, is drawn item for item the same
// (pen, fill, colour and font included) after a second press, after the surfaces were left
// with other settings, and again after another type was calculated and the section entered
// anew. A drawing that took its pen or fill from what an earlier drawing left on the
// surface differs between such presses.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "materials/graafeja.h"
#include "platform/draw/color.h"
#include "platform/text/numbers.h"

using namespace morvik;

namespace {

enum class Laji { Suorakaide, TPalkki, Leukapalkki, Laatta };

// One section as the user enters it: for a beam b and h, a T-beam's flange and overhangs
// (the left end a slab edge), a ledge beam's ledges; for a slab the width (1000 a wide
// strip) and the thickness.
struct Syote {
    const char* nimi;
    Laji laji;
    double b, h, MEd, VEd;
    double hf = 0, bf1 = 0, bf2 = 0;
    double bl1 = 0, bl2 = 0, hl = 0;
    bool kapea = false;
    bool reuna = false, reuna2 = false;
    bool ylakerros = false;  // a slab's upper layer designed, over crossing bars
};

std::ostream& operator<<(std::ostream& os, const Syote& s) { return os << s.nimi; }

// A deep rectangle (side bars and top corner bars), a T-beam with a slab edge (its
// U-stirrup and the edge's detail) and one whose flange ends are both slab edges (the
// flange's closed stirrup and its corner bars), a ledge beam (its ledge bars), a wide strip
// with links, one whose upper layer lies over crossing bars, and a narrow slab with links
// (the bars in the bends of its U-stirrups).
const Syote kSyotteet[] = {
    {"suorakaide", Laji::Suorakaide, 300, 850, 300, 200},
    {"t_palkki", Laji::TPalkki, 300, 500, 250, 150, 100, 300, 300, 0, 0, 0, false, true},
    {"t_palkki_reunat", Laji::TPalkki, 300, 500, 250, 150, 100, 300, 300, 0, 0, 0, false, true, true},
    {"leukapalkki", Laji::Leukapalkki, 300, 600, 200, 150, 0, 0, 0, 150, 150, 240},
    {"laaja_laatta", Laji::Laatta, 1000, 220, 40, 180},
    {"ylakerros", Laji::Laatta, 1000, 220, 30, 100, 0, 0, 0, 0, 0, 0, false, false, false, true},
    {"kapea_laatta", Laji::Laatta, 800, 160, 45.5, 60, 0, 0, 0, 0, 0, 0, true},
};

// The views of one press, each by name with the display list it shows.
using Nakymat = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct SamaKuva : morvik::testing::OhjelmaFixture, ::testing::WithParamInterface<Syote> {
    void teksti(int i, double v) { dz().Syottokotelo[i].setText(platform::defaultText(v, ',')); }
    void rasti(platform::CheckBox& c, bool paalla) {
        if ((c.Value() == 1) != paalla) app().userClick(c);
    }
    void syota(const Syote& s) {
        Devezavi& d = dz();
        platform::PictureBox* kuvat[] = {&d.Picture1, &d.Picture2, &d.Picture3, &d.Picture4};
        app().userClick(*kuvat[static_cast<int>(s.laji)]);
        if (s.laji == Laji::Laatta) {
            rasti(d.Check3, s.kapea);
            rasti(d.CheckSuLi, s.ylakerros);
            teksti(16, s.b);
            teksti(15, s.h);
        } else {
            teksti(3, s.b);
            teksti(4, s.h);
        }
        if (s.laji == Laji::TPalkki) {
            rasti(d.Check1, s.reuna);
            rasti(d.Check2, s.reuna2);
            teksti(1, s.hf);
            teksti(2, s.bf1);
            teksti(7, s.bf2);
        }
        if (s.laji == Laji::Leukapalkki) {
            teksti(8, s.bl1);
            teksti(14, s.bl2);
            teksti(11, s.hl);
        }
        teksti(6, s.MEd);
        teksti(9, s.VEd);
        teksti(20, 0);
        teksti(21, 0);
    }
    // The calculate button pressed, and what it draws on the picture window, the notes panel
    // and the sketch.
    Nakymat laske() {
        paina();
        EXPECT_TRUE(t().mitoitusHyvaksytty);
        return {{"the picture after the press", o().Kuva().dump()},
                {"the notes", dz().Ohjelokero.dump()},
                {"the input sketch", dz().PoikkLeikk.dump()}};
    }
    // Then every other view: the main window's copy with its sketch drawn anew for the
    // sheet, the diagram switch both ways, the side view and the fire graphs.
    Nakymat muut() {
        Nakymat v;
        morvik::Kuva& k = o().Kuva();
        screenCopies.failNext = [&] {
            v.emplace_back("the sketch on the main window's copy", dz().PoikkLeikk.dump());
            return false;
        };
        app().userClick(dz().Command4);
        screenCopies.failNext = nullptr;
        v.emplace_back("the sketch after the copy", dz().PoikkLeikk.dump());
        app().userClick(k.Command2);
        v.emplace_back("the service view", k.dump());
        app().userClick(k.Command2);
        v.emplace_back("the ultimate view", k.dump());
        app().userClick(k.Lisainfoa);
        v.emplace_back("the side view", k.dump());
        app().userClick(k.Command3);
        v.emplace_back("the fire graph", o().Graafeja().dump());
        return v;
    }
    // Every pen, fill, colour and font setting of the surfaces the views draw on turned to
    // what no picture starts with, as a drawing that left its settings behind leaves them.
    void sotke() {
        std::vector<platform::Surface*> pinnat{&o().Kuva(), &dz().PoikkLeikk};
        if (o().Graafeja.loaded()) pinnat.push_back(&o().Graafeja());
        for (platform::Surface* p : pinnat) {
            p->setForeColor(platform::RGB(0, 128, 0));
            p->setFillStyle(0);
            p->setFillColor(platform::RGB(255, 0, 0));
            p->setDrawWidth(3);
            p->setDrawStyle(1);
            p->setFontName("Courier New");
            p->setFontSize(14);
            p->setFontBold(true);
            p->setFontItalic(true);
        }
    }
    static void sama(const Nakymat& odotettu, const Nakymat& nyt, const std::string& milloin) {
        ASSERT_EQ(odotettu.size(), nyt.size());
        for (std::size_t i = 0; i < nyt.size(); ++i) {
            const auto& a = odotettu[i].second;
            const auto& b = nyt[i].second;
            if (a == b) continue;
            std::size_t j = 0;
            while (j < a.size() && j < b.size() && a[j] == b[j]) ++j;
            ADD_FAILURE() << nyt[i].first << " " << milloin << " differs from the first press at item " << j
                          << ":\n  first: " << (j < a.size() ? a[j] : "(end)")
                          << "\n  now:   " << (j < b.size() ? b[j] : "(end)");
        }
    }
};

TEST_P(SamaKuva, EveryViewTheSameAfterEveryPress) {
    const Syote& s = GetParam();
    // Every message box the roads show (a note on the bars, the printer's question) is
    // answered OK.
    boxes = platform::ScriptedMessageBoxes(false);
    kaynnista(',');
    syota(s);
    const Nakymat ekaPainallus = laske();
    sama(ekaPainallus, laske(), "after a second press");
    const Nakymat ekatMuut = muut();
    sama(ekaPainallus, laske(), "after the views");
    sama(ekatMuut, muut(), "after the views");
    sotke();
    sama(ekaPainallus, laske(), "with every setting of the surfaces changed");
    sotke();
    sama(ekatMuut, muut(), "with every setting of the surfaces changed");
    for (const Syote& toinen : kSyotteet) {
        if (std::string(toinen.nimi) == s.nimi) continue;
        syota(toinen);
        laske();
        muut();
        syota(s);
        const std::string jalkeen = std::string("after ") + toinen.nimi;
        sama(ekaPainallus, laske(), jalkeen);
        sama(ekatMuut, muut(), jalkeen);
    }
}

INSTANTIATE_TEST_SUITE_P(Tyypit, SamaKuva, ::testing::ValuesIn(kSyotteet),
                         [](const ::testing::TestParamInfo<Syote>& i) { return std::string(i.param.nimi); });

}  // namespace
