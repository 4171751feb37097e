#pragma once
// What the game may ask of the speakers. The real device lives in platform/;
// the game only ever sees this interface.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// 0 never names a voice: it is what a refused or unknown request returns.
using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// One entry of the device's sound list, as the sound manager sorts it.
struct SoundInfo {
    std::string name;
    bool pitched = false;  // pitch climbs and falls on quick repeats
    float pitch = 1.0f;    // the pitch the sound starts from
    float length = 0.0f;   // seconds at pitch 1
    bool music = false;    // a looping tune for the music channel
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Every sound and tune the device can play; fixed once the device is made.
    virtual const std::vector<SoundInfo>& Catalog() const = 0;

    // Starts an effect. pitch scales speed and frequency together (2 = an
    // octave up, half as long). Unknown names return kNoVoice.
    virtual VoiceId Play(const std::string& name, float pitch = 1.0f, bool loop = false) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    // False once a one-shot voice has ended, was stopped or was stolen.
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // The one music channel: always loops; fades in over fade_in seconds.
    virtual void PlayMusic(const std::string& name, float fade_in = 0.0f) = 0;
    virtual void StopMusic() = 0;
    virtual std::string CurrentMusic() const = 0;

    // Linear gains, 0..1. Music volume touches the music only.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetEffectVolume(float volume) = 0;
};

// A slider that speaks decibels (20·log10 of its value) maps back to a gain.
inline float DecibelsToGain(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace eng
