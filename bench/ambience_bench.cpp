// The surface with all its scenery going: birds, clouds and ridges rolling,
// a train on the horizon, the tractor, the guard, a walker on his way, the
// compass and sparkles. The whole game frame is timed, logic and drawing
// apart (targets: 0.5 ms of logic, 8 ms drawn at 640x960 by SDL's software
// renderer).
#include <benchmark/benchmark.h>

#include "app/game_app.h"
#include "core/game_var.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "platform/renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct SurfaceGame {
    eng::MemoryPrefStore store;
    plat::NullAudio silent{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio{&silent};
    GameApp app{AppServices{&store, &audio, &eng::CurrentClock(), 7, nullptr}};

    SurfaceGame() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        GameVar::FIRST_BISUK_READ = true;
        GameVar::Save();
        app.Boot();
        Run(3.0f);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f);
        eng::Scene& s = *app.scene();
        if (eng::Node* t = s.Find("tractor_1")) eng::Messages::Send(t, "stop");  // stays in sight
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }
    // Keeps every piece busy: a train always crossing, the walker always walking.
    void Frame() {
        eng::Scene& s = *app.scene();
        if (eng::Node* yard = s.Find("amb_train_spawner"); yard && yard->children().empty())
            eng::Instantiate("amb_train", *yard);
        if (eng::Node* w = s.Find("walker"); w && w->pos.x < 2600) {
            w->pos.x = 4600;
            eng::Messages::Send(w, "Go_To_Kim");
        }
        app.Frame(kFrame, FrameInput{});
        audio.Clear();
    }
};

SurfaceGame& Game() {
    static SurfaceGame g;
    return g;
}

void BM_SurfaceAmbienceLogic(benchmark::State& state) {
    SurfaceGame& g = Game();
    for (auto _ : state) g.Frame();
    eng::Scene& s = *g.app.scene();
    state.counters["trains"] = double(s.Find("amb_train_spawner")->children().size());
    state.counters["tractor"] = s.Find("tractor_1") ? 1 : 0;
}
BENCHMARK(BM_SurfaceAmbienceLogic)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SurfaceAmbienceRender(benchmark::State& state) {
    SurfaceGame& g = Game();
    plat::OffscreenTarget target(640, 960);
    for (auto _ : state) {
        state.PauseTiming();
        g.Frame();
        state.ResumeTiming();
        target.Draw(*g.app.scene());
    }
    state.counters["sprites"] = target.renderer().last_stats().sprites;
}
BENCHMARK(BM_SurfaceAmbienceRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

namespace {

// The same frame with the scenery hidden, to show what the scenery adds.
void BM_SurfaceWithoutAmbienceRender(benchmark::State& state) {
    SurfaceGame& g = Game();
    eng::Scene& s = *g.app.scene();
    const char* groups[] = {"amb_back", "amb_mid", "amb_front"};
    for (const char* n : groups)
        if (eng::Node* grp = s.Find(n)) grp->SetActive(false);
    plat::OffscreenTarget target(640, 960);
    for (auto _ : state) {
        state.PauseTiming();
        g.Frame();
        state.ResumeTiming();
        target.Draw(s);
    }
    for (const char* n : groups)
        if (eng::Node* grp = s.Find(n)) grp->SetActive(true);
    state.counters["sprites"] = target.renderer().last_stats().sprites;
}
BENCHMARK(BM_SurfaceWithoutAmbienceRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
