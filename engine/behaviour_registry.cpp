#include "engine/behaviour_registry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scroll_list.h"

namespace eng {
namespace {
// The engine's own behaviours are always known, whatever a game registers or clears.
// Hashed: every instantiated node asks for its behaviours by name.
using AttachMap = std::unordered_map<std::string, BehaviourRegistry::Attach>;

void AddEngineOwn(AttachMap& m) {
    m["ScrollList"] = [](Node& n) { ScrollList::Join(n); };
}

AttachMap& Map() {
    static auto* m = [] {
        auto* made = new AttachMap();
        AddEngineOwn(*made);
        return made;
    }();
    return *m;
}
}  // namespace

// A repeated name replaces the earlier function.
void BehaviourRegistry::Register(const std::string& name, Attach attach) { Map()[name] = std::move(attach); }
bool BehaviourRegistry::Has(const std::string& name) { return Map().count(name) > 0; }

bool BehaviourRegistry::AttachTo(const std::string& name, Node& node) {
    auto it = Map().find(name);
    if (it == Map().end()) return false;
    Attach fn = it->second;  // a registration while it runs may replace it
    fn(node);
    return true;
}

std::vector<std::string> BehaviourRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, f] : Map()) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

void BehaviourRegistry::Clear() {
    Map().clear();
    AddEngineOwn(Map());
}

BehaviourRegistry& BehaviourRegistry::Instance() {
    static BehaviourRegistry r;
    return r;
}

}  // namespace eng
