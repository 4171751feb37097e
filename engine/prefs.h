#pragma once
// The platform's persistent key-value preference store.
//
// A key holds one value of one type. Reading it as another type returns the
// caller's default, as a missing key does; HasKey is true whatever the type.
// Writing a key with another type replaces the old value.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// One stored value with its type, as the platform keeps it.
using PrefValue = std::variant<int32_t, float, std::string>;

class PrefStore {
public:
    PrefStore() { Changed(); }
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
    // Begin is false when the store cannot take writes now (another program
    // holds the lock, the file is read-only, the disk is full): nothing may be
    // written then, and no Commit or Rollback follows. Commit is false when
    // any write since Begin failed; then nothing of them landed.
    virtual bool Begin() = 0;
    virtual bool Commit() = 0;
    virtual void Rollback() = 0;

    // Reads between BeginRead and EndRead see one committed state, however
    // another process writes meanwhile, and never wait for its write lock.
    // False when no such view can be had; then no EndRead follows.
    virtual bool BeginRead() { return true; }
    virtual void EndRead() {}

    // False when the store could not be opened for writing at launch and runs
    // on the save read-only, or on nothing: every save fails this session.
    virtual bool Writable() const { return true; }

    // Moves whenever what the store holds may have changed: any write or
    // delete, a rollback, a failed commit, another program's commit. A number
    // is never given out twice, in any store, so a caller that remembers what
    // it wrote and the number then can tell whether the store holds just that.
    uint64_t Revision() const { return revision_; }

protected:
    // Every store calls it wherever Revision says it must move.
    void Changed() {
        static std::atomic<uint64_t> last{0};
        revision_ = last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

private:
    uint64_t revision_ = 0;
};

// Begins on construction; rolls back on destruction unless Commit was called,
// so an exception in the middle of a save leaves the store as it was.
class PrefTransaction {
public:
    explicit PrefTransaction(PrefStore& store) : store_(store), done_(!store.Begin()), ok_(!done_) {}
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;
    ~PrefTransaction() {
        if (!done_) store_.Rollback();
    }
    // Whether the transaction began; writes must not be made otherwise.
    bool ok() const { return ok_; }
    // True when everything since the start landed.
    bool Commit() {
        if (done_) return false;
        done_ = true;
        ok_ = store_.Commit();
        return ok_;
    }

private:
    PrefStore& store_;
    bool done_;
    bool ok_;
};

// One consistent view for a run of reads (see BeginRead).
class PrefReadView {
public:
    explicit PrefReadView(PrefStore& store) : store_(store), ok_(store.BeginRead()) {}
    PrefReadView(const PrefReadView&) = delete;
    PrefReadView& operator=(const PrefReadView&) = delete;
    ~PrefReadView() {
        if (ok_) store_.EndRead();
    }
    bool ok() const { return ok_; }

private:
    PrefStore& store_;
    bool ok_;
};

}  // namespace eng
