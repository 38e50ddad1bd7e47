#pragma once
// Key codes and shift masks as the event handlers receive them.
#include <optional>

namespace platform::keys {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int ShiftKey = 16;
constexpr int ControlKey = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;

// The characters the copy keys give to KeyPress.
constexpr int CtrlC = 3;
constexpr int CtrlX = 24;

constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

constexpr int Numpad0 = 96;
constexpr int Numpad9 = 105;

// The character a key gives to KeyPress after its KeyDown, or none (KeyDown only):
//  - a letter key its letter, lower case or with Shift upper case; with Ctrl the control
//    character 1..26 (Ctrl+C 3 copy, Ctrl+V 22 paste, Ctrl+X 24 cut);
//  - a digit key or a keypad digit its digit (none with Ctrl), Space a blank;
//  - Backspace 8, Enter 13 and Escape 27 themselves;
//  - with Alt nothing (the key clicks the control of that accelerator);
//  - every other key none: Delete, Insert, the arrows, Home/End, PageUp/PageDown, the
//    function keys and the modifier keys themselves. Tab gives none either; it moves the focus.
constexpr std::optional<char32_t> keyCharacter(int keyCode, int shift)
{
    if (shift & AltMask) return std::nullopt;
    const bool ctrl = (shift & CtrlMask) != 0;
    if (keyCode >= 'A' && keyCode <= 'Z') {
        if (ctrl) return static_cast<char32_t>(keyCode - 'A' + 1);
        return static_cast<char32_t>((shift & ShiftMask) ? keyCode : keyCode - 'A' + 'a');
    }
    if (keyCode >= '0' && keyCode <= '9') return ctrl ? std::nullopt : std::optional<char32_t>(keyCode);
    if (keyCode >= Numpad0 && keyCode <= Numpad9)
        return ctrl ? std::nullopt : std::optional<char32_t>(U'0' + (keyCode - Numpad0));
    if (keyCode == Space && !ctrl) return U' ';
    if (keyCode == Backspace || keyCode == Enter || keyCode == Escape) return static_cast<char32_t>(keyCode);
    return std::nullopt;
}

}  // namespace platform::keys
