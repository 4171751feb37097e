#pragma once
// Every sound effect is played by name through this one object, which lives
// for the whole run. Some names ramp their pitch up and down when repeated.
#include <map>
#include <string>

#include "engine/audio.h"

struct PitchSoundInfo {
    float time = 0;
    float pitch = 1;
    bool increase = true;
};

class SoundManager {
public:
    static SoundManager* GetInstance();
    // The device the manager plays through; installed once at start-up.
    static void Install(eng::AudioDevice* device);

    // Returns the voice started, or eng::kNoVoice when nothing plays.
    eng::VoiceId PlaySound(const std::string& name, bool loop);
    void PlayBGM(const std::string& name);
    void StopBGM();
    bool OnSound() const { return OnOffValue; }
    void SetOnSound(bool on);
    // Music volume slider: 20*log10(value) decibels on the music channel.
    void SetMusicSlider(float value);

    float PitchAdd = 0.1f;
    float IgnorePitchSoundInterval = 0.05f;
    bool OnOffValue = true;
    std::string BGM_Name;
    std::map<std::string, PitchSoundInfo> useInfoContainer;

private:
    eng::AudioDevice* device_ = nullptr;
};
