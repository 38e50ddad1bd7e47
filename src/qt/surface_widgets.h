#pragma once
// Widgets that show a drawing surface of the model: the client area of a window
// and the inside of a picture box. They paint the surface's background and its
// recorded drawing; input goes through the adapter's event filter.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/display_list.h"

namespace platform {
class Surface;
}

namespace morvik::qtui {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);
    // The surface to paint; nullptr paints only the background. The adapter clears
    // it before the model object goes away.
    void setSurface(const platform::Surface* s) {
        surface_ = s;
        opsRevision_.reset();
    }
    void setBackground(const QColor& c);
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const platform::Surface* surface_ = nullptr;
    QColor background_{240, 240, 240};
    // The drawing in device pixels, made once for each revision of the display list:
    // every paint of one revision (exposes, other windows moving over it) reuses it.
    std::vector<platform::DeviceOp> ops_;
    std::optional<std::uint64_t> opsRevision_;
};

// A picture box: a fixed two-pixel sunken border around its drawing area, which
// also holds the controls placed in the picture box.
class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;
    explicit PictureBoxWidget(QWidget* parent = nullptr);
    SurfaceWidget* inner() const { return inner_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    SurfaceWidget* inner_;
};

}  // namespace morvik::qtui
