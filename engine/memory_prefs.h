#pragma once
// A PrefStore kept in memory: unit tests and the console.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/prefs.h"

namespace eng {

class MemoryPrefStore : public PrefStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    int32_t GetInt(const std::string& key, int32_t def = 0) const override;
    float GetFloat(const std::string& key, float def = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& def = {}) const override;

    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    std::optional<PrefValue> Raw(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

    bool Begin() override;
    bool Commit() override;
    void Rollback() override;

    // Every entry, in key order.
    std::map<std::string, Value> Entries() const { return {entries_.begin(), entries_.end()}; }
    size_t Size() const { return entries_.size(); }

private:
    template <typename T>
    T Get(const std::string& key, T def) const;
    template <typename T>
    void Set(const std::string& key, T&& value);
    void Remember(const std::string& key);

    // A save writes hundreds of keys several times a minute of play: hashed,
    // and a transaction keeps only what it changed.
    std::unordered_map<std::string, Value> entries_;
    // Since the outer Begin: each key changed, as it was (nullopt: absent).
    std::unordered_map<std::string, std::optional<Value>> before_;
    int depth_ = 0;
};

}  // namespace eng
