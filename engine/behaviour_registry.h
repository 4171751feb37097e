#pragma once
// Behaviours by name, so that a scene layout (engine/layout.h) can say which
// game code a node carries: "behaviours": ["TouchGather"]. The game registers
// a function that adds the behaviour to a node.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class BehaviourRegistry {
public:
    using Attach = std::function<void(Node&)>;
    static void Register(const std::string& name, Attach attach);
    template <class T>
    static void Register(const std::string& name) {
        Register(name, [](Node& n) { n.Add<T>(); });
    }
    static bool Has(const std::string& name);
    // False when no behaviour of that name is registered.
    static bool AttachTo(const std::string& name, Node& node);
    static std::vector<std::string> Names();
    static void Clear();
    // The registry as an object, for code that prefers r.Register<T>(name).
    static BehaviourRegistry& Instance();
};

}  // namespace eng
