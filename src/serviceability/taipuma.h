#pragma once
// The deflection window: a quick comparison estimate of the long-term deflection of a
// simply supported beam or slab strip, filled from the last calculation of the main
// window. Its calculation writes what was typed back into the shared design state.
#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

class Taipuma : public platform::Form {
public:
    explicit Taipuma(Ohjelma& ohjelma);

    platform::Label Label3;
    platform::ControlArray<platform::Label> Label1;          // 0..12
    platform::ControlArray<platform::TextBox> Syottokotelo;  // 0..12
    platform::Label Label2;
    platform::TextBox Text1, Text3, Text2;
    platform::CommandButton Command1, Command2, Tulosta_nappi;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Syottokotelo_KeyDown(int Index, int& KeyCode, int Shift);
    void Syottokotelo_KeyPress(int Index, int& KeyAscii);
    void Syottokotelo_LostFocus(int Index);
    void Text1_KeyDown(int& KeyCode, int Shift);

    // Writes the thirteen boxes from the design state, as the window is opened.
    void laatikotTilasta();
    // Empties the result column.
    void tuloksetTyhjiksi();
    // Reads the boxes into the design state, writes them back and computes. False when
    // the run was refused; the results of the last good run are then left as they were.
    [[nodiscard]] bool Taipuman_laskenta();
    // The printed report: the question, then the page.
    void Taipuman_tulostuskysely();
    // False when the page could not be printed.
    [[nodiscard]] bool Taipumatulostus();

private:
    Ohjelma& ohjelma_;
};

}  // namespace morvik
