// The crack-width window of the older national method: its opener, its calculation
// with the Ace rules, the geometry stops and the refusals, its box handlers and its
// printing; and the exit with both serviceability windows open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/taivutus_fixture.h"
#include "platform/ui/keys.h"
#include "serviceability/halkeama.h"
#include "serviceability/halkeamalaskenta.h"

namespace morvik::testing {
namespace {

using platform::MsgAnswer;

constexpr const char* kKielto = "Halkeaman leveyttä ei voitu laskea. Tarkista lähtöarvot!";
constexpr const char* kPoikkeama = "Ohjelma ei salli suuria poikkeamia laskettuun Ace:arvoon";
constexpr const char* kKorkeus =
    "Tarkista D ja H! Annettu tehollinen korkeus lienee liian suuri poikkileikkauksen korkeuteen suhteutettuna! ";
constexpr const char* kPeite = "Tarkista D ja c vähimmäisarvo!";

struct HalkeamaFixture : TaivutusFixture {
    void SetUp() override { valmista(','); }
    // A calculated program whose state is then set to the worked example: b 300, h 500,
    // d 450, T16 with 804 mm2 at bar index 5, Mk 100, kw .085, Ec 33000, fctk 2.03.
    void valmista(char erotin) {
        ohjelma.reset();
        boxes.clearShown();
        kaynnista(erotin);
        dz().Combo_paater_D.setText("20");
        paina();
        t().tyyppi = "Suorakaide";
        t().B = 300;
        t().H = 500;
        t().d = 450;
        t().D = 16;
        t().tankoIndeksi = 5;
        t().tankosijoittelu.asetaAsTaulu(5, 804);
        t().Mk = 100;
        t().kw = 0.085f;
        t().Ec = 33000;
        t().fctk = 2.03;
        t().Es = 200000;
    }
    Halkeama& w() { return o().Halkeama(); }
    void avaa() { dz().Halkeamaikkunan_avaus(); }
    void laske() { app().userClick(w().Laskehalk_nappula); }
    std::vector<std::string> lohko() { return pelkatTekstit(w().htulostuslaatikko); }
};

TEST_F(HalkeamaFixture, TheOpenerFillsTheWindowFromTheLastCalculation) {
    avaa();
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Laskettu_varoitus.Caption, "Halkeaman leveys laskematta. LASKE!");
    EXPECT_FALSE(w().Tulosta_nappi.Enabled());
    EXPECT_EQ(t().Ace, 51000);
    EXPECT_EQ(t().AceArvio, 51000);
    EXPECT_EQ(w().Ace_lokero.Text(), " 51000");
    EXPECT_EQ(w().cvahimm_lokero.Text(), " 42");
    EXPECT_EQ(w().Mk_lokero.Text(), " 100");
    EXPECT_EQ(w().kw_lokero.Text(), " ,085");  // the user's separator
    EXPECT_EQ(w().Asv_lokero.Text(), " 804");
    EXPECT_EQ(w().Paater_koko_lokero.Text(), " 16");
    EXPECT_EQ(w().Bhalk_lokero.Text(), " 300");
    EXPECT_EQ(w().Hhalk_lokero.Text(), " 500");
    EXPECT_EQ(w().Dhalk_lokero.Text(), " 450");
    EXPECT_EQ(w().Oik_lokero.Text(), "");
}

// The result block belongs to the inputs of the window's last calculation: the opener
// empties it, the calculate button fills it again.
TEST_F(HalkeamaFixture, OpeningAgainShowsNoEarlierResult) {
    avaa();
    laske();
    ASSERT_FALSE(lohko().empty());
    t().Mk = 120;
    avaa();
    EXPECT_TRUE(lohko().empty());
    EXPECT_FALSE(w().Tulosta_nappi.Enabled());
    laske();
    EXPECT_FALSE(lohko().empty());
}

// A width near the top of the double range overflows the estimate: it is not known, so its
// box stays empty (never the last estimate, never an infinity), and the window's calculation
// refuses to run without it.
TEST_F(HalkeamaFixture, AnOverflowingEstimateLeavesTheBoxEmpty) {
    avaa();
    ASSERT_EQ(t().Ace, 51000);
    ASSERT_EQ(w().Ace_lokero.Text(), " 51000");
    t().B = 1.7e308;
    avaa();
    EXPECT_EQ(t().Ace, 0);
    EXPECT_EQ(t().AceArvio, 0);
    EXPECT_EQ(w().Ace_lokero.Text(), "");
    ok();
    laske();
    EXPECT_EQ(viestit().back(), kKielto);
    EXPECT_NE(t().halkeamaLaskettu, 1);
}

TEST_F(HalkeamaFixture, ASlabEstimatesFromItsOwnDimensions) {
    // B and H hold the hidden beam boxes; the slab's strip is 1000 wide, h - d 30, T10.
    t().tyyppi = "Laatta";
    t().bLaatta = 1000;
    t().hLaatta = 200;
    t().dLaatta = 170;
    t().D = 10;
    for (const auto& [jako, Ace] : {std::pair{200.0, 78750.0}, std::pair{100.0, 105000.0}}) {
        t().tankojako = jako;
        avaa();
        EXPECT_EQ(t().Ace, Ace) << jako;
        EXPECT_EQ(w().cvahimm_lokero.Text(), " 25");
        EXPECT_EQ(w().Bhalk_lokero.Text(), " 1000");
    }
}

TEST_F(HalkeamaFixture, TheSmallBarSizesOpenToo) {
    t().tankoIndeksi = 12;
    t().tankosijoittelu.asetaAsTaulu(12, 254.5);
    avaa();
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Asv_lokero.Text(), " 254");
}

TEST_F(HalkeamaFixture, OpeningBeforeACalculationOpensNothing) {
    for (double indeksi : {0.0, 16.0, 5.0}) {
        t().tankoIndeksi = indeksi;
        t().tankosijoittelu.asetaAsTaulu(5, 0);
        ok();
        avaa();
        EXPECT_EQ(viestit().back(), "Laske poikkileikkaus ensin!");
        EXPECT_FALSE(o().Halkeama.loaded());
    }
}

TEST_F(HalkeamaFixture, TheWorkedExampleInBothLocales) {
    for (char erotin : {',', '.'}) {
        SCOPED_TRACE(erotin);
        valmista(erotin);
        t().tunnus = "Palkki P1";
        avaa();
        w().cvahimm_lokero.setText("30");
        // The window's lever arm and spacing are its own: the bending's stay as they were.
        const float zV = t().zV;
        const double tankojako = t().tankojako;
        laske();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(t().halkeamaLaskettu, 1);
        EXPECT_EQ(t().tankojakoHalk, 249);
        EXPECT_NEAR(t().xHalk, 105.75, 0.005);
        EXPECT_NEAR(t().zHalk, 414.75, 0.005);
        EXPECT_EQ(t().zV, zV);
        EXPECT_EQ(t().tankojako, tankojako);
        EXPECT_NEAR(t().MrHalk / 1e6, 43.14, 0.005);
        EXPECT_NEAR(t().sigmaSHalk, 299.89, 0.005);
        EXPECT_NEAR(t().epsSm, 0.0013681, 0.00000005);
        EXPECT_NEAR(t().wkBY, 0.262, 0.0005);
        EXPECT_EQ(w().Laskettu_varoitus.Caption, "Halkeaman leveyden laskenta BY50 2004 mukaan. ");
        EXPECT_TRUE(w().Tulosta_nappi.Enabled());
        EXPECT_EQ(w().kohdelokero.Text(), "Palkki P1");
        const auto r = lohko();
        // Twelve lines; the third puts kw at the next print zone, a text of its own.
        ASSERT_EQ(r.size(), 13u) << ::testing::PrintToString(r);
        const std::string s(1, erotin);
        EXPECT_EQ(r[0], "\"Halkeaman ominaisleveyden laskennan tulokset\"");
        EXPECT_EQ(r[2], "\"Teräslaatu/kerroin kw      A500HW\"");
        EXPECT_EQ(r[3], "\" " + s + "085 \"");
        EXPECT_EQ(r[4], "\"Toimiva vetoteräspinta-ala Asv [mm2]= 804     ( T 16  )\"");
        EXPECT_EQ(r[7], "\"Laskettu puristuspinnan korkeus x käyttötilassa [mm]=105" + s + "75\"");
        EXPECT_EQ(r[9], "\"Laskettu halkeamamomentti Mr [kNm]=43" + s + "14 kNm\"");
        EXPECT_EQ(r[11], "\"Laskettu raudoituksen venyma käyttötilassa=" + s + "0013681\"");
        EXPECT_EQ(r[12], "\"Laskettu halkeaman ominaisleveys rakenteen pinnassa [mm]=0" + s + "262\"");
    }
}

TEST_F(HalkeamaFixture, ATypedAceIsKeptNearTheEstimate) {
    struct Rivi {
        const char* kirjoitettu;
        double Ace;
        bool viesti;
    };
    for (const Rivi& r : {Rivi{"70000", 61200, true}, Rivi{"30000", 40800, true}, Rivi{"40800", 40800, false},
                          Rivi{"61200", 61200, false}, Rivi{"", 51000, false}}) {
        SCOPED_TRACE(r.kirjoitettu);
        avaa();
        w().cvahimm_lokero.setText("30");
        w().Ace_lokero.setText(r.kirjoitettu);
        boxes.clearShown();
        if (r.viesti) ok();
        laske();
        EXPECT_EQ(t().Ace, r.Ace);
        EXPECT_EQ(w().Ace_lokero.Text(), std::string(1, ' ').append(std::to_string(static_cast<int>(r.Ace))));
        if (r.viesti) {
            ASSERT_EQ(viestit().size(), 1u);
            EXPECT_EQ(viestit()[0], kPoikkeama);
        } else {
            EXPECT_TRUE(viestit().empty());
        }
    }
}

TEST_F(HalkeamaFixture, ASmallMomentTakesTheStrainFloor) {
    t().Mk = 35;
    avaa();
    w().cvahimm_lokero.setText("30");
    laske();
    const double sigmaS = t().sigmaSHalk;
    EXPECT_EQ(t().epsSm, static_cast<float>(0.4 * sigmaS / 200000));
    EXPECT_EQ(lohko()[12], "\"Laskettu halkeaman ominaisleveys rakenteen pinnassa [mm]=0,040\"");
}

TEST_F(HalkeamaFixture, ImplausibleGeometryStopsTheRun) {
    struct Rivi {
        double h, d;
        const char* cMin;
        const char* viesti;  // nullptr: the run goes through
    };
    for (const Rivi& r : {Rivi{464, 450, "5", kKorkeus}, Rivi{500, 450, "42", nullptr},
                          Rivi{500, 450, "43", kPeite}, Rivi{500, 450, "60", kKorkeus}}) {
        SCOPED_TRACE(r.cMin);
        t().H = r.h;
        t().d = r.d;
        avaa();
        w().cvahimm_lokero.setText(r.cMin);
        boxes.clearShown();
        if (r.viesti) ok();
        laske();
        if (!r.viesti) {
            EXPECT_TRUE(viestit().empty());
            EXPECT_EQ(t().halkeamaLaskettu, 1);
            continue;
        }
        ASSERT_EQ(viestit().size(), 1u);
        EXPECT_EQ(viestit()[0], r.viesti);
        // A stopped run is no result: the flag is down, the block is empty.
        EXPECT_EQ(t().halkeamaLaskettu, 0);
        EXPECT_TRUE(w().Tulosta_nappi.Enabled());
        EXPECT_EQ(w().Laskettu_varoitus.Caption, "Halkeaman leveyden laskenta BY50 2004 mukaan. ");
        EXPECT_TRUE(lohko().empty());
    }
}

TEST_F(HalkeamaFixture, InputsThatGiveNoCrackWidthAreRefused) {
    struct Rivi {
        const char* nimi;
        std::function<void(HalkeamaFixture&)> muuta;  // after a calculation in the window
    };
    // A value of the main calculation counts once the window is opened on it.
    auto avattuna = [](std::function<void(Suunnittelutila&)> aseta) {
        return [aseta](HalkeamaFixture& f) {
            aseta(f.t());
            f.avaa();
            f.w().cvahimm_lokero.setText("30");
        };
    };
    const Rivi rivit[] = {
        {"bar diameter 0", [](HalkeamaFixture& f) { f.w().Paater_koko_lokero.setText("0"); }},
        {"service moment 0", avattuna([](Suunnittelutila& t) { t.Mk = 0; })},
        {"kw 0", avattuna([](Suunnittelutila& t) { t.kw = 0; })},
        {"Ec 0", avattuna([](Suunnittelutila& t) { t.Ec = 0; })},
        {"no estimate", [](HalkeamaFixture& f) { f.t().AceArvio = 0; }},
        {"width 0", avattuna([](Suunnittelutila& t) { t.B = 0; })},
        {"depth 0", avattuna([](Suunnittelutila& t) { t.d = 0; })},
        {"spacing 0 on a metre strip",
         [](HalkeamaFixture& f) {
             f.t().B = 1000;
             f.avaa();
             f.w().cvahimm_lokero.setText("30");
             f.w().Paater_koko_lokero.setText("1");
             f.w().Ace_lokero.setText("");
         }},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        valmista(',');
        avaa();
        w().cvahimm_lokero.setText("30");
        laske();
        ASSERT_EQ(t().halkeamaLaskettu, 1);
        r.muuta(*this);
        boxes.clearShown();
        ok();
        laske();
        ASSERT_EQ(viestit().size(), 1u);
        EXPECT_EQ(viestit()[0], kKielto);
        EXPECT_EQ(t().halkeamaLaskettu, 0);
        for (const platform::TextBox* b : {&w().Asv_lokero, &w().Ace_lokero, &w().cvahimm_lokero})
            EXPECT_EQ(b->Text().find_first_of("NI"), std::string::npos) << b->Text();
        EXPECT_TRUE(lohko().empty());
    }
}

// The window computes from the calculation it was opened on, as its boxes show it: a main
// calculation since, of another section and moment, changes none of its figures until the
// window is opened again.
TEST_F(HalkeamaFixture, TheWindowComputesFromWhatItWasOpenedWith) {
    avaa();
    w().cvahimm_lokero.setText("30");
    t().Mk = 200;
    t().B = 600;
    t().d = 400;
    t().kw = 0.17f;
    t().tankosijoittelu.asetaAsTaulu(5, 1608);
    t().tunnus = "P2";
    laske();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(t().bHalk, 300);
    EXPECT_NEAR(t().sigmaSHalk, 299.89, 0.005);
    EXPECT_NEAR(t().wkBY, 0.262, 0.0005);
    EXPECT_EQ(w().Asv_lokero.Text(), " 804");
    EXPECT_EQ(w().kohdelokero.Text(), "Tunnus:");
    // Opened again, it takes the new calculation.
    avaa();
    w().cvahimm_lokero.setText("30");
    laske();
    EXPECT_EQ(t().bHalk, 600);
    EXPECT_EQ(w().Asv_lokero.Text(), " 1608");
    EXPECT_EQ(w().kohdelokero.Text(), "P2");
    EXPECT_NEAR(t().sigmaSHalk, 200e6 / (t().zHalk * 1608), 0.005);
}

TEST_F(HalkeamaFixture, TheSteelAreaIsRaisedToTheLaidOutArea) {
    avaa();
    w().cvahimm_lokero.setText("30");
    w().Asv_lokero.setText("500");
    ok();
    laske();
    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Tarkista teräspinta-ala");
    EXPECT_EQ(boxes.shown()[0].text, "Annettu teräsmäärä pienempi kuin palkin/laatan mitoituksessa laskettu!");
    EXPECT_EQ(w().Asv_lokero.Text(), " 804");
    EXPECT_EQ(t().Asv, 804);
}

TEST_F(HalkeamaFixture, FlagsFocusAndTheBackgroundClick) {
    avaa();
    w().cvahimm_lokero.setText("30");
    app().userClick(w().Ace_lokero);
    EXPECT_EQ(w().Ace_lokero.BackColor(), platform::RGB(255, 255, 0));
    EXPECT_EQ(w().aktiivinenKoteloHalk, 4);
    app().userClick(w().Laskehalk_nappula);
    EXPECT_EQ(t().halkeamaLaskettu, 1);
    EXPECT_EQ(app().focusedControl(), &w().Ace_lokero);
    // A calculation in the main window puts the flag down and leaves the window's texts.
    paina();
    EXPECT_EQ(t().halkeamaLaskettu, 0);
    EXPECT_EQ(lohko().size(), 13u);

    // A click on the background puts the provided area back, without the sign place.
    valmista(',');
    avaa();
    w().Asv_lokero.setText("9999");
    const auto ennen = boxes.shown().size();
    app().userClickForm(w());
    EXPECT_EQ(w().Asv_lokero.Text(), "804");
    EXPECT_EQ(boxes.shown().size(), ennen);
}

TEST_F(HalkeamaFixture, TheBoxesTypeOverAndTheReadOnlyOnesKeepTheirText) {
    avaa();
    app().userClick(w().Paater_koko_lokero);
    app().userType("2");
    EXPECT_EQ(w().Paater_koko_lokero.Text(), "2");
    EXPECT_EQ(w().Laskettu_varoitus.Caption, "Halkeaman leveyden laskenta uudistamatta. LASKE!");
    // Tabbing through the read-only boxes Mk .. h changes nothing; d lights up and marks
    // the results out of date, and a key there leaves its depth.
    valmista(',');
    avaa();
    app().userClick(w().Mk_lokero);
    for (int i = 0; i < 6; ++i) app().userTab();
    EXPECT_EQ(w().Laskettu_varoitus.Caption, "Halkeaman leveys laskematta. LASKE!");
    EXPECT_NE(w().Hhalk_lokero.BackColor(), platform::RGB(255, 255, 0));
    app().userTab();
    EXPECT_EQ(app().focusedControl(), &w().Dhalk_lokero);
    EXPECT_EQ(w().Dhalk_lokero.BackColor(), platform::RGB(255, 255, 0));
    EXPECT_EQ(w().Laskettu_varoitus.Caption, "Halkeaman leveyden laskenta uudistamatta. LASKE!");
    app().userType("7");
    EXPECT_EQ(w().Dhalk_lokero.Text(), " 450");
}

struct HalkeamaTulosteFixture : HalkeamaFixture {
    std::vector<std::pair<const platform::Control*, platform::Color>> varit() {
        std::vector<std::pair<const platform::Control*, platform::Color>> v;
        for (const platform::Control* c : w().controls()) v.emplace_back(c, c->BackColor());
        v.emplace_back(nullptr, w().BackColor());
        return v;
    }
};

TEST_F(HalkeamaTulosteFixture, CancelChangesNothingWhateverTheFirstAnswer) {
    avaa();
    w().cvahimm_lokero.setText("30");
    laske();
    const auto ennen = varit();
    for (MsgAnswer ensin : {MsgAnswer::Yes, MsgAnswer::No}) {
        boxes.queue(ensin);
        boxes.queue(MsgAnswer::Cancel);
        app().userClick(w().Tulosta_nappi);
        EXPECT_TRUE(screenCopies.printed.empty());
        EXPECT_EQ(varit(), ennen);
        EXPECT_FALSE(o().TulostusKaynnissa.loaded());
    }
}

TEST_F(HalkeamaTulosteFixture, PrintingLeavesEveryColourAsItWas) {
    avaa();
    w().cvahimm_lokero.setText("30");
    laske();
    const auto ennen = varit();
    // The labels had the default background and the white ones: each gets its own back.
    ASSERT_NE(w().Label3.BackColor(), w().Label1.BackColor());
    for (bool epaonnistuu : {false, true}) {
        SCOPED_TRACE(epaonnistuu);
        screenCopies.fail = epaonnistuu;
        boxes.clearShown();
        boxes.queue(MsgAnswer::Yes);
        ok(epaonnistuu ? 2 : 1);
        app().userClick(w().Tulosta_nappi);
        EXPECT_EQ(varit(), ennen);
        EXPECT_FALSE(o().TulostusKaynnissa().Visible());
        if (epaonnistuu)
            EXPECT_EQ(viestit().back(), " Ei voitu tulostaa.");
        else
            EXPECT_EQ(viestit().size(), 2u);
    }
}

TEST_F(HalkeamaFixture, TheExitUnloadsBothWindowsInItsOrder) {
    avaa();
    app().userClick(dz().Command3);
    std::vector<std::string> puretut;
    o().ikkunaPurettu = [&puretut](const std::string& n) { puretut.push_back(n); };
    ok();
    dz().Command2_Click();
    const auto paikka = [&puretut](const char* n) { return std::find(puretut.begin(), puretut.end(), n); };
    ASSERT_NE(paikka("Halkeama"), puretut.end());
    ASSERT_NE(paikka("Taipuma"), puretut.end());
    EXPECT_LT(paikka("Devezavi"), paikka("Halkeama"));
    EXPECT_LT(paikka("Halkeama"), paikka("Kuva"));
    EXPECT_LT(paikka("Kuva"), paikka("Taipuma"));
    EXPECT_LT(paikka("Taipuma"), paikka("Emo"));
}

TEST(HalkeamaLaskenta, TheWorkedExampleAsAPureFunction) {
    Halkeamalahtotiedot s;
    s.b = 300; s.h = 500; s.d = 450; s.D = 16; s.As = 804; s.cMin = 30; s.Ace = 51000;
    s.Mk = 100; s.kw = 0.085f; s.Es = 200000; s.Ec = 33000; s.fctk = 2.03;
    const auto r = halkeamanLaskenta(s);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->sigmaSr, 129.36, 0.005);
    EXPECT_NEAR(r->wk, 0.262, 0.0005);
}

}  // namespace
}  // namespace morvik::testing
