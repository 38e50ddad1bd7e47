#pragma once
// A started program for the bending design. The worked example is the start-up
// rectangle (B 300, H 550, covers 35, stirrups 8, C30/37, A500HW, 1.15/1.50, MEd 199,
// Mk 150, Mkp 110, VEd 300, R60 "Vapaa") with 20 mm main bars.
#include <string>
#include <vector>

#include "analysis/taivutus.h"
#include "input/devezavi.h"
#include "materials/materiaalit.h"
#include "app/ohjelma_fixture.h"

namespace morvik::testing {

struct TaivutusFixture : OhjelmaFixture {
    void SetUp() override { alusta(); }

    // A fresh program, for each case of a table.
    void alusta() {
        ohjelma.reset();
        boxes.clearShown();
        kaynnista();
        dz().Combo_paater_D.setText("20");
    }

    // An input box as if the user had typed it (without leaving the box).
    void syota(int kotelo, const std::string& teksti) { dz().Syottokotelo[kotelo].setText(teksti); }
    std::string rivi(int i) { return dz().Tulostuskotelo[i].Text(); }

    // The texts printed on a surface, in order.
    static std::vector<std::string> tekstit(const platform::Surface& s) {
        std::vector<std::string> v;
        for (const std::string& r : s.dump())
            if (r.rfind("print ", 0) == 0) v.push_back(r);
        return v;
    }
    // Only the texts, without their positions.
    static std::vector<std::string> pelkatTekstit(const platform::Surface& s) {
        std::vector<std::string> v;
        for (const std::string& r : tekstit(s)) v.push_back(r.substr(r.find('"')));
        return v;
    }
    // A text of CR LF separated lines as pelkatTekstit gives its print: one quoted line
    // each.
    static std::vector<std::string> rivit(const std::string& teksti) {
        std::vector<std::string> v;
        std::size_t alku = 0;
        for (std::size_t i = 0; (i = teksti.find("\r\n", alku)) != std::string::npos; alku = i + 2)
            v.push_back('"' + teksti.substr(alku, i - alku) + '"');
        v.push_back('"' + teksti.substr(alku) + '"');
        return v;
    }
};

}  // namespace morvik::testing
