#include "scenario/program/ohjelma_skenaario.h"

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "state/tilan_nimet.h"

namespace morvik {

namespace {

class OhjelmaSkenaariossa : public scenario::Program {
public:
    explicit OhjelmaSkenaariossa(const scenario::Environment& env) : ohjelma_(env.services, env.locale) {}

    platform::Application& app() override { return ohjelma_.app(); }
    void start() override { ohjelma_.kaynnista(); }

    bool call(const std::string& window, const std::string& procedure, std::string& why) override {
        if (ohjelma_.callProcedure(window, procedure)) return true;
        why = "no procedure " + window + "." + procedure;
        return false;
    }

    bool state(const std::string& name, std::string& value) override {
        auto v = tilaArvo(ohjelma_.tila, name);
        if (!v) return false;
        value = *v;
        return true;
    }

private:
    Ohjelma ohjelma_;
};

}  // namespace

std::unique_ptr<scenario::Program> makeScenarioProgram(const scenario::Environment& env) {
    return std::make_unique<OhjelmaSkenaariossa>(env);
}

}  // namespace morvik
