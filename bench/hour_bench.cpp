// An hour of the game played as a player plays it (bench/hour_play.h), in a
// fresh process of this binary: the wall time of the hour and what it brought.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench/hour_play.h"

namespace {

struct HourRun {
    HourTally tally;
    double wall_seconds = 0;
    long peak_kb = 0;
    bool ok = false;
};

HourRun RunHourProcess() {
    HourRun r;
    int out[2];
    if (::pipe(out) != 0) return r;
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(self.c_str(), self.c_str(), "--game-hour", "3600", (char*)nullptr);
        _exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    struct rusage ru {};
    ::wait4(pid, &status, 0, &ru);
    r.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.peak_kb = ru.ru_maxrss;
    std::istringstream in(text);
    r.tally = ReadTally(in);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.tally.game_seconds >= 3599;
    return r;
}

// The counters: what an hour of digging brought, and how much of it the
// miner stood still (popups, notices, dialogues).
void BM_HourOfPlay(benchmark::State& state) {
    HourRun r;
    for (auto _ : state) {
        r = RunHourProcess();
        state.SetIterationTime(r.wall_seconds);
    }
    if (!r.ok) {
        state.SkipWithError("the played hour did not finish");
        return;
    }
    const HourTally& t = r.tally;
    state.counters["game_h"] = t.game_seconds / 3600;
    state.counters["blocks_broken"] = double(t.blocks_broken);
    state.counters["deepest_m"] = t.deepest_m_approx;
    state.counters["coins_earned"] = t.coins_earned_approx;
    state.counters["dives"] = t.dives;
    state.counters["pages_answered"] = t.pages_answered;
    state.counters["upgrades"] = t.upgrades_bought;
    state.counters["stopped_s"] = t.stopped_seconds;
    state.counters["peak_MB"] = double(r.peak_kb) / 1024.0;
    state.SetLabel("deepest " + t.deepest_m + " m, coins " + t.coins_earned + ", longest stop " +
                   std::to_string(int(t.longest_stop_seconds)) + " s at " + t.longest_stop_at);
}
BENCHMARK(BM_HourOfPlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
