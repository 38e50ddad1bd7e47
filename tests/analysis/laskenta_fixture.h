#pragma once
// A started program whose calculation tail is a recorder: a run that passes its
// checks calls it once, a stopped run never. The recorder stands for a tail that
// accepts a design.
#include <string>
#include <vector>

#include "analysis/laskenta.h"
#include "input/devezavi.h"
#include "app/ohjelma_fixture.h"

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
        ohjelma->laskennanLoppuosa = [this] {
            ++loppuosia;
            ohjelma->tila.mitoitusHyvaksytty = true;
            return true;
        };
    }

};

}  // namespace morvik::testing
