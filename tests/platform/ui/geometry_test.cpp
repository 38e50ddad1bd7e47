// Where controls lie: in their container's units, from a frame's corner inside a frame,
// and on the same pixels when the container's scale changes after they were placed.
#include <gtest/gtest.h>

#include "platform/ui/application.h"

using namespace platform;

namespace {

class Ikkuna : public Form {
public:
    explicit Ikkuna(Application& app)
        : Form(app, "Ikkuna", 731, 730),
          kehys(*this, nullptr, "Kehys"),
          valinta(*this, &kehys, "Valinta"),
          kuva(*this, nullptr, "Kuva"),
          kuvanKotelo(*this, &kuva, "Kotelo"),
          nappi(*this, nullptr, "Nappi") {}
    Frame kehys;
    OptionButton valinta;
    PictureBox kuva;
    TextBox kuvanKotelo;
    CommandButton nappi;
};

struct GeometryTest : ::testing::Test {
    Application app{Services{}};
    Ikkuna w{app};
};

void expectRect(const PixelRect& r, double x, double y, double wd, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.w, wd, 1e-9);
    EXPECT_NEAR(r.h, h, 1e-9);
}

TEST_F(GeometryTest, PlacedInTheContainersUnits) {
    // The main window's scale: 691.63 units across 731 pixels, 730 down 730.
    w.Scale(0, 0, 691.63, 730);
    const double px = 731 / static_cast<double>(691.63f);  // the scale is held in single precision
    w.kuva.Move(7.6, 208, 250.7, 289);
    expectRect(w.kuva.pixelRect(), 7.6 * px, 208, 250.7 * px, 289);
    EXPECT_EQ(w.kuva.Width(), 250.7);  // reads back as set while the scale stays
    // Its drawing area is the outer size less the 2-pixel border on each side.
    EXPECT_NEAR(w.kuva.clientPixelWidth(), 250.7 * px - 4, 1e-9);
    EXPECT_NEAR(w.kuva.clientPixelHeight(), 285, 1e-9);

    // Inside a picture box: its own scale, here pixels.
    w.kuva.setScaleMode(ScaleMode::Pixels);
    w.kuvanKotelo.Move(10, 20, 30, 40);
    expectRect(w.kuvanKotelo.pixelRect(), 10, 20, 30, 40);

    // Inside a frame: the units of the frame's container, from the frame's corner.
    w.kehys.Move(100, 50, 200, 100);
    w.valinta.Move(10, 20, 50, 10);
    expectRect(w.valinta.pixelRect(), 10 * px, 20, 50 * px, 10);
}

TEST_F(GeometryTest, AControlStaysPutWhenItsContainerIsRescaled) {
    // A button placed in twips at the bottom of a picture window, which a drawing then
    // rescales to millimetres of a section: the button must not move off the window.
    w.nappi.Move(240, 10200, 3135, 615);
    w.kuva.Move(0, 0, 1500, 1500);
    const PixelRect before = w.nappi.pixelRect();
    expectRect(before, 16, 680, 209, 41);
    w.Scale(-498, -450, 900, 1050);
    expectRect(w.nappi.pixelRect(), 16, 680, 209, 41);
    EXPECT_NEAR(w.kuva.clientPixelWidth(), 96, 1e-9);  // the picture box keeps its size
    // Read back in the new units: 16 px is 16 * 1398 / 731 units from the left edge.
    EXPECT_NEAR(w.nappi.Left(), -498 + 16 * 1398.0 / 731, 1e-9);
    EXPECT_NEAR(w.nappi.Top(), -450 + 680 * 1500.0 / 730, 1e-9);
    EXPECT_NEAR(w.nappi.Width(), 209 * 1398.0 / 731, 1e-9);
    // Set in the new units, the other sides stay where they were.
    w.nappi.setLeft(-498);
    expectRect(w.nappi.pixelRect(), 0, 680, 209, 41);
    // Back to twips, the numbers are the designed ones again.
    w.Scale();
    EXPECT_NEAR(w.nappi.Top(), 10200, 1e-9);
    EXPECT_NEAR(w.nappi.Height(), 615, 1e-9);
}

// A multi-line box that grows upward: its bottom edge stays on its pixel whatever the
// window's scale when the text changes, it is never less tall than designed nor taller than
// its lines allow, and it reads back in the scale of the moment.
TEST_F(GeometryTest, AMultiLineBoxGrowsUpwardToShowItsText) {
    TextBox& t = w.kuvanKotelo;
    w.kuva.setVisible(false);
    TextBox laatikko(w, nullptr, "Laatikko");
    laatikko.MultiLine = true;
    laatikko.Move(240, 9480, 10335, 615);  // 16, 632, 689 x 41 pixels
    laatikko.growUpward(4);
    expectRect(laatikko.pixelRect(), 16, 632, 689, 41);
    // A drawing rescales the window before the text is written.
    w.Scale(-610, -1000, 1610, 1220);
    laatikko.setText("Huom!\r\nYhteen\r\n");
    // Three lines of 13 pixels (8 pt: 12.64 rounded up), 2 pixels of frame and margin each
    // side and one to spare: 44 pixels, ending where the box ended.
    expectRect(laatikko.pixelRect(), 16, 673 - 44, 689, 44);
    EXPECT_NEAR(laatikko.Top(), -1000 + 629 * 2220.0 / 730, 1e-9);
    EXPECT_NEAR(laatikko.Height(), 44 * 2220.0 / 730, 1e-9);
    laatikko.setText("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    expectRect(laatikko.pixelRect(), 16, 673 - 57, 689, 57);
    // Typed back to one line: the designed box again.
    laatikko.setSelection(0, 1000);
    std::string leike;
    laatikko.applyKey('x', leike);
    expectRect(laatikko.pixelRect(), 16, 632, 689, 41);
    w.Scale();
    EXPECT_NEAR(laatikko.Top(), 9480, 1e-9);
    EXPECT_NEAR(laatikko.Height(), 615, 1e-9);
    // A box that does not grow keeps its place whatever it holds.
    t.Move(10, 10, 50, 20);
    t.MultiLine = true;
    t.setText("1\r\n2\r\n3");
    EXPECT_NEAR(t.Height(), 20, 1e-9);
}

}  // namespace
