// A process killed at any moment of a save must leave the store holding the
// whole state of before or after that save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <new>
#include <random>
#include <thread>

#include "platform/pref_store_sqlite.h"
#include "test_support.h"

namespace {

// The saver's phase lives in memory shared with the test, so it outlives the kill.
torture::Phase* SharedPhase() {
    void* mem = mmap(nullptr, sizeof(torture::Phase), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) return nullptr;
    return new (mem) torture::Phase;
}

// Starts a saver child and returns once it has saved A and begun its loop.
pid_t StartSaver(const std::filesystem::path& file, torture::Phase& phase, int max_gap_us = 1000) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        torture::SaveAlternately(file, phase, [&] {
            const char byte = 1;
            (void)!write(fds[1], &byte, 1);
            close(fds[1]);
        }, max_gap_us);
    }
    close(fds[1]);
    char byte = 0;
    const bool started = child > 0 && read(fds[0], &byte, 1) == 1;
    close(fds[0]);
    if (child > 0 && !started) waitpid(child, nullptr, 0);
    return started ? child : -1;
}

TEST(InterruptedSave, KilledSaverLeavesOneWholeState) {
    test::InstallShippedKeys();
    const auto state_a = torture::StateOf(torture::kA);
    const auto state_b = torture::StateOf(torture::kB);
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> delay_us(0, 15000);

    torture::Phase* phase = SharedPhase();
    ASSERT_NE(phase, nullptr);
    for (int round = 0; round < 30; ++round) {
        test::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite3";
        const pid_t child = StartSaver(file, *phase);
        ASSERT_GT(child, 0) << "saver died before its first saves";
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const uint32_t state = phase->state();
        const int which = phase->which();

        platform::SqlitePrefStore store(file);
        ProtectedPrefs::SetStore(&store);
        GameVar::ResetToDefaults();
        GameVar::Load();
        const auto verdict = torture::Judge(test::SavedSnapshot(), state_a, state_b);
        ProtectedPrefs::SetStore(nullptr);
        EXPECT_NE(verdict.which, 0) << "round " << round << ": " << verdict.problem;
        // A save that returned is kept; one cut short may have landed or not.
        if (state == torture::Phase::kSaved) {
            EXPECT_EQ(verdict.which, which) << "round " << round << ": the finished save of "
                                            << torture::StateName(which) << " was lost";
        }
    }
    munmap(phase, sizeof(torture::Phase));
    GameVar::ResetToDefaults();
}

// A second window or a backup tool reading while the game saves: every load
// is wholly one committed save, and none waits for the saver's lock.
TEST(InterruptedSave, LoadBesideAnotherSavingProcessIsNeverTorn) {
    test::InstallShippedKeys();
    const auto state_a = torture::StateOf(torture::kA);
    const auto state_b = torture::StateOf(torture::kB);
    test::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    torture::Phase* phase = SharedPhase();
    ASSERT_NE(phase, nullptr);
    // No pause between saves: the loads meet a save in flight as often as can be.
    const pid_t child = StartSaver(file, *phase, 0);
    ASSERT_GT(child, 0) << "saver died before its first saves";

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
    munmap(phase, sizeof(torture::Phase));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(seen_a + seen_b, 300) << "torn loads: " << 300 - seen_a - seen_b;
    GameVar::ResetToDefaults();
}

}  // namespace
