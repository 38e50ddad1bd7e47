#pragma once
// The real program behind the scenario runner.
#include <memory>

#include "scenario/lib/scenario.h"

namespace morvik {

std::unique_ptr<scenario::Program> makeScenarioProgram(const scenario::Environment& env);

}  // namespace morvik
