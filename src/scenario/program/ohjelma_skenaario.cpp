/*
 * Lets the scenario runner drive the real program by forwarding its calls to one Ohjelma. The
 * factory at the end returns an object that owns the program and is also the runner's view of it,
 * so both live and die together.
 */
#include "scenario/program/ohjelma_skenaario.h"

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "state/tilan_nimet.h"

namespace morvik {

platform::Application& OhjelmaSkenaariossa::app() { return ohjelma_.app(); }

void OhjelmaSkenaariossa::start() { ohjelma_.kaynnista(); }

bool OhjelmaSkenaariossa::call(const std::string& window, const std::string& procedure, std::string& why) {
    if (ohjelma_.callProcedure(window, procedure)) return true;
    why = "no procedure " + window + "." + procedure;
    return false;
}

bool OhjelmaSkenaariossa::state(const std::string& name, std::string& value) {
    auto v = tilaArvo(ohjelma_.tila, name);
    // An unknown name leaves value untouched.
    if (!v) return false;
    value = *v;
    return true;
}

namespace {

// The program held first, so that it is built before the scenario's view of it.
struct Omistettu {
    explicit Omistettu(const scenario::Environment& env) : ohjelma(env.services, env.locale) {}
    Ohjelma ohjelma;
};

class OmaOhjelma : private Omistettu, public OhjelmaSkenaariossa {
public:
    // The view keeps a reference to the inherited member, which stays valid because bases are
    // destroyed in reverse order.
    explicit OmaOhjelma(const scenario::Environment& env) : Omistettu(env), OhjelmaSkenaariossa(ohjelma) {}
};

}  // namespace

std::unique_ptr<scenario::Program> makeScenarioProgram(const scenario::Environment& env) {
    return std::make_unique<OmaOhjelma>(env);
}

}  // namespace morvik
