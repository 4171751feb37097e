/*
 * Keeps callbacks in subscription order and finds them by id or owner; the hub forwards to events
 * by name.
 */
#include "engine/events.h"

#include <algorithm>

namespace eng {

Event::Id Event::Subscribe(Callback fn, const void* owner) {
    // Ids are not reused within an event, so an old id cannot match a later subscriber.
    const Id id = next_id_++;
    subs_.push_back({id, owner, std::move(fn)});
    return id;
}

void Event::Unsubscribe(Id id) {
    subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [&](auto& s) { return s.id == id; }),
                subs_.end());
}

void Event::UnsubscribeOwner(const void* owner) {
    subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [&](auto& s) { return s.owner == owner; }),
                subs_.end());
}

void Event::Clear() { subs_.clear(); }

bool Event::Has(Id id) const {
    return std::any_of(subs_.begin(), subs_.end(), [&](auto& s) { return s.id == id; });
}

void Event::Raise() {
    // Callbacks may subscribe or unsubscribe, which would invalidate iteration over subs_; the Has
    // check then skips those removed meanwhile.
    const std::vector<Sub> snapshot = subs_;
    for (const Sub& s : snapshot)
        if (Has(s.id)) s.fn();
}

void EventHub::Raise(const std::string& name) {
    // Uses find because operator[] would create the event.
    auto it = events_.find(name);
    if (it != events_.end()) it->second.Raise();
}

void EventHub::UnsubscribeOwner(const void* owner) {
    for (auto& [n, e] : events_) e.UnsubscribeOwner(owner);
}

std::vector<std::string> EventHub::Names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : events_) out.push_back(n);
    return out;
}

}  // namespace eng
