/*
 * Turns a target and an operation name into a call of a registered function. Class-wide functions
 * sit in one static table here, while each node keeps its own. Text commands are split by
 * ParseCommand and then take the same Send path as direct calls, which picks a class-wide function
 * or the first node that has the operation. The result tells a missing target apart from a missing
 * operation.
 */
#include "engine/messages.h"

#include <map>

#include "engine/scene.h"
#include "engine/scenes.h"

namespace eng {
namespace {

std::map<std::string, std::map<std::string, Operation>>& ClassWide() {
    // Never freed, so statics destroyed at exit can still reach it.
    static auto* m = new std::map<std::string, std::map<std::string, Operation>>();
    return *m;
}

SendResult Call(const Operation& fn, const std::string& arg) {
    SendResult r;
    r.found_target = r.found_op = true;
    r.value = fn(arg);
    return r;
}

SendResult SendToCandidates(const std::vector<Node*>& nodes, const std::string& op,
                            const std::string& arg) {
    for (Node* n : nodes)
        if (std::shared_ptr<const Operation> fn = n->ShareOperation(op))  // it may replace itself
            return Call(*fn, arg);
    SendResult r;
    // Nodes that lack the operation still count as a found target.
    r.found_target = !nodes.empty();
    return r;
}

}  // namespace

std::optional<Command> ParseCommand(const std::string& text) {
    const size_t colon = text.find(':');
    // The first colon is cut off before the dot is looked for, so the argument may hold both:
    // "a/b.Set:1.5:x" gives target "a/b", op "Set" and arg "1.5:x".
    const std::string head = text.substr(0, colon);
    const size_t dot = head.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == head.size()) return std::nullopt;
    Command c;
    c.target = head.substr(0, dot);
    c.op = head.substr(dot + 1);
    if (colon != std::string::npos) c.arg = text.substr(colon + 1);
    return c;
}

void Messages::RegisterAction(Node* node, const std::string& op, std::function<void()> fn) {
    // Wrapped to the common signature: the argument is dropped and the result carries no value,
    // yet ok() is true.
    Register(node, op, [fn = std::move(fn)](const std::string&) -> std::optional<std::string> {
        fn();
        return std::nullopt;
    });
}

void Messages::RegisterActionWithText(Node* node, const std::string& op,
                                      std::function<void(const std::string&)> fn) {
    Register(node, op, [fn = std::move(fn)](const std::string& a) -> std::optional<std::string> {
        fn(a);
        return std::nullopt;
    });
}

void Messages::Register(Node* node, const std::string& op, Operation fn) {
    if (node) node->SetOperation(op, std::move(fn));
}

void Messages::Register(const std::string& name, const std::string& op, Operation fn) {
    ClassWide()[name][op] = std::move(fn);
}

void Messages::Unregister(const std::string& name) { ClassWide().erase(name); }
void Messages::ClearClassWide() { ClassWide().clear(); }

SendResult Messages::Send(Node* target, const std::string& op, const std::string& arg) {
    if (!target || target->destroyed()) return {};
    return SendToCandidates({target}, op, arg);
}

SendResult Messages::Send(const std::string& target, const std::string& op, const std::string& arg) {
    if (Scene* s = Scenes::Current()) return Send(*s, target, op, arg);
    auto it = ClassWide().find(target);
    if (it == ClassWide().end()) return {};
    auto op_it = it->second.find(op);
    if (op_it == it->second.end()) return {true, false, std::nullopt};
    // Copied because the function may unregister or replace itself while it runs, which would
    // destroy the one in the table.
    Operation copy = op_it->second;
    return Call(copy, arg);
}

SendResult Messages::Send(Scene& scene, const std::string& target, const std::string& op,
                          const std::string& arg) {
    auto it = ClassWide().find(target);
    if (it != ClassWide().end()) {
        auto op_it = it->second.find(op);
        // A class-wide name without this operation does not end the search: a node of the same
        // name may have it.
        if (op_it != it->second.end()) {
            Operation copy = op_it->second;
            return Call(copy, arg);
        }
    }
    std::vector<Node*> nodes;
    if (target.find('/') != std::string::npos) {
        if (Node* n = scene.Find(target)) nodes.push_back(n);
    } else {
        scene.root().FindAllNamed(target, nodes);
    }
    // Tags are tried only when no node matched by name or path, even if those that matched lack
    // the operation.
    if (nodes.empty()) nodes = scene.FindAllWithTag(target);
    SendResult r = SendToCandidates(nodes, op, arg);
    // The iterator is read only when no node was found, so no operation has run that could have
    // erased its entry.
    if (!r.found_target && it != ClassWide().end()) r.found_target = true;
    return r;
}

SendResult Messages::SendCommand(const std::string& command) {
    auto c = ParseCommand(command);
    if (!c) return {};
    return Send(c->target, c->op, c->arg);
}

SendResult Messages::SendCommand(Scene& scene, const std::string& command) {
    auto c = ParseCommand(command);
    if (!c) return {};
    return Send(scene, c->target, c->op, c->arg);
}

std::vector<std::string> Messages::ClassWideOperations() {
    std::vector<std::string> out;
    for (auto& [name, ops] : ClassWide())
        for (auto& [op, fn] : ops) out.push_back(name + "." + op);
    return out;
}

}  // namespace eng
