// A process killed at any moment of a save must leave the store holding the
// whole state of before or after that save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/pref_store_sqlite.h"
#include "test_support.h"

namespace {

[[noreturn]] void SaveForever(const std::filesystem::path& file, int ready_fd) {
    platform::SqlitePrefStore store(file);
    ProtectedPrefs::SetStore(&store);
    for (bool signalled = false;; ) {
        for (int seed : {1, 2}) {
            test::FillSavedFields(seed);
            GameVar::Save();
        }
        if (!signalled) {
            const char byte = 1;
            (void)!write(ready_fd, &byte, 1);
            close(ready_fd);
            signalled = true;
        }
    }
}

std::vector<GameVarValue> StateOf(int seed) {
    test::FillSavedFields(seed);
    return test::SavedSnapshot();
}

TEST(InterruptedSave, KilledSaverLeavesOneWholeState) {
    test::InstallShippedKeys();
    const auto state_a = StateOf(1);
    const auto state_b = StateOf(2);
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> delay_us(0, 15000);

    for (int round = 0; round < 30; ++round) {
        test::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite3";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(file, fds[1]);
        }
        close(fds[1]);
        char byte = 0;
        ASSERT_EQ(read(fds[0], &byte, 1), 1) << "saver died before its first saves";
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        platform::SqlitePrefStore store(file);
        ProtectedPrefs::SetStore(&store);
        GameVar::ResetToDefaults();
        GameVar::Load();
        const auto loaded = test::SavedSnapshot();
        ProtectedPrefs::SetStore(nullptr);
        EXPECT_TRUE(loaded == state_a || loaded == state_b) << "round " << round << " mixed states";
    }
    GameVar::ResetToDefaults();
}

// A second window or a backup tool reading while the game saves: every load
// is wholly one committed save, and none waits for the saver's lock.
TEST(InterruptedSave, LoadBesideAnotherSavingProcessIsNeverTorn) {
    test::InstallShippedKeys();
    const auto state_a = StateOf(1);
    const auto state_b = StateOf(2);
    test::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        SaveForever(file, fds[1]);
    }
    close(fds[1]);
    char byte = 0;
    ASSERT_EQ(read(fds[0], &byte, 1), 1) << "saver died before its first saves";
    close(fds[0]);

    platform::SqlitePrefStore store(file);
    ProtectedPrefs::SetStore(&store);
    int seen_a = 0, seen_b = 0, failed = 0;
    for (int round = 0; round < 300; ++round) {
        GameVar::ResetToDefaults();
        if (!GameVar::Load()) ++failed;
        const auto loaded = test::SavedSnapshot();
        seen_a += loaded == state_a;
        seen_b += loaded == state_b;
    }
    ProtectedPrefs::SetStore(nullptr);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(seen_a + seen_b, 300) << "torn loads: " << 300 - seen_a - seen_b;
    GameVar::ResetToDefaults();
}

}  // namespace
