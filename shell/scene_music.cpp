/*
 * Connects a scene node to the shared SoundManager: showing the node asks for the tune of the same
 * name, and named messages reach the music controls. It keeps no state of its own, so several such
 * nodes act on one music channel.
 */
#include "shell/scene_music.h"

#include <optional>
#include <string>

#include "engine/messages.h"
#include "shell/sound_manager.h"

namespace {

using Answer = std::optional<std::string>;

bool IsOn(const std::string& a) { return a == "1" || a == "true" || a == "True"; }

}  // namespace

void SceneMusic::Attached() {
    eng::Messages::Register(node, "PlayBGM", [this](const std::string& a) -> Answer {
        // PlayBGM works as a toggle: with a tune already on the channel, this message stops it
        // instead of starting another.
        SoundManager::GetInstance()->PlayBGM(a.empty() ? node->name.str() : a);
        return std::nullopt;
    });
    eng::Messages::Register(node, "StopBGM", [](const std::string&) -> Answer {
        SoundManager::GetInstance()->StopBGM();
        return std::nullopt;
    });
    eng::Messages::Register(node, "OnSound", [](const std::string& a) -> Answer {
        SoundManager* s = SoundManager::GetInstance();
        // An empty argument only asks; any text other than "1", "true" or "True" switches the
        // music off.
        if (a.empty()) return s->OnSound() ? "true" : "false";
        s->SetOnSound(IsOn(a));
        return std::nullopt;
    });
    eng::Messages::Register(node, "CurrentBGM", [](const std::string&) -> Answer {
        return SoundManager::GetInstance()->CurrentBGM();
    });
}

void SceneMusic::Shown() { SoundManager::GetInstance()->PlaySceneMusic(node->name); }
