// A formula notation in the sans font on the picture window: the symbol in italics, the
// subscript smaller and lower, the trailing equals sign back on the symbol's line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "lettering/kirjaimisto.h"

using namespace morvik;
using platform::OpKind;

namespace {

struct KaavamerkintaTest : morvik::testing::OhjelmaFixture {
    void SetUp() override {
        kaynnista();
        o().Kuva().Cls();
        o().Kuva().Scale(0, 0, 1000, 1000);
    }
};

// A printed item: its text, where it stands, italic or not and its size in points.
struct Pala {
    std::string teksti;
    float x, y;
    bool kursiivi;
    float koko;
    bool operator==(const Pala&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pala& p) {
    return os << "\"" << p.teksti << "\" (" << p.x << "," << p.y << ") " << (p.kursiivi ? "italic " : "") << p.koko;
}

TEST_F(KaavamerkintaTest, SymbolSubscriptAndEqualsSign) {
    struct Tapaus {
        const char* merkinta;
        std::vector<Pala> palat;
        double yPaluu;
        const char* merkintaPaluu;
    };
    constexpr float x = 100, y = 200;
    const Tapaus tapaukset[] = {
        {"fck", {{"f", x, y, true, 12}, {"ck", x + 9, y + 6, false, 9}}, y + 6, "fck"},
        {"fck=", {{"f", x, y, true, 12}, {"ck", x + 9, y + 6, false, 9}, {"=", x + 30, y, false, 12}}, y, "fck"},
        {"M", {{"M", x, y, true, 12}}, y + 6, "M"},
        {"=", {{"=", x, y, false, 12}}, y, ""},
        // Only the last character is looked at: here the sign belongs to the subscript.
        {"a=b", {{"a", x, y, true, 12}, {"=b", x + 9, y + 6, false, 9}}, y + 6, "a=b"},
        {"Ä1=", {{"Ä", x, y, true, 12}, {"1", x + 9, y + 6, false, 9}, {"=", x + 20, y, false, 12}}, y, "Ä1"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.merkinta);
        platform::Surface& kuva = o().Kuva();
        kuva.Cls();
        std::string merkinta = t.merkinta;
        double yy = y;
        Kaavamerkinta(o(), merkinta, x, yy);
        std::vector<Pala> palat;
        const auto& lista = kuva.displayList();
        for (const platform::DrawOp& op : lista.ops()) {
            ASSERT_EQ(op.kind, OpKind::Text);
            EXPECT_EQ(lista.stateOf(op).fontName, "Arial");
            palat.push_back({op.text, op.x1, op.y1, lista.stateOf(op).fontItalic, lista.stateOf(op).fontSize});
        }
        EXPECT_EQ(palat, t.palat);
        EXPECT_EQ(yy, t.yPaluu);
        EXPECT_EQ(merkinta, t.merkintaPaluu);
        EXPECT_FALSE(kuva.FontItalic());
        EXPECT_EQ(kuva.FontSize(), t.palat.size() == 3 || std::string(t.merkinta) == "=" ? 12 : 9);
    }
}

// With no character there is nothing to print and no last character to test: the notation,
// y and the window stay as they were.
TEST_F(KaavamerkintaTest, AnEmptyNotationChangesNothing) {
    platform::Surface& kuva = o().Kuva();
    const std::string fontti = kuva.FontName();
    const float koko = kuva.FontSize();
    kuva.setCurrentX(3);
    kuva.setCurrentY(4);
    std::string merkinta;
    double y = 200;
    Kaavamerkinta(o(), merkinta, 100, y);
    EXPECT_TRUE(kuva.displayList().empty());
    EXPECT_EQ(y, 200);
    EXPECT_EQ(merkinta, "");
    EXPECT_EQ(kuva.FontName(), fontti);
    EXPECT_EQ(kuva.FontSize(), koko);
    EXPECT_EQ(kuva.CurrentX(), 3);
    EXPECT_EQ(kuva.CurrentY(), 4);
}

}  // namespace
