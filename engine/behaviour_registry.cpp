/*
 * Keeps a process-wide table from behaviour name to the function that adds it to a node.
 */
#include "engine/behaviour_registry.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, BehaviourRegistry::Attach>& Map() {
    // Built on first use and never destroyed, so it can be used during static initialisation and
    // exit.
    static auto* m = new std::map<std::string, BehaviourRegistry::Attach>();
    return *m;
}
}  // namespace

// A repeated name replaces the earlier function.
void BehaviourRegistry::Register(const std::string& name, Attach attach) { Map()[name] = std::move(attach); }
bool BehaviourRegistry::Has(const std::string& name) { return Map().count(name) > 0; }

bool BehaviourRegistry::AttachTo(const std::string& name, Node& node) {
    auto it = Map().find(name);
    if (it == Map().end()) return false;
    // Copied so that fn survives if the call re-registers its name or clears the table.
    Attach fn = it->second;
    fn(node);
    return true;
}

std::vector<std::string> BehaviourRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, f] : Map()) out.push_back(n);
    return out;
}

void BehaviourRegistry::Clear() { Map().clear(); }

BehaviourRegistry& BehaviourRegistry::Instance() {
    static BehaviourRegistry r;
    return r;
}

}  // namespace eng
