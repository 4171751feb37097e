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

// Fills every saved field with a value that depends on `seed`, so two seeds
// differ in every field. BigInts go beyond 64 bits.
inline void FillSavedFields(int seed) {
    int i = 0;
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;
        ++i;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, BigInt>) {
                    *p = *BigInt::Parse("123456789012345678901234567890") * seed + i;
                    if (i % 7 == 0) *p = -*p;
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    *p = seed * 100000 + i * (i % 2 ? 1 : -1);
                } else if constexpr (std::is_same_v<T, float>) {
                    *p = 0.125f * static_cast<float>(i) + static_cast<float>(seed) * 3.0f;
                } else if constexpr (std::is_same_v<T, bool>) {
                    *p = ((i + seed) % 2) == 0;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    *p = "user-" + std::to_string(seed) + "-\"quoted\"; 한글";
                }
            },
            f.ref);
    }
}

inline GameVarValue ValueOf(const GameVarField& f) {
    return std::visit([](auto* p) -> GameVarValue { return *p; }, f.ref);
}

// The saved fields as they are now, in save order.
inline std::vector<GameVarValue> SavedSnapshot() {
    std::vector<GameVarValue> out;
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;
        out.push_back(ValueOf(f));
    }
    return out;
}

}  // namespace test
