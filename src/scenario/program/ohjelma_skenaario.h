#pragma once
// The real program behind the scenario runner.
#include <memory>
#include <string>

#include "scenario/lib/scenario.h"

namespace morvik {

class Ohjelma;

// A program as a scenario drives it: its windows, its procedures by name and its state by
// name. The program is the caller's and outlives this.
class OhjelmaSkenaariossa : public scenario::Program {
public:
    explicit OhjelmaSkenaariossa(Ohjelma& ohjelma) : ohjelma_(ohjelma) {}

    platform::Application& app() override;
    void start() override;
    bool call(const std::string& window, const std::string& procedure, std::string& why) override;
    bool state(const std::string& name, std::string& value) override;

private:
    Ohjelma& ohjelma_;
};

// A program of its own for each scenario.
std::unique_ptr<scenario::Program> makeScenarioProgram(const scenario::Environment& env);

}  // namespace morvik
