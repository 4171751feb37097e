// GameVar.Save / GameVar.Load: every saved field under its own key through
// ProtectedPrefs, in the order of the field table.
#include <type_traits>

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"

void SaveGameVarField(const GameVarField& f) {
    if (!f.saved()) return;
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, BigInt>) ProtectedPrefs::SetString(f.save_key, p->ToString());
            else if constexpr (std::is_same_v<T, int32_t>) ProtectedPrefs::SetInt(f.save_key, *p);
            else if constexpr (std::is_same_v<T, float>) ProtectedPrefs::SetFloat(f.save_key, *p);
            else if constexpr (std::is_same_v<T, bool>) ProtectedPrefs::SetInt(f.save_key, *p ? 1 : 0);
            else if constexpr (std::is_same_v<T, std::string>) ProtectedPrefs::SetString(f.save_key, *p);
        },
        f.ref);
}

namespace {

void LoadField(const GameVarField& f) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, BigInt>) {
                // A text that passes its check but is not a decimal integer keeps the field.
                const auto parsed = BigInt::Parse(ProtectedPrefs::GetString(f.save_key, p->ToString()));
                if (parsed) *p = *parsed;
            } else if constexpr (std::is_same_v<T, int32_t>) {
                *p = ProtectedPrefs::GetInt(f.save_key, *p);
            } else if constexpr (std::is_same_v<T, float>) {
                *p = ProtectedPrefs::GetFloat(f.save_key, *p);
            } else if constexpr (std::is_same_v<T, bool>) {
                // A missing or damaged flag reads as its first-use value: false,
                // except ARTIFACT_SHOW_ON and SKILL_SHOW_ON, which start true.
                const int32_t fallback = std::get<bool>(f.initial) ? 1 : 0;
                *p = ProtectedPrefs::GetInt(f.save_key, fallback) == 1;
            } else if constexpr (std::is_same_v<T, std::string>) {
                *p = ProtectedPrefs::GetString(f.save_key, *p);
            }
        },
        f.ref);
}

}  // namespace

void GameVar::setBool(const std::string& key, bool value) { ProtectedPrefs::SetInt(key, value ? 1 : 0); }

bool GameVar::getBool(int32_t value) { return value == 1; }

void GameVar::Save() {
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (TEST || !store) return;
    eng::PrefTransaction tx(*store);
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;  // saved fields come first
        SaveGameVarField(f);
    }
    tx.Commit();
}

void GameVar::Load() {
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (TEST || !store) return;
    // One transaction reads one consistent save, and is faster than 465 separate reads.
    eng::PrefTransaction tx(*store);
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;
        LoadField(f);
    }
    tx.Commit();
}
