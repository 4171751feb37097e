#pragma once
// Named events: each an ordered list of parameterless callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Event {
public:
    using Callback = std::function<void()>;
    using Id = uint64_t;

    // The owner is optional; it lets an object leave all its subscriptions.
    Id Subscribe(Callback fn, const void* owner = nullptr);
    void Unsubscribe(Id id);
    void UnsubscribeOwner(const void* owner);
    void Clear();

    // Runs every subscriber in subscription order; nothing when empty.
    // Subscribers added while raising run from the next Raise on; removed
    // ones that have not run yet are skipped.
    void Raise();
    void operator()() { Raise(); }

    size_t size() const { return subs_.size(); }
    bool empty() const { return subs_.empty(); }

private:
    struct Sub {
        Id id;
        const void* owner;
        Callback fn;
    };
    bool Has(Id id) const;
    std::vector<Sub> subs_;
    Id next_id_ = 1;
};

// Events looked up by name (created empty on first use).
class EventHub {
public:
    Event& operator[](const std::string& name) { return events_[name]; }
    void Raise(const std::string& name);  // unknown names do nothing
    bool Has(const std::string& name) const { return events_.count(name) > 0; }
    void UnsubscribeOwner(const void* owner);
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Event> events_;
};

}  // namespace eng
