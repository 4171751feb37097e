// A save either lands whole or changes nothing, and a store in trouble at
// launch is never moved or written unless it is truly damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/pref_store_sqlite.h"
#include "store_fixture.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePrefStore;
using Mode = SqlitePrefStore::Mode;

// Counts line ends, so text after the last newline does not count.
size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

// Gives each test its own folder and a ProtectedPrefs with keys but no store. Tests attach a local
// SqlitePrefStore by pointer and must detach it before it goes out of scope.
class StoreTrouble : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallShippedKeys();
        GameVar::ResetToDefaults();
    }
    void TearDown() override {
        // Also clears the pointer when a failed ASSERT returned before the detach.
        ProtectedPrefs::SetStore(nullptr);
        GameVar::ResetToDefaults();
    }
    fs::path File() const { return dir.path() / "prefs.sqlite3"; }

    // A closed store file holding the state of `seed`.
    void WriteSave(int seed) {
        SqlitePrefStore store(File());
        ProtectedPrefs::SetStore(&store);
        test::FillSavedFields(seed);
        ASSERT_TRUE(GameVar::Save());
        ProtectedPrefs::SetStore(nullptr);
    }

    // Acts as the next launch: a new store on the same file, with memory reset first so that a
    // field the load misses shows up as a default. It uses EXPECT because ASSERT cannot return
    // from a function with a result.
    std::vector<GameVarValue> LoadFresh() {
        SqlitePrefStore store(File());
        ProtectedPrefs::SetStore(&store);
        GameVar::ResetToDefaults();
        EXPECT_TRUE(GameVar::Load());
        ProtectedPrefs::SetStore(nullptr);
        return test::SavedSnapshot();
    }

    test::TempDir dir;
};

// What makes a save impossible, and what lifts it.
struct Refusal {
    const char* name;
    // Both run on the other connection, and end must undo start completely, since the same store
    // then has to save.
    std::function<void(test::RawDb&)> start, end;
};

TEST_F(StoreTrouble, RefusedSaveChangesNothingSaysOneLineAndTheNextSaveLands) {
    const std::vector<Refusal> refusals = {
        {"another program holds the write lock",
         [](test::RawDb& db) { db.Exec("BEGIN IMMEDIATE"); },
         [](test::RawDb& db) { db.Exec("ROLLBACK"); }},
        // A write that fails halfway through the save, as on a full disk.
        {"a write fails in the middle",
         [](test::RawDb& db) {
             // One trigger for each kind of write, so the save fails whichever it uses. Only the
             // KIM_POWER_LV row raises the error, so rows written before it have to be rolled
             // back.
             for (const char* when : {"INSERT", "UPDATE"})
                 db.Exec(std::string("CREATE TRIGGER full_") + when + " BEFORE " + when +
                         " ON prefs WHEN NEW.key = 'KIM_POWER_LV' BEGIN SELECT RAISE(ABORT, "
                         "'database or disk is full'); END");
         },
         [](test::RawDb& db) { db.Exec("DROP TRIGGER full_INSERT; DROP TRIGGER full_UPDATE"); }},
    };
    test::FillSavedFields(2);
    // Taken before the loop, because WriteSave(1) overwrites the fields in memory.
    const auto state_b = test::SavedSnapshot();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Starts each case from a new database.
        fs::remove(File());
        WriteSave(1);
        SqlitePrefStore store(File());
        ProtectedPrefs::SetStore(&store);
        test::RawDb other(File());
        const auto before = other.Dump();
        r.start(other);

        test::FillSavedFields(2);
        testing::internal::CaptureStderr();
        const bool first = GameVar::Save();
        // A second try must fail in the same clean way, with its own single line, and not trip
        // over what the first one left open.
        const bool second = GameVar::Save();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(Lines(err), 2u) << err;  // one line per failed save, not per entry
        EXPECT_EQ(other.Dump(), before);
        EXPECT_EQ(test::SavedSnapshot(), state_b);  // the state waits in memory

        r.end(other);
        // The same store object saves again without being reopened.
        EXPECT_TRUE(GameVar::Save());
        ProtectedPrefs::SetStore(nullptr);
        // Read through a new store, so this checks the file and not what memory still holds.
        EXPECT_EQ(LoadFresh(), state_b);
    }
}

// The other connection's changes are not committed, so a store opened meanwhile must see the last
// commit: neither COIN 999 nor the missing BOMUL rows.
TEST_F(StoreTrouble, LoadReadsTheCommittedSaveWhileAnotherProgramIsMidSave) {
    WriteSave(1);
    // WriteSave leaves its seed's state in memory, so this is what the file holds.
    const auto state_a = test::SavedSnapshot();
    test::RawDb other(File());
    other.Exec("BEGIN IMMEDIATE");
    other.Exec("UPDATE prefs SET value = '999' WHERE key = 'COIN'");
    other.Exec("DELETE FROM prefs WHERE key LIKE 'BOMUL%'");

    SqlitePrefStore store(File());
    ProtectedPrefs::SetStore(&store);
    GameVar::ResetToDefaults();
    EXPECT_TRUE(GameVar::Load());
    EXPECT_EQ(test::SavedSnapshot(), state_a);
    other.Exec("ROLLBACK");
}

// How the file is set up before launch, and what the launch must make of it.
struct Launch {
    const char* name;
    bool good_save;  // a whole save was there, to be read back
    // Returns a holder that keeps the trouble going while it lives and lifts it when destroyed.
    // Null means this machine cannot produce it.
    std::function<std::shared_ptr<void>(const fs::path& file)> trouble;
    Mode mode;
    bool save_read;  // the launch reads the save although it cannot write it
};

TEST_F(StoreTrouble, LaunchNextToTroubleLeavesTheFileAsItWas) {
    auto frozen = [](fs::path p) -> std::shared_ptr<void> {
        auto f = std::make_shared<test::Frozen>(std::move(p));
        return f->ok() ? f : nullptr;
    };
    const std::vector<Launch> launches = {
        {"another program keeps it locked", true,
         [](const fs::path& file) -> std::shared_ptr<void> {
             auto db = std::make_shared<test::RawDb>(file);
             // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking
             // mode shuts readers out too, which is why this case expects Detached and not
             // ReadOnly.
             db->Exec("PRAGMA locking_mode=EXCLUSIVE");
             db->Exec("BEGIN EXCLUSIVE");
             // Left uncommitted: closing the connection rolls it back, so the later load finds the
             // old COIN.
             db->Exec("UPDATE prefs SET value = '1' WHERE key = 'COIN'");
             return db;
         },
         Mode::Detached, false},
        {"read-only file", true, [&](const fs::path& file) { return frozen(file); }, Mode::ReadOnly, true},
        {"read-only folder", true, [&](const fs::path& file) { return frozen(file.parent_path()); },
         Mode::ReadOnly, true},
        {"damaged file in a read-only folder: the move fails", false,
         [&](const fs::path& file) {
             // The temporary stream closes at the end of this statement, so the bytes are in the
             // file before the folder is frozen. Moving the file away would need a write to that
             // folder.
             std::ofstream(file, std::ios::binary) << "not a database at all" << std::string(3000, '\xee');
             return frozen(file.parent_path());
         },
         Mode::Detached, false},
    };
    for (const Launch& l : launches) {
        SCOPED_TRACE(l.name);
        fs::remove_all(File());
        for (const char* side : {"-wal", "-shm"}) fs::remove(File().string() + side);
        GameVar::ResetToDefaults();
        if (l.good_save) WriteSave(3);
        // WriteSave already left this state in memory; the damaged case skips it, so the fields
        // are filled here for both.
        test::FillSavedFields(3);
        const auto saved = test::SavedSnapshot();
        GameVar::ResetToDefaults();
        const auto defaults = test::SavedSnapshot();
        {
            // Lives to the end of this block, so the trouble is lifted before the next launch is
            // tried and before the next case deletes the file.
            std::shared_ptr<void> trouble = l.trouble(File());
            if (!trouble) GTEST_SKIP() << "this machine cannot make a file read-only";
            // Taken once the trouble is in place, so side files made by the other connection
            // belong to the expected state.
            const auto files = test::FilesBeside(File());
            testing::internal::CaptureStderr();
            {
                // The inner block closes the store before the files are compared, so anything
                // written on closing would show too.
                SqlitePrefStore store(File());
                ProtectedPrefs::SetStore(&store);
                EXPECT_EQ(store.mode(), l.mode);
                EXPECT_FALSE(store.Writable());
                EXPECT_TRUE(store.damaged_copy().empty());
                // Load succeeds even without a readable store; the fields then stay at their
                // defaults.
                EXPECT_TRUE(GameVar::Load());
                EXPECT_EQ(test::SavedSnapshot(), l.save_read ? saved : defaults);
                // Gives the save something new to write, so an unchanged file means that the save
                // was refused.
                GameVar::COIN = 424242;
                EXPECT_FALSE(GameVar::Save());
                ProtectedPrefs::SetStore(nullptr);
            }
            const std::string err = testing::internal::GetCapturedStderr();
            // One line at the launch, one for the refused save.
            EXPECT_EQ(Lines(err), 2u) << err;
            EXPECT_EQ(err.find("kept as"), std::string::npos) << err;
            EXPECT_EQ(test::FilesBeside(File()), files) << "the file and its side files as they were";
        }
        if (l.good_save) {
            EXPECT_EQ(LoadFresh(), saved) << "the next launch finds the save intact";
        }
    }
}

// A launch on a disk with no byte free: the save is read, nothing is written,
// and no side file stays behind to stop the next launch from reading it.
TEST_F(StoreTrouble, FullDiskAtLaunchPlaysOnTheSaveReadOnlyAndLeavesEveryFileAsItWas) {
    // Mounted inside the test's folder. As a local it is unmounted before the fixture removes that
    // folder.
    test::SmallDisk disk(dir.path() / "disk");
    if (!disk.ok()) GTEST_SKIP() << "mounting a small tmpfs is not allowed here, so no disk can be made full";
    const fs::path file = disk.path() / "prefs.sqlite3";
    {
        SqlitePrefStore store(file);
        ProtectedPrefs::SetStore(&store);
        test::FillSavedFields(3);
        ASSERT_TRUE(GameVar::Save());
        ProtectedPrefs::SetStore(nullptr);
    }
    const auto saved = test::SavedSnapshot();
    disk.Fill();
    // The round with a save comes first, because the second round deletes it.
    for (const bool with_save : {true, false}) {
        SCOPED_TRACE(with_save ? "a save on the full disk" : "no save yet on the full disk");
        if (!with_save) {
            fs::remove(file);
            disk.Fill();  // what the save held is free again
        }
        const auto files = test::FilesBeside(file);
        GameVar::ResetToDefaults();
        const auto defaults = test::SavedSnapshot();
        testing::internal::CaptureStderr();
        // The second launch shows that the first left nothing behind that changes the outcome.
        for (int launch = 0; launch < 2; ++launch) {
            SqlitePrefStore store(file);
            ProtectedPrefs::SetStore(&store);
            EXPECT_EQ(store.mode(), with_save ? Mode::ReadOnly : Mode::Detached);
            EXPECT_FALSE(store.Writable());
            GameVar::ResetToDefaults();
            EXPECT_TRUE(GameVar::Load());
            EXPECT_EQ(test::SavedSnapshot(), with_save ? saved : defaults) << "launch " << launch;
            EXPECT_FALSE(GameVar::Save());
            ProtectedPrefs::SetStore(nullptr);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // Two launches, each with one line on opening and one for the refused save.
        EXPECT_EQ(Lines(err), 4u) << err;
        EXPECT_EQ(test::FilesBeside(file), files);
        // Counts whatever is on the disk, so a new file under a name that FilesBeside does not
        // look for is caught as well.
        size_t entries = size_t(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()));
        EXPECT_EQ(entries, with_save ? 2u : 1u) << "the filler, and the save where there was one";
    }
}

// Another program's database under the store's name.
struct Foreign {
    const char* name;
    const char* sql;
};

// A file counts as the game's own only if its prefs table has the exact shape and stands alone.
// Any other valid database is neither read, written nor moved aside as damaged.
TEST_F(StoreTrouble, AnotherProgramsDatabaseIsRefusedAndLeftByteIdentical) {
    const std::vector<Foreign> files = {
        {"other tables", "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'a')"},
        {"a prefs table of another shape",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES ('COIN', '5')"},
        {"a prefs table with one column more",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, note)"},
        {"this game's table beside another",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
         "CREATE TABLE extra (x)"},
        {"other tables, in WAL mode",
         "PRAGMA journal_mode=WAL; CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"},
    };
    for (const Foreign& f : files) {
        SCOPED_TRACE(f.name);
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
        {
            test::RawDb db(File());
            db.Exec(f.sql);
        }
        const auto before = test::FilesBeside(File());
        testing::internal::CaptureStderr();
        {
            SqlitePrefStore store(File());
            ProtectedPrefs::SetStore(&store);
            EXPECT_EQ(store.mode(), Mode::Detached);
            EXPECT_TRUE(store.damaged_copy().empty());
            // One of the files does have a COIN row in its own prefs table, and it must not be
            // taken for a save.
            EXPECT_FALSE(store.HasKey("COIN"));
            EXPECT_FALSE(GameVar::Save());
            ProtectedPrefs::SetStore(nullptr);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("is not this game's store"), std::string::npos) << err;
        // One line for the refusal on opening and one for the failed save.
        EXPECT_EQ(Lines(err), 2u) << err;
        EXPECT_EQ(test::FilesBeside(File()), before);
    }
}

TEST_F(StoreTrouble, AFolderInPlaceOfTheFileIsLeftAlone) {
    // The folder has something in it, so the test also shows that its contents survive.
    fs::create_directories(File() / "inside");
    testing::internal::CaptureStderr();
    {
        SqlitePrefStore store(File());
        EXPECT_EQ(store.mode(), Mode::Detached);
        ProtectedPrefs::SetStore(&store);
        EXPECT_FALSE(GameVar::Save());
        ProtectedPrefs::SetStore(nullptr);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is a folder"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    // Still the only entry, so no copy or side file was put beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
