#pragma once
// The platform's persistent key-value preference store.
//
// A key holds one value of one type. Reading it as another type returns the
// caller's default, as a missing key does; HasKey is true whatever the type.
// Writing a key with another type replaces the old value.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// One stored value with its type, as the platform keeps it.
using PrefValue = std::variant<int32_t, float, std::string>;

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual int32_t GetInt(const std::string& key, int32_t def = 0) const = 0;
    virtual float GetFloat(const std::string& key, float def = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = {}) const = 0;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    // The entry as stored, whatever its type; nullopt when absent.
    virtual std::optional<PrefValue> Raw(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Writes between Begin and Commit land all together or not at all.
    // Nested pairs join the outermost one. Prefer PrefTransaction.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

// Begins on construction; rolls back on destruction unless Commit was called,
// so an exception in the middle of a save leaves the store as it was.
class PrefTransaction {
public:
    explicit PrefTransaction(PrefStore& store) : store_(store) { store_.Begin(); }
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;
    ~PrefTransaction() {
        if (!done_) store_.Rollback();
    }
    void Commit() {
        if (done_) return;
        done_ = true;
        store_.Commit();
    }

private:
    PrefStore& store_;
    bool done_ = false;
};

}  // namespace eng
