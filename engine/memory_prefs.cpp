/*
 * Keeps typed key-value entries in a hash map and can undo a whole transaction. Set and DeleteKey
 * note what a key held before its first change in the transaction, in the entry itself or, once it
 * is deleted, in a second map. Rollback restores from both, while Commit of the outermost level
 * just drops the deleted entries.
 */
#include "engine/memory_prefs.h"

namespace eng {

template <typename T>
T MemoryPrefStore::Get(const std::string& key, T def) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // The type must match too: after SetInt("a", 3), GetFloat("a", 1.5f) yields 1.5, with no
    // conversion.
    const T* v = std::get_if<T>(&it->second.value);
    return v ? *v : def;
}

int32_t MemoryPrefStore::GetInt(const std::string& key, int32_t def) const { return Get(key, def); }
float MemoryPrefStore::GetFloat(const std::string& key, float def) const { return Get(key, def); }
std::string MemoryPrefStore::GetString(const std::string& key, const std::string& def) const {
    return Get(key, def);
}

template <typename T>
void MemoryPrefStore::Set(const std::string& key, T&& value) {
    Changed();
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& e = it->second;
    // Only the first change in a transaction saves the old value: with 5 stored, setting 7 and
    // then 9 keeps 5 for Rollback.
    if (depth_ > 0 && (fresh || e.touched != transaction_)) {
        if (fresh) {
            // Back after a delete in this transaction: it was there before.
            auto gone = deleted_.find(key);
            if (gone != deleted_.end()) {
                e.before = std::move(gone->second.before);
                deleted_.erase(gone);
            } else {
                e.before.reset();
            }
        } else {
            e.before = e.value;
        }
        e.touched = transaction_;
    }
    e.value = std::forward<T>(value);
}

void MemoryPrefStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void MemoryPrefStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void MemoryPrefStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool MemoryPrefStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

void MemoryPrefStore::DeleteKey(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    Changed();
    if (depth_ > 0) {
        Entry& e = it->second;
        if (e.touched != transaction_) {
            e.before = e.value;
            e.touched = transaction_;
        }
        // One new in this transaction leaves nothing to put back.
        if (e.before) deleted_[key] = std::move(e);
    }
    // Must come last, as e above refers into this entry.
    entries_.erase(it);
}

bool MemoryPrefStore::Begin() {
    // Nested calls share the outermost transaction; its new number makes older touched marks stale
    // without a walk over the entries.
    if (depth_++ == 0) {
        ++transaction_;
        deleted_.clear();
    }
    return true;
}

bool MemoryPrefStore::Commit() {
    if (depth_ == 0) return false;
    if (--depth_ == 0) deleted_.clear();
    return true;
}

void MemoryPrefStore::Rollback() {
    if (depth_ == 0) return;
    // Ends all nested levels at once, so a Commit still due from an outer level returns false.
    depth_ = 0;
    Changed();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.touched != transaction_) {
            ++it;
        } else if (e.before) {
            e.value = std::move(*e.before);
            e.before.reset();
            // 0 matches no transaction: the first Begin makes the number 1.
            e.touched = 0;
            ++it;
        } else {
            it = entries_.erase(it);
        }
    }
    for (auto& [key, e] : deleted_) {
        Entry& back = entries_[key];
        // Holds a value here, since DeleteKey keeps only entries that have a before.
        back.value = std::move(*e.before);
    }
    deleted_.clear();
}

std::map<std::string, MemoryPrefStore::Value> MemoryPrefStore::Entries() const {
    std::map<std::string, Value> out;
    for (auto& [key, e] : entries_) out.emplace(key, e.value);
    return out;
}

std::optional<PrefValue> MemoryPrefStore::Raw(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second.value;
}

}  // namespace eng
