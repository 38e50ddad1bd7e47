#include "platform/ui/placement.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of the given length moved onto [from, from + room): where it does
// not fit, it starts at `from`.
double keptOn(double start, double length, double from, double room) {
    return std::max(from, std::min(start, from + room - length));
}

double overlap(double a0, double a1, double b0, double b1) { return std::max(0.0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

WindowRect centredOn(const ScreenArea& area, double width, double height) {
    WindowRect r{0, 0, width, height};
    r.left = keptOn(area.left + (area.width - width) / 2, width, area.left, area.width);
    r.top = keptOn(area.top + (area.height - height) / 2, height, area.top, area.height);
    return r;
}

WindowRect frameOfPair(const ScreenArea& area, double width, double height, double partnerWidth,
                       double partnerHeight) {
    const double pairHeight = std::max(height, partnerHeight);
    WindowRect r{0, 0, width, height};
    r.top = keptOn(area.top + (area.height - pairHeight) / 2, pairHeight, area.top, area.height);
    // A pair taller than the area still keeps the frame itself on it.
    r.top = keptOn(r.top, height, area.top, area.height);
    if (width + partnerWidth <= area.width)
        r.left = area.left + (area.width - width - partnerWidth) / 2;
    else
        r.left = keptOn(area.left + area.width - width, width, area.left, area.width);
    return r;
}

WindowRect besideFrame(const ScreenArea& area, const WindowRect& frame, double width, double height) {
    WindowRect r{0, 0, width, height};
    r.top = keptOn(frame.top, height, area.top, area.height);
    const double right = keptOn(frame.right(), width, area.left, area.width);
    const double left = keptOn(frame.left - width, width, area.left, area.width);
    const double coversRight = overlap(right, right + width, frame.left, frame.right());
    const double coversLeft = overlap(left, left + width, frame.left, frame.right());
    r.left = coversLeft < coversRight ? left : right;
    return r;
}

}  // namespace platform
