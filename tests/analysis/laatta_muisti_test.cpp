// The thickest slab the boxes take (5 m), with a moment far beyond its capacity: the search
// tries every depth to its limit, 1 000 strips each, and draws them all, and the process
// grows by less than 50 MB. Its own program, so that the sanitizer step, whose allocator changes
// the figure, leaves it out.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "app/ikkunat.h"
#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"

namespace {

double huippuMt() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Muisti : morvik::testing::OhjelmaFixture {};

TEST_F(Muisti, ThickestSlabPressGrowsTheProcessByLessThanFiftyMegabytes) {
    kaynnista();
    app().userClick(dz().Picture4);
    dz().Combo_paater_D.setText("12");
    dz().Syottokotelo[15].setText("5000");
    dz().Syottokotelo[6].setText("10000000");
    dz().Syottokotelo[20].setText("0");
    dz().Syottokotelo[21].setText("0");
    const double ennen = huippuMt();
    paina();
    const double kasvu = huippuMt() - ennen;
    // The search ran to its limit, deep in the slab.
    EXPECT_GT(t().x, 3000);
    EXPECT_LT(kasvu, 50.0) << "grew by " << kasvu << " MB";
    // The grey strips of every depth are kept as at most a few lines a pixel row.
    EXPECT_LT(o().Kuva().displayList().ops().size(), 5000u);
}

}  // namespace
