// Procedures that no control starts are reached by window and name: the window is
// referenced first (made and loaded if need be, so it has added its procedures), and an
// unknown window or name is refused, never run as something else.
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

}  // namespace
}  // namespace morvik::testing
