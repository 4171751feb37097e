// A six-draw of the star draw from the press to its last reveal, frame by
// frame, over the real game scene: app.Frame only, no drawing. The press is
// timed with the frame it falls in. Target: no frame over 1 ms.
//
// Each draw's worst frame is what the target speaks of. One stray frame in
// 20 x 372 is as often the machine (a preemption, a page fault) as the game,
// so the median over the draws of that worst is the figure to hold to 1 ms
// (worst_frame_ms_median); the worst of all draws is shown beside it
// (worst_frame_ms_max), with the mean frame (mean_frame_ms). A draw's slow
// frames are its press and each star breaking open with its prize.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_game.h"

namespace {

using bench::kFrame;
constexpr float kSixDrawSeconds = 6.2f;  // the last star opens at 5.5 s, its button at 6 s

struct StarGame : bench::BenchGame {
    StarGame() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        GameVar::BISUK_3_DESTROY = true;
        GameVar::FIRST_STAR_FULL = true;
        GameVar::ancient_rate = 40.1f;
        // The drill's introduction opens a story dialogue, which is not the draw's cost.
        GameVar::DRILL_FIRST_AVAIL_SHOW = true;
        BootPastTitle();
    }
};

StarGame& Game() {
    static StarGame g;
    return g;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void BM_SixDrawFrames(benchmark::State& state) {
    StarGame& g = Game();
    std::vector<double> draw_worst;  // per draw, its slowest frame
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        double worst = 0;
        GameVar::STAR = 16;
        eng::Messages::Send("ui_manager", "SetStarTxt");
        eng::Messages::Send("ui_manager", "kok_icon_touch");
        g.Run(0.3f);
        const auto run_start = std::chrono::steady_clock::now();
        for (int i = 0; i < int(kSixDrawSeconds * 60); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            if (i == 0) eng::Messages::Send("GachaPop", "Gacha_6_Time_Btn");
            g.app.Frame(kFrame, FrameInput{});
            const double ms = Ms(std::chrono::steady_clock::now() - t0);
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - run_start).count());
        draw_worst.push_back(worst);
        if (GameVar::STAR != 0) {
            state.SkipWithError("the six-draw did not take its 16 stars");
            break;
        }
        eng::Messages::Send("GachaPop", "Gacha_Total_x");
        g.Run(0.3f);
    }
    state.counters["worst_frame_ms_median"] = Median(draw_worst);
    state.counters["worst_frame_ms_max"] =
        draw_worst.empty() ? 0 : *std::max_element(draw_worst.begin(), draw_worst.end());
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
}
BENCHMARK(BM_SixDrawFrames)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
