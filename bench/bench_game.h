#pragma once
// The real game for a benchmark: booted from a store in memory, with silent
// audio that still notes what plays, stepped at 60 frames a second.
#include <benchmark/benchmark.h>

#include "app/game_app.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "platform/renderer.h"

namespace bench {

constexpr float kFrame = 1.0f / 60;

struct BenchGame {
    eng::MemoryPrefStore store;
    plat::NullAudio silent{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio{&silent};
    GameApp app{AppServices{&store, &audio, &eng::CurrentClock(), 7, nullptr}};

    // Frames without a touch; what played is forgotten after them.
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) app.Frame(kFrame, FrameInput{});
        audio.Clear();
    }
    // Saves the fields set so far (the boot loads the store over them), boots
    // and taps the title away.
    void BootPastTitle() {
        GameVar::Save();
        app.Boot();
        Run(3.0f);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f);
    }
};

// A returning player digging freely: the story read, the first pickaxe, no
// tombstone or box stopping the dig, every swing breaking a block and never tired.
inline void DiggingPlayer() {
    GameVar::ResetToDefaults();
    GameVar::STORY_SEE = true;
    GameVar::FIRST_BISUK_READ = true;
    GameVar::kok_index = GameVar::cur_kok_index = 1;
    GameVar::A = GameVar::B = true;
    GameVar::FIRST_NOTICE_OX_SOMO = true;
    GameVar::BISUK_1_DESTROY = GameVar::BISUK_2_DESTROY = GameVar::BISUK_3_DESTROY = true;
    GameVar::ALL_BISUK_CLEAR = true;
    GameVar::ARTIFACT_SHOW_ON = false;
    GameVar::BASE_POWER_KIM = 60;
    GameVar::BASE_HP_KIM = BigInt(1) * 1000000000;
    GameVar::current_hp = GameVar::BASE_HP_KIM;
    // Every breakthrough claimed: its popup would stop the dig a few
    // kilometres down, and a long run would time a still scene.
    GameVar::DOLPA_INDEX = int32_t(Economy().breakthrough_depths.size());
}

// Times only the drawing: each frame the game steps, with a tap, untimed first.
template <class Game>
void TimeDrawingTappedFrames(benchmark::State& state, Game& g, plat::OffscreenTarget& target) {
    double sprites = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.Frame(true);
        state.ResumeTiming();
        target.Draw(*g.app.scene());
        sprites += target.renderer().last_stats().sprites;
        ++frames;
    }
    // What the timed frames drew, so a run whose scene went quiet shows it.
    state.counters["sprites_mean"] = frames ? sprites / double(frames) : 0;
}

}  // namespace bench
