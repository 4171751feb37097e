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
    std::map<std::string, Value> Entries() const;
    size_t Size() const { return entries_.size(); }

private:
    template <typename T>
    T Get(const std::string& key, T def) const;
    template <typename T>
    void Set(const std::string& key, T&& value);

    // A save writes hundreds of keys several times a minute of play: they are
    // hashed, and a transaction keeps, in the entry itself, what a key held
    // before its first change (one lookup a write, no copy of the store).
    struct Entry {
        Value value;
        uint64_t touched = 0;          // the transaction that last changed it
        std::optional<Value> before;   // its value then; nullopt: it was new
    };
    std::unordered_map<std::string, Entry> entries_;
    std::map<std::string, Entry> deleted_;  // taken out during the transaction
    uint64_t transaction_ = 0;              // counts outer Begins; 0 before the first
    // Begin calls not yet matched by a Commit.
    int depth_ = 0;
};

}  // namespace eng
