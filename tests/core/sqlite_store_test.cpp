/*
 * Tests SqlitePrefStore against real files in a temporary folder: exact values and types,
 * transactions, the revision a save relies on, damaged files and the default path. Most tests
 * write through one connection and read through a second one on the same file, so that what they
 * check has reached the database and not just the first object. The damage tests spoil the file
 * while no connection is open and then expect the constructor to move it aside, say so in one line
 * on stderr and go on with an empty store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/pref_store_sqlite.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePrefStore;

class SqliteStore : public ::testing::Test {
protected:
    fs::path File() const { return dir.path() / "prefs.sqlite3"; }
    test::TempDir dir;
};

TEST_F(SqliteStore, AwkwardKeysAndValuesSurviveAReopen) {
    // The texts would break statements glued together from strings, or C strings cut at a NUL. The
    // one with a NUL gives its length, 3, because the literal alone would end after the "a".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "value"},
        {"quote'key\"", "it's \"quoted\""},
        {"semi;colon", "'; DROP TABLE prefs; --"},
        {"한글키", "토성의 눈물 🌊"},
        {std::string(10000, 'k'), std::string(10000, 'v')},
        {"empty", ""},
        {"nul", std::string("a\0b", 3)},
        {"percent %s ?1", "?1 %d"},
    };
    {
        // The block closes this connection before the next one opens the file.
        SqlitePrefStore store(File());
        for (const auto& [k, v] : cases) store.SetString(k, v);
    }
    SqlitePrefStore store(File());
    for (const auto& [k, v] : cases) {
        EXPECT_TRUE(store.HasKey(k)) << k.substr(0, 20);
        // The default is not empty, so the entry with an empty value can be told from a lost one.
        EXPECT_EQ(store.GetString(k, "missing"), v) << k.substr(0, 20);
    }
}

TEST_F(SqliteStore, TypesReadBackExactlyAndMismatchesGiveTheDefault) {
    SqlitePrefStore store(File());
    // The lowest int has no positive counterpart, and 0.0025 has no exact binary form; both must
    // come back as the very same value.
    store.SetInt("i", INT32_MIN);
    store.SetFloat("f", 0.0025f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetInt("i"), INT32_MIN);
    EXPECT_EQ(store.GetFloat("f"), 0.0025f);
    // The text "12" is not turned into a number, and below the int is not turned into a float or a
    // text: a read of another type gives the caller's default.
    EXPECT_EQ(store.GetInt("s", 7), 7);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetFloat("i", 1.5f), 1.5f);
    // Writing under an existing key replaces both the value and its type.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetString("i"), "now text");
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    EXPECT_EQ(store.GetInt("missing", 3), 3);
}

TEST_F(SqliteStore, RolledBackTransactionLeavesNoTrace) {
    SqlitePrefStore store(File());
    store.SetInt("kept", 1);
    {
        // Leaving the block without Commit makes the transaction's destructor roll back: the old
        // value returns and the new key vanishes.
        eng::PrefTransaction tx(store);
        store.SetInt("kept", 2);
        store.SetInt("dropped", 3);
    }  // no Commit
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("dropped"));
    {
        eng::PrefTransaction tx(store);
        store.SetInt("kept", 4);
        tx.Commit();
    }
    SqlitePrefStore reopened(File());
    EXPECT_EQ(reopened.GetInt("kept"), 4);
}

// A save trusts what it wrote before only while the revision stays; it must
// move with every change, another connection's too, and stay for our own
// reads and commits.
TEST_F(SqliteStore, RevisionMovesWithEveryChangeToWhatItHolds) {
    SqlitePrefStore store(File());
    store.SetInt("k", 1);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a write", [&] { store.SetInt("k", 2); }},
        {"a delete", [&] { store.DeleteKey("k"); }},
        {"a rolled back transaction", [&] { eng::PrefTransaction tx(store); store.SetInt("k", 3); }},
        {"another connection's commit", [&] {
             SqlitePrefStore other(File());
             other.SetInt("k", 4);
         }},
    };
    // A transaction without writes, standing for a save that found nothing to do. The revision is
    // compared only after one of these, so another connection's commit has to be noticed by then,
    // not at the instant it happens.
    auto empty_save = [&] {
        eng::PrefTransaction tx(store);
        ASSERT_TRUE(tx.Commit());
    };
    for (const auto& c : cases) {
        empty_save();
        const uint64_t before = store.Revision();
        (void)store.GetInt("k");
        empty_save();
        // If our own reads or commits moved the revision, each save would distrust the one before
        // and write every field again.
        EXPECT_EQ(store.Revision(), before) << c.what << ": our reads and commits";
        c.change();
        empty_save();
        // This holds for the rollback too: the value ends as it began, but a save made inside it
        // would remember entries that are gone.
        EXPECT_NE(store.Revision(), before) << c.what;
    }
}

TEST_F(SqliteStore, DamagedFileIsKeptAsideAndAnEmptyStoreStarts) {
    const std::string garbage = "this is not a database\x01\x02\xff" + std::string(5000, '\x7f');
    {
        // The temporary stream closes at the end of this statement, so all bytes are in the file
        // before the store opens it.
        std::ofstream(File(), std::ios::binary) << garbage;
    }
    // The message is printed while the store is being constructed, so the capture has to start
    // first.
    testing::internal::CaptureStderr();
    SqlitePrefStore store(File());
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    ASSERT_FALSE(store.damaged_copy().empty());
    EXPECT_NE(store.damaged_copy().filename().string().find("prefs.sqlite3.damaged-"), std::string::npos);
    std::ifstream kept(store.damaged_copy(), std::ios::binary);
    // The copy must match byte for byte, as it is all that is left of the player's data.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("after", 5);
    SqlitePrefStore reopened(File());
    EXPECT_EQ(reopened.GetInt("after"), 5);
    // The second opening finds a good database, so nothing is set aside again.
    EXPECT_TRUE(reopened.damaged_copy().empty());
}

TEST_F(SqliteStore, DamagedPagesBehindAValidHeaderAreCaughtAndToldInOneLine) {
    // Where the scribbles land: inside the first page, or over later pages
    // (the integrity check then has a report of many lines to give).
    for (const std::streamoff at : {std::streamoff(1024), std::streamoff(3 * 4096 + 40)}) {
        SCOPED_TRACE(at);
        // Clears the database and the damaged copy of the previous pass, which share this folder.
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
        {
            SqlitePrefStore store(File());
            // 500 values of 100 characters make at least 50,000 bytes, so the file reaches well
            // past the end of the later scribble at 12,328 + 8,192 = 20,520.
            for (int i = 0; i < 500; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'x'));
        }
        // Fold the WAL in, then scribble.
        {
            SqlitePrefStore store(File());
        }
        {
            // Opened for reading and writing, which keeps the content; opening for output alone
            // would empty the file.
            std::fstream f(File(), std::ios::binary | std::ios::in | std::ios::out);
            // Both offsets lie behind the 100-byte SQLite header, so the file still looks like a
            // database when it is opened.
            f.seekp(at);
            const std::string junk(8192, '\xA5');
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        testing::internal::CaptureStderr();
        SqlitePrefStore store(File());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.damaged_copy().empty());
        EXPECT_FALSE(store.HasKey("k1"));
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // A bound on length as well as on lines: a long report merely joined into one line would
        // fail here.
        EXPECT_LT(err.size(), 600u) << err;
    }
}

TEST(SqliteStorePath, DefaultFollowsXdgDataHomeThenHome) {
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    // Copied because setenv may invalidate what getenv returned. The old pointers are used later
    // only to tell whether the variable was set at all.
    const std::string saved_xdg = old_xdg ? old_xdg : "";
    const std::string saved_home = old_home ? old_home : "";

    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(SqlitePrefStore::DefaultPath(), fs::path("/data/xdg/toseong/prefs.sqlite3"));
    // An empty variable counts as unset, so the path falls back to HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/miner", 1);
    EXPECT_EQ(SqlitePrefStore::DefaultPath(), fs::path("/home/miner/.local/share/toseong/prefs.sqlite3"));
    setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored, as XDG says
    EXPECT_EQ(SqlitePrefStore::DefaultPath(), fs::path("/home/miner/.local/share/toseong/prefs.sqlite3"));

    // A variable that was missing is removed again, not left behind as an empty one, so later
    // tests see the environment they started with.
    if (old_xdg) setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    if (old_home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
}

TEST_F(SqliteStore, CreatesMissingFolders) {
    // Neither "a" nor "b" exists yet; SQLite creates a missing file but not its folders, so the
    // store has to make them first.
    const fs::path nested = dir.path() / "a" / "b" / "prefs.sqlite3";
    SqlitePrefStore store(nested);
    store.SetInt("x", 1);
    EXPECT_TRUE(fs::exists(nested));
}

}  // namespace
