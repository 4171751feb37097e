// The balance simulator's speed: the best player, with every video watched,
// played in fresh processes of this binary for a measured number of game
// hours. A game that reaches the oil ending (about 22 game hours) or stalls
// ends its process early, so fresh installs with the next seeds play on until
// the hours played add up to the target: 100 game hours, to be played in at
// most 30 s of wall time. TOSEONG_SIM_BENCH_HOURS sets another target.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

struct SimRun {
    double wall_seconds = 0;
    double game_hours = 0;
    std::string verdict;
    bool ok = false;
};

SimRun RunSimulatorProcess(double hours, int seed) {
    SimRun r;
    int err[2];
    if (::pipe(err) != 0) return r;
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string out = (std::filesystem::temp_directory_path() / ("toseong-sim-bench-" + std::to_string(::getpid()))).string();
    const std::string h = std::to_string(hours);
    const std::string seed_text = std::to_string(seed);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        ::execl(self.c_str(), self.c_str(), "--simulate", "--policy", "best", "--videos", "--quiet", "--hours",
                h.c_str(), "--seed", seed_text.c_str(), "--out", out.c_str(), (char*)nullptr);
        _exit(127);
    }
    ::close(err[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::filesystem::remove_all(out, ec);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("simulate (", 0) == 0) {
            const size_t colon = line.find("): ");
            if (colon != std::string::npos) r.game_hours = std::atof(line.c_str() + colon + 3);
        }
        if (line.rfind("verdict: ", 0) == 0) r.verdict = line.substr(9);
    }
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.game_hours > 0;
    return r;
}

void BM_SimulateBestPlayer(benchmark::State& state) {
    const char* env = std::getenv("TOSEONG_SIM_BENCH_HOURS");
    const double target = env && std::atof(env) > 0 ? std::atof(env) : 100.0;
    double wall = 0, hours = 0;
    int runs = 0;
    bool ok = true;
    std::string verdicts;
    for (auto _ : state) {
        wall = hours = 0;
        runs = 0;
        verdicts.clear();
        // Each game is given what is left of the target; 50 seeds bound a
        // simulator that would play no hours at all.
        while (hours < target - 1e-6 && runs < 50) {
            const SimRun r = RunSimulatorProcess(target - hours, ++runs);
            ok = ok && r.ok;
            if (!r.ok) break;
            wall += r.wall_seconds;
            hours += r.game_hours;
            verdicts += (verdicts.empty() ? "" : " | ") + r.verdict.substr(0, 70);
        }
        state.SetIterationTime(wall);
    }
    if (!ok || hours <= 0) {
        state.SkipWithError("the simulator did not finish");
        return;
    }
    state.counters["game_h"] = hours;
    state.counters["games"] = runs;
    state.counters["game_h_per_s"] = hours / wall;
    state.counters["s_per_100h"] = 100.0 * wall / hours;
    state.SetLabel(verdicts.substr(0, 240));
}
BENCHMARK(BM_SimulateBestPlayer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
