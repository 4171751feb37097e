#include "engine/memory_prefs.h"

namespace eng {

template <typename T>
T MemoryPrefStore::Get(const std::string& key, T def) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : def;
}

int32_t MemoryPrefStore::GetInt(const std::string& key, int32_t def) const { return Get(key, def); }
float MemoryPrefStore::GetFloat(const std::string& key, float def) const { return Get(key, def); }
std::string MemoryPrefStore::GetString(const std::string& key, const std::string& def) const {
    return Get(key, def);
}

void MemoryPrefStore::Remember(const std::string& key) {
    if (depth_ == 0) return;
    auto [was, fresh] = before_.try_emplace(key);
    if (!fresh) return;
    const auto it = entries_.find(key);
    if (it != entries_.end()) was->second = it->second;
}

template <typename T>
void MemoryPrefStore::Set(const std::string& key, T&& value) {
    Remember(key);
    entries_[key] = std::forward<T>(value);
}

void MemoryPrefStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void MemoryPrefStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void MemoryPrefStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool MemoryPrefStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }
void MemoryPrefStore::DeleteKey(const std::string& key) {
    Remember(key);
    entries_.erase(key);
}

bool MemoryPrefStore::Begin() {
    if (depth_++ == 0) before_.clear();
    return true;
}

bool MemoryPrefStore::Commit() {
    if (depth_ == 0) return false;
    if (--depth_ == 0) before_.clear();
    return true;
}

void MemoryPrefStore::Rollback() {
    if (depth_ == 0) return;
    depth_ = 0;
    for (auto& [key, was] : before_) {
        if (was) entries_[key] = std::move(*was);
        else entries_.erase(key);
    }
    before_.clear();
}

std::optional<PrefValue> MemoryPrefStore::Raw(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
