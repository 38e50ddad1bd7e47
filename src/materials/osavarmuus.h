#pragma once
// The partial-factor window, whose options write allowed pairs of steel and concrete
// factors into the main window's factor lists, and the notice window that the main
// window shows when a reduced factor is left in one of those lists.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Materiaaliosavarmuusluvut : public platform::Form {
public:
    explicit Materiaaliosavarmuusluvut(Ohjelma& ohjelma);

    // Rows 1 to 3, rows 4 and 5, and row 6 each lie in a frame of their own: the
    // platform excludes options within a frame, the handlers across frames.
    platform::Frame Frame1, Frame2, Frame3;
    platform::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
    platform::Label Label1, Label2, Label3, Label4, Label5, Label6;  // rule texts
    platform::TextBox Text1, Text2, Text3, Text4, Text5, Text6;      // the factors of each row
    platform::CommandButton CommandPoistu;

    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void CommandPoistu_Click();

private:
    Ohjelma& ohjelma_;
    // Writes a pair into the main window's lists as text; their handlers do not run.
    void kirjoitaPari(const char* teras, const char* betoni);
};

class Varoitus : public platform::Form {
public:
    explicit Varoitus(Ohjelma& ohjelma);

    platform::TextBox Text1;
    platform::CommandButton CommandOK;

    void CommandOK_Click();
};

}  // namespace morvik
