#pragma once
// A started program whose calculation tail is a recorder: a run that passes its
// checks calls it once, a stopped run never.
#include <string>
#include <vector>

#include "analysis/laskenta.h"
#include "input/devezavi.h"
#include "ohjelma_fixture.h"

namespace morvik::testing {

struct LaskentaFixture : OhjelmaFixture {
    int loppuosia = 0;  // calls of the tail

    void SetUp() override { alusta(); }

    // A fresh program, for each case of a table.
    void alusta() {
        ohjelma.reset();
        boxes.clearShown();
        loppuosia = 0;
        kaynnista();
        ohjelma->laskennanLoppuosa = [this] { ++loppuosia; };
    }

    Ohjelma& o() { return *ohjelma; }
    Suunnittelutila& t() { return ohjelma->tila; }
    // The user presses the calculate button.
    void paina() { app().userClick(dz().Laskentakasky); }
    // Answers for the next n message boxes.
    void ok(int n = 1) {
        for (int i = 0; i < n; ++i) boxes.queue(platform::MsgAnswer::OK);
    }
    std::vector<std::string> viestit() const {
        std::vector<std::string> v;
        for (const auto& s : boxes.shown()) v.push_back(s.text);
        return v;
    }
};

}  // namespace morvik::testing
