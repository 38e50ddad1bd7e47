#pragma once
// A started program object with scripted services, for the tests of the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ikkunat.h"
#include "state/ohjelma.h"
#include "platform/ui/scripted_services.h"

namespace morvik::testing {

struct OhjelmaFixture : ::testing::Test {
    platform::ScriptedMessageBoxes boxes{true};
    platform::FixedClock clock{"12-12-2026"};
    platform::RecordingScreenCopies screenCopies;
    // The screen the windows open on; none by default.
    platform::ScreenService* naytto = nullptr;
    std::unique_ptr<Ohjelma> ohjelma;

    Ohjelma& kaynnista(char erotin = ',') {
        platform::Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        s.screenCopies = &screenCopies;
        s.screen = naytto;
        ohjelma = std::make_unique<Ohjelma>(s, platform::Locale{erotin});
        ohjelma->kaynnista();
        return *ohjelma;
    }
    Devezavi& dz() { return ohjelma->Devezavi(); }
    platform::Application& app() { return ohjelma->app(); }
    Ohjelma& o() { return *ohjelma; }
    Suunnittelutila& t() { return ohjelma->tila; }
    // The user presses the calculate button.
    void paina() { app().userClick(dz().Laskentakasky); }
    // Answers for the next n message boxes.
    void ok(int n = 1) {
        for (int i = 0; i < n; ++i) boxes.queue(platform::MsgAnswer::OK);
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> viestit() const {
        std::vector<std::string> v;
        for (const auto& b : boxes.shown()) v.push_back(b.text);
        return v;
    }
};

}  // namespace morvik::testing
