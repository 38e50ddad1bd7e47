#pragma once
// Where a window opens on the screen. The program gives none of its windows a position; each
// opens, at its first showing, where these rules put it, so that it lies wholly on the
// screen wherever the screen is large enough to hold it. All in pixels of the screen, by
// the windows' outer sizes (client area plus the fixed frame allowance).
#include "platform/ui/services.h"

namespace platform {

struct WindowRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A window on its own: centred on the area, and moved back onto it where it would stick
// out; one larger than the area keeps its top-left corner (its title bar) on it.
WindowRect centredOn(const ScreenArea& area, double width, double height);

// The frame, placed for itself and the window that opens beside it (the partner, not yet
// shown): where the area is wide enough for both side by side, the pair is centred on it
// with the frame on the left; otherwise the frame stands at the area's right edge, so the
// partner, opening on its left, covers its left part and leaves its right part in sight.
// Both share one top.
WindowRect frameOfPair(const ScreenArea& area, double width, double height, double partnerWidth,
                       double partnerHeight);

// A window that opens beside the frame: right of it, at the frame's top, where the area
// has room there; otherwise on the side, right or left, where it covers the less of the
// frame, wholly on the area. Its top stays the frame's unless the area ends first.
WindowRect besideFrame(const ScreenArea& area, const WindowRect& frame, double width, double height);

}  // namespace platform
