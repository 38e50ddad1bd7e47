#pragma once
// The help window: a multi-line text and a close button.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Ohjeita : public platform::Form {
public:
    explicit Ohjeita(Ohjelma& ohjelma);

    platform::TextBox Text1;
    platform::CommandButton Command1;

    void Form_Load() override;
    void Command1_Click();

private:
    Ohjelma& ohjelma_;
};

}  // namespace morvik
