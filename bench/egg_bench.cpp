// The egg dungeon under load: a blow every frame, four shell pieces in
// flight, the egg timer and the pill ticking. And the whole process of the
// console climbing the pickaxe ladder from 1 to 20.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/console_probe.h"
#include "bench/bench_game.h"
#include "engine/body.h"
#include "engine/scene.h"
#include "shell/ui_manager.h"
#include "tests/console/local_date_server.h"
#include "world/front_manager.h"

namespace {

using bench::kFrame;

struct DungeonGame : bench::BenchGame {
    DungeonGame() {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        GameVar::BISUK_1_DESTROY = true;
        GameVar::kok_index = GameVar::cur_kok_index = 46;  // the biggest egg
        GameVar::HEALTH = GameVar::HEALTH_GRAY = GameVar::HEALTH_RED = true;
        GameVar::YUMUL_OPEN_NUM = 1000;
        GameVar::DRILL_1_1 = GameVar::DRILL_1_2 = GameVar::DRILL_1_3 = GameVar::DRILL_1_4 = true;
        GameVar::drill_index = 8;
        GameVar::PILL_NUM = 1000000;
        GameVar::BASE_HP_KIM = BigInt(1) * 1000000000;
        GameVar::current_hp = GameVar::BASE_HP_KIM;
        GameVar::Save();
        app.Boot();
        Run(3.0f);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f);
        eng::Messages::Send("ui_manager", "in_egg");
        Run(4.5f);  // the door and the countdown
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) app.Frame(kFrame, FrameInput{});
    }
    UIManager* ui() { return app.scene()->FindWithTag("ui_manager")->Get<UIManager>(); }
    FrontManager* front() { return app.scene()->FindWithTag("front_manager")->Get<FrontManager>(); }
    // A fresh egg and a fresh 20 seconds, so the run never reaches the end.
    void Rearm() {
        ui()->StopEggTime();
        ui()->Set_Egg_UI(true);
        ui()->StartEggTime();
        GameVar::POP_UP = false;
    }
    int CountShells() {
        int n = 0;
        for (auto& c : app.scene()->world().children())
            if (c->name.rfind("pa_egg_", 0) == 0 && !c->destroyed() && c->Get<eng::Body>()) ++n;
        return n;
    }
};

void BM_EggDungeonHeaviestFrameLogic(benchmark::State& state) {
    static DungeonGame g;
    g.Rearm();
    int shells = 0, frames = 0;
    for (auto _ : state) {
        // The blow of the frame (the taps add the miner's own), the pill
        // kept running and the shell kept in the air.
        eng::Messages::Send("ui_manager", "AttackEgg");
        if (!GameVar::PILL_TIME) eng::Messages::Send("ui_manager", "egg_pill_btn");
        if (g.CountShells() < 4) g.front()->Destroy_Egg();
        g.app.Frame(kFrame, TapFrame(GameApp::DigFieldPoint()));
        g.audio.Clear();
        shells = std::max(shells, g.CountShells());
        if (++frames % 900 == 0) {
            state.PauseTiming();
            g.Rearm();
            state.ResumeTiming();
        }
    }
    state.counters["shells_max"] = shells;
    state.counters["pill_on"] = GameVar::PILL_TIME ? 1 : 0;
    state.counters["where"] = GameVar::WHICH;
}
BENCHMARK(BM_EggDungeonHeaviestFrameLogic)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EggLadderOneToTwentyThroughConsole(benchmark::State& state) {
    std::error_code ec;
    const auto bin = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "toseong";
    const std::string cmd = "'" + bin.string() + "' --console --setting " + console_test::kLocalDateServer +
                            " < '" TOSEONG_BENCH_SCRIPTS "/egg_ladder.txt' > /dev/null";
    int status = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        status = std::system(cmd.c_str());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    if (status != 0) state.SkipWithError("the console run failed");
}
BENCHMARK(BM_EggLadderOneToTwentyThroughConsole)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
