// The test figure of the rotation: a rectangle 100 x 70 with its corner at (200, 100), and
// the same rectangle turned by -0.785 rad (-3.14 / 4) about the picture's point (0, 0), not
// about its own corner.
#include <cstdint>

#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "lettering/kirjaimisto.h"

namespace morvik {

void Devezavi::nelio(double /*a*/, double /*b*/) {
    platform::Surface& kuva = ohjelma_.Kuva();
    static constexpr std::int16_t kX[] = {200, 200, 100, 100, 200};
    static constexpr std::int16_t kY[] = {100, 30, 30, 100, 100};
    kuva.setCurrentX(200);
    kuva.setCurrentY(100);
    for (int i = 0; i < 4; ++i) kuva.Line(kX[i], kY[i], kX[i + 1], kY[i + 1]);
    const double kulma = -3.14 / 4;
    float xk[5], yk[5];
    for (int i = 0; i < 5; ++i) kierto(200, 100, kulma, kX[i], kY[i], xk[i], yk[i]);
    for (int i = 0; i < 4; ++i) kuva.Line(xk[i], yk[i], xk[i + 1], yk[i + 1]);
}

}  // namespace morvik
