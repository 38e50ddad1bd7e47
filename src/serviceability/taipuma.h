#pragma once
// The deflection window: a quick comparison estimate of the long-term deflection of a
// simply supported beam or slab strip, filled from the last calculation of the main
// window. It computes on its own copy of what it reads: whatever is typed here, the main
// window's design and results stay those of the main window's inputs.
#include <array>
#include <optional>
#include <string>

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
    // A box's text changed by the user (a key, Delete, a paste, the middle button's paste):
    // the first change withdraws the results of the last "&Laske".
    void Syottokotelo_UserEdit(int Index);
    void Text1_KeyDown(int& KeyCode, int Shift);

    // Writes the thirteen boxes from the last calculation of the main window, as the window
    // is opened.
    void laatikotTilasta();
    // Withdraws the results: the columns empty, and no report takes the window's last run
    // for one of the inputs it shows.
    void tuloksetTyhjiksi();
    // Reads the boxes into the window's own copy, writes them back and computes. False when
    // the run was refused; the results of the last good run are then left as they were.
    // A size that cannot be one has been refused by name already, with the cursor in its box.
    [[nodiscard]] bool Taipuman_laskenta();
    // The printed report: the question, then the page.
    void Taipuman_tulostuskysely();
    // False when the page could not be printed.
    [[nodiscard]] bool Taipumatulostus();

private:
    Ohjelma& ohjelma_;
    // The box texts the results shown were computed from; none while no result is shown.
    std::array<std::string, 13> laskennanTekstit_;
    // The box texts the opener wrote from the main calculation.
    std::array<std::string, 13> avauksenTekstit_;
    // That calculation's service-state depth, taken as the boxes were written: none where it
    // found no service state. A later run of the main window has its own depth, which
    // belongs to other inputs than these boxes'.
    std::optional<double> avauksenXKt_;
    bool tuloksetNakyvissa_ = false;
    // No number beyond what the program can hold, and the span, width, height and depth each a
    // positive number within its box's largest. False after the refusal, which names the box
    // and puts the cursor in it.
    [[nodiscard]] bool mitatKelpaavat();
};

}  // namespace morvik
