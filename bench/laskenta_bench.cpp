// One press of the calculate button from the start state, headless, through the
// driver's checks (the tail after them is left empty).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/ikkunat.h"
#include "app/ohjelma.h"
#include "input/devezavi.h"
#include "platform/ui/scripted_services.h"

namespace {

void BM_LaskentakaskyAlkutilasta(benchmark::State& state) {
    platform::ScriptedMessageBoxes boxes{true};
    platform::FixedClock clock;
    platform::RecordingScreenCopies copies;
    platform::Services s;
    s.messageBoxes = &boxes;
    s.clock = &clock;
    s.screenCopies = &copies;
    auto o = std::make_unique<morvik::Ohjelma>(s, platform::Locale{','});
    o->kaynnista();
    morvik::Devezavi& dz = o->Devezavi();
    // The start state needs no correction, so every press repeats the first one.
    for (auto _ : state) {
        o->app().userClick(dz.Laskentakasky);
        benchmark::DoNotOptimize(o->tila.kierros);
    }
    if (!boxes.shown().empty()) state.SkipWithError("a message box was shown");
}
BENCHMARK(BM_LaskentakaskyAlkutilasta)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
