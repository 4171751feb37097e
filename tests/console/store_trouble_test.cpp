// The game as a player runs it beside a store in trouble: refused saves are
// said once and retried, a busy store at launch is left as it was, bad
// command lines and settings end with one line, and signals save first.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/economy.h"
#include "core/settings.h"
#include "tests/console/console_harness.h"
#include "tests/console/live_process.h"
#include "tests/core/store_fixture.h"

using console_test::LiveProcess;
using console_test::RunScript;
using console_test::ValueOf;
namespace fs = std::filesystem;

namespace {

// Empties what an earlier run left, so each test starts with no store and no side files.
fs::path FreshDir(const std::string& name) {
    auto dir = console_test::TempDir() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Quoted for RunScript, which takes its arguments as one string; LiveProcess takes a list and gets
// bare paths.
std::string PrefsArg(const fs::path& file) { return "--prefs '" + file.string() + "'"; }

// A returning game's store whose save holds COIN at `coins`.
void WriteSave(const fs::path& file, int coins) {
    auto r = RunScript("set COIN " + std::to_string(coins) + "\nset STORY_SEE true\nwait 3\nsave\n", PrefsArg(file));
    // Four commands, four answers, the save's being the last. An ASSERT in a helper leaves only
    // the helper, so the calling test runs on after a failure here.
    ASSERT_EQ(r.answers.size(), 4u) << r.stderr_text;
    ASSERT_TRUE(r.answers[3].value("ok", false)) << r.stderr_text;
}

// Starts a second process on the same store, so the answer comes from what was saved and not from
// the first game's memory. A failed launch comes back as text, which then shows up in the caller's
// comparison.
std::string CoinsOnNextLaunch(const fs::path& file) {
    auto r = RunScript("wait 3\nget COIN\n", PrefsArg(file));
    return r.answers.size() == 2 ? ValueOf(r.answers[1]).get<std::string>() : "(no answer) " + r.stderr_text;
}

// Counts line ends, so a last line without one is not counted.
size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

TEST(StoreTrouble, SaveRefusedByAHeldLockIsToldOnceAndLandsWhenTheLockGoes) {
    const fs::path file = FreshDir("held") / "prefs.sqlite3";
    WriteSave(file, 55);
    test::RawDb other(file);
    const auto before = other.Dump();
    // BEGIN IMMEDIATE takes SQLite's write lock at once but still lets others read: the game can
    // load its 55 coins, and each save is refused until the ROLLBACK below.
    other.Exec("BEGIN IMMEDIATE");

    LiveProcess game({"--console", "--prefs", file.string()});
    ASSERT_TRUE(game.Ask("wait 3").value("ok", false)) << game.Stderr();
    EXPECT_EQ(ValueOf(game.Ask("get COIN")), "55");  // the load never waits for the lock
    game.Ask("set COIN 777");
    const auto refused = game.Ask("save");
    // The default is true, so an answer without "ok" fails the check as well.
    EXPECT_FALSE(refused.value("ok", true)) << refused.dump();
    // The title covers the message pop: the news waits until the game shows.
    EXPECT_EQ(ValueOf(game.Ask("messages")).size(), 0u);
    EXPECT_EQ(game.Ask("press title_bg")["hit"], "title_bg");
    game.Ask("wait 1");
    EXPECT_FALSE(game.Ask("save").value("ok", true));
    game.Ask("app focus 0");  // one more save moment, refused as well
    const auto told = ValueOf(game.Ask("messages"));
    // Two more saves have been refused since the first, yet the player gets a single message.
    ASSERT_EQ(told.size(), 1u) << told.dump();
    EXPECT_EQ(told[0]["text"], "저장에 실패했습니다");
    EXPECT_EQ(told[0]["kind"], "message2");
    // Compared while the lock is still held: the refused saves must not have changed a single row.
    EXPECT_EQ(other.Dump(), before);

    // Frees the lock without changing anything, so the next save can go through with the 777 still
    // in the game's memory.
    other.Exec("ROLLBACK");
    EXPECT_TRUE(game.Ask("save").value("ok", false));
    // Neither the message already told nor news of the successful save may turn up here.
    EXPECT_EQ(ValueOf(game.Ask("messages")).size(), 0u);
    game.Ask("quit");
    EXPECT_EQ(WEXITSTATUS(game.Wait()), 0);
    // The three are the two "save" commands and the lost focus; the save after the ROLLBACK and
    // the quit must add no line.
    EXPECT_EQ(Lines(game.Stderr()), 3u) << game.Stderr();  // one per refused save
    EXPECT_EQ(CoinsOnNextLaunch(file), "777");
}

TEST(StoreTrouble, LaunchBesideALockedStoreLeavesItByteIdentical) {
    const fs::path dir = FreshDir("locked");
    const fs::path file = dir / "prefs.sqlite3";
    WriteSave(file, 55);
    // Taken before the second connection opens, as the measure for both comparisons below.
    const std::string bytes = test::FileBytes(file);
    {
        test::RawDb other(file);
        // With this mode the connection keeps its locks even after a transaction ends, and shuts
        // out readers also where a write-ahead log would let them in. The lock goes when the block
        // ends and the connection closes, which must happen before the last launch.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE");
        other.Exec("BEGIN EXCLUSIVE");
        // Never committed: if the last launch found 1 coin, the rollback would have failed to
        // restore the 55.
        other.Exec("UPDATE prefs SET value = '1' WHERE key = 'COIN'");

        // Nothing could be read: a first game, through the opening notice.
        auto r = RunScript("wait 3\npress title_bg\nwait 0.5\npress story_ok\nwait 0.5\nmessages\nsave\nmessages\n",
                           PrefsArg(file));
        // One answer for each of the eight commands: index 3 is the press on story_ok, 5 the first
        // messages, 6 the save and 7 the second messages.
        ASSERT_EQ(r.answers.size(), 8u) << r.stderr_text;
        EXPECT_EQ(r.answers[3]["hit"], "story_ok");
        const auto told = ValueOf(r.answers[5]);
        ASSERT_EQ(told.size(), 1u) << told.dump();
        EXPECT_EQ(told[0]["text"], "진행이 저장되지 않습니다");
        EXPECT_FALSE(r.answers[6].value("ok", true));
        EXPECT_EQ(ValueOf(r.answers[7]).size(), 0u);  // said once, not at every save
        EXPECT_NE(r.stderr_text.find("left as it is"), std::string::npos) << r.stderr_text;
        EXPECT_EQ(test::FileBytes(file), bytes);
        other.Exec("ROLLBACK");
    }
    EXPECT_EQ(test::FileBytes(file), bytes);
    // A store that is only locked must not be set aside as a damaged one.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    // 55 shows that neither the open UPDATE nor the first game played beside it reached the store.
    EXPECT_EQ(CoinsOnNextLaunch(file), "55");
}

// A returning player whose disk is full: the save is played read-only, the
// player is told once, and no file is changed or left behind.
TEST(StoreTrouble, LaunchOnAFullDiskPlaysTheSaveAndSaysSo) {
    const fs::path dir = FreshDir("full");
    test::SmallDisk disk(dir / "disk");
    if (!disk.ok()) GTEST_SKIP() << "mounting a small tmpfs is not allowed here, so no disk can be made full";
    const fs::path file = disk.path() / "prefs.sqlite3";
    WriteSave(file, 55);
    disk.Fill();
    const auto files = test::FilesBeside(file);
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        auto r = RunScript("wait 3\nget COIN\npress title_bg\nwait 1\nmessages\nsave\nmessages\n", PrefsArg(file));
        ASSERT_EQ(r.answers.size(), 7u) << r.stderr_text;
        EXPECT_EQ(ValueOf(r.answers[1]), "55");
        const auto told = ValueOf(r.answers[4]);
        ASSERT_EQ(told.size(), 1u) << told.dump();
        EXPECT_EQ(told[0]["text"], "진행이 저장되지 않습니다");
        EXPECT_FALSE(r.answers[5].value("ok", true));
        EXPECT_EQ(ValueOf(r.answers[6]).size(), 0u);
        EXPECT_NE(r.stderr_text.find("read-only"), std::string::npos) << r.stderr_text;
        EXPECT_EQ(test::FilesBeside(file), files);
    }
}

TEST(StoreTrouble, PrefsPathThatIsNotAFileIsRefusedAndLeftAsItWas) {
    const fs::path dir = FreshDir("not-a-file");
    const fs::path folder = dir / "folder.sqlite3";
    // Something inside the folder, so the end of the test can tell an untouched folder from one
    // emptied or made anew.
    fs::create_directories(folder / "kept");
    const fs::path pipe = dir / "pipe.sqlite3";
    // Opening a fifo to read can block until a writer comes, so a game that simply opened the path
    // could hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const struct {
        fs::path path;
        const char* says;
        fs::file_type type;
    } cases[] = {
        {folder, "folder", fs::file_type::directory},
        {pipe, "pipe", fs::file_type::fifo},
        {"/dev/null", "device", fs::file_type::character},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto r = RunScript("wait 3\nsave\n", PrefsArg(c.path));
        EXPECT_EQ(r.exit_code, 1);
        // No answer at all: the path is refused before the first command of the script is carried
        // out.
        EXPECT_TRUE(r.answers.empty());
        EXPECT_EQ(Lines(r.stderr_text), 1u) << r.stderr_text;
        EXPECT_NE(r.stderr_text.find(c.path.string()), std::string::npos) << r.stderr_text;
        EXPECT_NE(r.stderr_text.find(c.says), std::string::npos) << r.stderr_text;
        // symlink_status looks at the path without opening it, so the check itself cannot block on
        // the pipe.
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.type);
    }
    EXPECT_TRUE(fs::is_directory(folder / "kept"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    // Just the folder and the pipe: no journal, copy or new store was left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// The arguments go over as a list, so an empty one arrives as an empty argument. In {"--prefs",
// "--seed", "3"} the next flag must not be taken as the path.
TEST(CommandLine, BadFlagsEndWithOneLineAndStatusOne) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},  // 2^64
        {{"--seed", ""}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--prefs"}, "--prefs"},
        {{"--prefs", ""}, "--prefs"},
        {{"--prefs", "--seed", "3"}, "--prefs"},
        {{"--colour"}, "--colour"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--console"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        LiveProcess game(args);
        // Ends the input, so a game that wrongly accepted the flag is not left waiting for
        // commands while the test waits for it.
        game.CloseInput();
        const int status = game.Wait();
        const std::string err = game.Stderr();
        SCOPED_TRACE(err);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(Lines(err), 1u);
        EXPECT_NE(err.find(c.says), std::string::npos);
    }
    // The largest seed is a seed.
    auto r = RunScript("quit\n", "--seed 18446744073709551615");
    // 2^64 - 1 still fits 64 bits, one below the value refused above.
    EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
    EXPECT_EQ(r.answers.size(), 1u);
}

// A start from the asset folder DIR ends at once with status 1 and one line
// naming FILE and what is wrong in it.
void ExpectStartRefused(const fs::path& dir, const fs::path& file, const std::string& says) {
    LiveProcess game({"--console"}, {"TOSEONG_ASSETS=" + dir.string()}, false);
    game.CloseInput();
    const int status = game.Wait();
    const std::string err = game.Stderr();
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << ": " << err;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    EXPECT_NE(err.find(says), std::string::npos) << err;
}

TEST(CommandLine, MissingOrBrokenSettingsEndWithOneLineNamingTheFile) {
    const struct {
        const char* name;
        const char* json;  // null: no settings file at all
        const char* says;
    } cases[] = {
        {"missing", nullptr, "cannot be opened"},
        {"cut-off", "{\"private_key\": \"abc", "not valid JSON"},
        {"wrong-type", "{\"private_key\": 5}", "private_key"},
        {"no-keys", "{\"private_key\": \"abcdefghijklmnopqrstu\"}", "keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = FreshDir(std::string("settings-") + c.name);
        if (c.json) std::ofstream(dir / "settings.json") << c.json;
        // No date server: these end at the settings file, where an override
        // would be refused before the fault each case is about.
        ExpectStartRefused(dir, dir / "settings.json", c.says);
    }
}

// The settings popup offers the brisk pace to every player, so its table is
// checked at start beside the settings' own, whichever one is chosen.
TEST(CommandLine, ABrokenPaceTableEndsTheStartWithOneLineNamingIt) {
    const fs::path dir = FreshDir("pace-table");
    fs::create_directories(dir / "economy");
    fs::copy_file(DefaultSettingsPath(), dir / "settings.json");
    fs::copy_file(EconomyPath("standard"), dir / "economy" / "standard.json");
    std::ofstream(dir / "economy" / "brisk.json") << "{\"boxes\": {}}";
    ExpectStartRefused(dir, dir / "economy" / "brisk.json", "is missing");
}

// No save command is sent, so 8080 can reach the store only through the save the signal sets off.
TEST(Signals, EverySignalThatEndsTheConsoleSavesFirst) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        const fs::path file = FreshDir("signal-" + std::to_string(sig)) / "prefs.sqlite3";
        LiveProcess game({"--console", "--prefs", file.string()});
        ASSERT_TRUE(game.Ask("wait 3").value("ok", false)) << game.Stderr();
        // Ask returns with the answer, so the coins are set before the signal goes out.
        ASSERT_TRUE(game.Ask("set COIN 8080").value("ok", false));
        game.Signal(sig);  // while the console waits for its next line
        const int status = game.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal, no save";
        // The shell's way of telling a death by signal: SIGTERM is 15, so 143 is expected.
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        EXPECT_EQ(CoinsOnNextLaunch(file), "8080");
    }
}

TEST(Signals, ASignalInTheMiddleOfALongWaitSavesWithoutWaitingItOut) {
    const fs::path file = FreshDir("signal-wait") / "prefs.sqlite3";
    LiveProcess game({"--console", "--prefs", file.string()});
    ASSERT_TRUE(game.Ask("wait 3").value("ok", false)) << game.Stderr();
    ASSERT_TRUE(game.Ask("set COIN 9090").value("ok", false));
    // Send does not wait for an answer as Ask does; with Ask the signal could not come in the
    // middle of the wait.
    game.Send("wait 100000");  // hours of game time: minutes of frames
    // Gives the console time to read the line and be inside the wait when the signal arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game.Signal(SIGTERM);
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(CoinsOnNextLaunch(file), "9090");
}

TEST(Signals, TermEndsTheWindowWithASave) {
    // The window says nothing when the game scene is up, so the signal comes
    // after a pause long enough to pass the logo; a slow machine (a sanitizer
    // build under load) gets longer pauses on later tries. Only a save stores
    // the identifier the title makes in memory.
    std::string why;
    // The first try that finds an identifier ends the test. Only a missing identifier leads to a
    // longer try; a death by the signal itself fails at once.
    for (int seconds : {5, 15, 40}) {
        const fs::path file = FreshDir("signal-window-" + std::to_string(seconds)) / "prefs.sqlite3";
        LiveProcess game({"--prefs", file.string()}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        game.Signal(SIGTERM);
        const int status = game.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << game.Stderr();
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << game.Stderr();
        test::RawDb stored(file);
        const auto rows = stored.Dump();
        // count comes first because at throws for a key that is not there.
        if (rows.count("UNIQUE_USER_ID") && rows.at("UNIQUE_USER_ID").size() > 9u) return;
        why = "no identifier saved after " + std::to_string(seconds) + " s: " + game.Stderr();
    }
    FAIL() << why;
}

}  // namespace
