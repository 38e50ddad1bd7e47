// The scenario language on a small program of two windows.
#include <gtest/gtest.h>

#include <sstream>

#include "scenario/lib/scenario.h"

using namespace platform;

namespace {

// The main window of the test program. Its handlers leave their effects in places a script can
// dump: Loki gathers key events and printing outcomes, Luku takes the list's choice, and the
// button draws on the form.
class Paaikkuna : public Form {
public:
    explicit Paaikkuna(Application& app)
        : Form(app, "Paa", 200, 100),
          Luku(*this, nullptr, "Luku", 0),
          Lista(*this, nullptr, "Lista", -1, ComboBox::Style::PickOnly),
          Valinta(*this, nullptr, "Valinta"),
          Nappi(*this, nullptr, "Nappi"),
          Lokero(*this, nullptr, "Lokero", 1) {
        Luku.TabIndex = 0;
        Lista.TabIndex = 1;
        Lokero.TabIndex = 2;
        // The key events of the box, for the table of keys.
        // Appended bit by bit: "D" + ... draws a false -Wrestrict from GCC 12 at -O3.
        Lokero.onKeyDown = [this](int& code, int shift) {
            Loki.Caption += 'D';
            Loki.Caption += std::to_string(code);
            if (shift) Loki.Caption += '+' + std::to_string(shift);
            Loki.Caption += ' ';
        };
        // The code arrives by reference but is left unchanged here, so logging does not alter the
        // key.
        Lokero.onKeyPress = [this](int& a) {
            Loki.Caption += 'P';
            Loki.Caption += std::to_string(a);
            Loki.Caption += ' ';
        };
        Lokero.onGotFocus = [this] { Loki.Caption += "G "; };
        Luku.setText("300");
        // The scripts pick XC3 as a valid entry and XC9 as a missing one; adding XC9 here would
        // break the bad-line test.
        Lista.AddItem("XC1");
        Lista.AddItem("XC3");
        // Choosing an entry replaces the whole text of Luku, including anything typed there
        // before.
        Lista.onClick = [this] { Luku.setText(Lista.Text()); };
        // The ampersand makes L the access key, which is how the scripts press this button with
        // Alt+L.
        Nappi.Caption = "&Laske";
        Nappi.onClick = [this] {
            // Drawing happens only on a Yes answer, so a "Valmis" in the drawing list also proves
            // that the message box answer got back to the handler.
            if (this->app().MsgBox("Jatketaanko?", MsgButtons::YesNo, std::string("")) == MsgAnswer::Yes) {
                setForeColor(RGB(255, 0, 0));
                // Colour and position are set before Print because they apply to the text drawn
                // next; the test looks for it at (10,20).
                setCurrentX(10);
                setCurrentY(20);
                Print("Valmis");
            }
        };
        Luku.onKeyPress = [this](int& a) {
            if (a == 27) Luku.setText("");
        };
    }
    TextBox Luku;
    ComboBox Lista;
    CheckBox Valinta;
    CommandButton Nappi;
    TextBox Lokero;
    // Initialised here rather than in the constructor's list. As a member it exists before the
    // constructor body runs, so the handlers set there can refer to it.
    Label Loki{*this, nullptr, "Loki"};
};

class Apuikkuna : public Form {
public:
    explicit Apuikkuna(Application& app) : Form(app, "Apu", 100, 50), Teksti(*this, nullptr, "Teksti") {}
    Label Teksti;
};

// Adapts the two windows to the scenario runner: scripts reach forms by name through the resolver,
// procedures through call, and variables through state.
class Testiohjelma : public scenario::Program {
public:
    explicit Testiohjelma(const scenario::Environment& env)
        : app_(env.services, env.locale),
          paa_([this] { return std::make_unique<Paaikkuna>(app_); }),
          apu_([this] { return std::make_unique<Apuikkuna>(app_); }) {
        // The names must match those the forms pass to Form, since scripts and dumps use the same
        // ones. An unknown name gives a null pointer.
        app_.formResolver = [this](const std::string& n) -> Form* {
            if (n == "Paa") return &paa_();
            if (n == "Apu") return &apu_();
            return nullptr;
        };
    }
    Application& app() override { return app_; }
    // Apu is not shown at start; the bad-line test relies on this when it clicks Apu.Teksti before
    // calling Nayta.
    void start() override { paa_().Show(); }
    bool call(const std::string& w, const std::string& p, std::string& why) override {
        if (w == "Apu" && p == "Nayta") {
            apu_().Show();
            return true;
        }
        if (w == "Paa" && p == "Tulosta") {
            Printer& pr = app_.printer();
            pr.setScaleMode(ScaleMode::Millimeters);
            // The page is 210 x 297 mm, so these units are tenths of a millimetre: X 150 is 15 mm
            // and Y 200 is 20 mm. Scale follows setScaleMode so that its units are the ones left
            // in force.
            pr.Scale(0, 0, 2100, 2970);
            pr.setCurrentX(150);
            pr.setCurrentY(200);
            pr.Print({"Pvm ", app_.today()});
            // The copy is made first, and && skips EndDoc when it fails.
            return app_.printScreenCopy(paa_()) && pr.EndDoc();
        }
        // A screen copy alone, and a page alone; each says how it went.
        if (w == "Paa" && p == "Kopio") {
            // Failure is reported through the caption while the call itself returns true, so a
            // refused printout is not a failed procedure call.
            paa_().Loki.Caption = app_.printScreenCopy(paa_()) ? "kopio" : "ei kopiota";
            return true;
        }
        if (w == "Paa" && p == "Sivu") {
            app_.printer().Print("Sivu");
            paa_().Loki.Caption = app_.printer().EndDoc() ? "sivu" : "ei sivua";
            return true;
        }
        why = "no procedure " + w + "." + p;
        return false;
    }
    bool state(const std::string& name, std::string& value) override {
        if (name != "laskuri") return false;
        value.assign(1, '7');
        return true;
    }

private:
    // Declared before the form holders because members are destroyed in reverse order: the holders
    // go first, while the application their forms were built on still exists.
    Application app_;
    FormRef<Paaikkuna> paa_;
    FormRef<Apuikkuna> apu_;
};

// Runs a script on a newly built program, so no window state carries over between calls. Dumps and
// error messages come back in the same text; the return code is stored only if status is given.
std::string run(const std::string& script, int* status = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    int rc = scenario::runScenario(in, out, [](const scenario::Environment& env) {
        return std::make_unique<Testiohjelma>(env);
    });
    if (status) *status = rc;
    return out.str();
}

TEST(ScenarioRunner, ActionsDumpsAndMessageBoxes) {
    // Luku starts as "300", so typing 25 gives "30025". The one answer line serves the first
    // Alt+L; the second finds none waiting, and its box is logged as unscripted.
    std::string out = run(
        "locale .\n"
        "type Paa.Luku(0) \"25\"   # type-over is not this window's: it appends\n"
        "dump Paa.Luku(0)\n"
        "pick Paa.Lista \"XC3\"\n"
        "key Escape\n"
        "check Paa.Valinta 1\n"
        "answer Kyllä\n"
        "key Alt+L\n"
        "key Alt+L\n"
        "draw Paa\n"
        "dump state laskuri\n");
    EXPECT_NE(out.find("Paa.Luku(0).Text = \"30025\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("msgbox \"\" \"Jatketaanko?\" -> Kyllä\n"), std::string::npos) << out;
    EXPECT_NE(out.find("msgbox \"\" \"Jatketaanko?\" -> Kyllä (unscripted)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("print (10,20) \"Valmis\""), std::string::npos) << out;
    EXPECT_NE(out.find("state laskuri = 7\n"), std::string::npos) << out;
}

TEST(ScenarioRunner, WindowsPrinterAndCloseBox) {
    std::string out = run(
        "date 24-12-2026\n"
        "call Apu.Nayta\n"
        "close Apu\n"
        "dump Apu\n"
        "windows\n"
        "call Paa.Tulosta\n"
        "printer\n");
    // A closed window can still be dumped, with Visible False, and stays in the window list as
    // hidden.
    EXPECT_NE(out.find("Apu.Visible = False\nApu.BackColor = &H8000000F\nApu.Teksti.Caption = \"\"\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("window Paa shown\nwindow Apu hidden\n"), std::string::npos) << out;
    EXPECT_NE(out.find("printer: document 1 page 1\n"
                       "printer:   scale (0,0)-(2100,2970) 793.7x1122.52px\n"
                       "printer:   print (150,200) \"Pvm 24-12-2026\"\n"
                       "printer: screen copy of Paa\n"),
              std::string::npos)
        << out;
}

// failprint fails the next printout, a screen copy or a document alike, once; a copy that
// went through shows what the window showed.
TEST(ScenarioRunner, FailprintAndWhatACopyShows) {
    // Each failprint is followed by two identical calls: the first must fail and the second
    // succeed, which shows that the failure is used up.
    std::string out = run(
        "failprint\n"
        "call Paa.Kopio\n"
        "dump Paa.Loki.Caption\n"
        "call Paa.Kopio\n"
        "dump Paa.Loki.Caption\n"
        "failprint\n"
        "call Paa.Sivu\n"
        "dump Paa.Loki.Caption\n"
        "call Paa.Sivu\n"
        "dump Paa.Loki.Caption\n"
        "failprint now\n"
        "printer\n");
    EXPECT_NE(out.find("Paa.Loki.Caption = \"ei kopiota\"\nPaa.Loki.Caption = \"kopio\"\n"
                       "Paa.Loki.Caption = \"ei sivua\"\nPaa.Loki.Caption = \"sivu\"\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("error: line 11: failprint takes no arguments\n"), std::string::npos) << out;
    // Sivu ran twice but only the successful page counts as a document, so there is no document 2.
    EXPECT_NE(out.find("printer: document 1 page 1\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("printer: document 2"), std::string::npos) << out;
    // No items are drawn because this script never presses Nappi, and Luku still holds its
    // starting text.
    EXPECT_NE(out.find("printer: screen copy of Paa\n"
                       "printer:   BackColor = &H8000000F, drawing of 0 items\n"
                       "printer:   Luku(0) Text=\"300\" BackColor=&H80000005 ForeColor=&H80000008\n"),
              std::string::npos)
        << out;
    // The copy is taken before the procedure writes how it went.
    EXPECT_NE(out.find("printer:   Loki Caption=\"ei kopiota\""), std::string::npos) << out;
}

TEST(ScenarioRunner, KeysGiveKeyDownThenKeyPressOrKeyDownOnly) {
    // KeyDown carries the key's code and KeyPress the character's: a is key 65, character 97. With
    // Ctrl a letter gives its code less 64, so C is 67 - 64 = 3. Keypad code 98 gives character
    // 50, the digit 2.
    struct Row {
        const char* key;
        const char* events;  // D KeyDown code(+shift), P KeyPress code, G GotFocus
    } rows[] = {
        {"a", "D65 P97 "},
        {"Shift+A", "D65+1 P65 "},
        {"Backspace", "D8 P8 "},
        {"Enter", "D13 P13 "},
        {"Escape", "D27 P27 "},
        {"Space", "D32 P32 "},
        {"Ctrl+C", "D67+2 P3 "},
        {"Ctrl+V", "D86+2 P22 "},
        {"Ctrl+X", "D88+2 P24 "},
        {"code 50", "D50 P50 "},
        {"code 98", "D98 P50 "},  // a keypad digit
        {"Delete", "D46 "},
        {"Left", "D37 "},
        {"Right", "D39 "},
        {"Up", "D38 "},
        {"Down", "D40 "},
        {"Home", "D36 "},
        {"End", "D35 "},
        {"F1", "D112 "},
        {"code 112", "D112 "},  // F1 by its code: no "p"
        {"code 16", "D16 "},    // Shift itself
        {"Tab", ""},            // neither: it moves the focus on
    };
    for (const Row& r : rows) {
        // Clicking Lokero first gives it the focus and logs one "G ". Each row has its own run, so
        // its log starts empty.
        std::string out = run(std::string("click Paa.Lokero(1)\n") + "key " + r.key + "\n" + "dump Paa.Loki\n");
        // The match includes both quotes, so an extra, missing or reordered event fails the row.
        // For Tab the log must be just "G ".
        EXPECT_NE(out.find(std::string("Paa.Loki.Caption = \"G ") + r.events + "\""), std::string::npos)
            << r.key << "\n" << out;
    }
}

TEST(ScenarioRunner, BadLinesReportAndGoOn) {
    // Starts at -1 so that the 0 expected below must come from the run: bad lines are reported in
    // the output, not in the return code.
    int status = -1;
    std::string out = run(
        "click Paa.Puuttuva\n"
        "pick Paa.Lista \"XC9\"\n"
        "type Paa.Luku(0) \"unterminated\n"
        "dump state tuntematon\n"
        "call Apu.Tuntematon\n"
        "frobnicate\n"
        "click Apu.Teksti\n"
        "locale ,\n"
        "call Apu.Nayta\n"
        "click Apu.Teksti\n"
        "dump Paa.Luku(*)\n",
        &status);
    EXPECT_EQ(status, 0);
    for (const char* want : {"error: line 1: no control Paa.Puuttuva", "error: line 2: no entry \"XC9\"",
                             "error: line 3: unterminated quote", "error: line 4: no state variable tuntematon",
                             "error: line 5: no procedure Apu.Tuntematon", "error: line 6: unknown action frobnicate",
                             "error: line 7: Apu.Teksti is not visible", "error: line 8: locale must come before"})
        EXPECT_NE(out.find(want), std::string::npos) << want << "\n" << out;
    EXPECT_EQ(out.find("error: line 10"), std::string::npos) << out;
    // Neither the failed pick nor the unterminated type may have touched Luku.
    EXPECT_NE(out.find("Paa.Luku(0).Text = \"300\""), std::string::npos) << out;
}

// A dump narrowed to one property prints that line only, so a layout change elsewhere in the
// window leaves the scenario's expectation alone.
TEST(ScenarioRunner, DumpOfOneProperty) {
    int status = 0;
    std::string out = run(
        "dump Paa.Luku(0).Text\n"
        "dump Paa.Luku(*).Text\n"
        "dump Paa.Luku(0).Eiole\n"
        "dump Paa.Caption\n",
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("Paa.Luku(0).Text = \"300\"\n"), std::string::npos) << out;
    // Left stands for the properties a full dump would add; its absence shows that the dump was
    // narrowed.
    EXPECT_EQ(out.find("Paa.Luku(0).Left"), std::string::npos) << out;
    EXPECT_NE(out.find("error: line 3: no property Paa.Luku(0).Eiole"), std::string::npos) << out;
    EXPECT_NE(out.find("Paa.Caption = "), std::string::npos) << out;
    EXPECT_EQ(out.find("error: line 4"), std::string::npos) << out;
}

TEST(ScenarioRunner, SplitsQuotedWords) {
    std::vector<std::string> w;
    // Quoted spaces stay in the word, an empty pair of quotes still counts as a word, and the
    // comment is dropped.
    ASSERT_TRUE(scenario::splitWords("type A.B \"1 000 \" \"\" # comment", w));
    EXPECT_EQ(w, (std::vector<std::string>{"type", "A.B", "1 000 ", ""}));
    EXPECT_FALSE(scenario::splitWords("type \"x", w));
}

}  // namespace
