// Reading and writing the entries, each save one transaction.
#include "platform/pref_store_sqlite.h"

#include <sqlite3.h>

#include <iostream>

namespace platform {

namespace {

// Stored in the `type` column so a value is only read back as the type it was written as.
enum Kind : int { kInt = 1, kFloat = 2, kString = 3 };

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

void SqlitePrefStore::SaveFailed(const std::string& why) const {
    Say("toseong: progress not saved to " + path_.string() + ": " + why + "; nothing was written");
}

bool SqlitePrefStore::Exec(Stmt s) {
    sqlite3_stmt* st = Prepared(s);
    if (!st) return false;
    Reset r{st};
    const int rc = sqlite3_step(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// Inside a transaction the first failure is kept for the one line at its end;
// outside, a lone write says its own line.
bool SqlitePrefStore::Write(sqlite3_stmt* st, const char* what) {
    if (sqlite3_step(st) == SQLITE_DONE) return true;
    if (depth_ > 0) {
        if (!tx_failed_) tx_error_ = Error();
        tx_failed_ = true;
    } else {
        Say(std::string("toseong: preference store ") + what + " failed: " + Error());
    }
    return false;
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
    Changed();
    sqlite3_stmt* st = Prepared(Stmt::Put);
    // A store that runs read-only keeps the file as it is; a failed transaction writes no more.
    if (!st || mode_ != Mode::ReadWrite || tx_failed_) return;
    Reset r{st};
    BindKey(st, key);
    sqlite3_bind_int(st, 2, kInt);
    sqlite3_bind_int64(st, 3, value);
    Write(st, "write");
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
    Changed();
    sqlite3_stmt* st = Prepared(Stmt::Put);
    // A store that runs read-only keeps the file as it is; a failed transaction writes no more.
    if (!st || mode_ != Mode::ReadWrite || tx_failed_) return;
    Reset r{st};
    BindKey(st, key);
    sqlite3_bind_int(st, 2, kFloat);
    sqlite3_bind_double(st, 3, value);  // float -> double is exact, so it reads back bit for bit
    Write(st, "write");
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    Changed();
    sqlite3_stmt* st = Prepared(Stmt::Put);
    // A store that runs read-only keeps the file as it is; a failed transaction writes no more.
    if (!st || mode_ != Mode::ReadWrite || tx_failed_) return;
    Reset r{st};
    BindKey(st, key);
    sqlite3_bind_int(st, 2, kString);
    // As a blob: bytes come back unchanged whatever they are, NULs included.
    sqlite3_bind_blob(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Write(st, "write");
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
    sqlite3_stmt* st = Prepared(Stmt::Has);
    if (!st) return false;
    Reset r{st};
    BindKey(st, key);
    return sqlite3_step(st) == SQLITE_ROW;
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    Changed();
    sqlite3_stmt* st = Prepared(Stmt::Delete);
    if (!st || mode_ != Mode::ReadWrite || tx_failed_) return;
    Reset r{st};
    BindKey(st, key);
    Write(st, "delete");
}

bool SqlitePrefStore::Begin() {
    if (depth_ > 0) {
        ++depth_;
        return true;
    }
    if (mode_ != Mode::ReadWrite) {
        SaveFailed(mode_ == Mode::ReadOnly ? "the file was opened read-only" : "the file could not be opened");
        return false;
    }
    if (read_txn_) {
        SaveFailed("a load is still reading");
        return false;
    }
    // The one wait of a save: at most kFrameWaitMs for another program's lock.
    sqlite3_stmt* st = Prepared(Stmt::Begin);
    Reset r{st};
    if (sqlite3_step(st) != SQLITE_DONE) {
        SaveFailed(Error());
        return false;
    }
    // Another program may have saved since our last transaction.
    sqlite3_stmt* version = Prepared(Stmt::DataVersion);
    Reset rv{version};
    if (sqlite3_step(version) != SQLITE_ROW) {
        Changed();
    } else if (const int64_t v = sqlite3_column_int64(version, 0); v != data_version_) {
        data_version_ = v;
        Changed();
    }
    depth_ = 1;
    tx_failed_ = false;
    tx_error_.clear();
    return true;
}

bool SqlitePrefStore::Commit() {
    if (depth_ == 0) return false;
    if (--depth_ > 0) return !tx_failed_;
    if (tx_failed_) {
        Changed();
        Exec(Stmt::Rollback);
        tx_failed_ = false;
        SaveFailed(tx_error_);
        return false;
    }
    sqlite3_stmt* st = Prepared(Stmt::Commit);
    Reset r{st};
    if (sqlite3_step(st) != SQLITE_DONE) {
        Changed();
        const std::string why = Error();
        if (!sqlite3_get_autocommit(db_)) Exec(Stmt::Rollback);
        SaveFailed(why);
        return false;
    }
    return true;
}

void SqlitePrefStore::Rollback() {
    if (depth_ == 0) return;
    depth_ = 0;
    tx_failed_ = false;
    Changed();
    Exec(Stmt::Rollback);
}

bool SqlitePrefStore::BeginRead() {
    if (!db_) return mode_ == Mode::Detached;  // nothing to read: every read is the default
    if (reading_ > 0 || depth_ > 0) {
        // Within a view, or within a save, the reads already see one state.
        ++reading_;
        return true;
    }
    if (!Exec(Stmt::BeginRead)) return false;
    if (!Exec(Stmt::Touch)) {
        Exec(Stmt::Rollback);
        return false;
    }
    reading_ = 1;
    read_txn_ = true;
    return true;
}

void SqlitePrefStore::EndRead() {
    if (reading_ == 0 || --reading_ > 0) return;
    if (read_txn_) Exec(Stmt::Commit);
    read_txn_ = false;
}

}  // namespace platform
