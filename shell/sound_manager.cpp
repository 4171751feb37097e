/*
 * Plays effects and music through one installed audio device and keeps the state around them: the
 * pitch memory, the music switch, the remembered tune and the volume slider. Install has to come
 * first; until then there is no device and calls only update that state. Effects are looked up in
 * the device's catalogue, while music shares a single channel on which a tune is started, stopped
 * or swapped.
 */
#include "shell/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "core/game_var.h"
#include "core/hud_services.h"
#include "engine/time.h"

namespace {
SoundManager& TheManager() {
    static SoundManager m;
    return m;
}
eng::AudioDevice*& Device() {
    static eng::AudioDevice* d = nullptr;
    return d;
}
}  // namespace

// Does not return null. The device is copied in at each call, so the manager follows whatever
// Install set last.
SoundManager* SoundManager::GetInstance() {
    SoundManager& m = TheManager();
    m.device_ = Device();
    return &m;
}

void SoundManager::Install(eng::AudioDevice* device) {
    Device() = device;
    // The rooms play their effects through the HUD's services.
    HudServices::InstallSound([](const std::string& name) { SoundManager::GetInstance()->PlaySound(name, false); });
    // A new device starts a fresh run: no pitch memory, music on, full volume.
    SoundManager& m = TheManager();
    m.device_ = device;
    m.useInfoContainer.clear();
    m.OnOffValue = true;
    m.BGM_Name.clear();
    m.music_slider_ = 1.0f;
}

namespace {
const eng::SoundInfo* FindSound(const std::vector<eng::SoundInfo>& catalog, const std::string& name) {
    // Music entries are skipped, so a tune's name cannot be played as an effect.
    for (const auto& s : catalog)
        if (s.name == name && !s.music) return &s;
    return nullptr;
}
}  // namespace

eng::VoiceId SoundManager::PlaySound(const std::string& name, bool loop) {
    if (!GameVar::EFFECT_SOUND || name.empty() || !device_) return eng::kNoVoice;
    const auto& catalog = device_->Catalog();
    const eng::SoundInfo* info = FindSound(catalog, name);
    if (!info) return eng::kNoVoice;
    if (!info->pitched) return device_->Play(name, info->pitch, loop);

    const float now = float(eng::GameTime());
    float pitch = info->pitch;
    bool increase = true;
    auto it = useInfoContainer.find(name);
    if (it != useInfoContainer.end()) {
        // A repeat within 0.05 seconds is dropped without touching the stored time, so a rapid
        // stream still sounds at intervals instead of being silenced throughout.
        if (now < it->second.time + IgnorePitchSoundInterval) return eng::kNoVoice;
        increase = it->second.increase;
        pitch = it->second.pitch + (increase ? PitchAdd : -PitchAdd);
        // The ramp turns round at its ends: a step above 3.0 becomes 2.9 and heads down, a step
        // below 1.0 becomes 1.1 and heads up.
        if (pitch > 3.0f) {
            pitch = 3.0f - PitchAdd;
            increase = false;
        } else if (pitch < 1.0f) {
            pitch = 1.0f + PitchAdd;
            increase = true;
        }
    }
    useInfoContainer[name] = PitchSoundInfo{now, pitch, increase};
    return device_->Play(name, pitch, loop);
}

void SoundManager::PlayBGM(const std::string& name) {
    // Remembered even when the call ends up stopping the music, so SetOnSound can start this tune
    // later.
    BGM_Name = name;
    if (!device_) return;
    if (!device_->CurrentMusic().empty()) {
        StopBGM();
        return;
    }
    // Fades in over about a second.
    device_->PlayMusic(name, 1.0f);
}

void SoundManager::PlaySceneMusic(const std::string& name) {
    BGM_Name = name;
    if (!device_ || name.empty() || !OnOffValue) return;
    const std::string playing = device_->CurrentMusic();
    if (playing == name) return;
    // The channel has to be emptied first, since PlayBGM stops a tune it finds there and starts
    // nothing.
    if (!playing.empty()) StopBGM();
    PlayBGM(name);
}

std::string SoundManager::CurrentBGM() const { return device_ ? device_->CurrentMusic() : std::string(); }

void SoundManager::StopBGM() {
    if (device_) device_->StopMusic();
}

void SoundManager::SetOnSound(bool on) {
    OnOffValue = on;
    if (!device_) return;
    // Starts the remembered tune, including one a scene asked for while the switch was off.
    if (on && !BGM_Name.empty())
        device_->PlayMusic(BGM_Name, 0.0f);
    else if (!on)
        device_->StopMusic();
}

void SoundManager::SetMusicSlider(float value) {
    // NaN counts as silence rather than reaching the mixer.
    music_slider_ = value > 0 ? std::min(value, 1.0f) : 0.0f;
    if (!device_) return;
    // 20*log10(v) dB is the gain v itself; a slider at 0 is silence.
    const float v = music_slider_;
    // Zero is handled apart because its logarithm is minus infinity. A slider at 0.5 is about -6
    // dB, which is a gain of 0.5.
    device_->SetMusicVolume(v <= 0 ? 0.0f : eng::DecibelsToGain(20.0f * std::log10(v)));
}
