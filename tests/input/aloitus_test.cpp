// Start-up of the program and its exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "materials/osavarmuus.h"
#include "materials/rasitusikkunat.h"
#include "app/ohjelma_fixture.h"
#include "platform/ui/keys.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

using AloitusTest = OhjelmaFixture;

// The separator passed to kaynnista decides how start texts with decimals are written, so the
// comma here is what makes box 18 read 0,5 in the table below.
TEST_F(AloitusTest, StartStateOfBoxesAndLists) {
    kaynnista(',');
    Devezavi& d = dz();
    // Inside this test the name boxes means this table and hides the message-box recorder that the
    // other tests reach by the same name. The comparison is exact text, so the single blank
    // expected in box 10 counts.
    struct {
        int i;
        const char* text;
    } boxes[] = {{0, "50"}, {3, "300"}, {4, "550"}, {6, "199"}, {9, "300"}, {10, " "},
                 {17, ""}, {18, "0,5"}, {19, ""}, {20, "150"}, {21, "110"}, {1, "1"}, {2, "2"},
                 {7, "7"}, {11, "11"}, {8, "200"}, {14, "200"}, {15, "200"}, {16, "1000"}};
    for (auto& b : boxes) EXPECT_EQ(d.Syottokotelo[b.i].Text(), b.text) << "box " << b.i;
    EXPECT_FALSE(d.Syottokotelo[17].Enabled());
    // Hidden does not mean cleared: boxes 15 and 16 are not shown, yet the table above finds 200
    // and 1000 in them.
    EXPECT_FALSE(d.Syottokotelo[12].Visible());
    EXPECT_FALSE(d.Syottokotelo[13].Visible());
    EXPECT_FALSE(d.Syottokotelo[15].Visible());
    EXPECT_FALSE(d.Syottokotelo[16].Visible());

    // Each row holds a reference to the list itself. Text and index are checked apart, so the
    // right text with the wrong entry selected still fails. The index counts from 0: C30/37 at
    // index 1 is the second class.
    struct {
        ComboBox& list;
        const char* text;
        int index;
    } lists[] = {{d.ComboKayttoika, "50", 3},  {d.ComboMaxRae, "#16", 1},    {d.ComboTerOsav, "1.15", 0},
                 {d.ComboBetOsav, "1.50", 0},  {d.Ras_lokero1, "XC3", 2},    {d.Ras_lokeroF, "XF_", 0},
                 {d.ComboPalo, "R60", 1},      {d.MitPoLoYmp, "10 mm", 1},   {d.Bet_lokero, "C30/37", 1},
                 {d.Ter_lokero, "A500HW", 0},  {d.Combo_paater_D, "12", 3},  {d.Combo_haan_koko, "8", 1},
                 {d.Combo_palkin_jatkuvuus, "Vapaa", 0}, {d.ComboLaatanTy, "Vapaa yhteen suuntaan kantava ", 0}};
    for (auto& l : lists) {
        EXPECT_EQ(l.list.Text(), l.text) << l.list.name();
        EXPECT_EQ(l.list.ListIndex(), l.index) << l.list.name();
    }
    // The two trailing blanks belong to the entry, so trimming the list texts would fail here.
    EXPECT_EQ(d.ComboLaatanTy.List(2), "Ristikenttä ly/lx <= 1,5  ");
    // The program starts with the rectangle, so the beam's continuity list is shown and the slab's
    // support list is hidden, although both already have a selection.
    EXPECT_FALSE(d.ComboLaatanTy.Visible());
    EXPECT_TRUE(d.Combo_palkin_jatkuvuus.Visible());
    EXPECT_EQ(d.ComboKayttoika.style(), ComboBox::Style::PickOnly);
    EXPECT_EQ(d.ComboTerOsav.style(), ComboBox::Style::Editable);

    for (TextBox* t : {&d.Text2, &d.Text3, &d.Text4, &d.Text5}) EXPECT_EQ(t->Text(), "XC3");
    for (TextBox* t : {&d.Text6, &d.Text7, &d.Text8, &d.Text9}) EXPECT_EQ(t->Text(), "10");
    for (TextBox* t : {&d.Text10, &d.Text11, &d.Text12, &d.Text13}) EXPECT_TRUE(t->Locked);

    EXPECT_FALSE(d.Command3.Enabled());
    EXPECT_TRUE(d.Laskentakasky.Enabled());
    EXPECT_EQ(d.Command3.Caption, "T&aipuma");
    EXPECT_EQ(d.Command2.ToolTipText, "Älä käytä lomakkeen oikean yläkulman sulkuruksia.");
    EXPECT_EQ(d.Label5.Caption, "Alemmen kerroksen ter. läpimitta");
    EXPECT_EQ(d.Label1[6].Caption, " Taivutusmom.          MEd [kNm]");
    EXPECT_EQ(d.Syottokotelo[2].ToolTipText, "Laattaosan leveys [mm] ");
    // The label array has a gap at 8; has() asks about the element without indexing one that is
    // not there.
    EXPECT_FALSE(d.Label1.has(8));
    for (int i = 0; i <= 18; ++i) {
        EXPECT_DOUBLE_EQ(d.Tulostuskotelo[i].Left(), 552) << "row " << i;
        // Row 0 is left out because it already carries the warning to calculate again, which
        // NetStartState checks.
        if (i > 0) {
            EXPECT_EQ(d.Tulostuskotelo[i].Text(), "") << "row " << i;
        }
    }
}

// The identifier box has the lowest tab index and no handlers, so the focus starts
// there and no input box turns yellow; Tab then follows the layout.
TEST_F(AloitusTest, FocusStartsInTheIdentifierBoxAndTabFollowsTheLayout) {
    kaynnista();
    Devezavi& d = dz();
    ASSERT_EQ(app().focusedControl(), &d.kohdelokero);
    for (int i : d.Syottokotelo.indexes()) EXPECT_EQ(d.Syottokotelo[i].BackColor(), kSystemWindow) << "box " << i;
    std::vector<std::string> walk;
    // The name is recorded before Tab is pressed, so the walk opens with the identifier box and
    // ends when the focus comes back to it. A plain while loop would stop at once, as the focus is
    // already there. The limit of 100 ends a walk that never returns; the comparison with the 40
    // expected names then fails instead of the test hanging.
    do {
        walk.push_back(app().focusedControl()->fullName());
        app().userTab();
    } while (app().focusedControl() != &d.kohdelokero && walk.size() < 100);
    // Being locked does not take a box out of the Tab order: Text10 to Text13 are locked at start
    // and still appear here, while disabled controls are passed over.
    const std::vector<std::string> expected = {
        "kohdelokero", "ComboKayttoika", "Ras_lokero1", "Ras_lokeroF", "ComboMaxRae", "MitPoLoYmp", "Bet_lokero",
        "ComboBetOsav", "Ter_lokero", "ComboTerOsav",
        // The sketch: the faces top, left, right, bottom, then the dimensions and the lists.
        "Text5", "Text6", "Text10", "Text2", "Text9", "Text11", "Text4", "Text7", "Text12", "Text3", "Text8",
        "Text13", "Syottokotelo(0)", "Syottokotelo(4)", "Syottokotelo(5)", "Syottokotelo(3)",
        "Combo_palkin_jatkuvuus", "ComboPalo",
        // The action rows (box 17 is disabled), the calculate button, the buttons under the rows
        // (Command3 is disabled).
        "Syottokotelo(6)", "Syottokotelo(20)", "Syottokotelo(21)", "Combo_paater_D", "Syottokotelo(9)",
        "Syottokotelo(19)", "Syottokotelo(18)", "Syottokotelo(10)", "Combo_haan_koko", "Laskentakasky",
        "Command4", "Command2"};
    EXPECT_EQ(walk, expected);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AloitusTest, ShareBoxFollowsTheDecimalSeparator) {
    kaynnista('.');
    EXPECT_EQ(dz().Syottokotelo[18].Text(), "0.5");
}

TEST_F(AloitusTest, DesignStateAfterStartUp) {
    Ohjelma& o = kaynnista();
    const Suunnittelutila& t = o.tila;
    EXPECT_EQ(t.rivinvaihto, "\r\n");
    EXPECT_EQ(t.ohjelmanNimi,
              "********  Morvik-3 v.1.2 Jännittämättömien betonipalkkien ja -laattojen mitoitustarkasteluja ***0924***");
    EXPECT_EQ(t.lyhytNimi, " Morvik-3 v.1.2 ");
    EXPECT_EQ(t.kierros, 1);
    EXPECT_EQ(t.ylareunaLisa, 10);
    EXPECT_EQ(t.tyyppi, "Suorakaide");
    EXPECT_EQ(t.valittuPinta, "Kaikkip");
    EXPECT_EQ(t.tuenta, "Vapaa");
    // The numbers in the state agree with the texts the two bar size lists show at start, 12 and
    // 8.
    EXPECT_EQ(t.D, 12);
    EXPECT_EQ(t.Dw, 8);
    // The stored dimensions of every section type.
    const std::pair<double, double> mitat[] = {{t.B, 300},       {t.H, 550},    {t.hf, 180},
                                               {t.bf1, 500},     {t.bf2, 700},  {t.hLeuka, 240},
                                               {t.hLeuka2, 370}, {t.bLeuka1, 150}, {t.bLeuka2, 150},
                                               {t.hLaatta, 180}, {t.bLaatta, 1000}};
    // The pairs copy the members as double. The expected values are whole numbers that float also
    // holds exactly, so plain equality works for members of either type. The index printed on
    // failure is the position in the table above.
    for (std::size_t i = 0; i < std::size(mitat); ++i) EXPECT_EQ(mitat[i].first, mitat[i].second) << i;
    // This is checked when the test is compiled: decltype of a member gives its declared type,
    // without the const of t, so changing either member to double breaks the build.
    static_assert(std::is_same_v<decltype(t.bLeuka2), float> && std::is_same_v<decltype(t.cMinAla), float>);
    // Entry 0 only pads the tables so that they match the program's numbering from 1. The sizes
    // are not in rising order: 6 to 32 come first, then 3, 4, 5, 7, 9, 11 and 14, so a higher
    // index need not mean a thicker bar.
    const int dmm[16] = {0, 6, 8, 10, 12, 16, 20, 25, 32, 3, 4, 5, 7, 9, 11, 14};
    // These areas are fixed table values, not a formula's result. Pi*d*d/4 gives 78.54 for a 10 mm
    // bar, held as 78, but 490.87 for 25 mm, held as 491, so neither cutting nor rounding
    // reproduces the table.
    const int amm[16] = {0, 28, 50, 78, 113, 201, 314, 491, 803, 7, 12, 19, 38, 63, 95, 153};
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(t.tankoD[static_cast<std::size_t>(i)], dmm[i]);
        EXPECT_EQ(t.tankoA[static_cast<std::size_t>(i)], amm[i]);
    }
    EXPECT_EQ(o.Emo().Caption, t.ohjelmanNimi);
    EXPECT_EQ(dz().Caption, t.ohjelmanNimi);
    EXPECT_EQ(dz().BackColor(), RGB(175, 179, 188));
    EXPECT_TRUE(dz().Visible());
    // The material lists' stale marking refills the strength-values window unseen.
    ASSERT_TRUE(o.Lujtul.loaded());
    // The assertion before this must come first: calling the holder opens a window that is not
    // there yet, whereas loaded() only asks.
    EXPECT_FALSE(o.Lujtul().Visible());
}

// The printing notice: a small white window with its caption and no controls, not shown
// until a printout shows it.
TEST_F(AloitusTest, ThePrintingNoticeIsASmallWhiteWindow) {
    Ohjelma& o = kaynnista();
    // This call creates the window, since start-up leaves it unopened; creating it does not show
    // it, as the last check confirms.
    platform::Form& f = o.TulostusKaynnissa();
    EXPECT_EQ(f.Caption, "Tulostus käynnissä, odota ...");
    EXPECT_EQ(f.BackColor(), RGB(255, 255, 255));
    EXPECT_FLOAT_EQ(f.ScaleWidth(), 3645.0f);
    EXPECT_FLOAT_EQ(f.ScaleHeight(), 765.0f);
    EXPECT_TRUE(f.controls().empty());
    EXPECT_FALSE(f.Visible());
}

// Each icon: grey boxes, then the black bar, all filled from a corner by an offset.
TEST_F(AloitusTest, IconDrawings) {
    kaynnista();
    Devezavi& d = dz();
    EXPECT_FLOAT_EQ(d.Picture3.ScaleWidth(), 53.0f);
    EXPECT_FLOAT_EQ(d.Picture3.ScaleHeight(), 53.0f);
    const auto& ops = d.Picture3.displayList().ops();
    ASSERT_EQ(ops.size(), 4u);
    const double w = 53, h = 53;
    // Corners are expected in the order they were drawn, not sorted. The second box starts at
    // (18.55, 42.4), the first box's lower left corner, and runs up and left to (10.6, 31.8), so
    // x2 < x1 and y2 < y1. The order of the rows matters too: the black bar lies wholly inside the
    // first grey box and would be covered if it were drawn earlier.
    struct {
        double x1, y1, x2, y2;
        Color c;
    } want[] = {
        {0.35 * w, 0.2 * h, 0.65 * w, 0.8 * h, RGB(175, 179, 188)},
        {0.35 * w, 0.8 * h, 0.2 * w, 0.6 * h, RGB(175, 179, 188)},
        {0.65 * w, 0.8 * h, 0.8 * w, 0.6 * h, RGB(175, 179, 188)},
        {0.4 * w, 0.7 * h, 0.6 * w, 0.75 * h, RGB(0, 0, 0)},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ops[i].kind, OpKind::FilledBox);
        // The tolerance absorbs the rounding left when the second corner is reached by adding an
        // offset to the first.
        EXPECT_NEAR(ops[i].x1, want[i].x1, 1e-4);
        EXPECT_NEAR(ops[i].y1, want[i].y1, 1e-4);
        EXPECT_NEAR(ops[i].x2, want[i].x2, 1e-4);
        EXPECT_NEAR(ops[i].y2, want[i].y2, 1e-4);
        EXPECT_EQ(ops[i].color, want[i].c);
    }
    EXPECT_EQ(d.Picture4.displayList().ops().size(), 2u);
    EXPECT_EQ(d.Picture2.displayList().ops().size(), 3u);
}

TEST_F(AloitusTest, ExitWithCancelKeepsEverything) {
    Ohjelma& o = kaynnista();
    // 420 differs from the start value 300, so a cancelled exit that reset the inputs would be
    // noticed.
    dz().Syottokotelo[3].setText("420");
    // The answer is queued before the click, because the click itself runs the question and needs
    // the reply at that moment.
    boxes.queue(MsgAnswer::Cancel);
    app().userClick(dz().Command2);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Poistuminen ohjelmasta");
    EXPECT_EQ(boxes.shown()[0].text, "Lopetatko laskennan");
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OKCancel);
    EXPECT_FALSE(o.paattynyt());
    EXPECT_EQ(dz().Syottokotelo[3].Text(), "420");
}

// OK unloads the main window, then the others in the exit's order, then the frame;
// a window never opened is skipped, not created; ending the program closes the rest.
TEST_F(AloitusTest, ExitWithOkUnloadsInOrderAndSkipsNeverOpenedWindows) {
    using Nimet = std::vector<std::string>;
    struct {
        const char* name;
        std::function<void(Ohjelma&)> avaa;
        Nimet expected;
    } cases[] = {
        {"only what start-up opened", [](Ohjelma&) {},
         {"Devezavi", "Graafeja", "Kuva", "Lujtul", "Materiaaliosavarmuusluvut", "Rasitusluokat", "Emo",
          "Rasitusluokat2"}},
        {"every window opened",
         [](Ohjelma& o) {
             o.Ohjeita();
             o.TulostusKaynnissa();
             o.Varoitus();
             o.Kayttoaikaohje();
         },
         {"Devezavi", "Graafeja", "Kuva", "Lujtul", "Materiaaliosavarmuusluvut", "Ohjeita", "Rasitusluokat",
          "TulostusKaynnissa", "Varoitus", "Emo", "Rasitusluokat2", "Kayttoaikaohje"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new start, since the one before it ended its program.
        Ohjelma& o = kaynnista();
        c.avaa(o);
        Nimet unloaded;
        // The hook is set only after the case has opened its windows, and it records every unload
        // in order. The whole list is compared, so an extra window fails as surely as a missing
        // one.
        o.ikkunaPurettu = [&unloaded](const std::string& n) { unloaded.push_back(n); };
        boxes.queue(MsgAnswer::OK);
        app().userClick(dz().Command2);
        EXPECT_TRUE(o.paattynyt());
        EXPECT_EQ(unloaded, c.expected);
        EXPECT_TRUE(app().forms().empty());
        // The hook refers to this round's local vector. Left in place, a later unload could write
        // to a vector that no longer exists.
        o.ikkunaPurettu = nullptr;
    }
}

TEST_F(AloitusTest, ClosingFrameOrMainWindowAsksTheExitQuestion) {
    Ohjelma& o = kaynnista();
    boxes.queue(MsgAnswer::Cancel);
    app().userClose(o.Emo());
    EXPECT_FALSE(o.paattynyt());
    EXPECT_TRUE(o.Emo.loaded());
    boxes.queue(MsgAnswer::OK);
    app().userClose(dz());
    EXPECT_TRUE(o.paattynyt());
    // The recorder keeps counting over both closes: one question for the frame, one for the main
    // window. Ending the program closes the frame as well, without asking again.
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(AloitusTest, ResultBoxKeyChangesOnlyTheLineSeparator) {
    Ohjelma& o = kaynnista();
    // The start value is already the one the handler writes, so a marker is put in first;
    // otherwise a handler that never ran would pass.
    o.tila.rivinvaihto = "x";
    TextBox& rivi = dz().Tulostuskotelo[4];
    rivi.setText("As=   1034");
    // The click gives the row the focus, and the keys that follow go to the focused control.
    app().userClick(rivi);
    // F1 produces no character, hence nullopt. Further down, Backspace carries its control
    // character and Ctrl+V the code 22, the letter's code 86 less 64.
    app().userKey(keys::F1, 0, std::nullopt);
    EXPECT_EQ(o.tila.rivinvaihto, "\r\n");
    // Typing, deleting and pasting leave the result as it is.
    o.tila.rivinvaihto = "x";
    app().userType("7");
    app().userKey(keys::Backspace, 0, U'\b');
    app().userKey(keys::Delete, 0, std::nullopt);
    app().userKey('V', keys::CtrlMask, char32_t{22});
    EXPECT_EQ(o.tila.rivinvaihto, "\r\n");
    EXPECT_EQ(rivi.Text(), "As=   1034");
}

TEST_F(AloitusTest, StrengthWindowButtonHidesIt) {
    Ohjelma& o = kaynnista();
    Lujtul& l = o.Lujtul();
    EXPECT_FALSE(l.Visible());
    l.Show();
    // The button hides the window without unloading it, so l stays valid for the checks after the
    // click.
    app().userClick(l.Command1);
    EXPECT_FALSE(l.Visible());
    EXPECT_TRUE(o.Lujtul.loaded());
    EXPECT_EQ(l.Command1.Caption, "&Poistu");
}

// The net state start-up leaves once every list handler it runs has run.
TEST_F(AloitusTest, NetStartState) {
    Ohjelma& o = kaynnista(',');
    Devezavi& d = dz();
    for (TextBox* c : {&d.Text10, &d.Text11, &d.Text12, &d.Text13}) EXPECT_EQ(c->Text(), "35") << c->name();
    // A run writes its own values into boxes 5 and 0, so these two checks hold only before the
    // first calculation.
    EXPECT_EQ(d.Syottokotelo[5].Text(), "");
    EXPECT_EQ(d.Syottokotelo[0].Text(), "50");
    EXPECT_EQ(d.Tulostuskotelo[0].Text(), "Uudista laskenta!");
    // QBColor(12) is the bright red, RGB(255, 0, 0).
    EXPECT_EQ(d.Tulostuskotelo[0].ForeColor(), QBColor(12));
    for (int i = 1; i <= 18; ++i) {
        EXPECT_EQ(d.Tulostuskotelo[i].Text(), "") << "row " << i;
    }
    EXPECT_FALSE(d.Command3.Enabled());
    EXPECT_TRUE(d.Laskentakasky.Enabled());
    // The windows the start-up handlers touched exist, hidden; the others were never opened.
    EXPECT_TRUE(o.Kuva.loaded() && !o.Kuva().Visible());
    // loaded() stands first in each condition, so the && stops before the call that would
    // otherwise open the window and hide the failure.
    EXPECT_TRUE(o.Graafeja.loaded() && !o.Graafeja().Visible());
    EXPECT_TRUE(o.Lujtul.loaded() && !o.Lujtul().Visible());
    EXPECT_TRUE(o.Materiaaliosavarmuusluvut.loaded() && !o.Materiaaliosavarmuusluvut().Visible());
    EXPECT_TRUE(o.Rasitusluokat.loaded() && !o.Rasitusluokat().Visible());
    EXPECT_TRUE(o.Rasitusluokat2.loaded() && !o.Rasitusluokat2().Visible());
    EXPECT_FALSE(o.Varoitus.loaded());
    EXPECT_FALSE(o.Kayttoaikaohje.loaded());
    EXPECT_FALSE(o.Ohjeita.loaded());
    // The option windows must agree with the main window's lists: XC3 is chosen here and in
    // Ras_lokero1.
    EXPECT_TRUE(o.Rasitusluokat().OptionXC3.Value());
    EXPECT_TRUE(o.Materiaaliosavarmuusluvut().Option1.Value());
    EXPECT_EQ(d.Ras_lokeroF.Text(), "XF_");
    EXPECT_EQ(o.tila.kayttoika, "50");
    EXPECT_EQ(o.tila.paloluokka, "R60");
    EXPECT_EQ(o.tila.tuenta, "Vapaa");
    EXPECT_EQ(o.tila.laattatyyppiPalo, 0);
    // The slab's support is stored even though the program starts with the rectangle and the slab
    // list is hidden. The trailing blank comes with the list's text.
    EXPECT_EQ(o.tila.laatanTuenta, "Vapaa yhteen suuntaan kantava ");
    // The start texts of the class and grade lists ran no handler.
    EXPECT_EQ(o.tila.terasLaatu, "");
    // No message box at start.
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
