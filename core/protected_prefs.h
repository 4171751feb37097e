#pragma once
// Preference store whose every value carries an integrity hash, so a value
// edited outside the game reads back as the caller's default.
//
// For key K the store holds K (the value), K_encryption_check (MD5 of
// type_privateKey_keys[i]_text(value)) and K_used_key (i).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_int.h"
#include "engine/prefs.h"

class ProtectedPrefs {
public:
    // Draws a whole number in [lo, hi).
    using IndexSource = std::function<int(int lo, int hi)>;

    // Installed once at start-up; without a store writes do nothing and reads give the default.
    static void SetStore(eng::PrefStore* store);
    static eng::PrefStore* Store();

    // 21 ASCII letters; throws std::invalid_argument otherwise.
    static void SetPrivateKey(std::string private_key);
    // Exactly five texts of 8 characters [a-z0-9]; throws std::invalid_argument otherwise.
    static void SetEncryptedKey(std::vector<std::string> keys);
    // Moves whenever either of the two above installs other keys: the hashes
    // stored before then no longer check.
    static uint64_t KeysChanged();
    // nullptr restores the default std::mt19937 source.
    static void SetIndexSource(IndexSource source);

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // The three store keys of one entry, for an entry written again and again
    // (a saved field): built once rather than at every write.
    struct Keys {
        explicit Keys(std::string key);
        std::string value, check, used;
    };
    static void SetInt(const Keys& keys, int32_t value);
    static void SetFloat(const Keys& keys, float value);
    static void SetString(const Keys& keys, const std::string& value);
    // In place of a write whose value the store already holds, with its hash
    // and index: the index that write would have drawn is drawn all the same,
    // since the index source may be the game's own random stream, which must
    // not shift.
    static void DrawUnusedIndex();

    static int32_t GetInt(const std::string& key) { return GetInt(key, 0); }
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key) { return GetString(key, {}); }
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    // Stored number texts longer than this are refused as if their check
    // failed: the game's numbers stay far below it, and a longer one would
    // slow every frame and save that handles it.
    static constexpr size_t kMaxNumberDigits = kBigIntMaxDigits;
    // GetString for a number's decimal text: the default too when the text
    // holds more than kMaxNumberDigits digits.
    static std::string GetNumberText(const std::string& key, const std::string& defaultValue);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static std::string Md5(std::string_view text);

    // `type` is "int", "float" or "string"; `value_text` is the value's hashed
    // text, as made by ValueText.
    static void SaveEncryption(const std::string& key, std::string_view type,
                               std::string_view value_text);
    static void SaveEncryption(const Keys& keys, std::string_view type, std::string_view value_text);
    static bool CheckEncryption(const std::string& key, std::string_view type,
                                std::string_view value_text);

    static std::string ValueText(int32_t value);
    // floor(value x 1000) as a whole number; "nan", "inf", "-inf" for the non-finite.
    static std::string ValueText(float value);

    static constexpr const char* kCheckSuffix = "_encryption_check";
    static constexpr const char* kUsedKeySuffix = "_used_key";

private:
    static std::string Hash(std::string_view type, int index, std::string_view value_text);
    static int DrawIndex();
};
