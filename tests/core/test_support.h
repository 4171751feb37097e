#pragma once
// Shared fixtures for the core tests: a temporary folder and ProtectedPrefs
// wired to a given store with the shipped hash keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"
#include "core/settings.h"
#include "engine/prefs.h"
#include "tools/save_torture/save_states.h"

namespace test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "toseong-core-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void InstallShippedKeys() {
    const Settings s = LoadSettings(DefaultSettingsPath());
    ProtectedPrefs::SetPrivateKey(s.private_key);
    ProtectedPrefs::SetEncryptedKey(s.keys);
    ProtectedPrefs::SetIndexSource(nullptr);
}

// Two seeds give states that differ in every field; BigInts go beyond 64 bits.
using torture::FillSavedFields;
using torture::SavedSnapshot;
using torture::ValueOf;

}  // namespace test
