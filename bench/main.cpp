#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/simulate.h"
#include "bench/hour_play.h"

// `toseong-bench --game-hour [SECONDS] [--log]` plays the game hour in this
// fresh process and prints its tally; the hour benchmark runs it that way.
// `toseong-bench --simulate ...` is the game's own simulator, for the
// simulator's benchmark.
int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--simulate") == 0) return SimulateMain({argv + 2, argv + argc});
    if (argc >= 2 && std::strcmp(argv[1], "--game-hour") == 0) {
        double seconds = argc >= 3 && argv[2][0] != '-' ? std::atof(argv[2]) : 3600.0;
        bool log = argc >= 3 && std::strcmp(argv[argc - 1], "--log") == 0;
        WriteTally(PlayHour(seconds > 0 ? seconds : 3600.0, log ? &std::cerr : nullptr), std::cout);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
