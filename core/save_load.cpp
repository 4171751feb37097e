// GameVar.Save / GameVar.Load: every saved field under its own key through
// ProtectedPrefs, in the order of the field table.
#include <bit>
#include <optional>
#include <type_traits>

#include "core/away_earnings.h"
#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"
#include "engine/messages.h"

namespace {

// One field's value under its key (a plain key or its prepared companions).
template <typename K, typename T>
void WriteField(const K& key, const T& v) {
    if constexpr (std::is_same_v<T, BigInt>) ProtectedPrefs::SetString(key, v.ToString());
    else if constexpr (std::is_same_v<T, int32_t>) ProtectedPrefs::SetInt(key, v);
    else if constexpr (std::is_same_v<T, float>) ProtectedPrefs::SetFloat(key, v);
    else if constexpr (std::is_same_v<T, bool>) ProtectedPrefs::SetInt(key, v ? 1 : 0);
    else if constexpr (std::is_same_v<T, std::string>) ProtectedPrefs::SetString(key, v);
}

}  // namespace

void SaveGameVarField(const GameVarField& f) {
    if (!f.saved()) return;
    std::visit(
        [&](auto* p) {
            if constexpr (!std::is_const_v<std::remove_pointer_t<decltype(p)>>) WriteField(f.save_key, *p);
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

// What each saved field last put into the store, so that a save writes only
// the fields changed since; the store still holds the others' values, hashes
// and indices. It is believed only while the store shows the revision it had
// right after the save that left it and the hash keys are those it hashed
// with: anything else that changed the store since (a write or delete by
// anyone, a rollback, a failed commit, another program, another store
// installed) moved the revision, and the save writes every field.
class Written {
public:
    void Save(eng::PrefStore& store) {
        if (slots_.empty())
            for (const auto& f : GameVarFields()) {
                if (!f.saved()) break;  // saved fields come first
                slots_.push_back({ProtectedPrefs::Keys(f.save_key), std::nullopt});
            }
        const bool believed = revision_ == store.Revision() && keys_ == ProtectedPrefs::KeysChanged();
        revision_ = 0;
        const auto& fields = GameVarFields();
        for (size_t i = 0; i < slots_.size(); ++i)
            std::visit([&](auto* p) { SaveField(slots_[i], *p, believed); }, fields[i].ref);
    }
    // Called once the save's transaction landed.
    void Landed(const eng::PrefStore& store) {
        revision_ = store.Revision();
        keys_ = ProtectedPrefs::KeysChanged();
    }

private:
    struct Slot {
        ProtectedPrefs::Keys keys;
        std::optional<GameVarValue> last;
    };

    // Floats by their bits: 0 and -0 are different stored values.
    template <typename T>
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
        else return a == b;
    }

    template <typename T>
    static void SaveField(Slot& s, const T& v, bool believed) {
        if constexpr (std::is_const_v<T>) {
            return;  // fixed tables are never saved
        } else {
            if (believed && s.last && Same(std::get<T>(*s.last), v)) {
                ProtectedPrefs::DrawUnusedIndex();
                return;
            }
            WriteField(s.keys, v);
            s.last = v;
        }
    }

    std::vector<Slot> slots_;  // one per saved field, in table order
    uint64_t revision_ = 0;    // the store's after the last save landed; 0: none
    uint64_t keys_ = 0;        // ProtectedPrefs::KeysChanged() then
};

Written& TheWritten() {
    static Written written;
    return written;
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
            TheWritten().Save(*store);
            // Beside the fields, in the same transaction: when they were saved.
            store->SetString(away::kEndTimeKey, away::SaveTimeText());
            saved = tx.Commit();
            if (saved) TheWritten().Landed(*store);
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
