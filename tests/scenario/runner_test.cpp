// The scenario language on a small program of two windows.
#include <gtest/gtest.h>

#include <sstream>

#include "scenario/lib/scenario.h"

using namespace platform;

namespace {

class Paaikkuna : public Form {
public:
    explicit Paaikkuna(Application& app)
        : Form(app, "Paa", 200, 100),
          Luku(*this, nullptr, "Luku", 0),
          Lista(*this, nullptr, "Lista", -1, ComboBox::Style::PickOnly),
          Valinta(*this, nullptr, "Valinta"),
          Nappi(*this, nullptr, "Nappi") {
        Luku.TabIndex = 0;
        Lista.TabIndex = 1;
        Luku.setText("300");
        Lista.AddItem("XC1");
        Lista.AddItem("XC3");
        Lista.onClick = [this] { Luku.setText(Lista.Text()); };
        Nappi.Caption = "&Laske";
        Nappi.onClick = [this] {
            if (this->app().MsgBox("Jatketaanko?", MsgButtons::YesNo, std::string("")) == MsgAnswer::Yes) {
                setForeColor(RGB(255, 0, 0));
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
};

class Apuikkuna : public Form {
public:
    explicit Apuikkuna(Application& app) : Form(app, "Apu", 100, 50), Teksti(*this, nullptr, "Teksti") {}
    Label Teksti;
};

class Testiohjelma : public scenario::Program {
public:
    explicit Testiohjelma(const scenario::Environment& env)
        : app_(env.services, env.locale),
          paa_([this] { return std::make_unique<Paaikkuna>(app_); }),
          apu_([this] { return std::make_unique<Apuikkuna>(app_); }) {
        app_.formResolver = [this](const std::string& n) -> Form* {
            if (n == "Paa") return &paa_();
            if (n == "Apu") return &apu_();
            return nullptr;
        };
    }
    Application& app() override { return app_; }
    void start() override { paa_().Show(); }
    bool call(const std::string& w, const std::string& p, std::string& why) override {
        if (w == "Apu" && p == "Nayta") {
            apu_().Show();
            return true;
        }
        why = "no procedure " + w + "." + p;
        return false;
    }
    bool state(const std::string& name, std::string& value) override {
        if (name != "laskuri") return false;
        value = "7";
        return true;
    }

private:
    Application app_;
    FormRef<Paaikkuna> paa_;
    FormRef<Apuikkuna> apu_;
};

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

TEST(ScenarioRunner, BadLinesReportAndGoOn) {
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
    EXPECT_NE(out.find("Paa.Luku(0).Text = \"300\""), std::string::npos) << out;
}

TEST(ScenarioRunner, SplitsQuotedWords) {
    std::vector<std::string> w;
    ASSERT_TRUE(scenario::splitWords("type A.B \"1 000 \" \"\" # comment", w));
    EXPECT_EQ(w, (std::vector<std::string>{"type", "A.B", "1 000 ", ""}));
    EXPECT_FALSE(scenario::splitWords("type \"x", w));
}

}  // namespace
