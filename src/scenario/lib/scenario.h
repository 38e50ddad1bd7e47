#pragma once
// The scenario runner: plain-text scripts of user actions run against the headless
// program, printing what a person would see. One action a line; see runScenario.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/scripted_services.h"

namespace scenario {

// What the runner needs of a program: its application object, its start as main()
// starts it, the procedures that no control starts, and its design-state variables.
class Program {
public:
    virtual ~Program() = default;
    virtual platform::Application& app() = 0;
    virtual void start() = 0;
    // Calls a procedure of a window by name; false (with a reason) when unknown.
    virtual bool call(const std::string& window, const std::string& procedure, std::string& why) = 0;
    // The value of a design-state variable as text; false when there is none.
    virtual bool state(const std::string& name, std::string& value) = 0;
};

struct Environment {
    platform::Services services;
    platform::Locale locale;
};

using ProgramFactory = std::function<std::unique_ptr<Program>(const Environment&)>;

// Runs a scenario and writes its output. Returns the exit status: 0 unless the
// program itself failed (a runaway chain of handlers or an exception escaping it).
int runScenario(std::istream& in, std::ostream& out, const ProgramFactory& factory);

// Splits a scenario line into words; double-quoted words keep their blanks and
// "" is an empty word. Returns false on an unterminated quote.
bool splitWords(const std::string& line, std::vector<std::string>& words);

}  // namespace scenario
