// The stroke font painted by the Qt painter, large, for a person to look at: every glyph at
// angle 0 and at the drawings' upward -1.5707, the writer's lines, and the rotation's test
// figure on the picture window. The checks only make sure that each glyph left ink on its
// own side of its origin: upright above it, upwards to the left of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "lettering/kirjaimisto.h"
#include "platform/draw/surface.h"
#include "qt/painter.h"
#include "qt_test_support.h"

namespace morvik_gui {
namespace {

using Glyfi = void (*)(platform::Surface&, double, double, double, double);

struct Nimetty {
    const char* nimi;
    Glyfi glyfi;
};

const Nimetty kKaikki[] = {
    {"Yksi", morvik::Yksi},         {"Kaksi", morvik::Kaksi},         {"Kolme", morvik::Kolme},
    {"Nelja", morvik::Nelja},       {"Viisi", morvik::Viisi},         {"Kuusi", morvik::Kuusi},
    {"Seitseman", morvik::Seitseman}, {"Kahdeksan", morvik::Kahdeksan}, {"Yhdeksan", morvik::Yhdeksan},
    {"Nolla", morvik::Nolla},       {"Suurempi", morvik::Suurempi},   {"Pienempi", morvik::Pienempi},
    {"Pilkku", morvik::Pilkku},     {"Yhtasuuri", morvik::Yhtasuuri}, {"Aaa", morvik::Aaa},
    {"bee", morvik::bee},           {"Cee", morvik::Cee},             {"Dee", morvik::Dee},
    {"Eee", morvik::Eee},           {"Eff", morvik::Eff},             {"Gee", morvik::Gee},
    {"hoo", morvik::hoo},           {"Iii", morvik::Iii},             {"Jii", morvik::Jii},
    {"Koo", morvik::Koo},           {"Ell", morvik::Ell},             {"Emm", morvik::Emm},
    {"Enn", morvik::Enn},           {"Ooo", morvik::Ooo},             {"Pee", morvik::Pee},
    {"Quu", morvik::Quu},           {"Err", morvik::Err},             {"Ess", morvik::Ess},
    {"Tee", morvik::Tee},           {"Uuu", morvik::Uuu},             {"Vee", morvik::Vee},
    {"Www", morvik::Www},           {"Exx", morvik::Exx},             {"Yyy", morvik::Yyy},
    {"Zzz", morvik::Zzz},           {"Äää", morvik::Äää},             {"Ööö", morvik::Ööö},
    {"Sigma_s", morvik::Sigma_s},   {"Sigma_c", morvik::Sigma_c},     {"Roo_l", morvik::Roo_l},
    {"Roo_w", morvik::Roo_w},       {"Alfa", morvik::Alfa},           {"Gammac", morvik::Gammac},
    {"Gammas", morvik::Gammas},     {"Lambda", morvik::Lambda},       {"Epsilon", morvik::Epsilon},
    {"Epsilon_c", morvik::Epsilon_c}, {"Epsilon_s", morvik::Epsilon_s}, {"Fii", morvik::Fii},
};

constexpr int kSarakkeita = 9, kSolu = 220;
constexpr double kKike = 1;

QImage maalaa(const platform::Surface& s, int w, int h) {
    QImage kuva(w, h, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter p(&kuva);
    morvik::qtui::paintDeviceOps(p, s.deviceOps());
    return kuva;
}

// Dark pixels in the rectangle (x0, y0)-(x1, y1), the edges included.
int muste(const QImage& kuva, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(kuva.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(kuva.width() - 1, x1); ++x)
            if (kuva.pixelColor(x, y).lightness() < 128) ++n;
    return n;
}

// A program object, not started: the writer needs its picture window and its locale.
struct KirjaimistoPng : testing::Test {
    platform::ScriptedMessageBoxes boxes{true};
    platform::FixedClock clock{"12-12-2026"};
    std::unique_ptr<morvik::Ohjelma> ohjelma;
    void SetUp() override {
        platform::Services palvelut;
        palvelut.messageBoxes = &boxes;
        palvelut.clock = &clock;
        ohjelma = std::make_unique<morvik::Ohjelma>(palvelut, platform::Locale{','});
    }
};

// Every glyph in a grid of cells. Upright, the origin sits low in its cell and the glyph
// stands above its baseline; upwards, the origin sits low and right, the baseline runs up
// and the glyph lies to its left. Only the comma lies mostly on the other side.
TEST_F(KirjaimistoPng, EveryGlyphReadsUprightAndUpwards) {
    struct Asento {
        double kulma;
        int ox, oy;  // the origin within its cell
        const char* tiedosto;
    };
    const Asento asennot[] = {{0, 60, 160, "kirjaimisto_0.png"}, {-1.5707, 160, 168, "kirjaimisto_ylos.png"}};
    const int n = static_cast<int>(std::size(kKaikki));
    const int rivit = (n + kSarakkeita - 1) / kSarakkeita;
    const int w = kSarakkeita * kSolu, h = rivit * kSolu;
    for (const Asento& a : asennot) {
        SCOPED_TRACE(a.tiedosto);
        platform::Surface s(platform::SurfaceKind::PictureBox);
        s.setClientPixels(w, h);
        s.Scale(0, 0, w, h);
        s.setDrawWidth(2);
        for (int i = 0; i < n; ++i) {
            const int cx = (i % kSarakkeita) * kSolu, cy = (i / kSarakkeita) * kSolu;
            kKaikki[i].glyfi(s, cx + a.ox, cy + a.oy, kKike, a.kulma);
        }
        const QImage kuva = maalaa(s, w, h);
        EXPECT_TRUE(kuva.save(pngPath(QString::fromUtf8(a.tiedosto))));
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(kKaikki[i].nimi);
            const int x = (i % kSarakkeita) * kSolu + a.ox, y = (i / kSarakkeita) * kSolu + a.oy;
            // Ink on the side the glyph's top points to, and on the other side of the baseline.
            int ylla = 0, alla = 0;
            if (a.kulma == 0) {
                ylla = muste(kuva, x - 45, y - 110, x + 155, y - 3);
                alla = muste(kuva, x - 45, y + 3, x + 155, y + 45);
            } else {
                ylla = muste(kuva, x - 110, y - 155, x - 3, y + 45);
                alla = muste(kuva, x + 3, y - 155, x + 45, y + 45);
            }
            if (kKaikki[i].glyfi == morvik::Pilkku) {
                EXPECT_GT(alla, ylla);
            } else {
                EXPECT_GT(ylla, 3 * alla);
            }
        }
    }
}

// The writer's lines: figures, a decimal comma, the stirrup detail's signs and the two
// Finnish capitals, left to right and upwards.
TEST_F(KirjaimistoPng, TheWritersLines) {
    platform::Surface s(platform::SurfaceKind::PictureBox);
    constexpr int w = 1300, h = 900;
    s.setClientPixels(w, h);
    s.Scale(0, 0, w, h);
    const char* rivit[] = {"0123456789", "2,5", "> 73", "R=15", "ÄÖ"};
    double y = 110;
    for (const char* r : rivit) {
        double x = 20, yy = y;
        morvik::kirjoita(*ohjelma, s, r, x, yy, 0.8, 0, 2);
        y += 140;
    }
    double x = 960;
    for (const char* r : rivit) {
        double xx = x, yy = 880;
        morvik::kirjoita(*ohjelma, s, r, xx, yy, 0.5, -1.5707, 1);
        x += 75;
    }
    s.setDrawWidth(2);
    const QImage kuva = maalaa(s, w, h);
    EXPECT_TRUE(kuva.save(pngPath(QStringLiteral("kirjaimisto_rivit.png"))));
    // "0123456789" runs from 0.8 k to 9.5 k: ink along the whole first line.
    EXPECT_GT(muste(kuva, 60, 20, 200, 115), 20);
    EXPECT_GT(muste(kuva, 700, 20, 800, 115), 20);
}

// The rotation's test figure on the picture window, in a scale that shows both rectangles:
// the second lies above and to the right of the picture's (0, 0), not about the first.
TEST_F(KirjaimistoPng, TheRotationsTestFigure) {
    // The main window's start marks the picture stale; the figure goes on a clean picture.
    morvik::Devezavi& dz = ohjelma->Devezavi();
    morvik::Kuva& kuva = ohjelma->Kuva();
    kuva.Cls();
    kuva.Scale(-50, -200, 300, 150);
    dz.nelio();
    const int w = static_cast<int>(kuva.clientPixelWidth()), h = static_cast<int>(kuva.clientPixelHeight());
    const QImage kuvio = maalaa(kuva, w, h);
    EXPECT_TRUE(kuvio.save(pngPath(QStringLiteral("nelio.png"))));
    // The turned rectangle's corner from (100, 100) lands at about (141.4, 0.06).
    const double px = (141.42 + 50) * w / 350.0, py = (0.06 + 200) * h / 350.0;
    EXPECT_GT(muste(kuvio, static_cast<int>(px) - 2, static_cast<int>(py) - 2, static_cast<int>(px) + 2,
                    static_cast<int>(py) + 2),
              0);
}

}  // namespace
}  // namespace morvik_gui
