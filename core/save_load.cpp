// GameVar.Save / GameVar.Load: every saved field under its own key through
// ProtectedPrefs, in the order of the field table.
#include <type_traits>

#include "core/away_earnings.h"
#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"
#include "engine/messages.h"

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
                const auto parsed = BigInt::Parse(ProtectedPrefs::GetNumberText(f.save_key, p->ToString()));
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

namespace {

// Whether the player has heard that progress is not being kept; cleared by
// the next save that lands, so a new failure is told again.
bool g_told = false;
// The title covers the message pop: what went wrong before the game shows
// waits for it.
bool g_on_screen = false;
const char* g_untold = nullptr;
// A load that could not read the store: saving now would write the defaults
// over a save that was never read.
bool g_load_missed = false;

void TellPlayer(const char* text) {
    if (g_told) return;
    if (!g_on_screen) {
        if (!g_untold) g_untold = text;
        return;
    }
    // Without a message pop the next failure tries again.
    g_told = eng::Messages::Send("ui_manager", "ShowMessage", std::string("2,") + text).ok();
    if (g_told) g_untold = nullptr;
}

}  // namespace

const char* const GameVar::kSaveFailedText = "저장에 실패했습니다";
const char* const GameVar::kSaveUnavailableText = "진행이 저장되지 않습니다";

void GameVar::ShowSaveTrouble() {
    g_on_screen = true;
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (!TEST && store && !store->Writable()) TellPlayer(kSaveUnavailableText);
    else if (g_untold) TellPlayer(g_untold);
}

bool GameVar::Save() {
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (TEST) return true;
    if (!store) return false;
    bool saved = false;
    if (!g_load_missed) {
        eng::PrefTransaction tx(*store);
        if (tx.ok()) {
            for (const auto& f : GameVarFields()) {
                if (!f.saved()) break;  // saved fields come first
                SaveGameVarField(f);
            }
            // Beside the fields, in the same transaction: when they were saved.
            store->SetString(away::kEndTimeKey, away::SaveTimeText());
            saved = tx.Commit();
        }
    }
    if (saved) {
        g_told = false;
        g_untold = nullptr;
    } else {
        TellPlayer(kSaveFailedText);
    }
    return saved;
}

bool GameVar::Load() {
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (TEST) return true;
    if (!store) return false;
    // One view of the store: a save by another process meanwhile is seen
    // wholly or not at all, and its write lock is never waited for.
    eng::PrefReadView view(*store);
    if (!view.ok()) {
        g_load_missed = true;
        return false;
    }
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;
        LoadField(f);
    }
    g_load_missed = false;
    return true;
}
