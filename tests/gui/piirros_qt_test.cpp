// The section drawing painted by the Qt painter, for a person to look at: the stirrups of
// each shape with their bends and hooks, the links, the detail figures at half scale, shape
// B edge by edge, and the picture of each section type as a calculation leaves it, with its
// slab-edge stirrups and its bars. The checks only make sure that ink lies where the drawing
// put a bend, a hook, a bar or a figure.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diagrams/kuva.h"
#include "drawing/leikkauspiirros.h"
#include "input/devezavi.h"
#include "platform/draw/surface.h"
#include "qt/painter.h"
#include "qt_test_support.h"

namespace morvik_gui {
namespace {

constexpr int kKoko = 1200;

// A started program without the Qt windows: the drawings go to its picture window, made
// large enough to show a bar's two edges apart.
struct PiirrosPng : testing::Test {
    platform::ScriptedMessageBoxes boxes{false};
    platform::FixedClock clock{"12-12-2026"};
    std::unique_ptr<morvik::Ohjelma> ohjelma;
    void SetUp() override {
        platform::Services palvelut;
        palvelut.messageBoxes = &boxes;
        palvelut.clock = &clock;
        ohjelma = std::make_unique<morvik::Ohjelma>(palvelut, platform::Locale{','});
        ohjelma->kaynnista();
        kuva().setClientPixels(kKoko, kKoko);
        kuva().Cls();
    }
    morvik::Kuva& kuva() { return ohjelma->Kuva(); }
    morvik::Suunnittelutila& t() { return ohjelma->tila; }

    // A rectangle in its own frame, covers 35, stirrups of 8 in A500HW.
    morvik::Suunnittelutila& suorakaide(double B, double H) {
        morvik::Suunnittelutila& s = t();
        s.tyyppi = "Suorakaide";
        s.B = B;
        s.H = H;
        s.cSivu1 = s.cSivu2 = s.cYla = 35;
        s.cAla = 35;
        s.Dw = 8;
        s.terasLaatu = "A500HW";
        s.ylareunaLisa = 10;
        s.tunnus = "P1";
        s.piirtoY = 0;
        morvik::Poikkileikkauksen_piirto_suorakaide(*ohjelma);
        return s;
    }

    QImage maalaa() {
        const int w = static_cast<int>(kuva().clientPixelWidth()), h = static_cast<int>(kuva().clientPixelHeight());
        QImage kuvio(w, h, QImage::Format_RGB32);
        kuvio.fill(Qt::white);
        QPainter p(&kuvio);
        morvik::qtui::paintDeviceOps(p, kuva().deviceOps());
        return kuvio;
    }
    QImage tallenna(const char* nimi) {
        QImage kuvio = maalaa();
        EXPECT_TRUE(kuvio.save(pngPath(QString::fromUtf8(nimi))));
        return kuvio;
    }
    // The pixel of a picture point.
    QPoint piste(double x, double y) {
        const platform::ScaleSnapshot a = kuva().snapshot();
        return {static_cast<int>(std::lround(a.toDeviceX(x))), static_cast<int>(std::lround(a.toDeviceY(y)))};
    }
    // Dark ink within two pixels of a picture point.
    bool mustetta(const QImage& kuvio, double x, double y) {
        const QPoint p = piste(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = p.x() + dx, py = p.y() + dy;
                if (px >= 0 && py >= 0 && px < kuvio.width() && py < kuvio.height() &&
                    kuvio.pixelColor(px, py).lightness() < 100)
                    return true;
            }
        return false;
    }
    // Dark pixels between two picture points.
    int muste(const QImage& kuvio, double x1, double y1, double x2, double y2) {
        const QPoint a = piste(x1, y1), b = piste(x2, y2);
        int n = 0;
        for (int y = std::max(0, std::min(a.y(), b.y())); y <= std::min(kuvio.height() - 1, std::max(a.y(), b.y())); ++y)
            for (int x = std::max(0, std::min(a.x(), b.x())); x <= std::min(kuvio.width() - 1, std::max(a.x(), b.x()));
                 ++x)
                if (kuvio.pixelColor(x, y).lightness() < 100) ++n;
        return n;
    }
};

// A wide rectangle 600 x 500 with its type-A stirrup and three links between its legs, as
// the bar drawing spaces five legs.
TEST_F(PiirrosPng, TypeAWithThreeLinks) {
    morvik::Suunnittelutila& s = suorakaide(600, 500);
    morvik::Haan_ulkoreunan_piirto(*ohjelma);
    morvik::Haan_sisareunan_piirto(*ohjelma);
    const double vali = (s.B - s.cSivu1 - s.cSivu2 - s.Dw) / 4;
    for (int i = 1; i <= 3; ++i) morvik::Haka_1(*ohjelma, i * vali);
    const QImage kuvio = tallenna("haka_a_lenkit.png");
    // The outer edge's left hook tip, the bottom below the bottom-left bend, a link's leg
    // and the bar in its top bend.
    EXPECT_TRUE(mustetta(kuvio, 58 + 19.918 + 25, 58 - 11.5 + 43.3));
    EXPECT_TRUE(mustetta(kuvio, 58, 442 + 23 + 1.15));
    EXPECT_TRUE(mustetta(kuvio, 35 + vali, 250));
    EXPECT_TRUE(mustetta(kuvio, 35 + vali + 23, 58));
    // The height's figure reads upwards left of its line, 3u left of the section.
    const double u = kuva().ScaleHeight() / 40.0;
    EXPECT_GT(muste(kuvio, -3 * u - 40, 220, -3 * u - 3, 320), 20);
    EXPECT_EQ(muste(kuvio, -3 * u + 3, 200, -3 * u + 25, 400), 0);
}

// A web too narrow for the hooks: the closed stirrup with its doubled top, both edges.
TEST_F(PiirrosPng, TypeC) {
    morvik::Suunnittelutila& s = suorakaide(160, 400);
    double tela = 15;
    morvik::Haan_piirto_C(*ohjelma, s.x0 + 35, s.y0 + 35, 90, 330, s.Dw, tela, 1);
    const QImage kuvio = tallenna("haka_c.png");
    EXPECT_TRUE(mustetta(kuvio, 35, 200));             // the left side's outer edge
    EXPECT_TRUE(mustetta(kuvio, 35 + 23, 35));         // the top
    EXPECT_TRUE(mustetta(kuvio, 35 + 90, 35 + 23 + 50));  // the right end leg's cap
}

// The flange of a T-beam 300 wide with overhangs of 150, both ends slab edges: the closed
// stirrup with the lap at the bottom-left corner and a bar in each corner.
TEST_F(PiirrosPng, TypeBFlange) {
    morvik::Suunnittelutila& s = t();
    s.tyyppi = "Laattapalkki";
    s.B = 300;
    s.bf1 = s.bf2 = 150;
    s.hf = 200;
    s.Dw = 8;
    s.terasLaatu = "A500HW";
    s.x0 = s.y0 = 0;
    s.mk = 1;
    s.piirtoY = 0;
    ohjelma->Devezavi().Check1.setValue(1);
    ohjelma->Devezavi().Check2.setValue(1);
    kuva().Scale(-25, -225, 625, 425);
    kuva().setForeColor(platform::RGB(175, 179, 188));
    kuva().BoxFilled(0, 0, 600, 200);
    kuva().setForeColor(0);
    double tela = 15;
    morvik::Haan_piirto_B(*ohjelma, 25, 25, 550, 150, 10, tela, 1);
    const QImage kuvio = tallenna("haka_b_laippa.png");
    EXPECT_TRUE(mustetta(kuvio, 44.8, 155.2));  // a corner bar's centre: a filled disc
    EXPECT_TRUE(mustetta(kuvio, 25, 100));      // the left side
    EXPECT_TRUE(mustetta(kuvio, 128, 171));     // the cap of the first end
}

// The three detail figures at half scale as the driver places them, the lap of C and of B
// shown side by side.
TEST_F(PiirrosPng, TheDetails) {
    morvik::Suunnittelutila& s = suorakaide(300, 550);
    const float SW = kuva().ScaleWidth(), SH = kuva().ScaleHeight(), SL = kuva().ScaleLeft(),
                ST = kuva().ScaleTop();
    kuva().setDrawWidth(1);
    s.mk = 0.5;
    s.x0 = SW / 20 + SL;
    s.y0 = ST + SH / 20;
    s.piirtoY = SH / 100;
    morvik::Haan_ulkoreunan_piirto(*ohjelma);
    s.y0 = ST + 0.4 * SH;
    double tela = 15;
    morvik::Haan_piirto_C(*ohjelma, s.x0 + s.mk * s.cSivu1, s.y0 + s.mk * s.cYla, 230, 480, s.Dw, tela, 2);
    s.piirtoY = SH / 200;
    s.x0 = SW / 15 + SL;
    s.y0 = 0.75 * SH + ST;
    morvik::Haan_piirto_B(*ohjelma, s.x0, s.y0, 530, 180, s.Dw, tela, 2);
    const QImage kuvio = tallenna("haka_yksityiskohdat.png");
    EXPECT_TRUE(mustetta(kuvio, s.x0, s.y0 + 50));  // the left side of B's loop
    EXPECT_EQ(s.piirtoY, 0);
}

// Shape B edge by edge: the open stirrup of a rectangle with 45-degree hooks, and the loop
// around a ledge beam's ledges with the lap shown apart.
TEST_F(PiirrosPng, EdgeByEdgeShapes) {
    morvik::Suunnittelutila& s = suorakaide(300, 600);
    ohjelma->Devezavi().Haan_sisareunan_piirto_B();
    ohjelma->Devezavi().Haan_ulkoreunan_piirto_B();
    QImage kuvio = tallenna("haka_b_avoin.png");
    EXPECT_TRUE(mustetta(kuvio, 35, 300));
    EXPECT_EQ(muste(kuvio, 140, 30, 160, 40), 0);  // nothing across the top

    kuva().Cls();
    s.tyyppi = "Leukapalkki";
    s.bLeuka1 = 150;
    s.bLeuka2 = 120;
    s.hLeuka = s.hLeuka2 = 300;
    s.x0 = 150;
    s.piirtoY = 6;
    kuva().Scale(-100, -100, 700, 700);
    kuva().setForeColor(platform::RGB(175, 179, 188));
    kuva().BoxFilled(0, 300, 570, 600);
    kuva().BoxFilled(150, 0, 450, 300);
    kuva().setForeColor(0);
    ohjelma->Devezavi().Haan_sisareunan_piirto_B();
    ohjelma->Devezavi().Haan_ulkoreunan_piirto_B();
    kuvio = tallenna("haka_b_leuat.png");
    EXPECT_TRUE(mustetta(kuvio, 150 - 150 + 35, 450));
}

// Each section type as a calculation from the start values leaves its picture.
TEST_F(PiirrosPng, EachTypeAsItStands) {
    struct Tyyppi {
        platform::PictureBox morvik::Devezavi::*kuvake;
        const char* tiedosto;
    };
    const Tyyppi tyypit[] = {{&morvik::Devezavi::Picture1, "tyyppi_suorakaide.png"},
                             {&morvik::Devezavi::Picture2, "tyyppi_laattapalkki.png"},
                             {&morvik::Devezavi::Picture3, "tyyppi_leukapalkki.png"},
                             {&morvik::Devezavi::Picture4, "tyyppi_laatta.png"}};
    for (const Tyyppi& ty : tyypit) {
        SCOPED_TRACE(ty.tiedosto);
        SetUp();
        morvik::Devezavi& dz = ohjelma->Devezavi();
        ohjelma->app().userClick(dz.*ty.kuvake);
        dz.Combo_paater_D.setText("20");
        ohjelma->app().userClick(dz.Laskentakasky);
        const QImage kuvio = tallenna(ty.tiedosto);
        EXPECT_GT(muste(kuvio, kuva().ScaleLeft(), kuva().ScaleTop(),
                        kuva().ScaleLeft() + kuva().ScaleWidth(), kuva().ScaleTop() + kuva().ScaleHeight()),
                  100);
    }
}

// Calculated from the start values with the changes of each case: the T-beam with neither,
// the left and both flange ends slab edges, the ledge beam, the wide and the narrow slab,
// a wide rectangle with links and a web too narrow for hooks (type C and its detail). Every
// bar is a filled disc; a lone slab edge's U-stirrup opens towards the web; the wide slab's
// band is dashed.
TEST_F(PiirrosPng, CalculatedSections) {
    using Kotelot = std::vector<std::pair<int, const char*>>;
    struct Tapaus {
        const char* tiedosto;
        platform::PictureBox morvik::Devezavi::*kuvake;
        Kotelot kotelot;
        int check1, check2, check3;
        const char* tanko;
    };
    const Tapaus tapaukset[] = {
        {"piirros_t_palkki.png", &morvik::Devezavi::Picture2, {}, 0, 0, 0, "20"},
        {"piirros_t_palkki_vasen.png", &morvik::Devezavi::Picture2, {}, 1, 0, 0, "20"},
        {"piirros_t_palkki_oikea.png", &morvik::Devezavi::Picture2, {}, 0, 1, 0, "20"},
        {"piirros_t_palkki_molemmat.png", &morvik::Devezavi::Picture2, {}, 1, 1, 0, "20"},
        {"piirros_leukapalkki.png", &morvik::Devezavi::Picture3, {}, 0, 0, 0, "20"},
        {"piirros_laatta_levea.png", &morvik::Devezavi::Picture4, {}, 0, 0, 0, "20"},
        {"piirros_laatta_kapea.png", &morvik::Devezavi::Picture4, {{16, "800"}, {15, "160"}}, 0, 0, 1, "10"},
        {"piirros_suorakaide_lenkit.png", &morvik::Devezavi::Picture1, {{3, "1300"}, {4, "600"}}, 0, 0, 0, "20"},
        // 65 between the covers, less than the hooks need.
        {"piirros_haka_c.png", &morvik::Devezavi::Picture1, {{3, "135"}, {6, "40"}}, 0, 0, 0, "10"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.tiedosto);
        SetUp();
        morvik::Devezavi& dz = ohjelma->Devezavi();
        ohjelma->app().userClick(dz.*c.kuvake);
        dz.Combo_paater_D.setText(c.tanko);
        for (const auto& [i, teksti] : c.kotelot) dz.Syottokotelo[i].setText(teksti);
        dz.Check1.setValue(c.check1);
        dz.Check2.setValue(c.check2);
        dz.Check3.setValue(c.check3);
        ohjelma->app().userClick(dz.Laskentakasky);
        ASSERT_TRUE(boxes.shown().empty());
        const QImage kuvio = tallenna(c.tiedosto);
        morvik::Suunnittelutila& s = t();

        // Every bar of the layout a disc filled to its centre; a wide strip's the whole bars
        // of a metre at its spacing, centred.
        const int k = static_cast<int>(s.tankoIndeksi);
        const morvik::Tankosijoittelu& ts = s.tankosijoittelu;
        ASSERT_GT(ts.rivitKoko(k), 0);
        if (s.laattatyyppi == "Leveä" && s.poikkileikkaus() == morvik::Tyyppi::Laatta) {
            const int n = morvik::kaistanPiirrettavatTangot(ts.jako(k));
            ASSERT_GE(n, 1);
            for (int i = 0; i < n; ++i) {
                const double x = morvik::kaistanRivinAlku(n, ts.jako(k)) + i * ts.jako(k);
                const QPoint p = piste(s.x0 + s.mk * x, s.y0 + s.mk * morvik::laatanRivinSyvyys(s, s.D, 1));
                EXPECT_LT(kuvio.pixelColor(p).lightness(), 100) << i;
            }
        } else {
            for (int r = 1; r <= ts.rivitKoko(k); ++r)
                for (int j = 1; j <= ts.nRivi(k, r); ++j) {
                    const QPoint p = piste(ts.xTanko(k, r, j), ts.yTanko(k, r, j));
                    EXPECT_LT(kuvio.pixelColor(p).lightness(), 100) << r << " " << j;
                }
        }

        const std::string nimi = c.tiedosto;
        if (nimi == "piirros_t_palkki_vasen.png") {
            // The back at the left edge's cover, the legs running right towards the web.
            const double x = s.cSivu1, y = s.cYla, hf = s.hf;
            EXPECT_TRUE(mustetta(kuvio, x, (y + hf - s.cAla) / 2));
            EXPECT_TRUE(mustetta(kuvio, x + 2 * hf - 5, y));
            EXPECT_EQ(muste(kuvio, x - 30, y + 30, x - 8, hf - s.cAla - 30), 0);
        }
        if (nimi == "piirros_t_palkki_oikea.png") {
            const double W = s.bf1 + s.B + s.bf2, x = W - s.cSivu2, y = s.cYla, hf = s.hf;
            EXPECT_TRUE(mustetta(kuvio, x, (y + hf - s.cAla) / 2));
            EXPECT_TRUE(mustetta(kuvio, x - 2 * hf + 5, y));
            EXPECT_EQ(muste(kuvio, x + 8, y + 30, x + 30, hf - s.cAla - 30), 0);
        }
        if (nimi == "piirros_laatta_levea.png") {
            // The dashed band across the left margin: ink on part of the row only.
            const double y = s.hLaatta - s.cAla - s.D;
            const int viiva = muste(kuvio, kuva().ScaleLeft() + 10, y, -10, y);
            const QPoint a = piste(kuva().ScaleLeft() + 10, y), b = piste(-10, y);
            const int pituus = b.x() - a.x() + 1;
            EXPECT_GT(viiva, pituus / 3);
            EXPECT_LT(viiva, pituus * 9 / 10);
        }
        if (nimi == "piirros_laatta_kapea.png") {
            // The U-stirrups' backs at the side covers and the detail above the slab.
            EXPECT_TRUE(mustetta(kuvio, s.cAla, s.hLaatta / 2));
            EXPECT_TRUE(mustetta(kuvio, s.bLaatta - s.cAla, s.hLaatta / 2));
            EXPECT_TRUE(mustetta(kuvio, 0, kuva().ScaleTop() + kuva().ScaleHeight() / 3 + 40));
        }
        if (nimi == "piirros_haka_c.png") {
            EXPECT_EQ(s.hakatyyppi, "C");
        }
    }
}

}  // namespace
}  // namespace morvik_gui
