#pragma once
// The strength-values window: four multi-line columns of the material design
// values of the current calculation. Nothing shows it; its button hides it.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Lujtul : public platform::Form {
public:
    explicit Lujtul(Ohjelma& ohjelma);

    platform::TextBox Text1, Text4, Text3, Text2;
    platform::CommandButton Command1;

    void Command1_Click();
};

}  // namespace morvik
