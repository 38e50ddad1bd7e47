#pragma once
// The guide to the design working life categories of the service-life list. It only
// informs: nothing in it is read back.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Kayttoaikaohje : public platform::Form {
public:
    explicit Kayttoaikaohje(Ohjelma& ohjelma);

    // Five rows of three: category (Text1..Text5), working life in years
    // (Text6..Text10) and description (Text11..Text15).
    platform::TextBox Text1, Text2, Text3, Text4, Text5;
    platform::TextBox Text6, Text7, Text8, Text9, Text10;
    platform::TextBox Text11, Text12, Text13, Text14, Text15;
    platform::CommandButton Command1;

    void Form_Load() override;
    void Command1_Click();
};

}  // namespace morvik
