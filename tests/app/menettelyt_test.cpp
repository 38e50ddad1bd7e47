// Procedures that no control starts are reached by window and name: the window is
// referenced first (made and loaded if need be, so it has added its procedures), and an
// unknown window or name is refused, never run as something else.
#include <algorithm>
#include <string>

#include "app/ohjelma_fixture.h"

namespace morvik::testing {
namespace {

struct Menettelyt : OhjelmaFixture {};

TEST_F(Menettelyt, ACallReachesTheNamedProcedureAndLoadsItsWindow) {
    Ohjelma& o = kaynnista();
    ASSERT_FALSE(o.Varoitus.loaded());
    int kutsuttu = 0;
    o.addProcedure("Varoitus", "kokeilu", [&] { ++kutsuttu; });
    EXPECT_TRUE(o.callProcedure("Varoitus", "kokeilu"));
    EXPECT_EQ(kutsuttu, 1);
    EXPECT_TRUE(o.Varoitus.loaded());
}

TEST_F(Menettelyt, UnknownWindowOrNameIsRefused) {
    Ohjelma& o = kaynnista();
    int kutsuttu = 0;
    o.addProcedure("Devezavi", "kokeilu", [&] { ++kutsuttu; });
    EXPECT_FALSE(o.callProcedure("Devezavi", "muu"));
    EXPECT_FALSE(o.callProcedure("Eiole", "kokeilu"));
    EXPECT_FALSE(o.callProcedure("Kuva", "kokeilu"));
    EXPECT_EQ(kutsuttu, 0);
}

// A tool that drives the whole program chooses from these lists: every window by its name,
// and every procedure a window has added, each one callable as listed.
TEST_F(Menettelyt, TheListsNameEveryWindowAndEveryAddedProcedure) {
    Ohjelma& o = kaynnista();
    const auto ikkunat = o.windowNames();
    for (const std::string& nimi : ikkunat) ASSERT_NE(o.app().formResolver(nimi), nullptr) << nimi;
    // Each referenced once, every window of the program is loaded: none is missing from the list.
    EXPECT_EQ(o.app().forms().size(), ikkunat.size());
    const auto menettelyt = o.procedureNames();
    EXPECT_NE(std::find(menettelyt.begin(), menettelyt.end(), "Devezavi.Halkeamaikkunan_avaus"), menettelyt.end());
    EXPECT_NE(std::find(menettelyt.begin(), menettelyt.end(), "Taipuma.Taipuman_tulostuskysely"), menettelyt.end());
    int kutsuttu = 0;
    o.addProcedure("Kuva", "kokeilu", [&] { ++kutsuttu; });
    const auto lisatty = o.procedureNames();
    EXPECT_NE(std::find(lisatty.begin(), lisatty.end(), "Kuva.kokeilu"), lisatty.end());
    EXPECT_TRUE(o.callProcedure("Kuva", "kokeilu"));
    EXPECT_EQ(kutsuttu, 1);
}

}  // namespace
}  // namespace morvik::testing
