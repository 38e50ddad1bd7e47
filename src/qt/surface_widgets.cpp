/*
 * Paints recorded drawings into Qt widgets. SurfaceWidget fills its background, then replays
 * device operations that it fetches anew only when the display list's revision has changed.
 * PictureBoxWidget draws the bevel itself and leaves the rest to its inner SurfaceWidget, which
 * follows every resize.
 */
#include "qt/surface_widgets.h"

#include <QPainter>
#include <QResizeEvent>

#include "platform/draw/surface.h"
#include "qt/painter.h"

namespace morvik::qtui {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    // The whole area is painted here; nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void SurfaceWidget::setBackground(const QColor& c) {
    if (c == background_) return;
    background_ = c;
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (surface_) {
        const std::uint64_t revision = surface_->displayList().revision();
        // setSurface empties opsRevision_, so a new surface is fetched even when its revision
        // number equals the old one's.
        if (opsRevision_ != revision) {
            ops_ = surface_->deviceOps();
            opsRevision_ = revision;
        }
        p.setClipRect(rect());
        paintDeviceOps(p, ops_);
    }
}

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent), inner_(new SurfaceWidget(this)) {
    inner_->move(kBorder, kBorder);
}

void PictureBoxWidget::resizeEvent(QResizeEvent* e) {
    QSize s = e->size();
    // A box narrower than its two borders would give a negative size: 3 - 4 is -1, clamped to 0.
    inner_->resize(std::max(0, s.width() - 2 * kBorder), std::max(0, s.height() - 2 * kBorder));
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    // A sunken bevel: dark grey and black above and left, light grey and white
    // below and right.
    QPainter p(this);
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    auto bevel = [&p](int x0, int y0, int x1, int y1, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        // Stopping one pixel short leaves the top right corner to the second colour.
        p.drawLine(x0, y0, x1 - 1, y0);
        p.drawLine(x0, y0, x0, y1 - 1);
        p.setPen(bottomRight);
        p.drawLine(x0, y1, x1, y1);
        p.drawLine(x1, y0, x1, y1);
    };
    bevel(0, 0, w - 1, h - 1, QColor(160, 160, 160), QColor(255, 255, 255));
    bevel(1, 1, w - 2, h - 2, QColor(105, 105, 105), QColor(227, 227, 227));
}

}  // namespace morvik::qtui
