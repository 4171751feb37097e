// The real game under load: taps every frame, debris in flight, the oxygen
// warning running and a ball boost on. Logic and drawing are timed apart;
// the first frame runs the game binary itself (the played hour is in
// hour_bench.cpp).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/console_probe.h"
#include "bench/bench_game.h"
#include "draws/arti_box.h"
#include "engine/body.h"
#include "engine/scene.h"
#include "platform/renderer.h"

namespace {

using bench::kFrame;

// A returning game, tapping underground with everything of this build running.
struct HeavyGame : bench::BenchGame {
    HeavyGame() {
        bench::DiggingPlayer();
        GameVar::RED_BALL = 1000000;
        GameVar::Save();  // the boot loads the store over the fields
        app.Boot();
        Run(3.0f, false);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f, false);
        // Dig down until the debris and the oxygen warning are going.
        Run(6.0f, true);
        GameVar::current_ox = GameVar::TOTAL_OX_KIM * 25 / 100;
        Run(1.0f, true);
    }
    void Run(float seconds, bool tapping) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame(tapping);
    }
    void Frame(bool tapping) {
        app.Frame(kFrame, tapping ? TapFrame(GameApp::DigFieldPoint()) : FrameInput{});
        audio.Clear();
        if (!GameVar::RED_TIME) eng::Messages::Send("front_manager", "RedBall_1");
        if (GameVar::current_ox < GameVar::TOTAL_OX_KIM / 5)  // stay underground, warning on
            GameVar::current_ox = GameVar::TOTAL_OX_KIM / 4;
    }
};

HeavyGame& Game() {
    static HeavyGame g;
    return g;
}

int CountBodies(const eng::Node& n) {
    int count = n.Get<eng::Body>() ? 1 : 0;
    for (auto& c : n.children()) count += CountBodies(*c);
    return count;
}

void BM_HeavyFrameLogic(benchmark::State& state) {
    HeavyGame& g = Game();
    int most_bodies = 0;
    for (auto _ : state) {
        g.Frame(true);
        most_bodies = std::max(most_bodies, CountBodies(g.app.scene()->root()));
    }
    state.counters["depth_m"] = double(GameVar::cur_meter.ToInt64());
    state.counters["bodies_max"] = most_bodies;
    state.counters["boost_on"] = GameVar::RED_TIME ? 1 : 0;
}
BENCHMARK(BM_HeavyFrameLogic)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_HeavyFrameRender(benchmark::State& state) {
    HeavyGame& g = Game();
    plat::OffscreenTarget target(640, 960);
    bench::TimeDrawingTappedFrames(state, g, target);
    state.counters["sprites"] = target.renderer().last_stats().sprites;
    struct rusage ru {};
    ::getrusage(RUSAGE_SELF, &ru);
    state.counters["process_peak_MB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HeavyFrameRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The heavy frame with ten artifact boxes about: flying, landed, opening by
// themselves, coins rising and stars flying into the star button.
void BM_HeavyFrameWithTenBoxes(benchmark::State& state) {
    HeavyGame& g = Game();
    eng::Scene& scene = *g.app.scene();
    eng::Node* at = scene.Find("crush_t");
    const bool auto_open = GameVar::AUTO_OPEN_BUY;
    GameVar::AUTO_OPEN_BUY = true;
    GameVar::STAR_RATE_1 = GameVar::STAR_RATE_2 = GameVar::STAR_RATE_3 = true;  // half are stars
    int ord = 1, most_boxes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t n = scene.FindAllWithTag("arti").size(); n < 10; ++n) Artifact::Throw(scene, at, ord);
        state.ResumeTiming();
        g.Frame(true);
        most_boxes = std::max(most_boxes, int(scene.FindAllWithTag("arti").size()));
    }
    GameVar::AUTO_OPEN_BUY = auto_open;
    GameVar::STAR_RATE_1 = GameVar::STAR_RATE_2 = GameVar::STAR_RATE_3 = false;
    state.counters["boxes_max"] = most_boxes;
    state.counters["stars"] = GameVar::STAR;
}
BENCHMARK(BM_HeavyFrameWithTenBoxes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// --- the binary itself

std::filesystem::path BinaryBeside() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path() / "toseong";
}

// The window's first presented frame after the process starts; needs a display.
void BM_FirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    double ms = 0;
    for (auto _ : state) {
        // The game prints one line when its first frame is on screen, then quits.
        std::string cmd = "TOSEONG_FIRST_FRAME_EXIT=1 '" + BinaryBeside().string() + "' 2>/dev/null";
        auto t0 = std::chrono::steady_clock::now();
        FILE* p = ::popen(cmd.c_str(), "r");
        char line[256] = {};
        while (p && std::fgets(line, sizeof line, p))
            if (std::string(line).rfind("first frame", 0) == 0) break;
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (p) ::pclose(p);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["first_frame_ms"] = ms;
}
BENCHMARK(BM_FirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
