// The store's long page while a finger drags it: every frame the rows move a
// few units and the frame cuts them, drawn offscreen at 640x960 with SDL's
// software renderer over the real game scene. Target: <= 8 ms per frame, as
// for the other popups.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/scroll_list.h"
#include "platform/renderer.h"

namespace {

struct OpenStore : bench::BenchGame {
    OpenStore() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        BootPastTitle();
        eng::Messages::Send("ui_manager", "Btn_Store_Icon");
        Run(0.5f);  // the popup's scale-in is over
    }
};

void BM_StorePageDragRender(benchmark::State& state) {
    static OpenStore s;
    eng::Node* frame = s.app.scene()->canvas().FindDescendant("rows_frame");
    eng::Node* rows = frame ? frame->Find("grid_t") : nullptr;
    eng::ScrollList* list = rows ? rows->Get<eng::ScrollList>() : nullptr;
    if (!list) {
        state.SkipWithError("the store's rows are no list");
        return;
    }
    plat::OffscreenTarget target(640, 960);
    target.Draw(*s.app.scene());  // warm the caches
    float step = -7;              // screen units a frame, up: the later rows come in
    for (auto _ : state) {
        if (list->offset() >= 1000) step = 7;
        if (list->offset() <= 0) step = -7;
        list->DragBy({0, step});
        target.Draw(*s.app.scene());
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = target.renderer().last_stats().sprites;
    state.counters["texts"] = target.renderer().last_stats().texts;
}
BENCHMARK(BM_StorePageDragRender)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
