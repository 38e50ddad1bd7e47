// The tension side of a service trial: the corner bars put back, the force and its
// resultant's depth, the bottom-row strain, and the provided area with a slab's share.
#include <gtest/gtest.h>

#include "kayttotila_fixture.h"

using namespace morvik;
using morvik::testing::KayttotilaFixture;

namespace {

struct VetoKtTest : KayttotilaFixture {
    void SetUp() override {
        KayttotilaFixture::SetUp();
        suorakaide("200");
        t().epsC = 0.001;
    }
    Tankosijoittelu& ts() { return t().tankosijoittelu; }
};

TEST_F(VetoKtTest, CornerBarsOfTheBottomRowGoBack) {
    // Four bars with the corners lifted by 2: the first and the last come back.
    yksiRivi(6, 4, 447);
    ts().asetaYTanko(6, 1, 1, 445);
    ts().asetaYTanko(6, 1, 4, 445);
    ts().asetaYTanko(6, 1, 2, 440);  // a bar between keeps its depth
    t().yTankoTalteen = 447.4;
    t().yTankoTalteen2 = 446.6;
    Taivutusveto_kt(o(), 100.0, 0.0);
    EXPECT_EQ(ts().yTanko(6, 1, 1), 447);
    EXPECT_EQ(ts().yTanko(6, 1, 2), 440);
    EXPECT_EQ(ts().yTanko(6, 1, 4), 447);

    // One bar in the row: only that bar, from the first saved depth.
    yksiRivi(6, 1, 445);
    t().yTankoTalteen = 447;
    t().yTankoTalteen2 = 300;
    Taivutusveto_kt(o(), 100.0, 0.0);
    EXPECT_EQ(ts().yTanko(6, 1, 1), 447);
}

TEST_F(VetoKtTest, YieldedBarsCountAtFydWhileTheRowStrainStaysUncapped) {
    yksiRivi(6, 4, 447);
    t().epsC = 0.0035;
    Taivutusveto_kt(o(), 100.0, 0.0);
    const double eps = (447 - 100.0) / 100 * 0.0035;
    EXPECT_FLOAT_EQ(t().epsS1, static_cast<float>(eps));
    EXPECT_FLOAT_EQ(t().Fs, 4 * 314 * t().fyd);
    EXPECT_EQ(t().sigmaS, t().fyd);
    EXPECT_EQ(t().AsvKt, 1256);
}

// All bars of one row: the resultant is that row's depth, not the millimetre above it
// (a single force and a double moment give 546.99999 at 547 and 188.99999 at 189).
TEST_F(VetoKtTest, OneRowResultantIsTheRowDepth) {
    struct Tapaus {
        int k, n;
        double y;
    };
    const Tapaus tapaukset[] = {{6, 3, 547}, {6, 4, 447}, {4, 5, 189}, {4, 3, 174}, {6, 5, 447}, {8, 2, 901}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.y);
        for (double e : {0.0003, 0.0005, 0.0007, 0.001, 0.0012, 0.0015})
            for (double x : {30.0, 43.659, 118.8614, 170.117, 172.095}) {
                yksiRivi(c.k, c.n, c.y);
                t().epsC = e;
                Taivutusveto_kt(o(), x, 0.0);
                EXPECT_EQ(t().dTanko, c.y) << x << " " << e;
                EXPECT_EQ(t().dTanko2, c.y) << x << " " << e;
            }
    }
}

// Two rows: the deeper row strained more, the resultant below the plain mean.
TEST_F(VetoKtTest, TwoRowsAndACompressedTrial) {
    yksiRivi(6, 2, 447);
    ts().asetaRivitKoko(6, 2);
    ts().asetaNRivi(6, 2, 2);
    ts().asetaYTanko(6, 2, 1, 405);
    ts().asetaYTanko(6, 2, 2, 405);
    Taivutusveto_kt(o(), 150.0, 0.0);
    const double s1 = (447 - 150.0) / 150 * 0.001 * 200000, s2 = (405 - 150.0) / 150 * 0.001 * 200000;
    EXPECT_EQ(t().dTanko, static_cast<int>((2 * s1 * 447 + 2 * s2 * 405) / (2 * s1 + 2 * s2)));
    EXPECT_FLOAT_EQ(t().epsS1, static_cast<float>((447 - 150.0) / 150 * 0.001));

    // Every bar above the trial depth: no tensile force, and the depth stays.
    t().dTanko = 321;
    Taivutusveto_kt(o(), 460.0, 0.0);
    EXPECT_LT(t().Fs, 0);
    EXPECT_EQ(t().dTanko, 321);
}

// A wide slab at a given spacing of 150: seven bars a metre, the seventh at 0.667 of
// its area, by its position in its row. 200 divides the metre: every bar counts.
TEST_F(VetoKtTest, SlabShareOfTheLastBar) {
    t().tyyppi = "Laatta";
    struct Tapaus {
        double tankoluku;
        float osuus;
        int n;
        int AsvKt;
    };
    const Tapaus tapaukset[] = {{7, 0.667f, 7, 753}, {5, 0, 5, 565}, {0, 0, 5, 565}};
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.tankoluku);
        yksiRivi(4, c.n, 189, 25, 150);
        t().tankoluku = c.tankoluku;
        t().viimeisenTangonOsuus = c.osuus;
        t().epsC = 0.0005;
        Taivutusveto_kt(o(), 40.0, 0.0);
        EXPECT_EQ(t().AsvKt, c.AsvKt);
        const double sigma = (189 - 40.0) / 40 * 0.0005 * 200000;
        const double A = c.osuus > 0 ? (c.n - 1) * 113 + static_cast<double>(113 * c.osuus) : c.n * 113;
        EXPECT_NEAR(t().Fs, A * sigma, 0.05);
        EXPECT_EQ(t().dTanko, 189);
    }

    // Two rows: the share bar is the one the bending layout counted with its share, the
    // seventh laid, not the seventh of each row.
    yksiRivi(4, 4, 189, 25, 150);
    ts().asetaRivitKoko(4, 2);
    ts().asetaNRivi(4, 2, 4);
    for (int j = 1; j <= 4; ++j) ts().asetaYTanko(4, 2, j, 160);
    t().tankoluku = 7;
    t().viimeisenTangonOsuus = 0.667f;
    Taivutusveto_kt(o(), 40.0, 0.0);
    EXPECT_EQ(t().AsvKt, 866);  // 4 · 113, 2 · 113 + 75.371 rounded, 113
    EXPECT_EQ(t().AsvKt, laitettuTerasala(t()));
}

// Ten rows of five 32 mm bars: 40200 mm2, beyond a 16-bit store.
TEST_F(VetoKtTest, LargeAreaFits) {
    yksiRivi(8, 5, 1900, 60, 80);
    ts().asetaRivitKoko(8, 10);
    for (int r = 2; r <= 10; ++r) {
        ts().asetaNRivi(8, r, 5);
        for (int j = 1; j <= 5; ++j) ts().asetaYTanko(8, r, j, 1900 - 70 * (r - 1));
    }
    Taivutusveto_kt(o(), 300.0, 0.0);
    EXPECT_EQ(t().AsvKt, 50 * t().tankoA[8]);
    EXPECT_GT(t().Fs, 0);
}

}  // namespace
