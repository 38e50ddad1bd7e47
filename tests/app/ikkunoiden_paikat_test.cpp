// Where the windows open, on screens of several sizes: every window that opens lies wholly on
// the screen, and where the screen holds the main window and the picture window side by side,
// neither covers the other. On a screen too narrow for that, the picture window still leaves
// the calculate button and the result column in sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "platform/ui/placement.h"

namespace {

using platform::Form;
using platform::ScreenArea;
using platform::WindowRect;

WindowRect outer(const Form& f) {
    constexpr double k = platform::kTwipsPerPixel;
    return {f.Left / k, f.Top / k, f.Width() / k, f.Height() / k};
}

bool whollyOn(const WindowRect& r, const ScreenArea& a) {
    return r.left >= a.left && r.top >= a.top && r.right() <= a.left + a.width && r.bottom() <= a.top + a.height;
}

double overlapWidth(const WindowRect& a, const WindowRect& b) {
    return std::max(0.0, std::min(a.right(), b.right()) - std::max(a.left, b.left));
}

struct Screen {
    const char* name;
    ScreenArea area;
};

class IkkunoidenPaikat : public morvik::testing::OhjelmaFixture, public ::testing::WithParamInterface<Screen> {
protected:
    platform::FixedScreen screen{GetParam().area};

    void SetUp() override {
        naytto = &screen;
        kaynnista();
    }
};

TEST_P(IkkunoidenPaikat, EveryWindowOpensWhollyOnTheScreenAndThePictureBesideTheMainWindow) {
    const ScreenArea a = GetParam().area;
    morvik::Ohjelma& o = *ohjelma;
    platform::Application& app = this->app();
    // The start-up rectangle calculated, its fire graphs opened, then every other window.
    app.userClick(o.Devezavi().Laskentakasky);
    ASSERT_TRUE(o.Kuva().Visible());
    app.userClick(o.Kuva().Command3);
    ASSERT_TRUE(o.Graafeja().Visible());
    app.userClick(o.Devezavi().LabelRas1);
    ASSERT_TRUE(o.Rasitusluokat().Visible());
    for (const std::string& nimi : o.windowNames()) app.referenceForm(nimi)->Show();

    for (const Form* f : app.forms()) {
        if (f->mdiChild) continue;
        ASSERT_TRUE(f->placedOnScreen()) << f->name();
        EXPECT_TRUE(whollyOn(outer(*f), a)) << f->name() << " at " << outer(*f).left << "," << outer(*f).top;
    }
    const WindowRect emo = outer(o.Emo()), kuva = outer(o.Kuva());
    EXPECT_EQ(kuva.top, emo.top);
    if (emo.width + kuva.width <= a.width) {
        EXPECT_EQ(overlapWidth(emo, kuva), 0);
        // Side by side: the pair centred, the picture on the right.
        EXPECT_EQ(kuva.left, emo.right());
        EXPECT_NEAR(emo.left - a.left, a.left + a.width - kuva.right(), 1);
    } else {
        // Too narrow for both: the picture covers the main window's input side, never its
        // calculate button or its result column.
        const double laske = o.Devezavi().Laskentakasky.pixelRect().x;
        EXPECT_LE(kuva.right(), emo.left + laske);
    }
}

INSTANTIATE_TEST_SUITE_P(Naytot, IkkunoidenPaikat,
                         ::testing::Values(Screen{"1280x1024", {0, 0, 1280, 1024}},
                                           Screen{"1600x1200", {0, 0, 1600, 1200}},
                                           Screen{"1920x1080", {0, 0, 1920, 1080}},
                                           Screen{"2560x1440", {0, 0, 2560, 1440}},
                                           // A panel along the top and one on the left.
                                           Screen{"1600x1200_paneelit", {48, 27, 1552, 1173}},
                                           Screen{"1280x1024_paneeli", {0, 0, 1280, 984}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window the program has moved itself keeps its place, and one shown again after hiding
// opens where it was: only the first showing places a window.
TEST(IkkunoidenPaikatErikseen, OnlyTheFirstShowingPlacesAWindow) {
    platform::FixedScreen screen{1600, 1200};
    platform::Services s;
    s.screen = &screen;
    morvik::Ohjelma o(s, platform::Locale{','});
    o.kaynnista();
    morvik::Graafeja& g = o.Graafeja();
    g.Show();
    const double left = g.Left, top = g.Top;
    g.Left = 1500;
    g.Hide();
    screen.set({0, 0, 1280, 1024});
    g.Show();
    EXPECT_EQ(g.Left, 1500);
    EXPECT_EQ(g.Top, top);
    EXPECT_NE(left, 1500);
    morvik::Lujtul& l = o.Lujtul();
    l.Left = 30;
    l.Top = 45;
    l.Show();
    EXPECT_EQ(l.Left, 30);
    EXPECT_EQ(l.Top, 45);
}

// Without a screen to go by no window is placed: the window system places them.
TEST(IkkunoidenPaikatErikseen, WithoutAScreenNothingIsPlaced) {
    morvik::Ohjelma o(platform::Services{}, platform::Locale{','});
    o.kaynnista();
    EXPECT_FALSE(o.Emo().placedOnScreen());
    EXPECT_EQ(o.Emo().Left, 0);
    EXPECT_EQ(o.Emo().Top, 0);
}

}  // namespace
