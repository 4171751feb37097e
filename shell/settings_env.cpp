#include "shell/settings_env.h"

#include <cstdlib>
#include <optional>

#include "core/game_var.h"
#include "engine/messages.h"
#include "shell/sound_manager.h"

namespace {

const eng::Color kChosen{255, 255, 255, 255};
const eng::Color kNotChosen{150, 150, 160, 255};

void PlayButton() {
    if (auto* s = SoundManager::GetInstance()) s->PlaySound("button", false);
}

void Mark(eng::Node* check, bool on) {
    if (!check) return;
    check->SetActive(on);
    if (eng::Node* button = check->parent()) button->color = on ? kChosen : kNotChosen;
}

}  // namespace

void Env::Attached() {
    eng::Messages::Register(node, "Effect_Sound", [this](const std::string& a) -> std::optional<std::string> {
        Effect_Sound(std::atoi(a.c_str()));
        return std::nullopt;
    });
}

void Env::Created() {
    FindMarks();
    RedrawMarks();
}

void Env::Shown() { RedrawMarks(); }

void Env::FindMarks() {
    if (!check_1) check_1 = node->FindDescendant("check_1");
    if (!check_2) check_2 = node->FindDescendant("check_2");
}

void Env::Effect_Sound(int s) {
    const bool was_on = GameVar::EFFECT_SOUND;
    PlayButton();  // heard only while the sounds were still on
    GameVar::EFFECT_SOUND = s == 1;
    // Switching back on answers with the sound it brings back.
    if (!was_on && GameVar::EFFECT_SOUND) PlayButton();
    RedrawMarks();
}

void Env::RedrawMarks() {
    FindMarks();
    Mark(check_1, GameVar::EFFECT_SOUND);
    Mark(check_2, !GameVar::EFFECT_SOUND);
}
