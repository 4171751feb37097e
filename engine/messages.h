#pragma once
// One dispatch for every operation that can be called by name: scene touches
// (Node::on_press "target.Operation:arg"), popup buttons, objects that send an
// operation name to each other, and the console.
//
// Operations live in two places:
//   * on a node: Messages::Register(node, "SetText", fn) — usually from a
//     behaviour's Attached(), so hidden objects answer too; they go away
//     with the node;
//   * class-wide, under a name that is not a node: Messages::Register(
//     "GameVar", "GetGoldText", fn). The app registers those.
//
// Send(target, op, arg) with a text target looks, in order, at the
// class-wide names, then at nodes of the current scene (Scenes::Current(), or
// the scene passed in) with that name or "a/b" path, then at nodes with that
// tag; among several matches the first in tree order that has the operation
// answers. Inactive nodes answer as well: a message is not a touch.
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Scene;

struct SendResult {
    bool found_target = false;
    bool found_op = false;
    std::optional<std::string> value;
    bool ok() const { return found_target && found_op; }
};

// "target.Operation:arg" split; arg is empty when there is no ':'.
// The target may itself hold dots only as part of a path before the last
// dot of the part before ':'.
struct Command {
    std::string target, op, arg;
};
std::optional<Command> ParseCommand(const std::string& text);

class Messages {
public:
    static void Register(Node* node, const std::string& op, Operation fn);
    // Operations that answer nothing: without an argument, or with their text.
    static void RegisterAction(Node* node, const std::string& op, std::function<void()> fn);
    static void RegisterActionWithText(Node* node, const std::string& op,
                                       std::function<void(const std::string&)> fn);
    static void Register(const std::string& name, const std::string& op, Operation fn);
    static void Unregister(const std::string& name);  // all class-wide ops of that name
    static void ClearClassWide();

    static SendResult Send(Node* target, const std::string& op, const std::string& arg = {});
    static SendResult Send(const std::string& target, const std::string& op,
                           const std::string& arg = {});
    static SendResult Send(Scene& scene, const std::string& target, const std::string& op,
                           const std::string& arg = {});
    // "target.Operation:arg"; an unparsable text finds no target.
    static SendResult SendCommand(const std::string& command);
    static SendResult SendCommand(Scene& scene, const std::string& command);

    // Names of the class-wide operations, "Name.Op", sorted.
    static std::vector<std::string> ClassWideOperations();
};

}  // namespace eng
