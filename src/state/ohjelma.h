#pragma once
// The program object: the design state, every window and the services. Windows are
// created on first reference and kept until exit. No global variables: each test
// makes its own program object.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "state/suunnittelutila.h"
#include "platform/ui/application.h"

namespace morvik {

class Emo;
class Devezavi;
class Lujtul;
class TulostusKaynnissa;
class Kuva;
class Graafeja;
class Ohjeita;
class Rasitusluokat;
class Rasitusluokat2;
class Materiaaliosavarmuusluvut;
class Varoitus;
class Kayttoaikaohje;
class Taipuma;
class Halkeama;

class Ohjelma {
    // Declared first so that it outlives every window.
    platform::Application app_;

public:
    Ohjelma(platform::Services services, platform::Locale locale);
    ~Ohjelma();
    Ohjelma(const Ohjelma&) = delete;
    Ohjelma& operator=(const Ohjelma&) = delete;

    platform::Application& app() { return app_; }
    const platform::Locale& locale() const { return app_.locale(); }

    Suunnittelutila tila;

    // Shortcuts of the calculation, each giving exactly what the steps it shortens give,
    // bit for bit; a test turns one off to compare the two.
    struct Nopeutukset {
        bool riveittainenAsettelu = true;  // the tension-bar layout worked row by row
        bool kayttotilaRyhmittain = true;  // the service trials' bars summed a run of one depth at a time
    } nopeutukset;

    // What the calculation runs after its checks: reading the actions, the drawing
    // and the bending routine of the section type. The program sets it to the
    // calculation's tail, which answers false when it had to stop before the drawing
    // (the user has been told why); when it is empty (tests, timing) the driver runs its
    // checks alone. The driver counts a run whose tail went through.
    std::function<bool()> laskennanLoppuosa;

    // ---- Windows ----
    platform::FormRef<morvik::Emo> Emo;
    platform::FormRef<morvik::Devezavi> Devezavi;
    platform::FormRef<morvik::Lujtul> Lujtul;
    platform::FormRef<morvik::TulostusKaynnissa> TulostusKaynnissa;
    platform::FormRef<morvik::Kuva> Kuva;
    platform::FormRef<morvik::Graafeja> Graafeja;
    platform::FormRef<morvik::Ohjeita> Ohjeita;
    platform::FormRef<morvik::Rasitusluokat> Rasitusluokat;
    platform::FormRef<morvik::Rasitusluokat2> Rasitusluokat2;
    platform::FormRef<morvik::Materiaaliosavarmuusluvut> Materiaaliosavarmuusluvut;
    platform::FormRef<morvik::Varoitus> Varoitus;
    platform::FormRef<morvik::Kayttoaikaohje> Kayttoaikaohje;
    platform::FormRef<morvik::Taipuma> Taipuma;
    platform::FormRef<morvik::Halkeama> Halkeama;

    // Starts the program as main() does: the frame first, whose load handler shows
    // the main window.
    void kaynnista();
    // Unloads a window by name if it was ever created; an unknown or never-opened
    // window is skipped.
    void unloadWindow(const std::string& nimi);
    // Ends the program: every window still loaded is unloaded.
    void lopeta();
    bool paattynyt() const { return app_.endRequested; }
    // Told the name of each window as it is unloaded, in the order of unloading.
    std::function<void(const std::string&)> ikkunaPurettu;

    // The procedures that no control starts, reachable by window and name (the scenario
    // runner's `call`). A window adds its own in its constructor, beside their definitions.
    void addProcedure(const std::string& window, const std::string& name, std::function<void()> body);
    // References the window (creating it as any reference does, so its procedures are
    // added) and runs the named procedure; false when either is unknown.
    bool callProcedure(const std::string& window, const std::string& name);
    // The names of every window slot, and of the procedures added so far ("Window.Name"):
    // what a tool that drives the whole program has to choose from.
    std::vector<std::string> windowNames() const;
    std::vector<std::string> procedureNames() const;

private:
    // Every window slot by name, for references by name and for the unloading.
    struct Paikka {
        std::function<platform::Form*()> viittaa;
        std::function<void()> pura;
    };
    std::vector<std::pair<std::string, Paikka>> paikat_;
    std::map<std::string, std::function<void()>> procedures_;
    template <class T>
    void rekisteroi(const char* nimi, platform::FormRef<T>& ref) {
        paikat_.push_back({nimi, Paikka{[&ref] { return &ref.get(); }, [this, &ref, nimi] {
                               if (!ref.loaded()) return;
                               ref.unload();
                               if (ikkunaPurettu) ikkunaPurettu(nimi);
                           }}});
    }
};

}  // namespace morvik
