#include "platform/save_path.h"

#include <SDL2/SDL.h>

#include <iostream>
#include <system_error>

#include "platform/pref_store_sqlite.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

constexpr const char* kFileName = "prefs.sqlite3";
// SQLite's companions of an open or interrupted database travel with it.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec)) && !ec;
}

}  // namespace

fs::path ResolveSavePath(const fs::path& pref_dir, const fs::path& legacy) {
    if (pref_dir.empty()) return legacy;
    const fs::path target = pref_dir / kFileName;
    std::error_code ec;
    if (fs::equivalent(target.parent_path(), legacy.parent_path(), ec) || target == legacy) return target;
    if (Exists(target) || !Exists(legacy)) return target;
    // Companions first: a database never appears without its journal.
    for (const char* c : kCompanions) {
        const fs::path from = legacy.string() + c;
        if (!Exists(from)) continue;
        fs::rename(from, target.string() + c, ec);
        if (ec) return legacy;  // the main file is still there, whole with what is left
    }
    fs::rename(legacy, target, ec);
    if (ec) {
        // Put the companions back so the old save stays readable where it is.
        for (const char* c : kCompanions) {
            std::error_code back;
            if (Exists(target.string() + c)) fs::rename(target.string() + c, legacy.string() + c, back);
        }
        std::cerr << "toseong: could not move the save " << legacy.string() << " to " << target.string() << " ("
                  << ec.message() << "); using it where it is\n";
        return legacy;
    }
    return target;
}

fs::path SavePath() {
    static const fs::path resolved = [] {
        fs::path dir;
        if (char* p = SDL_GetPrefPath("", "toseong")) {
            dir = p;
            SDL_free(p);
        }
        return ResolveSavePath(dir, platform::SqlitePrefStore::DefaultPath());
    }();
    return resolved;
}

}  // namespace plat
