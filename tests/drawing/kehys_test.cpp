// The rectangle's frame, its grey section and outline, and the caption at a fraction of
// the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "piirros_fixture.h"
#include "platform/draw/color.h"

using namespace morvik;
using namespace platform;

namespace {

using KehysTest = morvik::testing::PiirrosFixture;

using morvik::testing::Kulmat;
using morvik::testing::kulmat;

const DrawOp* viimeinenTeksti(const std::vector<DrawOp>& ops) {
    const DrawOp* p = nullptr;
    for (const DrawOp& op : ops)
        if (op.kind == OpKind::Text) p = &op;
    return p;
}

// A tall section has 0.83 of the right margin on its left; a wide one sits in the middle of a
// square; a square section takes the tall branch. The frame is set whatever it held.
TEST_F(KehysTest, FrameByTheShapeOfTheSection) {
    struct {
        double B, H;
        Kulmat kulmat;
        double tekstiKoko;
        float x, y;
    } tapaukset[] = {
        {300, 600, {-498, -450, 900, 1050}, 0.25, -428.1f, -420},
        {600, 300, {-450, -600, 1050, 900}, 0.25, -375, -570},
        {400, 400, {-332, -400, 800, 800}, 0.2, -275.4f, -376},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.B) + " x " + std::to_string(c.H));
        Suunnittelutila& s = t();
        s.B = c.B;
        s.H = c.H;
        s.tunnus = "P1";
        s.x0 = 7;
        s.y0 = 8;
        s.mk = 3;
        Poikkileikkauksen_piirto_suorakaide(o());
        const Kulmat k = kulmat(kuva());
        EXPECT_EQ(k.x1, c.kulmat.x1);
        EXPECT_EQ(k.y1, c.kulmat.y1);
        EXPECT_EQ(k.x2, c.kulmat.x2);
        EXPECT_EQ(k.y2, c.kulmat.y2);
        EXPECT_EQ(s.x0, 0);
        EXPECT_EQ(s.y0, 0);
        EXPECT_EQ(s.mk, 1);
        EXPECT_NEAR(s.tekstiKoko, c.tekstiKoko, 1e-12);
        const DrawOp* teksti = viimeinenTeksti(opit());
        ASSERT_NE(teksti, nullptr);
        EXPECT_EQ(teksti->text, "P1");
        EXPECT_EQ(teksti->x1, c.x);
        EXPECT_EQ(teksti->y1, c.y);
        EXPECT_EQ(kuva().ForeColor(), RGB(0, 0, 0));
    }
}

// Grey fill as one box filled with its own colour (whatever the fill settings a bar drawing
// left), black from the set point round the outline, the dimension lines, the caption last.
TEST_F(KehysTest, FillOutlineDimensionsAndCaptionInOrder) {
    Suunnittelutila& s = t();
    s.B = 300;
    s.H = 600;
    s.cSivu1 = s.cSivu2 = s.cYla = 35;
    s.cAla = 35;
    s.tunnus = "Palkki 1";
    kuva().setFillStyle(0);
    kuva().setFillColor(QBColor(0));
    Poikkileikkauksen_piirto_suorakaide(o());

    const std::vector<std::string> v = vedot();
    ASSERT_GT(v.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 7),
              (std::vector<std::string>{"filledbox (0,0)-(300,600)", "pset (0,0)", "line (0,0)-(0,600)",
                                        "line (0,600)-(300,600)", "line (300,600)-(300,0)", "line (300,0)-(0,0)",
                                        "line (-112.5,-37.5)-(-112.5,637.5)"}));
    EXPECT_EQ(v.back(), "print (-428.1,-420) \"Palkki 1\"");
    EXPECT_EQ(opit()[0].color, RGB(175, 179, 188));
    EXPECT_EQ(opit()[1].color, RGB(0, 0, 0));
    const DeviceOp laatikko = kuva().deviceOps().front();
    EXPECT_EQ(laatikko.kind, DeviceOp::Kind::Rect);
    EXPECT_TRUE(laatikko.filled);
    EXPECT_EQ(laatikko.fill, (Rgb{175, 179, 188}));
}

// The picture comes up when it is hidden; a shown one is not raised, so the keyboard stays
// where the user works.
TEST_F(KehysTest, PictureIsShownOnlyWhenHidden) {
    Suunnittelutila& s = t();
    s.B = 300;
    s.H = 500;
    ASSERT_FALSE(kuva().Visible());
    Poikkileikkauksen_piirto_suorakaide(o());
    EXPECT_TRUE(kuva().Visible());

    dz().Show();
    app().setFocus(dz().Syottokotelo[3]);
    Control* ennen = app().focusedControl();
    ASSERT_EQ(ennen, &dz().Syottokotelo[3]);
    Poikkileikkauksen_piirto_suorakaide(o());
    EXPECT_EQ(app().focusedControl(), ennen);
}

// A section without width or height has no scale to draw in: the picture is cleared and
// nothing else is drawn, no number goes astray.
TEST_F(KehysTest, NoSectionDrawsNothing) {
    for (const auto& [B, H] : {std::pair{0.0, 500.0}, std::pair{300.0, -1.0}}) {
        Suunnittelutila& s = t();
        s.B = B;
        s.H = H;
        kuva().Line(0, 0, 1, 1);
        Poikkileikkauksen_piirto_suorakaide(o());
        EXPECT_TRUE(opit().empty());
        EXPECT_TRUE(std::isfinite(s.tekstiKoko));
        EXPECT_EQ(s.mk, 1);
    }
}

// The height is rounded half to even, the width kept; a caption of a section tens of metres
// high still stands where it is computed.
TEST_F(KehysTest, CaptionAtFractionsOfThePicture) {
    struct {
        double x1, y1, x2, y2, xs, ys;
        float x, y;
    } tapaukset[] = {
        {0, 0, 100, 125, 0.123, 0.02, 12.3f, 2},         // 2.5
        {0, 0, 100, 175, 0.123, 0.02, 12.3f, 4},         // 3.5
        {-498, -450, 900, 1025, 0.05, 0.02, -428.1f, -420},  // -420.5
        {-498, -450, 900, 1050, 0, 0, -498, -450},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.y2);
        kuva().Cls();
        kuva().Scale(c.x1, c.y1, c.x2, c.y2);
        kuvainfoa(kuva(), c.xs, c.ys, "A");
        ASSERT_EQ(opit().size(), 1u);
        EXPECT_EQ(opit()[0].kind, OpKind::Text);
        EXPECT_EQ(opit()[0].x1, c.x);
        EXPECT_EQ(opit()[0].y1, c.y);
    }

    Suunnittelutila& s = t();
    s.B = s.H = 40000;
    s.tunnus = "Iso";
    Poikkileikkauksen_piirto_suorakaide(o());
    const DrawOp* teksti = viimeinenTeksti(opit());
    ASSERT_NE(teksti, nullptr);
    EXPECT_EQ(teksti->y1, -37600);
    EXPECT_EQ(teksti->x1, -27540);
}

// Pressed from the start values with a height of 500: the frame, the height and width lines
// a fortieth of the picture out, the caption, both edges of the type-A stirrup and its outer
// edge again at half scale at the left of the picture.
TEST_F(KehysTest, RectanglePressedEndToEnd) {
    dz().Combo_paater_D.setText("20");
    dz().Syottokotelo[4].setText("500");
    paina();
    const Kulmat k = kulmat(kuva());
    EXPECT_EQ(k.x1, -415);
    EXPECT_EQ(k.y1, -400);
    EXPECT_EQ(k.x2, 800);
    EXPECT_EQ(k.y2, 900);
    const std::vector<std::string> v = vedot();
    auto on = [&v](const std::string& r) { return std::find(v.begin(), v.end(), r) != v.end(); };
    EXPECT_TRUE(on("line (-97.5,-32.5)-(-97.5,532.5)"));
    EXPECT_TRUE(on("line (-32.5,597.5)-(332.5,597.5)"));
    EXPECT_TRUE(on("print (-354.25,-374) \"Tunnus:\""));
    // The outer edge's left hook in the section and in the detail, from x0 = SW/20 + SL.
    EXPECT_TRUE(on("pset (77.92,46.5)"));
    EXPECT_TRUE(on("pset (70.99,50.5)"));
    EXPECT_TRUE(on("pset (-315.29,23.25)"));
    EXPECT_EQ(t().hakatyyppi, "A");
    EXPECT_EQ(t().x0, 0);
    EXPECT_EQ(t().mk, 1);
}

}  // namespace
