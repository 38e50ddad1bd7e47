// The Qt painter on the curves of the classic drawing calls: where an upward user scale turns
// an arc's angles and a non-uniform scale turns a circle into an ellipse, the ink must land on
// the curve the model meant and nowhere near its mirror or its transpose.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <numbers>

#include "platform/draw/surface.h"
#include "qt/painter.h"
#include "qt_test_support.h"

namespace morvik_gui {
namespace {

// Ink within one pixel of (x, y): the rasteriser may put a curve's pixel on either side of
// the exact point.
bool inkNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(x + dx, y + dy).lightness() < 128) return true;
    return false;
}

TEST(QtPainterCurves, ArcsAndCirclesLandWhereTheUpwardScalePutsThem) {
    platform::Surface s(platform::SurfaceKind::PictureBox);
    s.setClientPixels(200, 200);
    // Two pixels a unit on both axes, y up: (0,100) is the upper-left corner.
    s.Scale(0, 100, 100, 0);
    s.Circle(25, 75, 10);  // centre (50,50) on the screen, radius 20 pixels
    // A quarter from 3 o'clock to 12 o'clock: pi/2 is up on the screen whatever the scale.
    s.Circle(75, 75, 10, {}, 0.0, std::numbers::pi / 2);  // centre (150,50)
    // One pixel a unit across and two up: a circle of radius 20 is 20 pixels wide and 40 high.
    s.Scale(0, 100, 200, 0);
    s.Circle(100, 25, 20);  // centre (100,150)

    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        morvik::qtui::paintDeviceOps(p, s.deviceOps());
    }
    EXPECT_TRUE(image.save(pngPath(QStringLiteral("painter_curves.png"))));

    struct Spot {
        int x, y;
        bool ink;
        const char* what;
    };
    const Spot spots[] = {
        {70, 50, true, "circle, right"},
        {30, 50, true, "circle, left"},
        {50, 30, true, "circle, top"},
        {50, 70, true, "circle, bottom"},
        {64, 36, true, "circle, upper right"},
        {50, 50, false, "circle, centre"},
        {62, 50, false, "circle, inside"},
        {78, 50, false, "circle, outside"},

        {170, 50, true, "arc, its start at 3 o'clock"},
        {150, 30, true, "arc, its end at 12 o'clock"},
        {164, 36, true, "arc, between"},
        {150, 50, false, "arc, centre"},
        {164, 64, false, "arc, its mirror below"},
        {136, 36, false, "arc, upper left quarter"},
        {130, 50, false, "arc, 9 o'clock"},
        {150, 70, false, "arc, 6 o'clock"},

        {120, 150, true, "ellipse, right"},
        {80, 150, true, "ellipse, left"},
        {100, 110, true, "ellipse, top"},
        {100, 190, true, "ellipse, bottom"},
        {100, 150, false, "ellipse, centre"},
        {140, 150, false, "ellipse, where its transpose would be wide"},
        {100, 130, false, "ellipse, where its transpose would end above"},
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(inkNear(image, spot.x, spot.y), spot.ink) << spot.what << " at " << spot.x << "," << spot.y;
}

// The section frames: y grows downwards and a unit is wider than it is high. An arc from 0
// to pi/2 still runs from 3 o'clock up to 12 o'clock on the screen, on the ellipse the
// circle of the user scale becomes.
TEST(QtPainterCurves, ArcsOfADownwardNonUniformScale) {
    platform::Surface s(platform::SurfaceKind::PictureBox);
    s.setClientPixels(200, 100);
    // Two pixels a unit across, one down, y down: the picture of a section frame.
    s.Scale(0, 0, 100, 100);
    s.Circle(50, 50, 20, {}, 0.0, std::numbers::pi / 2);  // centre (100,50), radii 40 and 20
    s.Circle(15, 50, 8);                                   // centre (30,50), radii 16 and 8

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        morvik::qtui::paintDeviceOps(p, s.deviceOps());
    }
    EXPECT_TRUE(image.save(pngPath(QStringLiteral("painter_curves_down.png"))));

    struct Spot {
        int x, y;
        bool ink;
        const char* what;
    };
    const Spot spots[] = {
        {140, 50, true, "arc, its start at 3 o'clock"},
        {100, 30, true, "arc, its end at 12 o'clock"},
        {128, 36, true, "arc, between"},
        {128, 64, false, "arc, its mirror below"},
        {72, 36, false, "arc, upper left quarter"},
        {100, 70, false, "arc, 6 o'clock"},
        {100, 50, false, "arc, centre"},
        {46, 50, true, "ellipse, right"},
        {30, 42, true, "ellipse, top"},
        {30, 34, false, "ellipse, where its transpose would end above"},
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(inkNear(image, spot.x, spot.y), spot.ink) << spot.what << " at " << spot.x << "," << spot.y;
}

}  // namespace
}  // namespace morvik_gui
