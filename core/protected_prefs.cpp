/*
 * Writes and checks preference values together with their hashes. A setter stores the value, then
 * SaveEncryption draws one of the hash keys, hashes type, keys and value text, and stores the hash
 * and the drawn index. A getter takes the raw entry, rebuilds the hash from the stored index, and
 * gives the caller's default on any mismatch. All of it shares one State, so the store and both
 * kinds of key have to be installed before the first write.
 */
#include "core/protected_prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <variant>

#include "engine/digest.h"

namespace {

struct State {
    eng::PrefStore* store = nullptr;
    std::string private_key;
    std::vector<std::string> keys;
    uint64_t keys_changed = 0;  // counts changes of the two above
    ProtectedPrefs::IndexSource index_source;
};

// Built on first call, so it is ready whichever caller comes first.
State& S() {
    static State state;
    return state;
}

// The distribution includes both its ends, hence hi - 1: for (0, 5) it draws 0 to 4. The range
// must not be empty.
int DefaultIndex(int lo, int hi) {
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi - 1)(rng);
}

bool AllLetters(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool LowerOrDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

// Only the pointer is kept and nothing here deletes it, so the store must outlive its use.
void ProtectedPrefs::SetStore(eng::PrefStore* store) { S().store = store; }
eng::PrefStore* ProtectedPrefs::Store() { return S().store; }

void ProtectedPrefs::SetPrivateKey(std::string private_key) {
    if (private_key.size() != 21 || !AllLetters(private_key))
        throw std::invalid_argument("ProtectedPrefs: private key must be 21 ASCII letters");
    // Installing the same key again leaves the count alone, so a save that compares it can still
    // skip unchanged fields.
    if (private_key != S().private_key) ++S().keys_changed;
    S().private_key = std::move(private_key);
}

void ProtectedPrefs::SetEncryptedKey(std::vector<std::string> keys) {
    if (keys.size() != 5)
        throw std::invalid_argument("ProtectedPrefs: exactly five hash keys are needed");
    // Every key is checked before the state changes: a throw leaves the earlier set in place.
    for (const auto& k : keys)
        if (k.size() != 8 || !LowerOrDigits(k))
            throw std::invalid_argument("ProtectedPrefs: hash key \"" + k +
                                        "\" is not 8 characters of a-z, 0-9");
    if (keys != S().keys) ++S().keys_changed;
    S().keys = std::move(keys);
}

uint64_t ProtectedPrefs::KeysChanged() { return S().keys_changed; }

void ProtectedPrefs::SetIndexSource(IndexSource source) { S().index_source = std::move(source); }

// The clamp keeps an installed source within the keys: with five of them, a 7 becomes 4. Callers
// make sure that the keys are not empty, as clamp needs n - 1 to be at least 0.
int ProtectedPrefs::DrawIndex() {
    const int n = static_cast<int>(S().keys.size());
    const int i = S().index_source ? S().index_source(0, n) : DefaultIndex(0, n);
    return std::clamp(i, 0, n - 1);
}

// For the int 42 with index 2 the hashed text is "int_", the private key, "_", keys[2] and "_42".
// Any change to this layout makes every stored hash fail its check. The index must already be in
// range.
std::string ProtectedPrefs::Hash(std::string_view type, int index, std::string_view value_text) {
    std::string input;
    input.reserve(64 + value_text.size());
    input.append(type).append("_").append(S().private_key).append("_");
    input.append(S().keys[static_cast<size_t>(index)]).append("_").append(value_text);
    return eng::Md5Hex(input);
}

std::string ProtectedPrefs::ValueText(int32_t value) { return std::to_string(value); }

// Rounds down, not towards zero: 0.5 gives "500", while -0.0015 gives "-2". A finite value whose
// product overflows a float gives "inf" or "-inf". The longest finite result has 39 digits and a
// sign, which fits the buffer. Negative zero prints as "-0" and is turned into "0", so both zeros
// hash alike.
std::string ProtectedPrefs::ValueText(float value) {
    const float scaled = value * 1000.0f;
    if (std::isnan(scaled)) return "nan";
    if (std::isinf(scaled)) return scaled > 0 ? "inf" : "-inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(static_cast<double>(scaled)));
    return std::string(buf) == "-0" ? "0" : buf;
}

// The suffixes are added to the member value, as the parameter has been moved from by then; value
// must therefore stay declared first.
ProtectedPrefs::Keys::Keys(std::string key)
    : value(std::move(key)), check(value + kCheckSuffix), used(value + kUsedKeySuffix) {}

void ProtectedPrefs::SaveEncryption(const std::string& key, std::string_view type,
                                    std::string_view value_text) {
    SaveEncryption(Keys(key), type, value_text);
}

// Without a store this does nothing, but with a store and no keys it throws. The index is drawn
// afresh at each write and stored beside the hash, since CheckEncryption cannot tell otherwise
// which key was used.
void ProtectedPrefs::SaveEncryption(const Keys& keys, std::string_view type, std::string_view value_text) {
    eng::PrefStore* store = Store();
    if (!store) return;
    if (S().keys.empty() || S().private_key.empty())
        throw std::logic_error("ProtectedPrefs: hash keys not installed before a write");
    const int i = DrawIndex();
    store->SetString(keys.check, Hash(type, i, value_text));
    store->SetInt(keys.used, i);
}

// The same conditions under which SaveEncryption gets as far as drawing, so the index source
// advances equally on either path.
void ProtectedPrefs::DrawUnusedIndex() {
    if (Store() && !S().keys.empty() && !S().private_key.empty()) DrawIndex();
}

bool ProtectedPrefs::CheckEncryption(const std::string& key, std::string_view type,
                                     std::string_view value_text) {
    eng::PrefStore* store = Store();
    if (!store || S().keys.empty()) return false;
    const int i = store->GetInt(key + kUsedKeySuffix, 0);
    // Hash uses the index without a check of its own, so a stored index outside the keys has to be
    // refused here.
    if (i < 0 || i >= static_cast<int>(S().keys.size())) return false;
    // A missing hash entry reads as "", which never equals a 32-character hash.
    return store->GetString(key + kCheckSuffix) == Hash(type, i, value_text);
}

void ProtectedPrefs::SetInt(const std::string& key, int32_t value) { SetInt(Keys(key), value); }
void ProtectedPrefs::SetFloat(const std::string& key, float value) { SetFloat(Keys(key), value); }
void ProtectedPrefs::SetString(const std::string& key, const std::string& value) {
    SetString(Keys(key), value);
}

// The type label is part of the hash and must be the one GetInt passes, or the value reads back as
// the default.
void ProtectedPrefs::SetInt(const Keys& keys, int32_t value) {
    if (!Store()) return;
    Store()->SetInt(keys.value, value);
    SaveEncryption(keys, "int", ValueText(value));
}

void ProtectedPrefs::SetFloat(const Keys& keys, float value) {
    if (!Store()) return;
    Store()->SetFloat(keys.value, value);
    SaveEncryption(keys, "float", ValueText(value));
}

void ProtectedPrefs::SetString(const Keys& keys, const std::string& value) {
    if (!Store()) return;
    Store()->SetString(keys.value, value);
    SaveEncryption(keys, "string", value);
}

namespace {

// The entry under `key` when it holds a T. A missing entry, or one of another
// type, must not read as the type's zero: its hash may well be the hash of 0.
template <typename T>
std::optional<T> Entry(const eng::PrefStore* store, const std::string& key) {
    if (!store) return std::nullopt;
    std::optional<eng::PrefValue> raw = store->Raw(key);
    if (!raw) return std::nullopt;
    T* v = std::get_if<T>(&*raw);
    if (!v) return std::nullopt;
    return std::move(*v);
}

}  // namespace

// The hash is checked against the very value just fetched, so what is returned is what was
// checked.
int32_t ProtectedPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    const auto v = Entry<int32_t>(Store(), key);
    return v && CheckEncryption(key, "int", ValueText(*v)) ? *v : defaultValue;
}

float ProtectedPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto v = Entry<float>(Store(), key);
    return v && CheckEncryption(key, "float", ValueText(*v)) ? *v : defaultValue;
}

std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto v = Entry<std::string>(Store(), key);
    return v && CheckEncryption(key, "string", *v) ? *v : defaultValue;
}

std::string ProtectedPrefs::GetNumberText(const std::string& key, const std::string& defaultValue) {
    const auto entry = Entry<std::string>(Store(), key);
    if (!entry) return defaultValue;
    const std::string& v = *entry;
    // A leading minus is not counted: "-123" has 3 digits. The length is tested before
    // CheckEncryption, so an overlong text is never hashed.
    const size_t digits = v.size() - (!v.empty() && v[0] == '-' ? 1 : 0);
    if (digits > kMaxNumberDigits) return defaultValue;
    return CheckEncryption(key, "string", v) ? v : defaultValue;
}

// Looks at the value entry alone: true is possible even where a getter would give the default.
bool ProtectedPrefs::HasKey(const std::string& key) { return Store() && Store()->HasKey(key); }

// The companions go too, leaving no hash or index behind without its value.
void ProtectedPrefs::DeleteKey(const std::string& key) {
    if (!Store()) return;
    Store()->DeleteKey(key);
    Store()->DeleteKey(key + kCheckSuffix);
    Store()->DeleteKey(key + kUsedKeySuffix);
}

std::string ProtectedPrefs::Md5(std::string_view text) { return eng::Md5Hex(text); }
