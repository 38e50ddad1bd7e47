// What is typed into every list with an edit field: a text that names an entry leaves
// the program exactly as the pick of that entry does; any other text is refused with a
// message and the list shows again the entry in use. Typed in the list and left, or
// pasted into it while another control has the focus, alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ohjelma_fixture.h"
#include "diagrams/kuva.h"
#include "input/devezavi.h"
#include "state/tilan_nimet.h"

using namespace morvik;
using namespace platform;
using morvik::testing::OhjelmaFixture;

namespace {

constexpr const char* kEpakelpo = "Epäkelpo syöte. Valitse vain listalta!";
constexpr const char* kEpakelpoKoko = "Epäkelpo syöte. Valitse 3,4,5,6,7,8,9,10,11,12,14,16,20,25,32";

// How the text reaches the list.
enum class Tie { Kirjoitettu, IlmanFokusta };

struct Lista {
    const char* nimi;
    std::function<ComboBox&(Devezavi&)> lista;
    const char* kaytossa;   // picked first: the entry in use
    const char* rivi;       // an entry typed over it
    const char* eiRivi;     // a text that names none
    const char* viesti;
    const char* otsikko;    // the message's title; nullptr: the program's own
};

struct ListaSyoteTest : OhjelmaFixture {
    // The start, the rectangle calculated, and the slab's lower-layer list shown where the
    // case needs it: the results stand.
    void alku(const Lista& l) {
        kaynnista();
        if (std::string(l.nimi) == "ComboSuLi") {
            app().userClick(dz().Picture4);
            app().userClick(dz().CheckSuLi);
        }
        paina();
        ASSERT_EQ(dz().Tulostuskotelo[0].Text(), "");
        poimi(l.lista(dz()), l.kaytossa);
        paina();
        jata();
        ASSERT_EQ(dz().Tulostuskotelo[0].Text(), "");
        boxes.clearShown();
    }
    void poimi(ComboBox& lista, const std::string& rivi) {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == rivi) return app().userPick(lista, i);
        FAIL() << "no entry " << rivi << " in " << lista.name();
    }
    void jata() { app().userClick(dz().kohdelokero); }
    void syota(ComboBox& lista, Tie tie, const std::string& teksti) {
        if (tie == Tie::Kirjoitettu) {
            app().userClick(lista);
            app().userTextEdited(lista, teksti);
            jata();
        } else {
            ASSERT_NE(app().focusedControl(), &lista);
            app().userTextEdited(lista, teksti);
        }
    }
    // Everything the user can see or the next calculation reads: every window and control,
    // the picture window's drawing, the message boxes, the design state to the last bit.
    std::vector<std::string> kaikki() {
        std::vector<std::string> v;
        for (Form* f : app().forms()) {
            for (const auto& [p, arvo] : f->properties()) v.push_back(f->name() + "." + p + "=" + arvo);
            for (Control* c : f->controls())
                for (const auto& [p, arvo] : c->properties())
                    v.push_back(f->name() + "." + c->fullName() + "." + p + "=" + arvo);
        }
        for (const std::string& r : ohjelma->Kuva().dump()) v.push_back(r);
        for (const auto& b : boxes.shown()) v.push_back("msgbox " + b.title + " " + b.text);
        for (const std::string& n : tilanNimet()) v.push_back(n + "=" + tilaTarkasti(t(), n).value_or("?"));
        v.push_back(std::string("focus=") + (app().focusedControl() ? app().focusedControl()->fullName() : ""));
        return v;
    }
};

// Two snapshots alike, each difference named.
void samat(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
}

const std::vector<Lista>& listat() {
    static const std::vector<Lista> v = {
        {"Combo_paater_D", [](Devezavi& d) -> ComboBox& { return d.Combo_paater_D; }, "16", "20", "122",
         kEpakelpoKoko, "Pääterästen koko"},
        {"Combo_haan_koko", [](Devezavi& d) -> ComboBox& { return d.Combo_haan_koko; }, "10", "6", "abc",
         kEpakelpoKoko, "Haan koko"},
        {"ComboSuLi", [](Devezavi& d) -> ComboBox& { return d.ComboSuLi; }, "12", "16", "13", kEpakelpoKoko,
         nullptr},
        {"ComboTerOsav", [](Devezavi& d) -> ComboBox& { return d.ComboTerOsav; }, "1.10", "1.05", "1.12", kEpakelpo,
         "MorvikEC"},
        {"ComboBetOsav", [](Devezavi& d) -> ComboBox& { return d.ComboBetOsav; }, "1.45", "1.35", "1,35", kEpakelpo,
         " "},
        {"MitPoLoYmp", [](Devezavi& d) -> ComboBox& { return d.MitPoLoYmp; }, "30 mm", "20 mm", "15 mm", kEpakelpo,
         "MorvikEC"},
        {"Ras_lokeroF", [](Devezavi& d) -> ComboBox& { return d.Ras_lokeroF; }, "XF2", "XF4", "XF9", kEpakelpo,
         nullptr},
        {"Combo_palkin_jatkuvuus", [](Devezavi& d) -> ComboBox& { return d.Combo_palkin_jatkuvuus; }, "Jatkuva",
         "Vapaa", "jatkuva?", kEpakelpo, nullptr},
    };
    return v;
}

// The editable lists of the main window are these eight and no others.
TEST_F(ListaSyoteTest, EveryEditableListIsInTheTable) {
    kaynnista();
    std::vector<std::string> muokattavat;
    for (Control* c : dz().controls())
        if (c->kind() == ControlKind::ComboBox &&
            static_cast<ComboBox*>(c)->style() == ComboBox::Style::Editable)
            muokattavat.push_back(c->name());
    std::vector<std::string> taulussa;
    for (const Lista& l : listat()) taulussa.push_back(l.nimi);
    std::sort(muokattavat.begin(), muokattavat.end());
    std::sort(taulussa.begin(), taulussa.end());
    EXPECT_EQ(muokattavat, taulussa);
}

// A typed entry: afterwards everything is as after the pick of that entry and leaving the
// list, the results withdrawn in both.
TEST_F(ListaSyoteTest, TypedEntryActsAsItsPick) {
    for (const Lista& l : listat()) {
        for (Tie tie : {Tie::Kirjoitettu, Tie::IlmanFokusta}) {
            SCOPED_TRACE(std::string(l.nimi) + (tie == Tie::Kirjoitettu ? ", typed" : ", pasted without the focus"));
            alku(l);
            poimi(l.lista(dz()), l.rivi);
            jata();
            const std::vector<std::string> poimittu = kaikki();
            EXPECT_EQ(dz().Tulostuskotelo[0].Text(), "Uudista laskenta!");

            alku(l);
            syota(l.lista(dz()), tie, l.rivi);
            samat(kaikki(), poimittu);
        }
    }
}

// A typed text that names no entry: the message, and the list shows the entry in use. What
// the calculation reads is as it was; typed in the list, the focus stays there for another
// choice and the click that left it is dropped; pasted from outside, the focus stays where
// the user is.
TEST_F(ListaSyoteTest, TypedNonEntryIsRefused) {
    for (const Lista& l : listat()) {
        for (Tie tie : {Tie::Kirjoitettu, Tie::IlmanFokusta}) {
            SCOPED_TRACE(std::string(l.nimi) + (tie == Tie::Kirjoitettu ? ", typed" : ", pasted without the focus"));
            alku(l);
            ComboBox& lista = l.lista(dz());
            const std::string syotteet = dz().syotteet();
            const std::string tuenta = t().tuenta, pakkasluokka = t().rasitusluokkaXF;
            ok();
            syota(lista, tie, l.eiRivi);
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, l.viesti);
            EXPECT_EQ(boxes.shown()[0].title, l.otsikko ? l.otsikko : "Morvik-3");
            EXPECT_EQ(lista.Text(), l.kaytossa);
            EXPECT_EQ(lista.List(lista.ListIndex()), l.kaytossa);
            EXPECT_EQ(dz().syotteet(), syotteet);
            EXPECT_EQ(t().tuenta, tuenta);
            EXPECT_EQ(t().rasitusluokkaXF, pakkasluokka);
            EXPECT_EQ(dz().ActiveControl(), tie == Tie::Kirjoitettu ? static_cast<Control*>(&lista)
                                                                       : static_cast<Control*>(&dz().kohdelokero));
            // Leaving again asks nothing: the list holds the entry in use.
            jata();
            EXPECT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(dz().ActiveControl(), &dz().kohdelokero);
        }
    }
}

// The bar-size lists also take a size of the catalogue beyond their entries, which grades
// such as the cold-worked ones are delivered in, and the lower layer's list an empty text
// (the main bars' size). They stand as typed; the calculation checks the size against the
// grade.
TEST_F(ListaSyoteTest, CatalogueSizesAreTakenAsTyped) {
    struct Tapaus {
        ComboBox& (*lista)(Devezavi&);
        const char* teksti;
    } tapaukset[] = {
        {[](Devezavi& d) -> ComboBox& { return d.Combo_paater_D; }, "7"},
        {[](Devezavi& d) -> ComboBox& { return d.Combo_paater_D; }, " 14 "},
        {[](Devezavi& d) -> ComboBox& { return d.Combo_haan_koko; }, "5"},
        {[](Devezavi& d) -> ComboBox& { return d.ComboSuLi; }, ""},
        {[](Devezavi& d) -> ComboBox& { return d.ComboSuLi; }, "11"},
    };
    for (const Tapaus& c : tapaukset) {
        kaynnista();
        app().userClick(dz().Picture4);
        app().userClick(dz().CheckSuLi);
        ComboBox& lista = c.lista(dz());
        SCOPED_TRACE(lista.name() + " \"" + c.teksti + "\"");
        app().userClick(lista);
        app().userTextEdited(lista, c.teksti);
        jata();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(lista.Text(), c.teksti);
        EXPECT_EQ(app().focusedControl(), &dz().kohdelokero);
    }
}

}  // namespace
