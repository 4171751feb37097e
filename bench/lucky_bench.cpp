// A game frame with the lucky draw's wheel turning over the real game scene
// (logic only, no drawing): the wheel steps, its lamps and markers, the HUD
// countdown and the dig under it. Target: well under 1 ms a frame.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "draws/lucky_draw.h"
#include "engine/scene.h"

namespace {

using bench::kFrame;

struct LuckyGame : bench::BenchGame {
    LuckyGame() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        BootPastTitle();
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
