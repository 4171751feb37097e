// Opening the store: which file, whether it is ours and whole, and what an
// open that fails must leave behind (nothing it did not find).
#include "platform/pref_store_sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <utility>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

constexpr const char* kStatements[] = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "BEGIN IMMEDIATE",
    "BEGIN DEFERRED",
    // The first read fixes the snapshot that the rest of a read view sees.
    "SELECT 1 FROM prefs LIMIT 1",
    "COMMIT",
    "ROLLBACK",
    "PRAGMA data_version",
};

// Not a database, or one whose pages are broken: the only files moved aside.
bool DamagedCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

fs::path FreeDamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its journal files aside, all or none: a stale -wal or
// -journal left behind would be replayed into the fresh store. Returns the new
// name, or empty with `ec` set when nothing was moved.
fs::path MoveAside(const fs::path& file, std::error_code& ec) {
    const fs::path target = FreeDamagedName(file);
    std::vector<std::pair<fs::path, fs::path>> moved;
    auto undo = [&] {
        std::error_code ignored;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ignored);
    };
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path side = file.string() + suffix;
        std::error_code exists_ec;
        if (!fs::exists(side, exists_ec)) continue;
        const fs::path to = target.string() + suffix;
        fs::rename(side, to, ec);
        if (ec) {
            undo();
            return {};
        }
        moved.emplace_back(side, to);
    }
    fs::rename(file, target, ec);
    if (ec) {
        undo();
        return {};
    }
    return target;
}

// Whether another connection has the -shm mapped: each one holds a read
// lock on its "dead man switch" byte while it does (SQLite's unix VFS).
// Closing our descriptor drops this process's own locks on the file, so it is
// only asked about side files this store made itself.
bool ShmInUse(const fs::path& shm) {
    const int fd = ::open(shm.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return true;  // cannot tell: keep it
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool in_use = ::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(fd);
    return in_use;
}

bool EmptyFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec)) && fs::file_size(p, ec) == 0 && !ec;
}

// Where the one line of a report ends: SQLite's integrity answers run over lines.
std::string OneLine(std::string text, size_t most = 160) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (text.size() > most) text = text.substr(0, most) + "...";
    return text;
}

}  // namespace

fs::path SqlitePrefStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "toseong" / "prefs.sqlite3";
}

std::string SqlitePrefStore::UnusablePathReason(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st) || fs::is_regular_file(st)) return {};
    if (fs::is_directory(st)) return "is a folder, not a file";
    if (fs::is_fifo(st)) return "is a pipe, not a file";
    if (fs::is_block_file(st) || fs::is_character_file(st)) return "is a device, not a file";
    if (fs::is_socket(st)) return "is a socket, not a file";
    return "is not a regular file";
}

SqlitePrefStore::SqlitePrefStore(fs::path path) : path_(std::move(path)) {
    const std::string where = "toseong: preference file " + path_.string();
    before_ = {Exists(""), Exists("-wal"), Exists("-shm"), Exists("-journal")};
    if (const std::string why = UnusablePathReason(path_); !why.empty()) {
        Say(where + " " + why + "; it is left as it is and progress will not be kept this session");
        return;
    }
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    const Check first = Open(path_, false);
    if (first == Check::Ok) {
        mode_ = Mode::ReadWrite;
        return;
    }
    const std::string why = problem_;
    Close();
    TakeBackWhatOpenMade();
    const std::string not_ours = " is not this game's store (";
    const std::string untouched = "); it is left as it is and progress will not be kept this session";
    if (first == Check::Foreign) {
        Say(where + not_ours + why + untouched);
        return;
    }

    if (first == Check::Damaged) {
        std::error_code move_ec;
        const fs::path kept = MoveAside(path_, move_ec);
        if (kept.empty()) {
            Say(where + " is damaged (" + why + ") and could not be moved aside (" + move_ec.message() + untouched);
            return;
        }
        damaged_copy_ = kept;
        before_ = {};
        if (Open(path_, false) == Check::Ok) {
            mode_ = Mode::ReadWrite;
            Say(where + " is damaged (" + why + "); starting empty, damaged file kept as " + kept.string());
            return;
        }
        Close();
        TakeBackWhatOpenMade();
        Say(where + " is damaged (" + why + "), kept as " + kept.string() + "; a new one cannot be made (" +
            problem_ + "), so progress will not be kept this session");
        return;
    }

    // Busy, locked, read-only, full or failing: the file stays exactly as it is.
    Check read = before_.file ? Open(path_, true) : Check::Unavailable;
    if (read != Check::Ok && read != Check::Foreign && before_.file) {
        Close();
        TakeBackWhatOpenMade();
        read = OpenUnchanging();
    }
    if (read == Check::Ok) {
        mode_ = Mode::ReadOnly;
        Say(where + " cannot be written (" + why + "); playing on it read-only, progress will not be kept this session");
        return;
    }
    const std::string why_not_read = problem_;
    Close();
    TakeBackWhatOpenMade();
    if (read == Check::Foreign) {
        Say(where + not_ours + why_not_read + untouched);
        return;
    }
    Say(where + (before_.file ? " cannot be opened (" : " cannot be created (") + why + "); " +
        (before_.file ? "it is left as it is and " : "") + "progress will not be kept this session");
}

bool SqlitePrefStore::Exists(const char* suffix) const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path_.string() + suffix, ec));
}

// A failed open, or a read-only session, may leave an empty -wal, its -shm or
// an empty new file behind, and a -wal beside the file stops the next launch
// from reading it read-only. What was there before, holds anything, or is in
// another connection's use stays.
void SqlitePrefStore::TakeBackWhatOpenMade() {
    std::error_code ec;
    const fs::path wal = path_.string() + "-wal", shm = path_.string() + "-shm";
    const fs::path journal = path_.string() + "-journal";
    const bool shm_free = !Exists("-shm") || !ShmInUse(shm);
    if (!before_.wal && EmptyFile(wal) && shm_free) fs::remove(wal, ec);
    if (!before_.shm && !Exists("-wal") && Exists("-shm") && shm_free) fs::remove(shm, ec);
    if (!before_.journal && EmptyFile(journal)) fs::remove(journal, ec);
    if (!before_.file && !Exists("-wal") && !Exists("-journal") && EmptyFile(path_)) fs::remove(path_, ec);
}

// A WAL file cannot be read where its side files cannot be made (a read-only
// folder, a full disk). With no journal beside it nothing can be writing it
// either, so it is read as a file that does not change.
SqlitePrefStore::Check SqlitePrefStore::OpenUnchanging() {
    Close();
    std::error_code ec;
    if (fs::exists(path_.string() + "-wal", ec)) {
        problem_ = "a journal beside it cannot be read";
        return Check::Unavailable;
    }
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path_, ec).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        problem_ = Error();
        return Check::Unavailable;
    }
    if (const Check c = QuickCheck(); c != Check::Ok) return c;
    if (const Check c = OursToOpen(); c != Check::Ok) return c;
    for (int i = 0; i < static_cast<int>(Stmt::Count); ++i)
        if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &stmts_[i], nullptr) !=
            SQLITE_OK) {
            problem_ = Error();
            return Check::Unavailable;
        }
    return Check::Ok;
}

// An unfinished transaction is dropped, never half-committed.
SqlitePrefStore::~SqlitePrefStore() {
    if (depth_ > 0 || read_txn_) Exec(Stmt::Rollback);
    Close();
    // Only the game's own writable store keeps side files.
    if (mode_ != Mode::ReadWrite) TakeBackWhatOpenMade();
}

void SqlitePrefStore::Say(const std::string& line) const { std::cerr << line << "\n"; }

std::string SqlitePrefStore::Error() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

// quick_check reads every page, so a file with a valid header but broken pages
// fails here too. Its report may run to a hundred lines; one is told.
SqlitePrefStore::Check SqlitePrefStore::QuickCheck() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(2)", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        problem_ = Error();
        return DamagedCode(rc) ? Check::Damaged : Check::Unavailable;
    }
    rc = sqlite3_step(st);
    Check result = Check::Ok;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string answer = text ? text : "";
        if (answer != "ok") {
            problem_ = "integrity check: " + OneLine(answer);
            if (sqlite3_step(st) == SQLITE_ROW) problem_ += " (and more)";
            result = Check::Damaged;
        }
    } else {
        problem_ = Error();
        result = DamagedCode(rc) ? Check::Damaged : Check::Unavailable;
    }
    sqlite3_finalize(st);
    return result;
}

// Only a file that holds nothing yet, or this game's one table, is the
// game's: another program's database is neither read nor changed.
SqlitePrefStore::Check SqlitePrefStore::OursToOpen() {
    auto rows = [this](const char* sql, std::vector<std::vector<std::string>>& out) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return false;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                row.emplace_back(t ? t : "");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    };
    std::vector<std::vector<std::string>> objects, columns;
    if (!rows("SELECT type, name FROM sqlite_master", objects)) {
        problem_ = Error();
        return Check::Unavailable;
    }
    if (objects.empty()) return Check::Ok;
    if (objects.size() != 1 || objects[0] != std::vector<std::string>{"table", "prefs"}) {
        problem_ = "it holds other tables";
        return Check::Foreign;
    }
    // name, declared type, not null, primary key
    const std::vector<std::vector<std::string>> ours = {
        {"key", "TEXT", "1", "1"}, {"type", "INTEGER", "1", "0"}, {"value", "", "0", "0"}};
    if (!rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", columns)) {
        problem_ = Error();
        return Check::Unavailable;
    }
    if (columns != ours) {
        problem_ = "its prefs table has another shape";
        return Check::Foreign;
    }
    return Check::Ok;
}

SqlitePrefStore::Check SqlitePrefStore::Open(const fs::path& file, bool read_only) {
    const int flags = read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        problem_ = Error();
        return Check::Unavailable;
    }
    // Closing must not fold a journal into a file that may not be ours.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    if (const Check c = QuickCheck(); c != Check::Ok) return c;
    if (const Check c = OursToOpen(); c != Check::Ok) return c;
    auto fail = [this](std::string why) {
        problem_ = std::move(why);
        return Check::Unavailable;
    };
    if (!read_only) {
        // SQLite quietly opens a write-protected file read-only.
        if (sqlite3_db_readonly(db_, "main") == 1) return fail("the file is read-only");
        // WAL keeps each commit atomic across a killed process and lets a load
        // read beside another program's save; NORMAL sync skips the per-commit
        // fsync, which only matters for a power cut, and even then the store
        // stays consistent (it may lose the last save).
        sqlite3_stmt* st = nullptr;
        bool wal = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr) == SQLITE_OK &&
                   sqlite3_step(st) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "wal";
        sqlite3_finalize(st);
        if (!wal) return fail(Error());
        if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(Error());
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    for (int i = 0; i < static_cast<int>(Stmt::Count); ++i)
        if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &stmts_[i], nullptr) !=
            SQLITE_OK)
            return fail(Error());
    sqlite3_busy_timeout(db_, kFrameWaitMs);
    return Check::Ok;
}

void SqlitePrefStore::Close() {
    for (auto& st : stmts_) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace platform
