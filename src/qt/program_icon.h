#pragma once
// The program's icon, drawn in code: the window icon at run time and the icon files the
// install puts in the desktop's icon theme are both this drawing.
#include <QImage>

namespace morvik::qtui {

// The icon at size x size pixels: a beam section with its tension bars, as on the type
// pictures, on the type pictures' light yellow. It is laid out on a 32 x 32 grid; every edge
// falls on the pixel nearest to it, so each size stays sharp and 32 is the grid itself.
QImage programIconImage(int size);

}  // namespace morvik::qtui
