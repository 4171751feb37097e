// The collection popup open on each page with every pickaxe and piece owned,
// drawn offscreen at 640x960 with SDL's software renderer over the real game
// scene. Target: <= 8 ms per frame.
#include <benchmark/benchmark.h>

#include <limits>

#include "bench/bench_game.h"
#include "platform/renderer.h"

namespace {

using bench::kFrame;

struct FullCollection : bench::BenchGame {
    FullCollection() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        GameVar::kok_index = GameVar::cur_kok_index = 47;
        for (int i = 1; i <= 13; ++i) GameVar::COSTUME[size_t(i)] = true;
        GameVar::cur_armed_index_tugu = 5;
        GameVar::cur_armed_index_mask = 10;
        GameVar::cur_armed_index_sinbal = 13;
        for (int k = 1; k <= 6; ++k) GameVar::BOMUL[size_t(k)] = std::numeric_limits<int32_t>::max();
        GameVar::DRILL_1_1 = GameVar::DRILL_1_2 = GameVar::DRILL_1_3 = GameVar::DRILL_1_4 = true;
        GameVar::drill_index = 16;
        BootPastTitle();
        eng::Messages::Send("ui_manager", "Btn_Yumul_Icon");
        Run(0.5f);
    }
};

FullCollection& Collection() {
    static FullCollection c;
    return c;
}

// range(0): the page; range(1): 1 draws the whole frame, 0 leaves out the
// world layer behind the backdrop (the surface scene), so the popup and the
// HUD are timed on their own.
void BM_CollectionPopupRender(benchmark::State& state) {
    FullCollection& c = Collection();
    eng::Messages::Send("Pop_Dogam", "SetInit", std::to_string(state.range(0)));
    c.Run(0.3f);  // the popup's scale-in is over
    eng::Node& world = c.app.scene()->world();
    const bool whole = state.range(1) == 1;
    world.SetActive(whole);
    plat::OffscreenTarget target(640, 960);
    target.Draw(*c.app.scene());  // warm the caches
    for (auto _ : state) {
        target.Draw(*c.app.scene());
        benchmark::ClobberMemory();
    }
    world.SetActive(true);
    state.counters["sprites"] = target.renderer().last_stats().sprites;
    state.counters["texts"] = target.renderer().last_stats().texts;
}
BENCHMARK(BM_CollectionPopupRender)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"page", "with_world"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
