#include "qt/program_icon.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace morvik::qtui {

namespace {

constexpr int kGrid = 32;

// The pixels of the grid cells [x, x + w) x [y, y + h) at the given size.
QRect cells(int size, int x, int y, int w, int h) {
    const auto edge = [size](int v) { return (v * size + kGrid / 2) / kGrid; };
    return QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + w) - 1, edge(y + h) - 1));
}

}  // namespace

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 128));
    QPainter p(&image);
    p.fillRect(cells(size, 11, 6, 10, 20), QColor(175, 179, 188));
    p.fillRect(cells(size, 13, 22, 6, 2), Qt::black);
    // A one-cell grey frame round the edge.
    const QColor frame(128, 128, 128);
    p.fillRect(cells(size, 0, 0, kGrid, 1), frame);
    p.fillRect(cells(size, 0, kGrid - 1, kGrid, 1), frame);
    p.fillRect(cells(size, 0, 0, 1, kGrid), frame);
    p.fillRect(cells(size, kGrid - 1, 0, 1, kGrid), frame);
    return image;
}

}  // namespace morvik::qtui
