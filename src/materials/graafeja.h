#pragma once
// The fire-table graphs window: the graphs are drawn on the window itself; its
// first button switches between the two beam graphs, the second hides it.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Graafeja : public platform::Form {
public:
    explicit Graafeja(Ohjelma& ohjelma);

    platform::CommandButton Command1, sulje_lomake;

    void Form_Load() override;
    // The switch between the two beam graphs; a slab's graph is drawn again.
    void Command1_Click();
    void sulje_lomake_Click();

    // The switch's captions: each names the graph its next press shows.
    static constexpr const char* kJatkuvaKehote = "Näytä jatkuva palkki";
    static constexpr const char* kVapaaKehote = "Näytä vapaasti tuettu palkki";

private:
    Ohjelma& ohjelma_;
};

}  // namespace morvik
