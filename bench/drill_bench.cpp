// Drill mode at its heaviest: a tap every frame, all sixteen parts on the
// miner (the wide shaft open, the booster flaring), ten artifact boxes and
// their rewards in flight, the lightning gauge full and waiting. Logic and
// drawing are timed apart.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/console_probe.h"
#include "bench/bench_game.h"
#include "dig/touch_gather.h"
#include "draws/arti_box.h"
#include "engine/scene.h"
#include "platform/renderer.h"

namespace {

using bench::kFrame;

struct DrillGame : bench::BenchGame {
    TouchGather* gather = nullptr;
    eng::Node* box_from = nullptr;
    int box_ord = 1;
    bool boxes = false;  // kept at ten once the mode is running

    DrillGame() {
        bench::DiggingPlayer();
        GameVar::DRILL_1_1 = GameVar::DRILL_1_2 = GameVar::DRILL_1_3 = GameVar::DRILL_1_4 = true;
        GameVar::drill_index = 16;
        GameVar::DRILL_AVAIL = GameVar::SKILL_AVAIL = true;
        GameVar::DRILL_PLUS_PER_TAP = 0.05f;
        GameVar::AUTO_OPEN_BUY = true;
        GameVar::STAR_RATE_1 = GameVar::STAR_RATE_2 = GameVar::STAR_RATE_3 = true;  // half the boxes hold stars
        GameVar::FIRST_STAR_FULL = true;  // a full star gauge's first notice would stop the dig
        GameVar::Save();  // the boot loads the store over the fields
        app.Boot();
        Run(3.0f, false);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f, false);
        if (eng::Node* n = app.scene()->FindWithTag("touch_gather")) gather = n->Get<TouchGather>();
        Run(4.0f, true);  // underground, the gauge fires, every part flies in
        boxes = true;
    }
    void Run(float seconds, bool tapping) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame(tapping);
    }
    // Boxes that opened or left are replaced, so ten are always about:
    // flying, landed, opening by themselves, coins rising, stars flying.
    void TopUpBoxes() {
        eng::Scene& scene = *app.scene();
        if (!box_from) box_from = scene.Find("crush_t_wide_1");
        if (!box_from) return;
        for (size_t n = scene.FindAllWithTag("arti").size(); n < 10; ++n) Artifact::Throw(scene, box_from, box_ord);
    }
    void Frame(bool tapping) {
        if (boxes) TopUpBoxes();
        Step(tapping);
    }
    void Step(bool tapping) {
        app.Frame(kFrame, tapping ? TapFrame(GameApp::DigFieldPoint()) : FrameInput{});
        audio.Clear();
        if (!gather) return;
        // Keep the mode firing and, once it fires, the lightning gauge one tap
        // short of full (full before it, lightning would fire first).
        if (!GameVar::DRILL_MODE) return;
        if (gather->drill_fill() < 0.5f) gather->set_drill_fill(1.0f);
        gather->set_skill_fill(0.999f);
        GameVar::current_ox = GameVar::TOTAL_OX_KIM;
    }
};

DrillGame& Game() {
    static DrillGame g;
    return g;
}

int StagesShown(eng::Scene& s) {
    eng::Node* obj = s.Find("Drill/drill_obj");
    if (!obj || !obj->active_self()) return 0;
    int n = 0;
    for (int i = 1; i <= 16; ++i)
        if (eng::Node* p = obj->Find("drill_" + std::to_string(i)); p && p->active_self()) ++n;
    return n;
}

void BM_DrillFrameLogic(benchmark::State& state) {
    DrillGame& g = Game();
    int most_boxes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        most_boxes = std::max(most_boxes, int(g.app.scene()->FindAllWithTag("arti").size()));
        g.TopUpBoxes();
        state.ResumeTiming();
        g.Step(true);
    }
    state.counters["boxes_max"] = most_boxes;
    state.counters["drill_mode"] = GameVar::DRILL_MODE ? 1 : 0;
    state.counters["stages_on"] = StagesShown(*g.app.scene());
    state.counters["wide_shaft"] = GameVar::GUL_SORT == 2 ? 1 : 0;
    state.counters["depth_m"] = double(GameVar::cur_meter.ToInt64());
}
BENCHMARK(BM_DrillFrameLogic)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DrillFrameRender(benchmark::State& state) {
    DrillGame& g = Game();
    plat::OffscreenTarget target(640, 960);
    bench::TimeDrawingTappedFrames(state, g, target);
    state.counters["sprites"] = target.renderer().last_stats().sprites;
    state.counters["stages_on"] = StagesShown(*g.app.scene());
    state.counters["rasterised"] = double(target.renderer().sprites().rasterised());
    state.counters["looks_baked"] = double(target.renderer().sprites().looks_made());
    state.counters["hidden"] = target.renderer().last_stats().hidden;
}
BENCHMARK(BM_DrillFrameRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
