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
    void sulje_lomake_Click();

private:
    Ohjelma& ohjelma_;
};

}  // namespace morvik
