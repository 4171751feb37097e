#include "platform/pref_store_sqlite.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Stored in the `type` column so a value is only read back as the type it was written as.
enum Kind : int { kInt = 1, kFloat = 2, kString = 3 };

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
    "COMMIT",
    "ROLLBACK",
};

bool ExecSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// quick_check reads every page, so a file with a valid header but broken pages fails here too.
bool ReadableDatabase(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(st) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    return ok;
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
    for (int n = 1; fs::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its journal files aside; a stale -wal must not be replayed into the new store.
fs::path MoveAside(const fs::path& file) {
    const fs::path target = FreeDamagedName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path side = file.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, target.string() + suffix, ec);
    }
    return target;
}

void BindKey(sqlite3_stmt* st, const std::string& key) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Resets the statement when the caller's scope ends, so it can be reused.
struct Reset {
    sqlite3_stmt* st;
    ~Reset() {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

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

SqlitePrefStore::SqlitePrefStore(fs::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (Open(path_)) return;
    Close();
    if (fs::exists(path_, ec)) {
        damaged_copy_ = MoveAside(path_);
        std::cerr << "toseong: preference file " << path_.string()
                  << " is not a readable database; starting empty, damaged file kept as "
                  << damaged_copy_.string() << "\n";
        if (Open(path_)) return;
        Close();
    }
    OpenFresh();
}

// An unfinished transaction is dropped, never half-committed.
SqlitePrefStore::~SqlitePrefStore() {
    if (depth_ > 0) Exec(Stmt::Rollback);
    Close();
}

bool SqlitePrefStore::Open(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    if (!ReadableDatabase(db_)) return false;
    // WAL keeps each commit atomic across a killed process; NORMAL sync skips the
    // per-commit fsync, which only matters for a power cut, and even then the
    // store stays consistent (it may lose the last save).
    if (!ExecSql(db_, "PRAGMA journal_mode=WAL") || !ExecSql(db_, "PRAGMA synchronous=NORMAL"))
        return false;
    if (!ExecSql(db_, kSchema)) return false;
    for (int i = 0; i < static_cast<int>(Stmt::Count); ++i)
        if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &stmts_[i],
                               nullptr) != SQLITE_OK)
            return false;
    return true;
}

// Last resort when no file can be used (e.g. an unwritable directory): the game
// still runs, it just does not keep its progress.
void SqlitePrefStore::OpenFresh() {
    std::cerr << "toseong: cannot open preference file " << path_.string()
              << "; progress will not be kept this session\n";
    if (!Open(":memory:")) Close();
}

void SqlitePrefStore::Close() {
    for (auto& st : stmts_) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePrefStore::Report(const char* what) const {
    std::cerr << "toseong: preference store " << what << " failed: "
              << (db_ ? sqlite3_errmsg(db_) : "not open") << "\n";
}

void SqlitePrefStore::Exec(Stmt s) {
    sqlite3_stmt* st = Prepared(s);
    if (!st) return;
    Reset r{st};
    if (sqlite3_step(st) != SQLITE_DONE) Report(kStatements[static_cast<int>(s)]);
}

int32_t SqlitePrefStore::GetInt(const std::string& key, int32_t def) const {
    sqlite3_stmt* st = Prepared(Stmt::Get);
    if (!st) return def;
    Reset r{st};
    BindKey(st, key);
    if (sqlite3_step(st) != SQLITE_ROW || sqlite3_column_int(st, 0) != kInt) return def;
    return static_cast<int32_t>(sqlite3_column_int64(st, 1));
}

float SqlitePrefStore::GetFloat(const std::string& key, float def) const {
    sqlite3_stmt* st = Prepared(Stmt::Get);
    if (!st) return def;
    Reset r{st};
    BindKey(st, key);
    if (sqlite3_step(st) != SQLITE_ROW || sqlite3_column_int(st, 0) != kFloat) return def;
    return static_cast<float>(sqlite3_column_double(st, 1));
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& def) const {
    sqlite3_stmt* st = Prepared(Stmt::Get);
    if (!st) return def;
    Reset r{st};
    BindKey(st, key);
    if (sqlite3_step(st) != SQLITE_ROW || sqlite3_column_int(st, 0) != kString) return def;
    const auto* text = static_cast<const char*>(sqlite3_column_blob(st, 1));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
}

std::optional<eng::PrefValue> SqlitePrefStore::Raw(const std::string& key) const {
    sqlite3_stmt* st = Prepared(Stmt::Get);
    if (!st) return std::nullopt;
    Reset r{st};
    BindKey(st, key);
    if (sqlite3_step(st) != SQLITE_ROW) return std::nullopt;
    switch (sqlite3_column_int(st, 0)) {
        case kInt: return eng::PrefValue(static_cast<int32_t>(sqlite3_column_int64(st, 1)));
        case kFloat: return eng::PrefValue(static_cast<float>(sqlite3_column_double(st, 1)));
        case kString: {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(st, 1));
            return eng::PrefValue(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 1))));
        }
    }
    return std::nullopt;
}

void SqlitePrefStore::SetInt(const std::string& key, int32_t value) {
    sqlite3_stmt* st = Prepared(Stmt::Put);
    if (!st) return;
    Reset r{st};
    BindKey(st, key);
    sqlite3_bind_int(st, 2, kInt);
    sqlite3_bind_int64(st, 3, value);
    if (sqlite3_step(st) != SQLITE_DONE) Report("write");
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
    sqlite3_stmt* st = Prepared(Stmt::Put);
    if (!st) return;
    Reset r{st};
    BindKey(st, key);
    sqlite3_bind_int(st, 2, kFloat);
    sqlite3_bind_double(st, 3, value);  // float -> double is exact, so it reads back bit for bit
    if (sqlite3_step(st) != SQLITE_DONE) Report("write");
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    sqlite3_stmt* st = Prepared(Stmt::Put);
    if (!st) return;
    Reset r{st};
    BindKey(st, key);
    sqlite3_bind_int(st, 2, kString);
    // As a blob: bytes come back unchanged whatever they are, NULs included.
    sqlite3_bind_blob(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) Report("write");
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
    sqlite3_stmt* st = Prepared(Stmt::Has);
    if (!st) return false;
    Reset r{st};
    BindKey(st, key);
    return sqlite3_step(st) == SQLITE_ROW;
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* st = Prepared(Stmt::Delete);
    if (!st) return;
    Reset r{st};
    BindKey(st, key);
    if (sqlite3_step(st) != SQLITE_DONE) Report("delete");
}

void SqlitePrefStore::Begin() {
    if (depth_++ == 0) Exec(Stmt::Begin);
}

void SqlitePrefStore::Commit() {
    if (depth_ == 0) return;
    if (--depth_ == 0) Exec(Stmt::Commit);
}

void SqlitePrefStore::Rollback() {
    if (depth_ == 0) return;
    depth_ = 0;
    Exec(Stmt::Rollback);
}

}  // namespace platform
