// A slab's figures are for the steel its row 2 names. Wide strips and members of finite
// width, with the required area or the minimum steel governing, a spacing that divides the
// metre and one that does not, a given spacing and a given count: the bars laid and drawn (a
// wide strip's at the spacing named), the area of the service state, the steel of the crack
// width, the distribution steel and what the deflection and crack-width windows start from
// are the named steel; its capacity reaches MEd by a balance worked out here, or the run
// says in red that it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/tasapaino_laskelma.h"
#include "analysis/tyypit_fixture.h"
#include "serviceability/halkeama.h"
#include "serviceability/taipuma.h"
#include "state/moduuli1.h"

using namespace morvik;
using namespace platform;
using morvik::testing::tasapaino;

namespace {

struct LaatanJakoTest : morvik::testing::TyypitFixture {
    // A slab as the user enters it, calculated; a member of finite width with its width; a
    // value typed into box 17 after that first calculation, with its own moment.
    void laatta(const char* D, const char* h, const char* MEd, const char* kapeanLeveys, const char* Mk = "0",
                const char* Mkp = "0", const char* annettu = nullptr, const char* MEd2 = nullptr) {
        alusta();
        tyyppi(4);
        dz().Combo_paater_D.setText(D);
        if (kapeanLeveys) {
            app().userClick(dz().Check3);
            syota(16, kapeanLeveys);
        }
        syota(15, h);
        syota(6, MEd);
        syota(20, Mk);
        syota(21, Mkp);
        paina();
        if (annettu) {
            syota(6, MEd2);
            syota(17, annettu);
            syota(20, Mk);
            syota(21, Mkp);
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
    // The picture's text that holds `osa`.
    std::string kuvanTeksti(const std::string& osa) {
        for (const std::string& s : pelkatTekstit(o().Kuva()))
            if (s.find(osa) != std::string::npos) return s;
        return {};
    }
};

// The steel row 2 names: a wide strip's spacing s, its whole bars of a metre and the share
// of one more; a member's count.
struct Nimetty {
    double jako = 0, tankoja = 0, As = 0;
};

Nimetty nimetty(const std::string& rivi2, double A) {
    Nimetty n;
    const std::size_t kk = rivi2.find("k/k");
    if (kk != std::string::npos) {
        n.jako = std::stod(rivi2.substr(kk + 3));
        const double kokonaiset = static_cast<int>(1000 / n.jako);
        const double osuus = 1000 / n.jako - kokonaiset;
        n.tankoja = kokonaiset + (osuus > 0 ? 1 : 0);
        n.As = A * (kokonaiset + osuus);
    } else {
        const std::size_t kpl = rivi2.find(" kpl");
        n.tankoja = std::stod(rivi2.substr(rivi2.rfind(' ', kpl - 1) + 1));
        n.As = A * n.tankoja;
    }
    return n;
}

TEST_F(LaatanJakoTest, EveryFigureIsForTheSteelRowTwoNames) {
    struct Tapaus {
        const char* nimi;
        const char *D, *h, *MEd, *kapea, *Mk, *Mkp, *annettu, *MEd2;
        const char* rivi2;  // worked by hand below
        bool kantaa;
    };
    const std::vector<Tapaus> tapaukset = {
        // d 179: the concrete alone carries 35 kNm at x 22.2 with z 171.0, the steel yielding:
        // As0 470.7 needs T12 at 1000 x 113.04 / 470.7 = 240.1, named 240: 4.17 bars, 470.8
        // mm2 a metre.
        {"wide 220, T12, MEd 35: As governs, 240 does not divide the metre", "12", "220", "35", nullptr, "26", "20",
         nullptr, nullptr, "T12  k/k 240", true},
        // d 239: As0 451.5 gives 250.4, named 250: four bars exactly.
        {"wide 280, T12, MEd 45,2: 250 divides the metre", "12", "280", "45,2", nullptr, "0", "0", nullptr, nullptr,
         "T12  k/k 250", true},
        // As,min 239.8 at 1000 x 113.04 / 239.8 = 471; the bending's 178.4 at 633.
        {"wide 200, T12, MEd 12: As,min governs", "12", "200", "12", nullptr, "0", "0", nullptr, nullptr,
         "T12  k/k 471 ( 633)", true},
        // As,min 392.1 at 1000 x 78.5 / 392.1 = 200, but five T10 of 78 mm2 are 390: 199 gives
        // 392.0, 198 gives 393.9. The bending's 180.7 at 434.
        {"wide 300, T10, MEd 20: As,min by the bars' own areas", "10", "300", "20", nullptr, "0", "0", nullptr,
         nullptr, "T10  k/k 198 ( 434)", true},
        {"wide 220, T12, 239 given at MEd 35", "12", "220", "35", nullptr, "26", "20", "239", "35", "T12  k/k 239",
         true},
        // 472.8 mm2 carry 35.2 kNm, not 36.
        {"wide 220, T12, 239 given at MEd 36", "12", "220", "35", nullptr, "26", "20", "239", "36", "T12  k/k 239",
         false},
        // d 80: As0 318.5, five T10 (390) at (600 - 70 - 16 - 10) / 4 = 126.
        {"narrow 600 x 120, T10, MEd 10: As governs", "10", "120", "10", "600", "0", "0", nullptr, nullptr,
         "T10 k 126  5 kpl", true},
        // As,min 239.8: three T12 (339) at (1000 - 70 - 16 - 12) / 2 = 451.
        {"narrow 1000 x 200, T12, MEd 5: As,min governs", "12", "200", "5", "1000", "0", "0", nullptr, nullptr,
         "T12 k 451  3 kpl", true},
        {"narrow 600 x 120, T10, six given", "10", "120", "10", "600", "0", "0", "6", "10", "T10 k 100  6 kpl", true},
        // Four T10 (312) carry 9.9 kNm.
        {"narrow 600 x 120, T10, four given", "10", "120", "10", "600", "0", "0", "4", "10", "T10 k 168  4 kpl", false},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        laatta(c.D, c.h, c.MEd, c.kapea, c.Mk, c.Mkp, c.annettu, c.MEd2);
        Suunnittelutila& s = t();
        ASSERT_EQ(rivi(2), c.rivi2);
        const int k = static_cast<int>(s.tankoIndeksi);
        const Nimetty n = nimetty(rivi(2), s.tankoA[static_cast<std::size_t>(k)]);
        const double b = s.bLaatta, D = s.D, d = s.hLaatta - s.cAla - D / 2;

        // The bars laid, drawn and in the bar line. A wide strip draws the whole bars of a
        // metre at the spacing named, centred; the share of one more is in the figures only.
        EXPECT_EQ(s.tankolukuV, n.tankoja);
        const std::vector<double> x = tangot(D / 2);
        ASSERT_EQ(static_cast<double>(x.size()), n.jako > 0 ? std::max(1, static_cast<int>(1000 / n.jako)) : n.tankoja);
        for (double xi : x) EXPECT_TRUE(xi >= 0 && xi <= b) << xi;
        if (n.jako > 0) {
            for (std::size_t i = 1; i < x.size(); ++i) EXPECT_EQ(x[i] - x[i - 1], n.jako) << i;
            EXPECT_EQ(x.front() + x.back(), 1000);
            EXPECT_NE(kuvanTeksti(" k/k " + std::to_string(static_cast<int>(n.jako))), "");
        } else {
            // "T10  k/k= 126   390  5 kpl", or with the count first when the spacing is too wide.
            const std::string viiva = kuvanTeksti("k/k");
            EXPECT_NE(viiva.find("   " + std::to_string(s.AsvKt)), std::string::npos) << viiva;
            EXPECT_NE(viiva.find(std::to_string(static_cast<int>(n.tankoja)) + " "), std::string::npos) << viiva;
        }
        // The service state's area, the steel stress under Mk and the crack width's steel.
        EXPECT_NEAR(s.AsvKt, n.As, 0.5);
        ASSERT_TRUE(s.kayttotilaLaskettu);
        EXPECT_NEAR(s.sigmaSk * n.As * s.zKt / 1e6, s.Mk, 0.002 * s.Mk);
        EXPECT_NEAR(s.rhoPEff * s.AcEff, n.As, 0.5);
        const std::string jannitys = formatNumber(s.sigmaSk, "000.0", ',');
        EXPECT_NE(kuvanTeksti("Teräsjännitys=" + jannitys + " MPa"), "");
        // The distribution steel: a fifth of the main steel per metre.
        EXPECT_NEAR(s.AsJako, Int(n.As * 1000 / b / 5), 1);
        EXPECT_EQ(rivi(13), "As jakoraud = " + std::to_string(static_cast<int>(s.AsJako)));

        // The capacity of the named steel, here: by its balance with the concrete.
        const morvik::testing::Tasapaino e = tasapaino(b, s.fcd, s.fyd, std::round(d), {{n.As, d}});
        if (c.kantaa) {
            EXPECT_GE(s.MRdL, s.MEd);
            EXPECT_GE(e.M, 0.999 * s.MEd);
            EXPECT_LE(s.MRdL, 1.005 * e.M);
            EXPECT_EQ(rivi(5).rfind("( µ=", 0), 0u);
        } else {
            EXPECT_LT(e.M, 1.001 * s.MEd);
            EXPECT_EQ(rivi(5), "Kapasiteetti " + defaultText(s.MRdL, ',') + " < MEd !");
            EXPECT_EQ(dz().Tulostuskotelo[5].ForeColor(), QBColor(12));
            EXPECT_NE(kuvanTeksti(" TAIVUTUSKESTÄVYYS YLITTYY!"), "");
            const std::vector<std::string> huom =
                rivit(annettuEiKanna(defaultText(s.MRdL, ','), defaultText(s.MEd, ',')));
            const std::vector<std::string> v = nootit();
            EXPECT_NE(std::search(v.begin(), v.end(), huom.begin(), huom.end()), v.end());
        }

        // What the deflection and crack-width windows start from.
        app().userClick(dz().Command3);
        EXPECT_EQ(o().Taipuma().Syottokotelo[8].Text(), signBlank(static_cast<double>(s.AsvKt)));
        o().Taipuma().Hide();
        dz().Halkeamaikkunan_avaus();
        EXPECT_EQ(Desimaaliluku(o().Halkeama().Asv_lokero.Text()), s.AsvKt);
        o().Halkeama().Hide();

        // The service view draws the same bars and prints the same stress.
        const double sigmaSk = s.sigmaSk;
        o().Kuva().Command2_Click();
        EXPECT_EQ(tangot(D / 2).size(), x.size());
        EXPECT_EQ(s.sigmaSk, sigmaSk);
    }
}

// A given spacing or count is judged as the steel it names against the MEd of its own run,
// whatever ran before: after three different earlier runs the same input gives the same
// rows, picture and notes. By hand (d 179): T12 at 239 (472.8 mm2) carry 35.15 kNm and are
// used at MEd 35; at 250 (452.2 mm2) 33.6 kNm, refused in red. A member 600 x 120 with T10
// (d 80): six carry MEd 10, four (312 mm2) carry 9.9 and are refused.
TEST_F(LaatanJakoTest, AGivenValueIsJudgedOnItsOwnRun) {
    struct Tapaus {
        const char *D, *h, *kapea, *annettu, *MEd;
        std::vector<const char*> aiemmat;  // MEd of the run before
        bool kantaa;
    };
    const Tapaus tapaukset[] = {
        {"12", "220", nullptr, "239", "35", {"10", "35", "50"}, true},
        {"12", "220", nullptr, "250", "35", {"10", "35", "50"}, false},
        {"10", "120", "600", "6", "10", {"5", "10", "14"}, true},
        {"10", "120", "600", "4", "10", {"5", "10", "14"}, false},
    };
    struct Tulos {
        std::vector<std::string> rivit, kuva, nootit;
        std::string nimio;
        bool operator==(const Tulos&) const = default;
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.kapea ? "narrow, " : "wide, ") + c.annettu + " given at MEd " + c.MEd);
        std::vector<Tulos> tulokset;
        for (const char* aiempi : c.aiemmat) {
            laatta(c.D, c.h, aiempi, c.kapea, "0", "0", c.annettu, c.MEd);
            Suunnittelutila& s = t();
            Tulos r;
            for (int i = 0; i <= 18; ++i) r.rivit.push_back(rivi(i) + (i == 5 && dz().Tulostuskotelo[5].ForeColor() ==
                                                                                   QBColor(12) ? " (red)" : ""));
            r.kuva = o().Kuva().dump();
            r.nootit = nootit();
            r.nimio = dz().Tankoluku_label[0].Caption;
            tulokset.push_back(r);

            // Used or refused, on its own steel.
            const int k = static_cast<int>(s.tankoIndeksi);
            const Nimetty n = nimetty(rivi(2), s.tankoA[static_cast<std::size_t>(k)]);
            EXPECT_EQ(n.tankoja, c.kapea ? std::stod(c.annettu) : std::ceil(1000 / std::stod(c.annettu)));
            EXPECT_EQ(s.laattaKantaa, c.kantaa) << "after MEd " << aiempi;
            if (c.kantaa) {
                EXPECT_EQ(rivi(5).rfind("( µ=", 0), 0u);
            } else {
                EXPECT_EQ(rivi(5), "Kapasiteetti " + defaultText(s.MRdL, ',') + " < MEd !");
                EXPECT_EQ(dz().Tulostuskotelo[5].ForeColor(), QBColor(12));
                EXPECT_LT(s.MRdL, s.MEd);
            }
        }
        for (std::size_t i = 1; i < tulokset.size(); ++i)
            EXPECT_TRUE(tulokset[i] == tulokset[0]) << "after MEd " << c.aiemmat[i] << " and " << c.aiemmat[0];
    }
}

// The verdict agrees with the capacity shown. A capacity at or above MEd is accepted and
// reads at least MEd; one below it is refused and reads below it. By hand, as the issue
// found them refused or over-designed: T8 at 300 in a 120 slab of C25/30 carry 5.6x kNm
// against MEd 5,6; T12 at 290 in a 200 slab 25.7 against 25,5; and at MEd 10,1 the 120 slab
// names T8 at 163 (10.1x kNm), where 164 (10.0x) falls short, not at 148 (11 kNm).
TEST_F(LaatanJakoTest, TheVerdictAgreesWithTheCapacityShown) {
    // The capacity the report's first line shows.
    auto naytetty = [this]() {
        const std::string r = kuvanTeksti("Laskettu kapasiteetti ");
        std::string luku = r.substr(r.find("kapasiteetti ") + 13);
        luku = luku.substr(0, luku.find(' '));
        std::replace(luku.begin(), luku.end(), ',', '.');
        return std::stod(luku);
    };
    // Typed with a comma, compared as typed.
    auto luettu = [](std::string MEd) {
        std::replace(MEd.begin(), MEd.end(), ',', '.');
        return std::stod(MEd);
    };
    auto tarkista = [&](const std::string& MEd) {
        const Suunnittelutila& s = t();
        const double M = naytetty();
        EXPECT_EQ(M, s.MRdL);
        if (s.laattaKantaa) {
            EXPECT_GE(M, luettu(MEd)) << MEd;
            EXPECT_EQ(rivi(5).rfind("( µ=", 0), 0u) << MEd;
        } else {
            EXPECT_LT(M, luettu(MEd)) << MEd;
            EXPECT_EQ(rivi(5), "Kapasiteetti " + defaultText(s.MRdL, ',') + " < MEd !") << MEd;
        }
    };
    struct Tapaus {
        bool c25;
        const char *D, *h, *annettu, *MEd;
        bool kantaa;
        const char *naytetty, *rivi2;
    };
    const Tapaus tapaukset[] = {
        {true, "8", "120", "300", "5,6", true, "5,6", "T8  k/k 300"},
        {false, "12", "200", "290", "25,5", true, "25,7", "T12  k/k 290"},
        {true, "8", "120", nullptr, "10,1", true, "10,1", "T8  k/k 163"},
        {true, "8", "120", "164", "10,1", false, "10", "T8  k/k 164"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.h) + ", T" + c.D + ", MEd " + c.MEd + (c.annettu ? std::string(", ") + c.annettu : ""));
        alusta();
        tyyppi(4);
        if (c.c25) {
            app().userPick(dz().Bet_lokero, 0);
            ASSERT_EQ(dz().Bet_lokero.Text(), "C25/30");
        }
        dz().Combo_paater_D.setText(c.D);
        syota(15, c.h);
        syota(6, c.MEd);
        // C25/30 is below the class XC3 asks for: each press says so.
        if (c.c25) ok();
        paina();
        if (c.annettu) {
            syota(17, c.annettu);
            if (c.c25) ok();
            paina();
        }
        EXPECT_EQ(rivi(2), c.rivi2);
        EXPECT_EQ(t().laattaKantaa, c.kantaa);
        EXPECT_EQ(defaultText(t().MRdL, ','), c.naytetty);
        tarkista(c.MEd);
    }

    // MEd swept over T12 at 290 in the 200 slab (capacity 25.7x kNm), across the whole kNm
    // below it, its tenths and hundredths, and the capacity itself.
    std::vector<std::string> momentit;
    for (int i = 0; i <= 12; ++i) momentit.push_back(defaultText(24.0 + 0.25 * i, ','));
    for (int i = 0; i <= 20; ++i) momentit.push_back(defaultText(25.65 + 0.01 * i, ','));
    int hyvaksytty = 0, hylatty = 0;
    for (const std::string& MEd : momentit) {
        alusta();
        tyyppi(4);
        dz().Combo_paater_D.setText("12");
        syota(15, "200");
        syota(6, MEd);
        paina();
        syota(17, "290");
        paina();
        ASSERT_EQ(rivi(2), "T12  k/k 290") << MEd;
        tarkista(MEd);
        (t().laattaKantaa ? hyvaksytty : hylatty)++;
    }
    EXPECT_GT(hyvaksytty, 15);
    EXPECT_GT(hylatty, 5);
}

// Row 12 turns red on the spacing it stands beside: the named one.
TEST_F(LaatanJakoTest, TheSpacingLimitReadsTheNamedSpacing) {
    laatta("16", "400", "20", nullptr);  // 373 named, the bending's 1508
    EXPECT_EQ(dz().Tulostuskotelo[12].ForeColor(), QBColor(0));
    laatta("12", "200", "12", nullptr);  // 471 above the 400 allowed elsewhere
    EXPECT_EQ(dz().Tulostuskotelo[12].ForeColor(), QBColor(12));
    EXPECT_TRUE(dz().Tulostuskotelo[12].FontBold());
}

}  // namespace
