#pragma once
// The design-state variables by name, as text, for the scenario runner's
// `dump state` and for tests.
#include <optional>
#include <string>

#include "state/suunnittelutila.h"

namespace morvik {

// The variable's value: numbers in the default conversion with a point, texts in
// double quotes; an array element is named like tankoD(3). No value for an
// unknown name.
std::optional<std::string> tilaArvo(const Suunnittelutila& tila, const std::string& nimi);

}  // namespace morvik
