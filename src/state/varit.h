#pragma once
// The program's own colours, shared by its windows and drawings.
#include "platform/draw/color.h"

namespace morvik {

// The grey of the panels and of a section's concrete in the sketches.
inline constexpr platform::Color kPaneeliharmaa = platform::RGB(175, 179, 188);

}  // namespace morvik
