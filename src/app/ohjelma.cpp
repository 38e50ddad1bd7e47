#include "state/ohjelma.h"

#include "analysis/laskennan_loppuosa.h"
#include "app/ikkunat.h"

namespace morvik {

using namespace platform;

Ohjelma::Ohjelma(Services services, Locale locale)
    : app_(services, locale),
      Emo([this] { return std::make_unique<morvik::Emo>(*this); }),
      Devezavi([this] { return std::make_unique<morvik::Devezavi>(*this); }),
      Lujtul([this] { return std::make_unique<morvik::Lujtul>(*this); }),
      TulostusKaynnissa([this] { return std::make_unique<morvik::TulostusKaynnissa>(*this); }),
      Kuva([this] { return std::make_unique<morvik::Kuva>(*this); }),
      Graafeja([this] { return std::make_unique<morvik::Graafeja>(*this); }),
      Ohjeita([this] { return std::make_unique<morvik::Ohjeita>(*this); }),
      Rasitusluokat([this] { return std::make_unique<morvik::Rasitusluokat>(*this); }),
      Rasitusluokat2([this] { return std::make_unique<morvik::Rasitusluokat2>(*this); }),
      Materiaaliosavarmuusluvut([this] { return std::make_unique<morvik::Materiaaliosavarmuusluvut>(*this); }),
      Varoitus([this] { return std::make_unique<morvik::Varoitus>(*this); }),
      Kayttoaikaohje([this] { return std::make_unique<morvik::Kayttoaikaohje>(*this); }),
      Taipuma([this] { return std::make_unique<morvik::Taipuma>(*this); }),
      Halkeama([this] { return std::make_unique<morvik::Halkeama>(*this); }) {
    // The titles hold their texts before anything is loaded.
    tila.ohjelmanNimi = kOhjelmanNimi;
    tila.lyhytNimi = kLyhytNimi;
    rekisteroi("Emo", Emo);
    rekisteroi("Devezavi", Devezavi);
    rekisteroi("Lujtul", Lujtul);
    rekisteroi("TulostusKaynnissa", TulostusKaynnissa);
    rekisteroi("Kuva", Kuva);
    rekisteroi("Graafeja", Graafeja);
    rekisteroi("Ohjeita", Ohjeita);
    rekisteroi("Rasitusluokat", Rasitusluokat);
    rekisteroi("Rasitusluokat2", Rasitusluokat2);
    rekisteroi("Materiaaliosavarmuusluvut", Materiaaliosavarmuusluvut);
    rekisteroi("Varoitus", Varoitus);
    rekisteroi("Kayttoaikaohje", Kayttoaikaohje);
    rekisteroi("Taipuma", Taipuma);
    rekisteroi("Halkeama", Halkeama);
    // What the calculation runs after its checks: the actions, the stirrups, the
    // drawings, the top bars and the bending routine of the section type.
    laskennanLoppuosa = [this] { return Laskennan_loppuosa(*this); };
    app_.formResolver = [this](const std::string& nimi) -> Form* {
        for (auto& [n, p] : paikat_)
            if (n == nimi) return p.viittaa();
        return nullptr;
    };
}

Ohjelma::~Ohjelma() = default;

void Ohjelma::kaynnista() {
    // The main window is the start-up window; as a child of the frame, the frame
    // is created and loaded first, and its load handler shows the main window.
    Emo();
}

void Ohjelma::unloadWindow(const std::string& nimi) {
    for (auto& [n, p] : paikat_)
        if (n == nimi) p.pura();
}

void Ohjelma::addProcedure(const std::string& window, const std::string& name, std::function<void()> body) {
    // A window made anew after its unloading adds its procedures again: the newest wins.
    procedures_[window + "." + name] = std::move(body);
}

bool Ohjelma::callProcedure(const std::string& window, const std::string& name) {
    Form* form = app_.formResolver ? app_.formResolver(window) : nullptr;
    if (!form) return false;
    auto it = procedures_.find(window + "." + name);
    if (it == procedures_.end()) return false;
    it->second();
    return true;
}

std::vector<std::string> Ohjelma::windowNames() const {
    std::vector<std::string> v;
    for (const auto& [n, p] : paikat_) v.push_back(n);
    return v;
}

std::vector<std::string> Ohjelma::procedureNames() const {
    std::vector<std::string> v;
    for (const auto& [n, p] : procedures_) v.push_back(n);
    return v;
}

void Ohjelma::lopeta() {
    // Ending the program closes every window still loaded.
    for (auto& [n, p] : paikat_) p.pura();
    app_.endRequested = true;
}

}  // namespace morvik
