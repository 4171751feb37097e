#pragma once
// Two full saved states that differ in every field, a saver that writes them
// in turn forever, and the judge that tells whether a store holds wholly one
// of them. Shared by the save-torture program and the core tests.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"
#include "platform/pref_store_sqlite.h"

namespace torture {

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
                    // Fractions no binary float holds exactly, tiny and huge ones; one
                    // multiply, so every machine computes the same value.
                    static constexpr float kAwkward[] = {0.1f, 1.0f / 3.0f, 123456.79f, 1e-7f, 1e30f, -2.7182817f};
                    *p = kAwkward[i % 6] * static_cast<float>(seed * 1000 + i);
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

inline std::vector<GameVarValue> StateOf(int seed) {
    FillSavedFields(seed);
    return SavedSnapshot();
}

// State A is seed 1, state B seed 2.
constexpr int kA = 1, kB = 2;
inline const char* StateName(int which) { return which == kA ? "A" : which == kB ? "B" : "?"; }

// What the saver was doing, kept in shared memory so it survives a SIGKILL:
// the state being saved, or the last one whose save returned.
struct Phase {
    enum : uint32_t { kSaving = 1, kSaved = 2 };
    std::atomic<uint32_t> word{0};  // state << 8 | which

    void Set(uint32_t state, int which) { word.store(state << 8 | static_cast<uint32_t>(which)); }
    uint32_t state() const { return word.load() >> 8; }
    int which() const { return static_cast<int>(word.load() & 0xff); }
};

// Saves A, closes the store so A is the floor even after a power cut, then
// saves B, A, B... with a short random pause between saves, as the game saves
// at moments. `ready` runs once the loop starts. Ends the process with 3 if a
// save is refused.
[[noreturn]] inline void SaveAlternately(const std::filesystem::path& file, Phase& phase,
                                         const std::function<void()>& ready, int max_gap_us = 1000) {
    {
        platform::SqlitePrefStore store(file);
        ProtectedPrefs::SetStore(&store);
        FillSavedFields(kA);
        phase.Set(Phase::kSaving, kA);
        if (!GameVar::Save()) _exit(3);
        ProtectedPrefs::SetStore(nullptr);
    }
    phase.Set(Phase::kSaved, kA);
    platform::SqlitePrefStore store(file);
    ProtectedPrefs::SetStore(&store);
    ready();
    std::mt19937 rng(static_cast<unsigned>(getpid()));
    std::uniform_int_distribution<int> gap(0, max_gap_us);
    for (int which = kB;; which = which == kA ? kB : kA) {
        FillSavedFields(which);
        phase.Set(Phase::kSaving, which);
        if (!GameVar::Save()) _exit(3);
        phase.Set(Phase::kSaved, which);
        if (max_gap_us > 0) std::this_thread::sleep_for(std::chrono::microseconds(gap(rng)));
    }
}

inline std::string Show(const GameVarValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, BigInt>) return x.ToString();
            else if constexpr (std::is_same_v<T, std::string>) return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else {
                std::ostringstream o;
                o << x;
                return o.str();
            }
        },
        v);
}

// Keys of the saved fields whose stored value is missing or fails its hash:
// those fields were loaded as fallbacks, not as saved.
inline std::vector<std::string> UncheckedKeys() {
    std::vector<std::string> bad;
    eng::PrefStore* store = ProtectedPrefs::Store();
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;
        const auto raw = store ? store->Raw(f.save_key) : std::nullopt;
        bool ok = false;
        if (raw) {
            if (const auto* i = std::get_if<int32_t>(&*raw))
                ok = ProtectedPrefs::CheckEncryption(f.save_key, "int", ProtectedPrefs::ValueText(*i));
            else if (const auto* x = std::get_if<float>(&*raw))
                ok = ProtectedPrefs::CheckEncryption(f.save_key, "float", ProtectedPrefs::ValueText(*x));
            else
                ok = ProtectedPrefs::CheckEncryption(f.save_key, "string", std::get<std::string>(*raw));
        }
        if (!ok) bad.push_back(f.save_key);
    }
    return bad;
}

struct Verdict {
    int which = 0;            // kA, kB, or 0 when the load is neither
    std::string problem;      // why not, field by field
};

// Compares a loaded snapshot with A and B field by field, and every saved
// key with its hash.
inline Verdict Judge(const std::vector<GameVarValue>& loaded, const std::vector<GameVarValue>& a,
                     const std::vector<GameVarValue>& b) {
    Verdict v;
    const auto unchecked = UncheckedKeys();
    if (loaded == a && unchecked.empty()) v.which = kA;
    if (loaded == b && unchecked.empty()) v.which = kB;
    if (v.which) return v;
    std::ostringstream why;
    int like_a = 0, like_b = 0;
    std::vector<std::string> neither;
    const auto& fields = GameVarFields();
    for (size_t i = 0; i < loaded.size() && i < a.size() && i < b.size(); ++i) {
        like_a += loaded[i] == a[i];
        like_b += loaded[i] == b[i];
        if (loaded[i] != a[i] && loaded[i] != b[i])
            neither.push_back(fields[i].save_key + "=" + Show(loaded[i]));
    }
    why << "mixed load: " << like_a << " fields as in A, " << like_b << " as in B of " << loaded.size();
    for (size_t i = 0; i < neither.size() && i < 8; ++i) why << (i ? ", " : "; neither: ") << neither[i];
    if (neither.size() > 8) why << " ... (" << neither.size() << " in all)";
    for (size_t i = 0; i < unchecked.size() && i < 8; ++i) why << (i ? ", " : "; failing their hash: ") << unchecked[i];
    if (unchecked.size() > 8) why << " ... (" << unchecked.size() << " in all)";
    v.problem = why.str();
    return v;
}

}  // namespace torture
