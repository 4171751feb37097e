// The balance simulator's speed: game hours of the best player, with every
// video watched, played in a fresh process of this binary. The target is 100
// game hours in at most 30 s of wall time; TOSEONG_SIM_BENCH_HOURS plays
// fewer and the counters still say how long 100 would take.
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

SimRun RunSimulatorProcess(double hours) {
    SimRun r;
    int err[2];
    if (::pipe(err) != 0) return r;
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string out = (std::filesystem::temp_directory_path() / ("toseong-sim-bench-" + std::to_string(::getpid()))).string();
    const std::string h = std::to_string(hours);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        ::execl(self.c_str(), self.c_str(), "--simulate", "--policy", "best", "--videos", "--quiet", "--hours",
                h.c_str(), "--out", out.c_str(), (char*)nullptr);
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
    const double hours = env && std::atof(env) > 0 ? std::atof(env) : 100.0;
    SimRun r;
    for (auto _ : state) {
        r = RunSimulatorProcess(hours);
        state.SetIterationTime(r.wall_seconds);
    }
    if (!r.ok) {
        state.SkipWithError("the simulator did not finish");
        return;
    }
    state.counters["game_h"] = r.game_hours;
    state.counters["game_h_per_s"] = r.game_hours / r.wall_seconds;
    state.counters["s_per_100h"] = 100.0 * r.wall_seconds / r.game_hours;
    state.SetLabel(r.verdict.substr(0, 160));
}
BENCHMARK(BM_SimulateBestPlayer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
