#pragma once
// A picture box of the given client pixels showing (0,0) to (leveys, korkeus) in its user
// units, for the tests of what a drawing occupies.
#include "platform/draw/surface.h"

namespace morvik::testing {

struct Pinta {
    platform::Surface s{platform::SurfaceKind::PictureBox};
    Pinta(double pikseleitaX, double pikseleitaY, double leveys, double korkeus) {
        s.setClientPixels(pikseleitaX, pikseleitaY);
        s.Scale(0, 0, leveys, korkeus);
    }
};

}  // namespace morvik::testing
