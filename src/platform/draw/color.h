#pragma once
// Colours are kept as the codes the program stores: RGB(r,g,b) packs as
// r + 256*g + 65536*b, and the system colours keep their &H8000xxxx codes so
// that a colour remembered and restored later round-trips exactly. They are
// resolved to real RGB only when something is painted.
#include <cstdint>

namespace platform {

using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr Color kSystemWindow = 0x80000005u;      // window background: white
constexpr Color kSystemButtonFace = 0x8000000Fu;  // button face: RGB(240,240,240)
constexpr Color kSystemWindowText = 0x80000008u;  // window text: black
constexpr Color kSystemButtonText = 0x80000012u;  // button text: black

constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

// The 16-colour palette by index 0..15 (out of range gives black).
constexpr Color QBColor(int i) {
    constexpr Color table[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
    return (i >= 0 && i < 16) ? table[i] : table[0];
}

// The RGB that a stored colour code stands for at paint time.
constexpr Color resolveColor(Color c) {
    switch (c) {
        case kSystemWindow: return RGB(255, 255, 255);
        case kSystemButtonFace: return RGB(240, 240, 240);
        case kSystemWindowText:
        case kSystemButtonText: return RGB(0, 0, 0);
        default: return isSystemColor(c) ? RGB(0, 0, 0) : (c & 0xFFFFFFu);
    }
}

constexpr int redOf(Color c) { return static_cast<int>(resolveColor(c) & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((resolveColor(c) >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((resolveColor(c) >> 16) & 0xFF); }

}  // namespace platform
