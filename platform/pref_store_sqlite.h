#pragma once
// PrefStore kept in one SQLite table. Each commit is atomic (WAL journal), so a
// process killed mid-save leaves the state of before or after the save.
#include <filesystem>
#include <string>

#include "engine/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore : public eng::PrefStore {
public:
    // $XDG_DATA_HOME (or ~/.local/share)/toseong/prefs.sqlite3
    static std::filesystem::path DefaultPath();

    // Why the path can never hold the store (it exists and is a folder, a
    // device, a pipe...); empty when it can.
    static std::string UnusablePathReason(const std::filesystem::path& path);

    // How the store runs after opening.
    enum class Mode {
        ReadWrite,
        ReadOnly,  // the save is read, every save fails: the file could not be opened for writing
        Detached,  // nothing is read or written: the file could not be used at all
    };

    // Opens or creates the store; never throws for a bad file. Only a file
    // that is truly damaged (not a database, or failing its integrity check)
    // is renamed to <path>.damaged-<timestamp>, and an empty store starts in
    // its place. A file that cannot be opened for any other reason (busy,
    // locked, read-only, full disk, I/O error) is left byte for byte as it
    // was, side files included, and the store runs ReadOnly where it can read
    // it, else Detached. Another program's database (other tables, another
    // shape of table) is refused and left as it is: Detached. Any of these
    // says one line on stderr.
    explicit SqlitePrefStore(std::filesystem::path path = DefaultPath());
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t def = 0) const override;
    float GetFloat(const std::string& key, float def = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& def = {}) const override;

    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    std::optional<eng::PrefValue> Raw(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

    // A failed Begin or Commit says one line on stderr, however many writes it held.
    bool Begin() override;
    bool Commit() override;
    void Rollback() override;
    bool BeginRead() override;
    void EndRead() override;
    bool Writable() const override { return mode_ == Mode::ReadWrite; }

    Mode mode() const { return mode_; }
    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file was moved at open, empty when none was.
    const std::filesystem::path& damaged_copy() const { return damaged_copy_; }

    // A save waits this long at most for another program's write lock, so a
    // busy store never holds a frame.
    static constexpr int kFrameWaitMs = 4;
    // Opening may wait longer: it happens once, before the first frame.
    static constexpr int kOpenWaitMs = 250;

private:
    enum class Stmt { Get, Put, Has, Delete, Begin, BeginRead, Touch, Commit, Rollback, DataVersion, Count };
    enum class Check { Ok, Damaged, Foreign, Unavailable };

    Check Open(const std::filesystem::path& file, bool read_only);
    Check QuickCheck();
    Check OursToOpen();
    Check OpenUnchanging();
    bool Exists(const char* suffix) const;
    void TakeBackWhatOpenMade();
    void Say(const std::string& line) const;
    void Close();
    sqlite3_stmt* Prepared(Stmt s) const { return stmts_[static_cast<int>(s)]; }
    bool Exec(Stmt s);
    bool Write(sqlite3_stmt* st, const char* what);
    void SaveFailed(const std::string& why) const;
    std::string Error() const;

    std::filesystem::path path_;
    std::filesystem::path damaged_copy_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[static_cast<int>(Stmt::Count)] = {};
    Mode mode_ = Mode::Detached;
    std::string problem_;  // why the last Open failed
    // What was there before the store opened: the file and its side files.
    struct Before {
        bool file = false, wal = false, shm = false, journal = false;
    } before_;
    int depth_ = 0;        // nesting of write transactions
    bool tx_failed_ = false;
    std::string tx_error_;
    int reading_ = 0;       // nesting of read views
    bool read_txn_ = false;  // the outer read view began its own transaction
    int64_t data_version_ = -1;  // moves with every other connection's commit
};

}  // namespace platform
