// A game frame with the lucky draw's wheel turning over the real game scene
// (logic only, no drawing): the wheel steps, its lamps and markers, the HUD
// countdown and the dig under it. Target: well under 1 ms a frame.
#include <benchmark/benchmark.h>

#include "app/game_app.h"
#include "core/game_var.h"
#include "draws/lucky_draw.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct LuckyGame {
    eng::MemoryPrefStore store;
    plat::NullAudio silent{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio{&silent};
    GameApp app{AppServices{&store, &audio, &eng::CurrentClock(), 7, nullptr}};

    LuckyGame() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        GameVar::Save();  // the boot loads the store over the fields
        app.Boot();
        Run(3.0f);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f);
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) app.Frame(kFrame, FrameInput{});
        audio.Clear();
    }
    GachaPop* Draw() {
        eng::Node* n = app.scene() ? app.scene()->Find("FreeGachaPop") : nullptr;
        return n ? n->Get<GachaPop>() : nullptr;
    }
    // Opens the draw afresh: the countdown is skipped, the wheel starts.
    void Open() {
        GameVar::FREE_GACHA_ENABLE = true;
        eng::Messages::Send("ui_manager", "Btn_FreeGacha");
    }
};

void BM_LuckyWheelTurningFrameLogic(benchmark::State& state) {
    static LuckyGame g;
    g.Open();
    int frames = 0;
    for (auto _ : state) {
        g.app.Frame(kFrame, FrameInput{});
        g.audio.Clear();
        if (++frames % 600 == 0) {
            // Now and then the popup is closed and opened again, as a player would.
            state.PauseTiming();
            eng::Messages::Send("ui_manager", "Btn_FreeGacha_x");
            g.Run(0.3f);
            g.Open();
            state.ResumeTiming();
        }
    }
    GachaPop* draw = g.Draw();
    state.counters["turning"] = draw && draw->turning() ? 1 : 0;
    state.counters["lit"] = draw ? draw->lit() : 0;
}
BENCHMARK(BM_LuckyWheelTurningFrameLogic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
