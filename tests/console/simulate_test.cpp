// The balance simulator plays a fresh game headless: ten simulated minutes
// must bring the opening story, the first pickaxe and the first blessing,
// one timeline row a minute and a chart.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An exit_code of -1 means the program did not end by a normal exit, so it can match neither the 0
// nor the 1 the tests expect.
struct Simulated {
    int exit_code = -1;
    std::string stderr_text;
};

// Runs the built game through the shell and blocks until it ends. The args go into the command as
// they are, so callers quote their own paths. Only stderr is caught; err_file's folder must
// already exist for the redirect to work.
Simulated Simulate(const std::string& args, const fs::path& err_file) {
    const std::string cmd = std::string("'") + TOSEONG_BINARY + "' --simulate " + args + " 2> '" + err_file.string() + "'";
    const int status = std::system(cmd.c_str());
    Simulated s;
    // std::system answers a wait status, not the exit code itself, so it is decoded first.
    s.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(err_file);
    s.stderr_text.assign(std::istreambuf_iterator<char>(e), {});
    return s;
}

// Splits at every comma and knows no quoting, so it fits only files whose cells hold no commas. A
// file that cannot be opened gives no rows.
std::vector<std::vector<std::string>> Csv(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cut(line);
        std::string cell;
        while (std::getline(cut, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Returns a path that does not exist yet inside a parent that does, so the game has to make the
// folder itself while "<name>.err" can be written beside it. The process id keeps test runs going
// on at once apart.
fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("toseong-simulate-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir.parent_path());
    return dir;
}

}  // namespace

TEST(Simulate, TenMinutesFromAFreshInstallWriteTimelineMilestonesAndChart) {
    const fs::path out = Scratch("ten");
    // 0.1667 hours is 600.12 seconds, just past the tenth minute.
    const Simulated s = Simulate("--hours 0.1667 --seed 3 --quiet --out '" + out.string() + "'", out.string() + ".err");
    ASSERT_EQ(s.exit_code, 0) << s.stderr_text;
    EXPECT_NE(s.stderr_text.find("simulated hours per second"), std::string::npos) << s.stderr_text;

    // One row a simulated minute, from a fresh game to ten minutes in.
    const auto timeline = Csv(out / "timeline.csv");
    // The heading plus at least ten data rows; an ASSERT, since the rows are indexed below.
    ASSERT_GE(timeline.size(), 11u);
    const std::vector<std::string>& head = timeline[0];
    std::map<std::string, size_t> col;
    for (size_t i = 0; i < head.size(); ++i) col[head[i]] = i;
    for (const char* name : {"seconds", "depth_m", "coins", "rubies", "stars", "pickaxe", "total_earn", "total_power",
                             "total_ox", "total_hp", "total_restore", "blessings", "missions_passed"})
        EXPECT_TRUE(col.count(name)) << name;
    EXPECT_EQ(timeline[1][col["seconds"]], "0");
    EXPECT_EQ(timeline[1][col["pickaxe"]], "0");
    // Starts at 2 because row 1 has no data row before it, and leaves out the last row, which may
    // close the run off the whole minute.
    for (size_t r = 2; r + 1 < timeline.size(); ++r)
        EXPECT_EQ(std::stol(timeline[r][col["seconds"]]) - std::stol(timeline[r - 1][col["seconds"]]), 60) << r;
    const auto& last = timeline.back();
    EXPECT_GE(std::stol(last[col["seconds"]]), 599);
    EXPECT_GT(std::stoll(last[col["deepest_m"]]), 0);
    EXPECT_GE(std::stoi(last[col["pickaxe"]]), 1);
    EXPECT_GE(std::stoi(last[col["blessings"]]), 1);

    // The first milestones, each once, in the order they came.
    const auto milestones = Csv(out / "milestones.csv");
    std::map<std::string, long> when;
    long previous = 0;
    for (size_t r = 1; r < milestones.size(); ++r) {
        ASSERT_GE(milestones[r].size(), 3u);
        const long t = std::stol(milestones[r][0]);
        EXPECT_GE(t, previous);
        previous = t;
        // emplace refuses a name already in the map, so a milestone written twice fails here.
        EXPECT_TRUE(when.emplace(milestones[r][2], t).second) << "twice: " << milestones[r][2];
    }
    for (const char* first : {"pickaxe 1", "opening story", "blessing 1"}) EXPECT_TRUE(when.count(first)) << first;
    // Both names are looked up first, since operator[] would add a missing one with time 0.
    if (when.count("blessing 1") && when.count("pickaxe 1")) EXPECT_LT(when["pickaxe 1"], when["blessing 1"]);

    // The chart is a real PNG, drawn by gnuplot.
    std::ifstream png(out / "timeline.png", std::ios::binary);
    char sig[8] = {};
    png.read(sig, 8);
    // A PNG begins with one non-letter byte and then the letters PNG, hence sig + 1. A failed read
    // leaves zeros, which do not match.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(out / "timeline.png"), 10000u);
}

TEST(Simulate, BadFlagsEndWithOneLineAndWriteNothing) {
    struct Case {
        std::string args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"--hours 0", "--hours"},        {"--hours lots", "--hours"}, {"--hours", "--hours"},
        {"--policy lucky", "--policy"},  {"--seed -1", "--seed"},     {"--fps 1000", "--fps"},
        {"--bogus", "unknown argument"}, {"--out", "--out"},
        {"--sessions 20", "--sessions"}, {"--sessions 0/4", "--sessions"}, {"--sessions 20/-1", "--sessions"},
        {"--economy ../settings", "--economy"}, {"--economy no_such_table", "no such economy table"},
    };
    for (const Case& c : cases) {
        const fs::path out = Scratch("bad");
        const Simulated s = Simulate(c.args + " --quiet", out.string() + ".err");
        EXPECT_EQ(s.exit_code, 1) << c.args;
        EXPECT_NE(s.stderr_text.find(c.says), std::string::npos) << c.args << ": " << s.stderr_text;
        EXPECT_EQ(std::count(s.stderr_text.begin(), s.stderr_text.end(), '\n'), 1) << c.args << ": " << s.stderr_text;
        EXPECT_FALSE(fs::exists("simulation")) << c.args;  // the default folder was not made
    }
}

// A casual player: three minutes of play, then twelve hours with the game
// closed. The store carries the game from one session to the next, each
// return pays for the time away, the daily check pays once for each
// simulated day it is opened on, the fixed coupon once, and the run ends on
// its verdict. (Three minutes: the coins of the time away send him deeper,
// and two were over before he was back at the surface to claim.)
TEST(Simulate, SessionsKeepTheSaveAndTheDailyCheckFollowsTheSimulatedDays) {
    const fs::path out = Scratch("sessions");
    const Simulated s = Simulate("--hours 50 --sessions 3/12 --policy best --seed 2 --quiet --out '" + out.string() + "'",
                                 out.string() + ".err");
    ASSERT_EQ(s.exit_code, 0) << s.stderr_text;
    const auto milestones = Csv(out / "milestones.csv");
    std::map<std::string, long> when;
    for (size_t r = 1; r < milestones.size(); ++r) when[milestones[r][2]] = std::stol(milestones[r][0]);
    ASSERT_TRUE(when.count("coupon")) << s.stderr_text;
    ASSERT_TRUE(when.count("daily check 1")) << s.stderr_text;
    // Five sessions over three calendar days (09:00, 21:00, 09:00, 21:00, 09:00 from the 23rd).
    ASSERT_TRUE(when.count("daily check 2")) << s.stderr_text;
    ASSERT_TRUE(when.count("daily check 3")) << s.stderr_text;
    EXPECT_FALSE(when.count("daily check 4")) << s.stderr_text;
    EXPECT_GE(when["daily check 2"] - when["daily check 1"], 12 * 3600);
    // Every start after the first came back from twelve hours away and was paid.
    EXPECT_NE(s.stderr_text.find(", 4 returns paid (0 doubled by a video, "), std::string::npos) << s.stderr_text;
    // What was dug in the first session is still there in the last.
    const auto timeline = Csv(out / "timeline.csv");
    ASSERT_GE(timeline.size(), 3u);
    EXPECT_GE(std::stoi(timeline.back()[7]), 1);  // pickaxe
    const std::string last_line = s.stderr_text.substr(s.stderr_text.rfind('\n', s.stderr_text.size() - 2) + 1);
    EXPECT_EQ(last_line.rfind("verdict: ", 0), 0u) << last_line;
}

// With videos a casual player doubles the coins of every return with the
// video the popup offers: eight hours away at twice the share.
TEST(Simulate, WithVideosEveryReturnIsDoubled) {
    const fs::path out = Scratch("sessions-videos");
    const Simulated s = Simulate("--hours 17 --sessions 3/8 --videos --seed 1 --quiet --out '" + out.string() + "'",
                                 out.string() + ".err");
    ASSERT_EQ(s.exit_code, 0) << s.stderr_text;
    EXPECT_NE(s.stderr_text.find(", 2 returns paid (2 doubled by a video, "), std::string::npos) << s.stderr_text;
}

// At 200 km the second ground layer's story and the breakthrough's popup
// open together, the popup in front of the dialogue: the player must answer
// the one in front first, or the dialogue's button lies under its shade for
// good and the dive never goes on.
TEST(Simulate, WhatOpensOverADialogueIsAnsweredFirst) {
    const fs::path out = Scratch("over-dialogue");
    const Simulated s = Simulate("--hours 2.7 --policy best --seed 1 --quiet --out '" + out.string() + "'",
                                 out.string() + ".err");
    ASSERT_EQ(s.exit_code, 0) << s.stderr_text;
    EXPECT_EQ(s.stderr_text.find("reading dialogue first_2_floor"), std::string::npos) << s.stderr_text;
    const auto timeline = Csv(out / "timeline.csv");
    ASSERT_GE(timeline.size(), 2u);
    EXPECT_GT(std::stoll(timeline.back()[3]), 200450) << "the deepest dive went past the layer's story";
}

TEST(Simulate, AFolderThatCannotBeMadeIsAnErrorNotASuccess) {
    const fs::path file = Scratch("taken");
    // A folder cannot be made below a regular file, whatever the user's rights. The temporary
    // stream closes at the end of the statement, so the file is there before the game starts.
    std::ofstream(file) << "a file, not a folder";
    const Simulated s = Simulate("--hours 0.01 --quiet --out '" + (file / "sub").string() + "'", file.string() + ".err");
    EXPECT_EQ(s.exit_code, 1);
    EXPECT_NE(s.stderr_text.find("cannot make the folder"), std::string::npos) << s.stderr_text;
}
