#pragma once
// Small helpers shared by the HUD room's files (shell/ui_manager*.cpp).
#include <string>

#include "engine/messages.h"
#include "engine/node.h"

class UIManager;

namespace hud {

// The gate stays closed this long after a popup disappears.
constexpr float kGateSeconds = 0.15f;

void PlaySound(const std::string& name);
// Through the node's own scene when it has one (fixtures), else the current one.
eng::SendResult Send(const eng::Node* from, const std::string& target, const std::string& op,
                     const std::string& arg = {});
// TouchGather's own stop idles the figure too; the flag alone is the
// fallback for a scene without the work loop.
void StopMiner(const eng::Node* from);
// The parts manager dresses the miner ("call_" + op); a scene without one has
// the figure "kim" dress itself, so what was just put on is what he wears.
void DressMiner(const eng::Node* from, const std::string& op, const std::string& arg = {});
void WriteOnOff(eng::Node* txt, bool on);
// Hidden and shown again so the pop's own timer starts over, then "SetText".
void Pop(eng::Node* pop, const std::string& text);
void ScheduleDelay(UIManager* ui);

}  // namespace hud
