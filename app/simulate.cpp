/*
 * Plays the game without a window under an automatic policy and reports how far it got.
 * SimulateMain turns the arguments into options, installs the settings and hands over to
 * RunSimulation. There a SimPlayer advances step by step while a SimRecord, which the player is
 * given too, collects rows and milestones. The milestones then feed the closing summary and the
 * verdict, so the record must be open before the player exists and finished after the last row.
 */
#include "app/simulate.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/shutdown_signal.h"
#include "app/simulate_player.h"
#include "app/simulate_record.h"
#include "core/big_int.h"
#include "core/economy.h"
#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/settings.h"

namespace {

constexpr const char* kUsage =
    "usage: toseong --simulate [--hours H] [--seed N] [--policy greedy|saver|best] [--sessions MINUTES/HOURS] "
    "[--economy NAME] [--out DIR] [--videos] [--fps F] [--quiet]";

// Without progress for a simulated day the policy is stuck.
constexpr double kStallSeconds = 24 * 3600;

// The whole text must be one number: "12x" fails because parsing stops before the end. The
// isfinite test is needed since from_chars also accepts "inf" and "nan". A number outside lo to hi
// has already been stored in out when false is returned, so callers must give up on false.
bool ParseNumber(const std::string& text, double lo, double hi, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= lo && out <= hi;
}

void ProgressBar(const SimPlayer& p, const SimOptions& o, double wall) {
    const double hours = p.now() / 3600;
    const int width = 30;
    // 12 hours of 48 fill int(30 * 0.25) = 7 marks. The cap matters because the last step may
    // carry the clock past the requested end, which would make the padding width negative.
    const int filled = std::min(width, int(width * hours / o.hours));
    std::fprintf(stderr, "\r[%.*s%*s] %7.2f h / %g h  deepest %s  pickaxe %d  (%.1f sim h/s)   ", filled,
                 "##############################", width - filled, "", hours, o.hours,
                 GameVar::Get_km(p.deepest()).c_str(), GameVar::kok_index, wall > 0 ? hours / wall : 0.0);
}

// "31h05m10s (day 2)": clock time and which day of play it fell on.
std::string When(double seconds) {
    // Days count from 1: 111910 seconds is 31h05m10s, and int(1.295) + 1 gives day 2.
    return SimClockText(seconds) + " (day " + std::to_string(int(seconds / 86400) + 1) + ")";
}

// A negative time stands for an ending that was not reached. The oil ending closes the verdict;
// without it the text goes on to say where progress stopped, even if the water ending was reached.
std::string Verdict(const SimPlayer& p, const SimRecord& r, const SimOutcome& o) {
    std::string v;
    if (o.water >= 0) v += "water ending at " + When(o.water);
    if (o.oil >= 0) v += (v.empty() ? "" : ", ") + std::string("oil ending at ") + When(o.oil);
    if (o.oil >= 0) return v;
    // The wall: the last step forward, and what the next one needs.
    double last = 0;
    std::string what = "the start";
    // The last match in the list wins, so only pickaxes, blessings and breakthroughs move the
    // wall; other milestones, endings included, do not. With no match the wall dates from second
    // 0, "the start".
    for (const SimMilestone& m : r.milestones())
        if (m.what.rfind("pickaxe ", 0) == 0 || m.what.rfind("blessing ", 0) == 0 || m.what.rfind("breakthrough ", 0) == 0) {
            last = m.seconds;
            what = m.what;
        }
    if (!v.empty()) v += "; ";
    v += std::string(o.water >= 0 ? "no oil ending" : "no ending") + " in " + SimClockText(o.seconds) +
         ", deepest " + GameVar::Get_km(p.deepest()) + "; wall since " + When(last) + " (" + what + "): " + p.Need();
    return v;
}

}  // namespace

// Stops at the first bad argument with a message in error; options read before it stay changed in
// o, so a failed parse must not be run.
bool ParseSimulateArgs(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        // Moves i onto the option's value, so afterwards args[i] is that value. Call it once per
        // option and only after has_value is checked, or it reads past the end.
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (a == "--hours") {
            if (!has_value || !ParseNumber(value(), 0.001, 100000, o.hours)) {
                error = "--hours needs a number of game hours from 0.001 to 100000";
                return false;
            }
        } else if (a == "--seed") {
            const std::string v = has_value ? value() : "";
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed needs a non-negative whole number below 2^64";
                return false;
            }
        } else if (a == "--policy") {
            // Only the first comparison calls value(); the other two reread the same word through
            // args[i]. A second call would swallow the next argument.
            if (!has_value || (value() != "greedy" && args[i] != "saver" && args[i] != "best")) {
                error = "--policy is greedy, saver or best";
                return false;
            }
            o.policy = args[i];
        } else if (a == "--out") {
            // A value starting with "--" is refused, so "--out --quiet" is an error and not a
            // folder named "--quiet".
            if (!has_value || value().empty() || args[i].rfind("--", 0) == 0) {
                error = "--out needs a folder";
                return false;
            }
            o.out = args[i];
        } else if (a == "--fps") {
            if (!has_value || !ParseNumber(value(), 6, 240, o.fps)) {
                error = "--fps needs a number of frames per game second from 6 to 240";
                return false;
            }
        } else if (a == "--sessions") {
            const std::string v = has_value ? value() : "";
            const size_t slash = v.find('/');
            // "30/8" means 30 minutes played, then 8 hours away. The split is at the first slash,
            // so "30/8/2" fails on its second half, "8/2".
            if (slash == std::string::npos || !ParseNumber(v.substr(0, slash), 1, 100000, o.play_minutes) ||
                !ParseNumber(v.substr(slash + 1), 0, 10000, o.away_hours)) {
                error = "--sessions needs MINUTES/HOURS: minutes played (from 1), then hours away (from 0)";
                return false;
            }
        } else if (a == "--economy") {
            if (!has_value || !EconomyNameValid(value())) {
                error = "--economy needs a table's name (a word of a-z, 0-9 and _)";
                return false;
            }
            o.economy = args[i];
        } else if (a == "--videos") {
            o.videos = true;
        } else if (a == "--quiet") {
            o.progress = false;
        } else {
            error = "unknown argument '" + a + "' (" + kUsage + ")";
            return false;
        }
    }
    return true;
}

// Returns 1 only when the record cannot be opened or finished. A stall, a shutdown signal or a run
// that ends without an ending still reports and returns 0. The outcome pointer may be null; it is
// filled before the record is finished, so it holds the result even if that fails.
int RunSimulation(const SimOptions& o, std::ostream& err, SimOutcome* outcome) {
    SimRecord record;
    std::string error;
    if (!record.Open(o.out, error)) {
        err << "toseong: " << error << "\n";
        return 1;
    }
    SimPlayer player(o, record);
    const auto start = std::chrono::steady_clock::now();
    auto wall = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const double end = o.hours * 3600;
    double next_row = 0, next_bar = 0;
    std::string stall;
    // The signal is looked at between steps, so an interrupted run still writes its last row,
    // summary and record.
    while (player.now() < end && !player.finished() && !ShutdownSignal()) {
        if (player.now() >= next_row) {
            record.Row(player.now());
            // The next row falls on the following whole minute: at 130 seconds it is due at 180. A
            // step that jumps over many minutes therefore leaves one row, not one for each minute
            // skipped.
            next_row = std::floor(player.now() / 60) * 60 + 60;
        }
        player.Step();
        if (player.idle_seconds() > kStallSeconds) {
            stall = player.Situation();
            break;
        }
        // Limited by real time, not game time: at most two redraws a second, however fast the
        // simulation runs.
        if (o.progress && wall() >= next_bar) {
            ProgressBar(player, o, wall());
            next_bar = wall() + 0.5;
        }
    }
    // The loop may end between two row times, so the closing state gets a row of its own.
    record.Row(player.now());
    const double seconds = wall();
    if (o.progress) {
        ProgressBar(player, o, seconds);
        std::fputc('\n', stderr);
    }
    char speed[160];
    // The rate divides played time by real time, unlike the progress bar, which divides the whole
    // game clock. The lower bound on seconds avoids a division by zero.
    std::snprintf(speed, sizeof speed, "%.2f game hours (%.2f played) in %.1f s: %.1f simulated hours per second",
                  player.now() / 3600, player.played_seconds() / 3600, seconds,
                  player.played_seconds() / 3600 / std::max(seconds, 1e-9));
    err << "simulate (" << o.policy << (o.videos ? ", videos" : "") << ", " << o.economy << "): " << speed << "\n";
    if (!stall.empty())
        err << "simulate: stuck, no progress for a simulated day, at " << SimClockText(player.now()) << ": " << stall
            << "\n";
    else
        err << "simulate: at the end: " << player.Situation() << "\n";
    err << "simulate: sources: " << player.Sources() << "\n";
    for (const SimMilestone& m : record.milestones())
        err << "  " << SimClockText(m.seconds) << "  " << m.what << "\n";
    SimOutcome out;
    out.seconds = player.now();
    out.played_seconds = player.played_seconds();
    // Both times must be set before Verdict is called, since it reads them from out.
    out.water = record.TimeOf("water ending");
    out.oil = record.TimeOf("oil ending");
    out.verdict = Verdict(player, record, out);
    err << "verdict: " << out.verdict << "\n";
    if (outcome) *outcome = out;
    const std::string title = o.policy + " policy, " + o.economy + " economy, seed " + std::to_string(o.seed) + ", " +
                              SimClockText(player.now()) + " of game time" +
                              (player.finished() ? ", to the oil ending" : stall.empty() ? "" : ", stuck");
    if (!record.Finish(title, error)) {
        err << "toseong: " << error << "\n";
        return 1;
    }
    return 0;
}

int SimulateMain(const std::vector<std::string>& args) {
    SimOptions o;
    std::string error;
    if (!ParseSimulateArgs(args, o, error)) {
        std::cerr << "toseong: " << error << "\n";
        return 1;
    }
    try {
        // No date server: the daily check is left alone. Videos load only when asked.
        const char* ready = o.videos ? "true" : "false";
        // The overrides go in before the settings and the economy are asked for. Both results are
        // discarded: asking here brings a load failure out as an exception, reported below, before
        // any simulation starts.
        SetSettingOverrides({std::string("video_ready_1=") + ready, std::string("video_ready_2=") + ready,
                             "economy=" + o.economy});
        (void)GameSettings();
        (void)Economy();
        return RunSimulation(o, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "toseong: " << e.what() << "\n";
        return 1;
    }
}
