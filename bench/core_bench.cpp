// Save/Load against a real file store, number text and the power formula.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include <sqlite3.h>

#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/settings.h"
#include "platform/pref_store_sqlite.h"
#include "tools/save_torture/save_states.h"

namespace {

namespace fs = std::filesystem;

// A new SQLite save in its own temporary folder, plugged into the global ProtectedPrefs while the
// object lives. As that hook is shared, keep only one alive at a time.
struct FileStore {
    FileStore() {
        std::string tmpl = (fs::temp_directory_path() / "toseong-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        dir = mkdtemp(tmpl.data());
        store = std::make_unique<platform::SqlitePrefStore>(dir / "prefs.sqlite3");
        const Settings s = LoadSettings(DefaultSettingsPath());
        ProtectedPrefs::SetPrivateKey(s.private_key);
        ProtectedPrefs::SetEncryptedKey(s.keys);
        ProtectedPrefs::SetStore(store.get());
        GameVar::ResetToDefaults();
        GameVar::COIN = *BigInt::Parse("123456789012345678901234567890");
    }
    ~FileStore() {
        // Unhooked first, so ProtectedPrefs is not left pointing at a destroyed store; the store
        // then goes before the folder that holds its file.
        ProtectedPrefs::SetStore(nullptr);
        store.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<platform::SqlitePrefStore> store;
};

// Nothing changed since the last save: only the time of the save is written.
void BM_Save(benchmark::State& state) {
    // From here on fs is the store and hides the namespace alias of the same name.
    FileStore fs;
    for (auto _ : state) GameVar::Save();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The usual save during play: the coins and a few others changed.
void BM_SaveCoinsChanged(benchmark::State& state) {
    FileStore fs;
    for (auto _ : state) {
        GameVar::COIN += 1;
        GameVar::current_ox -= 1;
        GameVar::free_gacha_time += 0.5f;
        GameVar::Save();
    }
}
BENCHMARK(BM_SaveCoinsChanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every field changed: what each save cost before saves kept to what changed.
void BM_SaveEveryFieldChanged(benchmark::State& state) {
    FileStore fs;
    int seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        torture::FillSavedFields(seed = 3 - seed);
        state.ResumeTiming();
        GameVar::Save();
    }
}
BENCHMARK(BM_SaveEveryFieldChanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Load(benchmark::State& state) {
    FileStore fs;
    // One save first, so that Load has stored values to read.
    GameVar::Save();
    for (auto _ : state) GameVar::Load();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Another program's connection that holds the write lock while the game runs.
struct HeldLock {
    explicit HeldLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db);
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. The UPDATE
        // needs the prefs table to exist, and nothing commits it.
        sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE prefs SET value = '1' WHERE key = 'COIN'", nullptr, nullptr,
                     nullptr);
    }
    ~HeldLock() {
        // Drops the change to COIN and gives the lock back.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
};

// The frame that tries to save while another program holds the lock: it
// waits a few milliseconds at most, then gives up.
void BM_SaveRefusedByAHeldLock(benchmark::State& state) {
    FileStore fs;
    GameVar::Save();
    // Declared after the store, so it is destroyed first and its connection is closed before the
    // folder is removed.
    HeldLock lock(fs.dir / "prefs.sqlite3");
    std::ostringstream quiet;
    std::streambuf* old = std::cerr.rdbuf(quiet.rdbuf());  // one line per refused save
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameVar::Save());
        // Emptied each round, or the captured messages would pile up over the whole run.
        quiet.str({});
    }
    // Put back before quiet is destroyed, or cerr would keep a dangling buffer.
    std::cerr.rdbuf(old);
}
BENCHMARK(BM_SaveRefusedByAHeldLock)->Unit(benchmark::kMillisecond);

// The other connection's write stays uncommitted throughout; SQLite lets readers go on beside such
// a lock.
void BM_LoadBesideAHeldLock(benchmark::State& state) {
    FileStore fs;
    GameVar::Save();
    HeldLock lock(fs.dir / "prefs.sqlite3");
    for (auto _ : state) benchmark::DoNotOptimize(GameVar::Load());
}
BENCHMARK(BM_LoadBesideAHeldLock)->Unit(benchmark::kMillisecond);

void BM_GetGoldText44Digits(benchmark::State& state) {
    // Parsed outside the loop, so only the formatting is timed.
    const BigInt v = *BigInt::Parse("12345678901234567890123456789012345678901234");
    for (auto _ : state) benchmark::DoNotOptimize(GameVar::GetGoldText(v));
}
BENCHMARK(BM_GetGoldText44Digits)->Unit(benchmark::kMicrosecond);

void BM_Get_km16Digits(benchmark::State& state) {
    const BigInt v = *BigInt::Parse("1234567890123456");
    for (auto _ : state) benchmark::DoNotOptimize(GameVar::Get_km(v));
}
BENCHMARK(BM_Get_km16Digits)->Unit(benchmark::kMicrosecond);

void BM_PowerTotalPickaxe47(benchmark::State& state) {
    // GameVar is global and keeps what earlier benchmarks set, such as the coins from FileStore.
    GameVar::ResetToDefaults();
    GameVar::BASE_POWER_KIM = 1000;
    GameVar::cur_kok_index = 47;
    for (auto _ : state) {
        GameVar::calurate_power_total_kim();
        // The result lands in a global, not a return value, so that is what the compiler is told
        // to keep.
        benchmark::DoNotOptimize(GameVar::TOTAL_POWER_KIM);
    }
}
BENCHMARK(BM_PowerTotalPickaxe47)->Unit(benchmark::kMicrosecond);

}  // namespace
