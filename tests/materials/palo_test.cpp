// Fire tables of SFS-EN 1992-1-2: 5.5, 5.6 and 5.8.
#include <gtest/gtest.h>

#include <string>

#include "materials/materiaalit_fixture.h"

using namespace morvik;
using morvik::testing::MateriaaliFixture;

namespace {

// These tests run PalomitatV, PalomitatJ and PalomitatLaatta on one shared design state and read
// the fire dimensions they write back. Each case puts its type, width and fire class into tila(),
// calls a procedure with *o and compares the outputs. Outputs are usually filled with -1 through
// merkitse() first, so a value still at -1 was not written by the call. The cases cover
// interpolation between table columns, both ends of the tables, rounding of the entry width, and
// inputs a procedure does not handle.
struct PaloTest : MateriaaliFixture {
    // Values no table gives, to see what a call leaves alone.
    void merkitse() {
        // Only outputs are overwritten. Inputs such as B, tyyppi and paloluokka stay as the
        // previous case left them, so a loop has to set each one it varies.
        Suunnittelutila& t = tila();
        t.bPalo = -1;
        t.bminPalo = -1;
        t.aPaloV = -1;
        t.aPaloJ = -1;
        t.kulmaLisaPaloV = -1;
        t.kulmaLisaPaloJ = -1;
        t.hminPalo = -1;
        t.aPaloL = -1;
    }
};

// One table reading. jatkuva picks both the procedure and the pair of outputs checked: true for
// PalomitatJ with aPaloJ, false for PalomitatV with aPaloV.
struct PalkkiTapaus {
    bool jatkuva;
    const char* luokka;
    double b;
    float a;
    int kulmaLisa;
};

TEST_F(PaloTest, BeamTables) {
    // Between columns the value is linear: R30 has 20 at 120 and 15 at 160, so 140 gives 20 - 5 *
    // 20 / 40 = 17.5. Below the first column the same line runs on, so 60 gives 20 + 5 * 60 / 40 =
    // 27.5. The increment need not change just once: for R180 in 5.6 it is 10 at 400, 0 from 401
    // to 549 and 10 again at 550.
    const PalkkiTapaus tapaukset[] = {
        // Table 5.5.
        {false, "R30", 120, 20, 10},
        {false, "R30", 140, 17.5f, 10},  // floating point: not 17
        {false, "R30", 160, 15, 10},
        {false, "R30", 190, 15, 10},
        {false, "R30", 199, 15, 10},
        {false, "R30", 200, 15, 0},
        {false, "R30", 60, 27.5f, 10},   // first segment extended
        {false, "R60", 100, 42.5f, 10},
        {false, "R60", 200, 30, 10},
        {false, "R60", 201, 29.95f, 0},
        {false, "R60", 250, 27.5f, 0},
        {false, "R60", 1000, 25, 0},
        {false, "R90", 250, 42.5f, 10},
        {false, "R120", 400, 52.5f, 0},
        {false, "R180", 400, 65, 10},
        {false, "R240", 200, 90, 10},    // no extension below the first column
        {false, "R240", 279, 90, 10},
        {false, "R240", 315, 85, 10},
        {false, "R240", 501, 74.975f, 0},
        // Table 5.6.
        {true, "R30", 120, 13.5f, 10},
        {true, "R30", 500, 12, 10},
        {true, "R60", 250, 12, 10},
        {true, "R90", 100, 40, 10},
        {true, "R120", 400, 35, 10},
        {true, "R120", 475, 32.5f, 10},
        {true, "R180", 400, 50, 10},
        {true, "R180", 401, 50, 0},
        {true, "R180", 500, 50, 0},
        {true, "R180", 549, 50, 0},
        {true, "R180", 550, 50, 10},
        {true, "R180", 575, 45, 10},
        {true, "R240", 200, static_cast<float>(75 + 15 * 80 / 220.0), 10},  // about 80.45
        {true, "R240", 600, 60, 0},
        {true, "R240", 650, 60, 10},
        {true, "R240", 800, 50, 10},
    };
    for (const auto& c : tapaukset) {
        // Needed for every row: without it the results of the 5.5 rows would still stand when the
        // first 5.6 row expects -1 in them.
        merkitse();
        tila().paloluokka = c.luokka;
        tila().B = c.b;
        c.jatkuva ? PalomitatJ(*o) : PalomitatV(*o);
        const std::string tapaus = std::string(c.jatkuva ? "5.6 " : "5.5 ") + c.luokka + " b " + std::to_string(c.b);
        EXPECT_FLOAT_EQ(c.jatkuva ? tila().aPaloJ : tila().aPaloV, c.a) << tapaus;
        EXPECT_EQ(c.jatkuva ? tila().kulmaLisaPaloJ : tila().kulmaLisaPaloV, c.kulmaLisa) << tapaus;
        // The other table's outputs are left alone.
        EXPECT_EQ(c.jatkuva ? tila().aPaloV : tila().aPaloJ, -1) << tapaus;
        EXPECT_EQ(c.jatkuva ? tila().kulmaLisaPaloV : tila().kulmaLisaPaloJ, -1) << tapaus;
        EXPECT_EQ(tila().hminPalo, -1);
    }
}

// The width stays at 250 throughout, so bminPalo must follow the class alone: R240 gives 280
// although the beam is narrower.
TEST_F(PaloTest, MinimumWidthIsTheFirstColumn) {
    const struct {
        const char* luokka;
        int bmin;
    } rivit[] = {{"R30", 80}, {"R60", 120}, {"R90", 150}, {"R120", 200}, {"R180", 240}, {"R240", 280}};
    for (const auto& r : rivit) {
        tila().paloluokka = r.luokka;
        for (auto* proc : {&PalomitatV, &PalomitatJ}) {
            merkitse();
            proc(*o);
            EXPECT_EQ(tila().bminPalo, r.bmin) << r.luokka;
            EXPECT_EQ(tila().bPalo, 250);
        }
    }
}

TEST_F(PaloTest, EntryWidth) {
    // Whole millimetres, ties to even; the ledge beam with its whole bottom width.
    const struct {
        const char* tyyppi;
        double b, leuka1;
        float leuka2;
        // The sum is rounded, not its parts: 150 + 0.25 + 0.25 = 150.5 goes to the even 150, while
        // 150 + 0.25 + 0.3 = 150.55 goes to 151. Ledges count for Leukapalkki only, and 30000 +
        // 3000 + 3000 = 36000 is held at 32767.
        int bPalo;
    } tapaukset[] = {
        {"Suorakaide", 150.5, 150, 150, 150}, {"Suorakaide", 151.5, 150, 150, 152},
        {"Laattapalkki", 250.4, 0, 0, 250},   {"Leukapalkki", 150, 150, 150, 450},
        {"Leukapalkki", 150, 0.25, 0.25f, 150}, {"Leukapalkki", 150, 0.25, 0.3f, 151},
        {"Laatta", 300, 150, 150, 300},       // written for every type
        {"Suorakaide", 1e6, 0, 0, 32767},     // beyond 16 bits: the nearest value
        {"Suorakaide", -1e6, 0, 0, -32768},   {"Leukapalkki", 30000, 3000, 3000, 32767},
    };
    for (const auto& c : tapaukset) {
        for (auto* proc : {&PalomitatV, &PalomitatJ}) {
            // Reset between the two procedures, so the second cannot pass on the width the first
            // one wrote.
            merkitse();
            tila().tyyppi = c.tyyppi;
            tila().B = c.b;
            tila().bLeuka1 = c.leuka1;
            tila().bLeuka2 = c.leuka2;
            proc(*o);
            EXPECT_EQ(tila().bPalo, c.bPalo) << c.tyyppi << " " << c.b;
        }
    }
    // The ledge beam of 450 is read at 450 in the tables.
    tila().tyyppi = "Leukapalkki";
    tila().B = 150;
    tila().bLeuka1 = 150;
    tila().bLeuka2 = 150;
    // The last reset above was followed by PalomitatJ only, so the values checked next come from
    // this call.
    PalomitatV(*o);
    EXPECT_FLOAT_EQ(tila().aPaloV, 25);
    EXPECT_EQ(tila().kulmaLisaPaloV, 0);
    // An overflowing width still gives the last column.
    tila().tyyppi = "Suorakaide";
    tila().B = 1e6;
    PalomitatJ(*o);
    EXPECT_FLOAT_EQ(tila().aPaloJ, 12);
}

TEST_F(PaloTest, WhatACallDoesNotHandleItLeavesAlone) {
    // A slab given to the beam procedures: only the entry width.
    tila().tyyppi = "Laatta";
    merkitse();
    PalomitatV(*o);
    PalomitatJ(*o);
    EXPECT_EQ(tila().bPalo, 250);
    EXPECT_EQ(tila().bminPalo, -1);
    EXPECT_EQ(tila().aPaloV, -1);
    EXPECT_EQ(tila().kulmaLisaPaloV, -1);
    EXPECT_EQ(tila().aPaloJ, -1);
    EXPECT_EQ(tila().kulmaLisaPaloJ, -1);

    // A class that is none of the six: the entry width and the increment 10.
    tila().tyyppi = "Suorakaide";
    // The class must match exactly: a lower-case letter or a trailing space is enough to miss it.
    for (const char* luokka : {"R45", "r60", "", "R60 "}) {
        tila().paloluokka = luokka;
        merkitse();
        PalomitatV(*o);
        PalomitatJ(*o);
        EXPECT_EQ(tila().bPalo, 250) << luokka;
        EXPECT_EQ(tila().kulmaLisaPaloV, 10) << luokka;
        EXPECT_EQ(tila().kulmaLisaPaloJ, 10) << luokka;
        EXPECT_EQ(tila().bminPalo, -1) << luokka;
        EXPECT_EQ(tila().aPaloV, -1) << luokka;
        EXPECT_EQ(tila().aPaloJ, -1) << luokka;
        PalomitatLaatta(*o);
        EXPECT_EQ(tila().hminPalo, -1);
    }

    // A beam given to the slab procedure: nothing.
    tila().paloluokka = "R90";
    merkitse();
    PalomitatLaatta(*o);
    EXPECT_EQ(tila().hminPalo, -1);
    EXPECT_EQ(tila().aPaloL, -1);
    EXPECT_EQ(tila().bPalo, -1);
}

TEST_F(PaloTest, SlabTable) {
    tila().tyyppi = "Laatta";
    const struct {
        const char* luokka;
        // The kind affects the axis distance a but not hmin: R90 needs 100 for every kind, with a
        // at 30, 20 or 15.
        int kind;
        int hmin, a;
    } tapaukset[] = {
        {"R90", 0, 100, 30}, {"R90", 1, 100, 20}, {"R90", 2, 100, 15},  {"R90", 3, 100, 15},
        {"R90", 4, 100, 15}, {"R90", 5, 100, 30}, {"R90", -1, 100, 30}, // other kinds: kind 0
        {"R30", 0, 60, 10},  {"R30", 1, 60, 10},  {"R30", 2, 60, 10},   {"R30", 3, 60, 10},
        {"R30", 4, 60, 10},  {"R60", 1, 80, 15},  {"R120", 2, 120, 20}, {"R180", 1, 150, 40},
        {"R240", 0, 175, 65}, {"R240", 4, 175, 40},
    };
    for (const auto& c : tapaukset) {
        merkitse();
        tila().paloluokka = c.luokka;
        tila().laattatyyppiPalo = static_cast<std::int16_t>(c.kind);
        PalomitatLaatta(*o);
        EXPECT_EQ(tila().hminPalo, c.hmin) << c.luokka << " kind " << c.kind;
        EXPECT_EQ(tila().aPaloL, c.a) << c.luokka << " kind " << c.kind;
        // The slab procedure must not write the beam outputs either.
        EXPECT_EQ(tila().bminPalo, -1);
        EXPECT_EQ(tila().aPaloV, -1);
    }
}

}  // namespace
