/*
 * Checks how a surface's scale turns user coordinates into pixels. Built-in modes such as twips
 * derive width and height from the client area, while a user scale keeps its numbers and stretches
 * over that area. The tests read the scale back through its getters and, where the mapping
 * matters, draw a line and look at its device coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/draw/surface.h"

namespace platform {
namespace {

// No scale is set, so a surface from here is still in its default mode.
Surface surfaceOf(double w, double h)
{
    Surface s(SurfaceKind::PictureBox);
    s.setClientPixels(w, h);
    return s;
}

TEST(SurfaceScale, StartsInTwipsThatFollowTheClientSize)
{
    Surface s = surfaceOf(100, 50);
    // At 15 twips a pixel, 100 x 50 px gives 1500 x 750, and a new client size recomputes both.
    EXPECT_EQ(s.scaleMode(), ScaleMode::Twips);
    EXPECT_EQ(s.ScaleWidth(), 1500.0f);
    EXPECT_EQ(s.ScaleHeight(), 750.0f);
    s.setClientPixels(200, 60);
    EXPECT_EQ(s.ScaleWidth(), 3000.0f);
    EXPECT_EQ(s.ScaleHeight(), 900.0f);

    s.setScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(s.ScaleWidth(), 200.0f);
    s.setScaleMode(ScaleMode::Millimeters);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 200 * 25.4f / 96);
}

TEST(SurfaceScale, UserScaleMapsTheWholeClientArea)
{
    Surface s = surfaceOf(1398, 1500);
    s.Scale(-498, -450, 900, 1050);
    EXPECT_EQ(s.scaleMode(), ScaleMode::User);
    EXPECT_EQ(s.ScaleLeft(), -498.0f);
    EXPECT_EQ(s.ScaleTop(), -450.0f);
    EXPECT_EQ(s.ScaleWidth(), 1398.0f);
    EXPECT_EQ(s.ScaleHeight(), 1500.0f);

    // A user scale keeps its numbers when the client area changes; the drawing stretches.
    s.setClientPixels(699, 750);
    EXPECT_EQ(s.ScaleWidth(), 1398.0f);
    s.Line(-498, -450, 900, 1050);
    const auto ops = s.deviceOps();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_DOUBLE_EQ(ops[0].x2, 699);
    EXPECT_DOUBLE_EQ(ops[0].y2, 750);

    // Scale without arguments drops the user scale and returns to twips with the origin at 0,
    // measured on the current client size.
    s.Scale();
    EXPECT_EQ(s.scaleMode(), ScaleMode::Twips);
    EXPECT_EQ(s.ScaleLeft(), 0.0f);
    EXPECT_EQ(s.ScaleWidth(), 699 * 15.0f);
}

TEST(SurfaceScale, SettingOneValueAloneGivesAUserScale)
{
    // The icon pictures: height 53 then width 53 on a 53-pixel picture, one unit a pixel.
    Surface s = surfaceOf(53, 53);
    // Setting the height alone switches the mode to User but leaves the width at its twips value,
    // 53 * 15 = 795.
    s.setScaleHeight(53);
    EXPECT_EQ(s.scaleMode(), ScaleMode::User);
    EXPECT_EQ(s.ScaleWidth(), 795.0f);  // still twips until it is set too
    s.setScaleWidth(53);
    EXPECT_EQ(s.ScaleLeft(), 0.0f);
    EXPECT_EQ(s.ScaleTop(), 0.0f);
    s.Line(0, 0, 53, 26.5);
    const auto ops = s.deviceOps();
    EXPECT_DOUBLE_EQ(ops[0].x2, 53);
    EXPECT_DOUBLE_EQ(ops[0].y2, 26.5);

    // Moving the left or top edge shifts the origin and leaves the width alone.
    s.setScaleLeft(10);
    s.setScaleTop(-5);
    EXPECT_EQ(s.ScaleLeft(), 10.0f);
    EXPECT_EQ(s.ScaleTop(), -5.0f);
    EXPECT_EQ(s.ScaleWidth(), 53.0f);
}

TEST(SurfaceScale, ValuesAreSinglePrecision)
{
    Surface s = surfaceOf(100, 100);
    s.Scale(-0.1, 0, 0.7, 1);
    EXPECT_EQ(s.ScaleLeft(), -0.1f);
    EXPECT_EQ(s.ScaleWidth(), 0.7f - -0.1f);  // the difference of the two singles
}

TEST(SurfaceScale, DegenerateOrNonFiniteScalesAreIgnored)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Surface s = surfaceOf(100, 100);
    s.Scale(0, 0, 10, 20);
    // Each bad call is dropped as a whole, so the valid 10 x 20 scale set before them must survive
    // all six.
    s.Scale(5, 0, 5, 20);    // no width
    s.Scale(0, 0, nan, 20);
    s.Scale(0, 0, 1e39, 20); // beyond single range
    s.setScaleWidth(0);
    s.setScaleHeight(inf);
    s.setScaleLeft(nan);
    EXPECT_EQ(s.ScaleLeft(), 0.0f);
    EXPECT_EQ(s.ScaleWidth(), 10.0f);
    EXPECT_EQ(s.ScaleHeight(), 20.0f);
}

TEST(SurfaceScale, LaterScaleChangesDoNotMoveEarlierDrawing)
{
    Surface s = surfaceOf(100, 100);
    s.Scale(0, 0, 10, 10);
    s.Line(0, 0, 5, 5);
    s.Scale(0, 0, 100, 100);
    s.Line(0, 0, 5, 5);
    // Each line is mapped by the scale in force when it was drawn: 5 of 10 units is 50 px, 5 of
    // 100 units is 5 px.
    const auto ops = s.deviceOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_DOUBLE_EQ(ops[0].x2, 50);
    EXPECT_DOUBLE_EQ(ops[1].x2, 5);
}

}  // namespace
}  // namespace platform
