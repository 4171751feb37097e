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

    // Opens or creates the store. A file that is not a readable database is
    // renamed to <path>.damaged-<timestamp> and an empty store starts in its
    // place, with one line on stderr. Never throws for a bad file.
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

    void Begin() override;
    void Commit() override;
    void Rollback() override;

    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file was moved at open, empty when none was.
    const std::filesystem::path& damaged_copy() const { return damaged_copy_; }

private:
    enum class Stmt { Get, Put, Has, Delete, Begin, Commit, Rollback, Count };

    bool Open(const std::filesystem::path& file);
    void OpenFresh();
    void Close();
    sqlite3_stmt* Prepared(Stmt s) const { return stmts_[static_cast<int>(s)]; }
    void Exec(Stmt s);
    void Report(const char* what) const;

    std::filesystem::path path_;
    std::filesystem::path damaged_copy_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[static_cast<int>(Stmt::Count)] = {};
    int depth_ = 0;
};

}  // namespace platform
