#pragma once
// The design-state variables by name, as text, for the scenario runner's
// `dump state` and for tests.
#include <optional>
#include <string>
#include <vector>

#include "state/suunnittelutila.h"

namespace morvik {

// The variable's value: numbers in the default conversion with a point, texts in
// double quotes; an array element is named like tankoD(3). No value for an
// unknown name.
std::optional<std::string> tilaArvo(const Suunnittelutila& tila, const std::string& nimi);

// Every variable's name that tilaArvo knows, the arrays' elements with them.
std::vector<std::string> tilanNimet();

// The variable's value written so that two values read alike only when they are the same
// number to the last bit (the shortest form that reads back exactly, with its sign), for
// tests that compare two runs; as tilaArvo otherwise.
std::optional<std::string> tilaTarkasti(const Suunnittelutila& tila, const std::string& nimi);

}  // namespace morvik
