#pragma once
// The two exposure-class windows: carbonation and frost classes in Rasitusluokat,
// chloride and sea-water classes in Rasitusluokat2. Each class is an option with its
// code and a short description; a face class chosen here goes into the main
// window's class list, into the class boxes of the chosen faces and from there into
// the covers. Both windows are created hidden on first reference and afterwards only
// shown and hidden.
#include <string>

#include "platform/ui/application.h"

namespace morvik {

class Ohjelma;

// A face class chosen in either window: the results are marked stale, the class goes
// into the main window's list and into the boxes of the faces the selector names,
// and the covers, d and a follow.
void rasitusluokanValinta(Ohjelma& o, const std::string& luokka);

class Rasitusluokat : public platform::Form {
public:
    explicit Rasitusluokat(Ohjelma& ohjelma);

    platform::Frame Frame1, Frame2;
    platform::OptionButton OptionXC1, OptionXC2, OptionXC3, OptionXC4;
    platform::OptionButton OptionXF1, OptionXF2, OptionXF3, OptionXF4, OptionTyhjays;
    // Code and description beside each class option: 0..3 XC1..XC4, 4..7 XF1..XF4.
    platform::ControlArray<platform::Label> Luokkatunnus, Luokkaselitys;
    platform::CommandButton Command1, Command2;

    void Form_Load() override;
    void OptionXC1_Click();
    void OptionXC2_Click();
    void OptionXC3_Click();
    void OptionXC4_Click();
    void OptionXF1_Click();
    void OptionXF2_Click();
    void OptionXF3_Click();
    void OptionXF4_Click();
    void OptionTyhjays_Click();
    void Command1_Click();
    void Command2_Click();

private:
    Ohjelma& ohjelma_;
    void pakkasluokka(const std::string& luokka);
};

class Rasitusluokat2 : public platform::Form {
public:
    explicit Rasitusluokat2(Ohjelma& ohjelma);

    platform::Frame Frame1, Frame2;
    platform::OptionButton OptionXD1, OptionXD2, OptionXD3;
    platform::OptionButton OptionXS1, OptionXS2, OptionXS3, OptionXSnollaus;
    // Code and description beside each class option: 0..2 XD1..XD3, 3..5 XS1..XS3.
    platform::ControlArray<platform::Label> Luokkatunnus, Luokkaselitys;
    platform::CommandButton Command1;

    void Form_Load() override;
    void OptionXD1_Click();
    void OptionXD2_Click();
    void OptionXD3_Click();
    void OptionXS1_Click();
    void OptionXS2_Click();
    void OptionXS3_Click();
    void OptionXSnollaus_Click();
    void Command1_Click();

private:
    Ohjelma& ohjelma_;
};

}  // namespace morvik
