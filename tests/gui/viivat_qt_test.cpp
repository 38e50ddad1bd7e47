// Coalesced lines paint what every line would have painted, pixel for pixel: the picture
// window after slab searches that draw their grey strips at every depth, with the pen the
// program uses and with dashed and wide pens, and a surface of lines at random heights
// among other drawings, painted at the window's origin and at an offset of whole pixels
// as a widget inside its window is.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/taivutus.h"
#include "platform/draw/surface.h"
#include "qt/painter.h"
#include "qt_test_support.h"

namespace morvik_gui {
namespace {

// The surface's drawing as the painter paints it, on white, at (dx, dy) of an image that
// is that much larger.
QImage kuvaksi(const platform::Surface& s, int dx = 0, int dy = 0) {
    const int w = static_cast<int>(s.clientPixelWidth()), h = static_cast<int>(s.clientPixelHeight());
    QImage image(w + dx, h + dy, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(dx, dy);
    p.setClipRect(QRect(0, 0, w, h));
    morvik::qtui::paintDeviceOps(p, s.deviceOps());
    return image;
}

// Pixels where two images differ.
int eroja(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// The grey strip lines in a display list.
int harmaita(const platform::DisplayList& l) {
    int n = 0;
    for (const platform::DrawOp& op : l.ops())
        if (op.kind == platform::OpKind::Line && op.color == platform::QBColor(8)) ++n;
    return n;
}

// A headless program whose picture window keeps every line or coalesces them.
struct Ohjelma {
    platform::ScriptedMessageBoxes boxes{false};
    platform::FixedClock clock{"12-12-2026"};
    platform::RecordingScreenCopies copies;
    std::unique_ptr<morvik::Ohjelma> o;

    explicit Ohjelma(bool yhdistaa) {
        platform::Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        s.screenCopies = &copies;
        o = std::make_unique<morvik::Ohjelma>(s, platform::Locale{','});
        o->kaynnista();
        o->Kuva().setLineCoalescing(yhdistaa);
    }
    morvik::Devezavi& dz() { return o->Devezavi(); }
    void syota(int i, const char* t) { dz().Syottokotelo[i].setText(t); }
    void laatta(const char* D, const char* h, const char* MEd, const char* b = nullptr) {
        o->app().userClick(dz().Picture4);
        dz().Combo_paater_D.setText(D);
        if (b) {
            dz().Check3.setValue(1);
            syota(16, b);
        }
        syota(15, h);
        syota(6, MEd);
        syota(20, "0");
        syota(21, "0");
        o->app().userClick(dz().Laskentakasky);
    }
    // The slab's search once more on the cleared picture, its strips drawn with this pen.
    void strips(int leveys, int tyyli) {
        morvik::Kuva& k = o->Kuva();
        k.Cls();
        k.setDrawWidth(leveys);
        k.setDrawStyle(tyyli);
        const bool l = morvik::neutraaliakselinHaku(*o, morvik::laatanHakusaannot(*o));
        (void)l;
    }
};

struct Tapaus {
    const char* nimi;
    const char* D;
    const char* h;
    const char* MEd;
    const char* b;  // a narrow slab's width; none for a wide one
};

const Tapaus kTapaukset[] = {
    {"laatta_hyvaksytty", "12", "220", "40", nullptr},
    {"laatta_rajalla", "12", "800", "9000", nullptr},
    {"laatta_2m", "12", "2000", "50000", nullptr},
    {"laatta_kapea", "10", "120", "30", "600"},
};

// After the press the picture is the same with the lines coalesced, and the strips it
// keeps are at most one for each pixel row of the window and twice that in all.
TEST(Viivat, CoalescedStripsPaintWhatEveryStripPaints) {
    for (const Tapaus& c : kTapaukset) {
        SCOPED_TRACE(c.nimi);
        Ohjelma kaikki(false), yhdistetyt(true);
        kaikki.laatta(c.D, c.h, c.MEd, c.b);
        yhdistetyt.laatta(c.D, c.h, c.MEd, c.b);
        const platform::Surface& a = kaikki.o->Kuva();
        const platform::Surface& b = yhdistetyt.o->Kuva();
        EXPECT_GT(harmaita(a.displayList()), 2000);
        EXPECT_LE(harmaita(b.displayList()), 2 * static_cast<int>(b.clientPixelHeight()));
        const QImage ka = kuvaksi(a), kb = kuvaksi(b);
        EXPECT_EQ(eroja(ka, kb), 0);
        EXPECT_TRUE(kb.save(pngPath(QStringLiteral("viivat_%1.png").arg(QString::fromUtf8(c.nimi)))));
    }
}

// The strips of one search with a dashed pen, and with pens two and three pixels wide.
TEST(Viivat, DashedAndWidePensToo) {
    struct Kyna {
        int leveys, tyyli;
        const char* nimi;
    };
    const Kyna kynat[] = {{1, 1, "katko"}, {1, 2, "piste"}, {2, 0, "leveys2"}, {3, 1, "leveys3_katko"}};
    for (const Tapaus& c : {kTapaukset[0], kTapaukset[1]}) {
        for (const Kyna& k : kynat) {
            SCOPED_TRACE(std::string(c.nimi) + " " + k.nimi);
            Ohjelma kaikki(false), yhdistetyt(true);
            kaikki.laatta(c.D, c.h, c.MEd, c.b);
            yhdistetyt.laatta(c.D, c.h, c.MEd, c.b);
            kaikki.strips(k.leveys, k.tyyli);
            yhdistetyt.strips(k.leveys, k.tyyli);
            const QImage ka = kuvaksi(kaikki.o->Kuva()), kb = kuvaksi(yhdistetyt.o->Kuva());
            EXPECT_EQ(eroja(ka, kb), 0);
            if (k.leveys == 1) {
                EXPECT_LT(harmaita(yhdistetyt.o->Kuva().displayList()), 2 * 730);
            }
            EXPECT_TRUE(kb.save(
                pngPath(QStringLiteral("viivat_%1_%2.png").arg(QString::fromUtf8(c.nimi), QString::fromUtf8(k.nimi)))));
        }
    }
}

// Lines at random heights, lengths and starts in two colours and two styles, among circles,
// boxes, dots, texts and another surface's picture drawn over them, on a user scale with y
// up or down: the same pixels with the lines coalesced, at the origin and at an offset of
// whole pixels.
TEST(Viivat, RandomLinesAmongOtherDrawings) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    platform::Surface kuvake(platform::SurfaceKind::PictureBox);
    kuvake.setClientPixels(40, 12);
    kuvake.Scale(0, 0, 40, 12);
    kuvake.BoxFilled(0, 0, 39, 11, platform::QBColor(15));
    kuvake.Line(platform::Pt{2, 5}, platform::Pt{30, 5}, platform::QBColor(8));
    for (int kierros = 0; kierros < 20; ++kierros) {
        SCOPED_TRACE(kierros);
        platform::Surface a(platform::SurfaceKind::PictureBox), b(platform::SurfaceKind::PictureBox);
        a.setLineCoalescing(false);
        for (platform::Surface* s : {&a, &b}) {
            s->setClientPixels(160, 120);
            // y up in every other round, down in the others.
            if (kierros % 2) s->Scale(-3.3, 41.7, 97.1, -7.9);
            else s->Scale(-3.3, -7.9, 97.1, 41.7);
        }
        auto kumpaankin = [&](const std::function<void(platform::Surface&)>& f) {
            f(a);
            f(b);
        };
        const double alut[] = {5.25, 5.25, 5.25, 11.0, 20.37};
        for (int i = 0; i < 600; ++i) {
            const double r = u(rng);
            const double x = alut[static_cast<int>(u(rng) * 5)], y = -7 + 48 * u(rng), L = 60 * u(rng);
            const platform::Color c = u(rng) < 0.8 ? platform::QBColor(8) : platform::QBColor(12);
            const int tyyli = u(rng) < 0.7 ? 0 : 1;
            if (r < 0.45) {
                // A line on its own: kept as drawn, it ends the rows it may paint over.
                kumpaankin([&](platform::Surface& s) {
                    s.setDrawStyle(tyyli);
                    s.Line(platform::Pt{x, y}, platform::Pt{L, 0, true}, c);
                });
            } else if (r < 0.7) {
                // A run of lines from one x, told at once.
                std::vector<double> ys, dxs;
                for (int j = 0, n = 1 + static_cast<int>(8 * u(rng)); j < n; ++j) {
                    ys.push_back(-7 + 48 * u(rng));
                    dxs.push_back(60 * u(rng));
                }
                kumpaankin([&](platform::Surface& s) {
                    s.setDrawStyle(tyyli);
                    s.StepLines(x, ys, dxs, c);
                });
            } else if (r < 0.8) {
                // Blocks deepening from one depth to the next, their factors worked out
                // from two numbers and rising with the second: each run may set the one
                // before it aside; now and then one that does not cover the one before,
                // its state lower or the block shallower.
                platform::StepLineRun run;
                run.x1 = static_cast<float>(x);
                run.y0 = -8 + 20 * u(rng);
                run.ky = 1;
                run.kx = 0.7;
                run.n = static_cast<std::size_t>(2 + 300 * u(rng));
                run.upper = static_cast<std::size_t>(static_cast<double>(run.n) * u(rng));
                run.yStep = 0.02 + 0.6 * u(rng);
                run.lenUpper = 40 * u(rng);
                run.lenLower = run.lenUpper * u(rng);
                run.factorState = {static_cast<double>(run.n), 0.3 + 0.7 * u(rng), 0, 0};
                run.factorOf = [](const std::array<double, 4>& s, std::size_t i) {
                    // Falls from 1 to s[1] along the run.
                    return 1 - (1 - s[1]) * static_cast<double>(i) / s[0];
                };
                run.factorsNeverGrow = true;
                run.factorsRiseWithState = true;
                for (int syvyys = 0, m = 1 + static_cast<int>(5 * u(rng)); syvyys < m; ++syvyys) {
                    run.yStart = run.yStep / 2;
                    kumpaankin([&](platform::Surface& s) {
                        s.setDrawStyle(tyyli);
                        s.StepLines(run, c);
                    });
                    // The next block deeper and its factors' state the same or higher; or
                    // deeper with a lower state; or shallower.
                    const double laji = u(rng);
                    const bool syvempi = laji < 0.85;
                    run.yStep *= syvempi ? 1 + 0.01 * u(rng) : 1 - 0.05 * u(rng);
                    run.lenUpper *= syvempi ? 1 + 0.05 * u(rng) : 0.9;
                    run.lenLower *= syvempi ? 1 + 0.05 * u(rng) : 1.0;
                    const double s1 = run.factorState[1] * (laji < 0.6   ? 1 + 0.02 * u(rng) * (u(rng) < 0.5)
                                                            : laji < 0.85 ? 1 - 0.3 * u(rng)
                                                                          : 1.0);
                    run.factorState[1] = std::min(1.0, s1);
                }
            } else if (r < 0.9) {
                // Strips of a block: top down, never longer, many to a pixel row, scaled
                // as the slab scales them; the factors a falling table, with repeats.
                const auto n = static_cast<std::size_t>(1 + 300 * u(rng));
                std::vector<double> kerroin(n);
                for (double& k : kerroin) k = u(rng) < 0.2 ? 1.0 : u(rng);
                std::sort(kerroin.begin(), kerroin.end(), std::greater<>());
                platform::StepLineRun run;
                run.x1 = static_cast<float>(x);
                run.y0 = -8 + 20 * u(rng);
                run.ky = 1;
                run.kx = 0.7;
                run.n = n;
                run.upper = static_cast<std::size_t>(static_cast<double>(n) * u(rng));
                run.yStep = 0.02 + 0.5 * u(rng);
                run.yStart = run.yStep / 2;
                run.lenUpper = 60 * u(rng);
                run.lenLower = run.lenUpper * u(rng);
                run.factor = kerroin.data();
                run.factorsNeverGrow = true;
                kumpaankin([&](platform::Surface& s) {
                    s.setDrawStyle(tyyli);
                    s.StepLines(run, c);
                });
            } else if (r < 0.93) {
                const double cx = 100 * u(rng) - 3, cy = 48 * u(rng) - 7;
                kumpaankin([&](platform::Surface& s) { s.Circle(cx, cy, 3); });
            } else if (r < 0.96) {
                const double bx = 100 * u(rng), by = 48 * u(rng) - 7;
                kumpaankin([&](platform::Surface& s) { s.BoxFilled(bx, by, bx + 4, by - 2, platform::QBColor(2)); });
            } else if (r < 0.98) {
                const double px = 100 * u(rng), py = 48 * u(rng) - 7;
                kumpaankin([&](platform::Surface& s) { s.PSet(px, py, platform::QBColor(8)); });
            } else if (r < 0.99) {
                // Another surface's drawing painted over the lines: a white block with a
                // grey line in it, which may hide lines drawn before it.
                const double px = 100 * u(rng) - 3, py = 48 * u(rng) - 7;
                kumpaankin([&](platform::Surface& s) { s.PaintPicture(kuvake, px, py); });
            } else {
                const double tx = 100 * u(rng), ty = 48 * u(rng) - 7;
                kumpaankin([&](platform::Surface& s) {
                    s.setCurrentX(tx);
                    s.setCurrentY(ty);
                    s.Print("Fc=" + std::to_string(i));
                });
            }
        }
        EXPECT_LT(b.displayList().ops().size(), a.displayList().ops().size());
        EXPECT_EQ(eroja(kuvaksi(a), kuvaksi(b)), 0);
        EXPECT_EQ(eroja(kuvaksi(a, 3, 5), kuvaksi(b, 3, 5)), 0);
        if (kierros == 0) {
            EXPECT_TRUE(kuvaksi(b).save(pngPath(QStringLiteral("viivat_satunnaiset.png"))));
        }
    }
}

}  // namespace
}  // namespace morvik_gui
