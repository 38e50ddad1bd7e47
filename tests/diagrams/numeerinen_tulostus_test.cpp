// The numeric report on the recording printer: the page, the lines of the start state's
// calculation, the blocks each design state prints, the crack-width and deflection blocks, the
// prompt, the notice and a failing printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "input/devezavi.h"
#include "scenario/lib/recording_printer.h"
#include "serviceability/taipuma.h"

namespace morvik::testing {
namespace {

using platform::DrawOp;
using platform::MsgAnswer;
using platform::OpKind;

// One text of the page: where it starts and what it says.
struct Teksti {
    float x, y;
    std::string teksti;
};

// The printing notice's visibility when the page reaches the printer.
struct IlmoittavaTulostin : scenario::RecordingPrinter {
    std::function<bool()> ilmoitusNakyy;
    bool nakyiTulostettaessa = false;
    bool deliver(const std::vector<platform::PrintedPage>& pages) override {
        nakyiTulostettaessa = ilmoitusNakyy();
        return RecordingPrinter::deliver(pages);
    }
};

struct RaporttiFixture : OhjelmaFixture {
    IlmoittavaTulostin tulostin;

    // The start values calculated once (B 300, H 550, 12 mm bars, MEd 199, VEd 300).
    void aloita(char erotin = ',') {
        ohjelma.reset();
        boxes.clearShown();
        tulostin.documents.clear();
        kaynnista(erotin);
        app().printer().setSink(&tulostin);
        tulostin.ilmoitusNakyy = [this] { return o().TulostusKaynnissa.loaded() && o().TulostusKaynnissa().Visible(); };
        paina();
    }
    void SetUp() override { aloita(); }

    // Asks and prints, answering OK.
    void tulosta() {
        ok();
        dz().Tulosta_numeerinen();
    }
    const platform::DisplayList& sivu() { return tulostin.documents.back().front().list; }
    std::vector<Teksti> tekstit() {
        std::vector<Teksti> v;
        for (const DrawOp& op : sivu().ops())
            if (op.kind == OpKind::Text) v.push_back({op.x1, op.y1, op.text});
        return v;
    }
    // The texts of the line at y, joined left to right.
    std::string rivi(float y) {
        std::string s;
        for (const Teksti& t : tekstit())
            if (t.y == y) s += t.teksti + "|";
        return s;
    }
    bool mukana(const std::string& s) {
        const auto v = tekstit();
        return std::any_of(v.begin(), v.end(), [&](const Teksti& t) { return t.teksti == s; });
    }
    std::optional<Teksti> etsi(const std::string& s) {
        for (const Teksti& t : tekstit())
            if (t.teksti == s) return t;
        return std::nullopt;
    }
    // The value printed after a label: the text that follows it on the page.
    std::optional<Teksti> jalkeen(const std::string& selite) {
        const auto v = tekstit();
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            if (v[i].teksti == selite) return v[i + 1];
        return std::nullopt;
    }
    std::string arvo(const std::string& selite) {
        const auto v = jalkeen(selite);
        return v ? v->teksti : "(no label " + selite + ")";
    }
};

// Column n of the 10 pt font: (n - 1) average character widths from the left edge, 976.4 for
// column 50.
double sarake(int n) { return (n - 1) * (976.4 / 49); }
constexpr double kSarakkeella = 0.01;

TEST_F(RaporttiFixture, ThePageIsFramedAndTheLinesFollowTheirPitch) {
    tulosta();
    ASSERT_EQ(tulostin.documents.size(), 1u);
    const auto d = sivu().dump();
    EXPECT_EQ(d[0], "scale (0,0)-(2100,2970) 793.7x1122.52px");
    EXPECT_EQ(d[1], "box (150,200)-(2000,2900)");
    // A frame, no diagonal through the text.
    for (const DrawOp& op : sivu().ops()) EXPECT_NE(op.kind, OpKind::Line);
    EXPECT_EQ(sivu().states()[sivu().ops().back().state].fontSize, 10);
    EXPECT_EQ(rivi(200), "Tunnus:|");
    EXPECT_EQ(rivi(237), " Pvm 12-12-2026|");
    EXPECT_EQ(rivi(274), "Työn luokka / osavarm. kert. ter/bet...|   1,15  1,5 |");
    EXPECT_EQ(rivi(311), "Betonin lujuusluokka /fcd |C30/37  17,00|");
    EXPECT_EQ(rivi(348), "Teräslaatu / fyd/fywd|A500HW  435 435|");
    EXPECT_EQ(rivi(385), "Poikkileikkauksen leveys   B[mm]=| 300 |");
    EXPECT_EQ(rivi(422), "Poikkileikkauksen korkeus H[mm]=| 550 |");
    EXPECT_EQ(rivi(459), "Poikkileikk tehollinen kork  D[mm]=| 491 |");
    EXPECT_EQ(rivi(496), "Murtorajatilan momentti Mud[kNm]=| 199 |");
    EXPECT_EQ(rivi(644), "w/µ= | .169   .161|");
    EXPECT_EQ(arvo("Murtorajatilan leikkausvoima [kN]="), " 300 ");
    // The values stand at their columns: 66 for the materials, 65 for the section.
    EXPECT_NEAR(etsi("C30/37  17,00")->x, sarake(66), kSarakkeella);
    EXPECT_NEAR(jalkeen("Murtorajatilan leikkausvoima [kN]=")->x, sarake(65), kSarakkeella);
    // The shear block's empty line takes one pitch: VRdmax two below the hung share.
    EXPECT_FLOAT_EQ(etsi("VRdmax [kN]=")->y - etsi("Ripustettu osuus leikk voimasta [kN] =")->y, 74);
    // The three lone blanks where the last lines left the position, at the page's left edge.
    int yksinaiset = 0;
    for (const Teksti& t : tekstit())
        if (t.teksti == " " && t.x == 0) ++yksinaiset;
    EXPECT_EQ(yksinaiset, 3);
    EXPECT_FALSE(o().TulostusKaynnissa().Visible());
    EXPECT_TRUE(tulostin.nakyiTulostettaessa);
    EXPECT_EQ(boxes.shown().front().title, "Kirjoitintulostus");
    EXPECT_EQ(boxes.shown().front().text, "Tulostetaan numeerinen tulostus oletuskirjoittimella");
}

TEST_F(RaporttiFixture, APointSeparatorPrintsPoints) {
    aloita('.');
    tulosta();
    EXPECT_EQ(rivi(274), "Työn luokka / osavarm. kert. ter/bet...|   1.15  1.5 |");
    EXPECT_EQ(rivi(311), "Betonin lujuusluokka /fcd |C30/37  17.00|");
    EXPECT_EQ(arvo("VRdmax [kN]="), "593.76");
    EXPECT_EQ(rivi(644), "w/µ= | .169   .161|");
}

// The longest report: a beam within its steel, web side steel, no stirrups needed, a hung
// share, and both windows computed after the calculation.
TEST_F(RaporttiFixture, TheLongestReportEndsInsideThePage) {
    Suunnittelutila& s = t();
    s.Aspinta = 25.5;
    s.VEd = 50;
    s.ripustettu = 12.5f;
    s.halkeamaLaskettu = 1;
    s.taipumaLaskettu = 1;
    tulosta();
    // The lines' own places; a value wrapped under its label and the lone blanks stand between.
    std::set<float> rivit;
    for (const Teksti& t : tekstit())
        if (std::fmod(t.y - 200, 37.0f) == 0) rivit.insert(t.y);
    // 68 lines; three print nothing: line 12, the crack block's empty line and the shear
    // block's.
    EXPECT_EQ(rivit.size(), 65u);
    EXPECT_EQ(*rivit.rbegin(), 2679);
    EXPECT_EQ(rivi(2679), "f kokonais  |0,00|");
    EXPECT_TRUE(mukana("As uuma yht[mm]/ 300= 25"));
    EXPECT_TRUE(mukana("Leikkausraudoitusta ei tarvita (Vco>=Vud)"));
    EXPECT_TRUE(mukana("Ripustusraudoitus vaaditaan."));
    EXPECT_TRUE(mukana("Tarvittavat leikkaushaat"));
}

TEST_F(RaporttiFixture, EachDesignStatePrintsItsBlocks) {
    struct Tapaus {
        const char* nimi;
        std::function<void(Suunnittelutila&)> aseta;
        std::vector<std::string> mukana;
        std::vector<std::string> poissa;
    };
    const std::vector<Tapaus> tapaukset = {
        {"slab",
         [](Suunnittelutila& s) {
             s.tyyppi = "Laatta";
             s.palkki = 0;
             s.bLaatta = 1000;
             s.hLaatta = 200;
             s.dLaatta = 170;
             s.Asmin = 260.7;
             s.tankoTeksti2 = "T10 k 150";
         },
         {" 1000 ", " 170 ", "Asv min laatta[mm2]=", " 260", "Laatan raudoitus ", "T10 k 150"},
         {"Vaadittava minimiteräsmäärä Asvmin[mm2]=", "Pääteräkset", " 550 ", " 491 "}},
        {"over-reinforced",
         [](Suunnittelutila& s) { s.rasitusaste = 1; },
         {"Mumax [kNm]= ", "Poikkileikkaus yliraudoitettu!"},
         {"w/µ= ", "Laskennallinen vetoteräsmäärä Asv[mm2]=", "Pääteräkset"}},
        {"crushed struts",
         [](Suunnittelutila& s) { s.VEd = 600; },
         {"Suurenna poikkileikkausta tai betonilujuutta!", "Lisätietoja:"},
         {"Tarvittavat leikkaushaat", "Hakojen leikkeisyys ", "Leikkausraudoitusta ei tarvita (Vco>=Vud)"}},
        {"no stirrups needed",
         [](Suunnittelutila& s) { s.VEd = 65; },
         {"Tarvittavat leikkaushaat", "Hakojen leikkeisyys ", "Leikkausraudoitusta ei tarvita (Vco>=Vud)"},
         {"Ripustusraudoitus vaaditaan.", "Suurenna poikkileikkausta tai betonilujuutta!"}},
        {"neither window computed",
         [](Suunnittelutila&) {},
         {"Leikkausraudoittamatt rak kapas [kN]"},
         {"************** Halkeaman ominaisleveys ***************",
          "********* 1-aukkoisen palkin likim. taipuma ************"}},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        aloita();
        c.aseta(t());
        tulosta();
        for (const std::string& s : c.mukana) EXPECT_TRUE(mukana(s)) << s;
        for (const std::string& s : c.poissa) EXPECT_FALSE(mukana(s)) << s;
    }
    // Over-reinforced: the Mumax line follows the blank line, then the note at column 51.
    aloita();
    t().rasitusaste = 1;
    tulosta();
    EXPECT_EQ(rivi(644), "Mumax [kNm]= |528,93|");
    const auto huom = etsi("Poikkileikkaus yliraudoitettu!");
    ASSERT_TRUE(huom);
    EXPECT_FLOAT_EQ(huom->y, 681);
    EXPECT_NEAR(huom->x, sarake(51), kSarakkeella);
}

// Without a design the page has no figure of one: after a failed search the inputs, the help
// panel's reason and the shear inputs; after a run refused before it read its inputs, not
// even those (the state holds the run before's), only the refusal's own message. Neither
// prints the earlier design's steel, stirrups or capacities, nor the windows' blocks.
TEST_F(RaporttiFixture, WithoutADesignThePagePrintsNoFigureOfOne) {
    const std::vector<std::string> suunnitelma = {
        "w/µ= ", "Laskennallinen vetoteräsmäärä Asv[mm2]=", "Pääteräkset", "Mumax [kNm]= ", "VRdmax [kN]=",
        "Tarvittavat leikkaushaat", "T8 k 160 2-leikkeiset", "Lisätietoja:", "Leikkausraudoittamatt rak kapas [kN]",
        "************** Halkeaman ominaisleveys ***************",
        "********* 1-aukkoisen palkin likim. taipuma ************"};
    const std::vector<std::string> tasapaino = {
        " - Poikkileikkaukselle ei löytynyt tasapainotilaa mitoitusmomentilla, joten tuloksia ei ole.",
        "   Suurenna poikkileikkausta tai käytä lujempaa betonia."};
    const std::vector<std::string> eiRatkaisua = {
        " - Mitoitusmomentille ei löytynyt ratkaisua, joten tuloksia ei ole.",
        "   Tarkista mitat, tankokoko ja materiaalit."};

    dz().Syottokotelo[6].setText("5000");
    ok();  // Mk 150 is less than 0.67 MEd
    paina();
    ASSERT_FALSE(t().mitoitusHyvaksytty);
    tulosta();
    for (const std::string& r : tasapaino) EXPECT_TRUE(mukana(r)) << r;
    for (const std::string& r : suunnitelma) EXPECT_FALSE(mukana(r)) << r;
    EXPECT_EQ(rivi(496), "Murtorajatilan momentti Mud[kNm]=| 5000 |");
    // The depth from the covers, 550 - 35 - 8 - 12/2, as box 5 shows it, not the last trial
    // layout's.
    EXPECT_EQ(dz().Syottokotelo[5].Text(), "501");
    EXPECT_EQ(rivi(459), "Poikkileikk tehollinen kork  D[mm]=| 501 |");
    EXPECT_TRUE(mukana("Murtorajatilan leikkausvoima [kN]="));
    EXPECT_TRUE(mukana(" 300 "));

    // A good run with both windows computed after it, then a run refused with a message
    // before it read its inputs: the page gives that message as the reason, not a search
    // that was never made.
    const std::vector<std::pair<std::function<void()>, const char*>> kiellot = {
        {[this] { dz().Text2.setText("xc1"); }, "Korjaa rasitusluokkamerkintä oikean muotoiseksi (isot kitjaimet)"},
        {[this] { dz().Syottokotelo[4].setText("60"); }, "Ei lasketa näin matalaa rakennetta!"},
        {[this] { dz().ComboTerOsav.setText("0"); }, "Materiaaliosavarmuusluku ei kelpaa. Tarkista osavarmuusluvut."},
    };
    for (const auto& [kielto, viesti] : kiellot) {
        SCOPED_TRACE(viesti);
        aloita();
        t().halkeamaLaskettu = 1;
        t().taipumaLaskettu = 1;
        kielto();
        ok(3);
        paina();
        ASSERT_EQ(boxes.shown().back().text, viesti);
        tulosta();
        EXPECT_TRUE(mukana(viesti));
        for (const std::string& r : eiRatkaisua) EXPECT_FALSE(mukana(r)) << r;
        for (const std::string& r : suunnitelma) EXPECT_FALSE(mukana(r)) << r;
        for (const char* r : {"Poikkileikkauksen leveys   B[mm]=", "Murtorajatilan momentti Mud[kNm]=",
                              "Murtorajatilan leikkausvoima [kN]=", " 199 "})
            EXPECT_FALSE(mukana(r)) << r;
    }
}

TEST_F(RaporttiFixture, TheCrackBlockGivesTheSlabItsSpacing) {
    struct Tapaus {
        std::int16_t palkki;
        double Asv;
        const char* arvo;
    };
    const Tapaus tapaukset[] = {
        {1, 1130.9, " 1130  ( T 16  )"},
        // 785 * 16^2 / 1130.9 = 177.7
        {0, 1130.9, " 1130  (T 16 k 177 )"},
        // No steel: no spacing, no division.
        {0, 0, " 0  (T 16 )"},
    };
    for (const Tapaus& c : tapaukset) {
        aloita();
        Suunnittelutila& s = t();
        s.palkki = c.palkki;
        s.halkeamaLaskettu = 1;
        s.Asv = c.Asv;
        s.paaterKoko = 16;
        s.halkeama.terasLaatu = "A500HW";
        s.halkeama.kw = 0.085f;
        s.wkBY = 0.2125f;
        s.epsSm = 0.00123456f;
        s.MrHalk = 45678901;
        tulosta();
        EXPECT_EQ(arvo("Toimiva vetoteräspinta-ala Asv [mm2]="), c.arvo);
        EXPECT_EQ(arvo("Teräslaatu/teräslaatua vastaava kerroin kw   "), "A500HW  ,085");
        EXPECT_EQ(arvo("Laskettu raudoituksen venyma käyttötilassa="), ",0012346");
        EXPECT_EQ(arvo("Laskettu halkeamamomentti Mr [kNm]="), "45,68");
        // The longest label still ends before its column.
        const auto leveys = jalkeen("Laskettu halkeaman leveys (pitkäaikaiset kuormat)rakenteen pinnassa [mm]=");
        ASSERT_TRUE(leveys);
        EXPECT_EQ(leveys->teksti, "0,213");
        EXPECT_NEAR(leveys->x, sarake(70), kSarakkeella);
        EXPECT_FLOAT_EQ(leveys->y, etsi("Laskettu halkeaman leveys (pitkäaikaiset kuormat)rakenteen pinnassa [mm]=")->y);
    }
}

// A text past its column: the value goes on at that column one text line lower, and the next
// line still stands at its own place.
TEST_F(RaporttiFixture, AValuePastItsColumnGoesOnTheNextTextLine) {
    t().tyhjaTeksti = std::string(80, 'M');
    tulosta();
    const auto pvm = etsi(" Pvm 12-12-2026");
    ASSERT_TRUE(pvm);
    EXPECT_NEAR(pvm->x, sarake(65), kSarakkeella);
    EXPECT_NEAR(pvm->y, 237 + 38.41, 0.01);
    EXPECT_EQ(rivi(274), "Työn luokka / osavarm. kert. ter/bet...|   1,15  1,5 |");
}

// The deflection window's worked example, printed at column 50.
TEST_F(RaporttiFixture, TheDeflectionBlockPrintsTheWindowsResults) {
    app().userClick(dz().Command3);
    morvik::Taipuma& w = o().Taipuma();
    const std::map<int, std::string> esimerkki = {
        {0, "30"}, {2, "100"}, {3, "6000"}, {4, "300"}, {5, "550"}, {6, "500"}, {7, "50"},
        {8, "1000"}, {9, "0"}, {10, "3"}, {11, ",25"}, {12, "0,6"},
    };
    for (const auto& [i, teksti] : esimerkki) w.Syottokotelo[i].setText(teksti);
    app().userClick(w.Command1);
    ASSERT_EQ(t().taipumaLaskettu, 1);
    t().x = 123.456;
    tulosta();
    const std::vector<std::pair<std::string, std::string>> rivit = {
        {"Käyttötilan momentti Mk[kNm]=", "100,00"},
        {"Puristuster. et. reunasta [mm]", " 50"},
        {"Palkin vetoteräsmäärä [mm2]", "1000,00"},
        {"Kutistuma promillea ", " .25"},
        {"Pysyvän kuorman suht osuus ", " .6"},
        {"Halkeamamomentti ", "56,70"},
        {"EI halkeillut poikkil ", "34,57"},
        {"EI id  ", "145,46"},
        {"EI efektiivinen ", "54,78"},
        {"f kimmoinen +viruma ", "9,86"},
        {"f kokonais  ", "11,73"},
    };
    for (const auto& [selite, odotettu] : rivit) {
        const auto v = jalkeen(selite);
        ASSERT_TRUE(v) << selite;
        EXPECT_EQ(v->teksti, odotettu) << selite;
        EXPECT_NEAR(v->x, 976.4, kSarakkeella) << selite;
    }
    // The window's moment is not the calculation's: no depth of the calculation beside it,
    // and never the bending's x.
    ASSERT_TRUE(etsi("Puristuspuolen kork x[mm] "));
    EXPECT_EQ(arvo("Puristuspuolen kork x[mm] "), "--------------------------");
}

// The window left open while the main window runs another moment: its depth row and the
// report's depth line stay those of the run it was opened on (x 172 beside Mk 150, As 1038,
// D 491), never the later run's (MEd 120: Mk 90 on As 588, whose service depth is 139).
TEST_F(RaporttiFixture, TheDeflectionDepthStaysThatOfTheRunTheWindowWasOpenedOn) {
    app().userClick(dz().Command3);
    morvik::Taipuma& w = o().Taipuma();
    app().userClick(w.Command1);
    ASSERT_EQ(t().taipumaLaskettu, 1);
    const std::string sarake = w.Text2.Text();
    ASSERT_NE(sarake.find("\r\n 172\r\n"), std::string::npos) << sarake;
    tulosta();
    EXPECT_EQ(arvo("Puristuspuolen kork x[mm] "), "172,00");

    // Typed as a user does, so that leaving the box takes the service moments with it.
    app().userClick(dz().Syottokotelo[6]);
    app().userType("120");
    paina();
    ASSERT_TRUE(t().kayttotilaLaskettu);
    ASSERT_EQ(t().xKt, 139);
    ASSERT_TRUE(w.Visible());
    app().userClick(w.Command1);
    EXPECT_EQ(w.Text2.Text(), sarake);
    tulosta();
    EXPECT_EQ(arvo("Käyttötilan momentti Mk[kNm]="), "150,00");
    EXPECT_EQ(arvo("Palkin vetoteräsmäärä [mm2]"), "1038,00");
    EXPECT_EQ(arvo("Puristuspuolen kork x[mm] "), "172,00");
}

TEST_F(RaporttiFixture, CancelPrintsNothing) {
    boxes.queue(MsgAnswer::Cancel);
    dz().Tulosta_numeerinen();
    EXPECT_TRUE(tulostin.documents.empty());
    EXPECT_FALSE(o().TulostusKaynnissa.loaded());
}

TEST_F(RaporttiFixture, AFailedPrintoutHidesTheNoticeAndSaysSo) {
    tulostin.fail = true;
    ok(2);
    dz().Tulosta_numeerinen();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, " Ei voitu tulostaa.");
    EXPECT_EQ(boxes.shown()[1].title, "Morvik-3");
    EXPECT_TRUE(tulostin.nakyiTulostettaessa);
    EXPECT_FALSE(o().TulostusKaynnissa().Visible());
}

}  // namespace
}  // namespace morvik::testing
