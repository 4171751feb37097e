/*
 * Finds the HUD of a scene by tag, forwards named operations to it, and plays sounds through one
 * shared function pointer.
 */
#include "core/hud_services.h"

#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/tagged.h"

namespace {
HudServices::SoundPlayer& Player() {
    // Null until InstallSound sets it; PlaySound does nothing before then.
    static HudServices::SoundPlayer play = nullptr;
    return play;
}
}  // namespace

HudServices* HudServices::Of(eng::Scene* scene) { return eng::Tagged<HudServices>(scene, "ui_manager"); }

HudServices* HudServices::Of(const eng::Node* from) { return eng::Tagged<HudServices>(from, "ui_manager"); }

void HudServices::Send(const eng::Node* from, const std::string& op, const std::string& arg) {
    eng::Scene* s = from ? from->scene() : nullptr;
    if (!s) return;
    eng::Node* hud = s->FindWithTag("ui_manager");
    // Falls back to the node's name when no node carries the tag.
    if (!hud) hud = s->Find("ui_manager");
    if (hud) eng::Messages::Send(hud, op, arg);
}

void HudServices::PlaySound(const std::string& name) {
    if (SoundPlayer play = Player()) play(name);
}

void HudServices::InstallSound(SoundPlayer play) { Player() = play; }
