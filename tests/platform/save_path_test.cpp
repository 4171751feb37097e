// The save moves into SDL's preference folder without a player losing it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/save_path.h"

namespace fs = std::filesystem;

namespace {

// Runs plat::ResolveSavePath on real files under the temp directory and checks both the path it
// returns and what is on disk afterwards. Folder lays out an old place and an empty preference
// place, Write puts saves into them, and Read takes back the bytes at the returned path. Each case
// makes its own Folder, so no file from one case is seen by the next.
struct Folder {
    fs::path root = fs::temp_directory_path() / ("toseong-save-path-" + std::to_string(::getpid()));
    Folder() {
        // Process ids are reused, so a run that was killed may have left this very folder behind.
        fs::remove_all(root);
        fs::create_directories(root / "old" / "toseong");
        fs::create_directories(root / "pref");
    }
    ~Folder() {
        std::error_code ec;
        // The error_code form does not throw; an exception leaving a destructor would end the
        // whole test run.
        fs::remove_all(root, ec);
    }
    fs::path legacy() const { return root / "old" / "toseong" / "prefs.sqlite3"; }
};

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next call looks for it.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SavePath, AnOlderSaveIsMovedWholeWithItsJournal) {
    Folder f;
    Write(f.legacy(), "old save");
    // SQLite finds a rollback journal by the database's full name plus "-journal", so a save moved
    // without it could not undo an interrupted write.
    Write(f.legacy().string() + "-journal", "its journal");
    const fs::path got = plat::ResolveSavePath(f.root / "pref", f.legacy());
    EXPECT_EQ(got, f.root / "pref" / "prefs.sqlite3");
    EXPECT_EQ(Read(got), "old save");
    EXPECT_EQ(Read(got.string() + "-journal"), "its journal");
    EXPECT_FALSE(fs::exists(f.legacy()));
    EXPECT_FALSE(fs::exists(f.legacy().string() + "-journal"));
}

TEST(SavePath, WhereTheSaveEndsUp) {
    struct Case {
        const char* what;
        bool old_save, new_save;
        const char* pref;  // the preference folder under the test root; null: SDL has none
        const char* expect_dir;
        const char* expect_text;
    } cases[] = {
        {"a first game", false, false, "pref", "pref", nullptr},
        {"already moved: the newer save wins, the old one is left", true, true, "pref", "pref", "new"},
        {"no preference folder: the old place", true, false, nullptr, "old/toseong", "old"},
        {"the move fails: the old save where it is", true, false, "missing/pref", "old/toseong", "old"},
        {"the same folder (a desktop): nothing to move", true, false, "old/toseong", "old/toseong", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        if (c.old_save) Write(f.legacy(), "old");
        if (c.new_save) Write(f.root / "pref" / "prefs.sqlite3", "new");
        // A null pref becomes an empty path. Folder never creates "missing", which is what makes
        // the move fail in that row.
        const fs::path got = plat::ResolveSavePath(c.pref ? f.root / c.pref : fs::path(), f.legacy());
        EXPECT_EQ(got, f.root / c.expect_dir / "prefs.sqlite3");
        if (c.expect_text) EXPECT_EQ(Read(got), c.expect_text);
        // When the answer is the old place, the old file must still be there; when it is
        // elsewhere, this check passes either way.
        if (c.old_save) EXPECT_TRUE(fs::exists(f.legacy()) || got != f.legacy());
    }
}

}  // namespace
