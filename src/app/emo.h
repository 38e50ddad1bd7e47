#pragma once
// The frame window: the program title, a menu bar whose entries have no action,
// and the main window as its only child.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Emo : public platform::Form {
public:
    explicit Emo(Ohjelma& ohjelma);

    platform::Menu Lopetus, MIkkuna, Lujuudet, MTietoja, MTietojaohjelmasta, MOhjeita;

    void Form_Load() override { MDIForm_Load(); }
    void MDIForm_Load();
    // Closing the frame by its title-bar box asks the exit question of the main
    // window; without it the hidden windows would keep the program running unseen.
    void closeBoxPressed() override;

private:
    Ohjelma& ohjelma_;
};

// The printing notice: a small window without controls, shown while printing.
class TulostusKaynnissa : public platform::Form {
public:
    explicit TulostusKaynnissa(Ohjelma& ohjelma);
};

}  // namespace morvik
