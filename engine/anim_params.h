#pragma once
// A node's animation parameters (Node::anim_params): a map of names to
// numbers that also counts its changes of shape, so that an animator can
// keep where each value it reads lives instead of looking it up by name
// every frame.
#include <cstdint>
#include <map>
#include <string>

namespace eng {

class AnimParams {
public:
    using Map = std::map<std::string, float>;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    AnimParams() = default;
    AnimParams(const AnimParams&) = default;
    AnimParams& operator=(const AnimParams& o) {
        map_ = o.map_;
        ++shape_;
        return *this;
    }

    float& operator[](const std::string& key) {
        auto [it, added] = map_.try_emplace(key, 0.0f);
        if (added) ++shape_;
        return it->second;
    }
    iterator find(const std::string& key) { return map_.find(key); }
    const_iterator find(const std::string& key) const { return map_.find(key); }
    size_t count(const std::string& key) const { return map_.count(key); }
    size_t erase(const std::string& key) {
        const size_t n = map_.erase(key);
        if (n) ++shape_;
        return n;
    }
    void clear() {
        map_.clear();
        ++shape_;
    }
    iterator begin() { return map_.begin(); }
    iterator end() { return map_.end(); }
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }
    bool empty() const { return map_.empty(); }
    size_t size() const { return map_.size(); }

    // Counts every name added or taken away: while it stands still, every
    // value stays where it was and no name missing then is there.
    uint64_t Shape() const { return shape_; }

private:
    Map map_;
    uint64_t shape_ = 0;
};

}  // namespace eng
