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
    // A scene's own tune: keeps it when it already plays, replaces any other,
    // and only remembers it while the music switch is off.
    void PlaySceneMusic(const std::string& name);
    // The tune on the music channel now, empty when none.
    std::string CurrentBGM() const;
    bool OnSound() const { return OnOffValue; }
    void SetOnSound(bool on);
    // Music volume slider: 20*log10(value) decibels on the music channel.
    // Values outside 0..1 are clamped; the last value is kept for the slider's view.
    void SetMusicSlider(float value);
    float MusicSlider() const { return music_slider_; }

    float PitchAdd = 0.1f;
    float IgnorePitchSoundInterval = 0.05f;
    bool OnOffValue = true;
    std::string BGM_Name;
    std::map<std::string, PitchSoundInfo> useInfoContainer;

private:
    eng::AudioDevice* device_ = nullptr;
    float music_slider_ = 1.0f;
};
