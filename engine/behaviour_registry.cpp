#include "engine/behaviour_registry.h"

#include <map>

#include "engine/scroll_list.h"

namespace eng {
namespace {
// The engine's own behaviours are always known, whatever a game registers or clears.
void AddEngineOwn(std::map<std::string, BehaviourRegistry::Attach>& m) {
    m["ScrollList"] = [](Node& n) { ScrollList::Join(n); };
}

std::map<std::string, BehaviourRegistry::Attach>& Map() {
    static auto* m = [] {
        auto* made = new std::map<std::string, BehaviourRegistry::Attach>();
        AddEngineOwn(*made);
        return made;
    }();
    return *m;
}
}  // namespace

void BehaviourRegistry::Register(const std::string& name, Attach attach) { Map()[name] = std::move(attach); }
bool BehaviourRegistry::Has(const std::string& name) { return Map().count(name) > 0; }

bool BehaviourRegistry::AttachTo(const std::string& name, Node& node) {
    auto it = Map().find(name);
    if (it == Map().end()) return false;
    Attach fn = it->second;
    fn(node);
    return true;
}

std::vector<std::string> BehaviourRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, f] : Map()) out.push_back(n);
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
