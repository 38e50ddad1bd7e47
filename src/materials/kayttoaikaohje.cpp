/*
 * Builds a read-only table of five rows, each with a category number, a working life and a
 * description, and a button that hides the window. The constructor lays out the boxes and fills
 * the first two columns; Form_Load adds the background colour and the descriptions. The three
 * pointer arrays in the constructor tie the boxes to their rows, so one index picks the same row
 * in every column.
 */
#include "materials/kayttoaikaohje.h"

#include "state/ohjelma.h"
#include "state/varit.h"

namespace morvik {

using namespace platform;

namespace {
// The layout is reckoned in pixels and scaled at each Move, which takes twips.
constexpr double kTw = kTwipsPerPixel;
}  // namespace

Kayttoaikaohje::Kayttoaikaohje(Ohjelma& o)
    : Form(o.app(), "Kayttoaikaohje", 640, 300),
      Text1(*this, nullptr, "Text1"),
      Text2(*this, nullptr, "Text2"),
      Text3(*this, nullptr, "Text3"),
      Text4(*this, nullptr, "Text4"),
      Text5(*this, nullptr, "Text5"),
      Text6(*this, nullptr, "Text6"),
      Text7(*this, nullptr, "Text7"),
      Text8(*this, nullptr, "Text8"),
      Text9(*this, nullptr, "Text9"),
      Text10(*this, nullptr, "Text10"),
      Text11(*this, nullptr, "Text11"),
      Text12(*this, nullptr, "Text12"),
      Text13(*this, nullptr, "Text13"),
      Text14(*this, nullptr, "Text14"),
      Text15(*this, nullptr, "Text15"),
      Command1(*this, nullptr, "Command1") {
    Caption = "Viitteellinen käyttöikäluokitus (RIL 201-1-2008)";
    TextBox* luokka[5] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    TextBox* vuodet[5] = {&Text6, &Text7, &Text8, &Text9, &Text10};
    TextBox* kuvaus[5] = {&Text11, &Text12, &Text13, &Text14, &Text15};
    const char* vuosiTekstit[5] = {"10", "10-25", "15-30", "50", "100"};
    int tab = 0;
    for (int i = 0; i < 5; ++i) {
        // Rows start at 10, 58, 106, 154 and 202; the last ends at 242, which leaves 16 pixels
        // above the button at 258.
        const double y = 10 + i * 48;
        luokka[i]->Move(10 * kTw, y * kTw, 40 * kTw, 40 * kTw);
        luokka[i]->setText(std::to_string(i + 1));
        vuodet[i]->Move(54 * kTw, y * kTw, 60 * kTw, 40 * kTw);
        vuodet[i]->setText(vuosiTekstit[i]);
        kuvaus[i]->Move(118 * kTw, y * kTw, 512 * kTw, 40 * kTw);
        kuvaus[i]->MultiLine = true;
        for (TextBox* t : {luokka[i], vuodet[i], kuvaus[i]}) {
            // Locked keeps the user from editing the text.
            t->Locked = true;
            // The tab order goes across each row and then down, 0 to 14, whatever the numbers in
            // the box names; the button takes 15 after the loop.
            t->TabIndex = tab++;
        }
    }
    // The category of the default service life "50" stands out.
    for (TextBox* t : {&Text4, &Text9, &Text14}) t->setFontBold(true);
    Command1.Caption = "Sulje";
    Command1.Move(530 * kTw, 258 * kTw, 100 * kTw, 30 * kTw);
    Command1.TabIndex = tab;
    Command1.onClick = [this] { Command1_Click(); };
}

void Kayttoaikaohje::Form_Load() {
    setBackColor(kPaneeliharmaa);
    // These texts belong to rows 1 to 5 in order, so they must stay in step with vuosiTekstit:
    // Text14 describes the "50" row.
    Text11.setText(
        " Tilapäisrakenteet. Sellaisia rakenteita tai niiden osia, jotka voidaan purkaa ja asentaa uudelleen ei "
        "pidetä tilapaäisinä.");
    Text12.setText(" Vaihdettavissa olevat rakenteen osat, esim. nostureiden ratapalkit, laakerit yms.");
    Text13.setText(" Maatalous- ja vastaavat rakennukset.");
    Text14.setText(" Talonrakennukset ja muut tavanomnaiset rakenteet.");
    Text15.setText(" Monumentaaliset rakennukset, sillat ja muut maa- ja vesirakennuskohteet.");
}

void Kayttoaikaohje::Command1_Click() { Hide(); }

}  // namespace morvik
