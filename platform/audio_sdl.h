#pragma once
// The speakers, through SDL2's audio device: one float callback that runs the
// mixer. Tunes are rendered on a worker thread so start-up stays quick.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/audio.h"
#include "platform/audio_library.h"
#include "platform/audio_mixer.h"

namespace plat {

class SdlAudio : public eng::AudioDevice {
public:
    explicit SdlAudio(std::unique_ptr<SoundLibrary> library) : library_(std::move(library)) {}
    // Opens the default output and starts it and the tune renderer; false
    // (with SDL's error to read) when there is no output to open.
    bool Start();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    const std::vector<eng::SoundInfo>& Catalog() const override { return library_->Catalog(); }
    eng::VoiceId Play(const std::string& name, float pitch = 1.0f, bool loop = false) override;
    void Stop(eng::VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(eng::VoiceId voice) const override;
    void PlayMusic(const std::string& name, float fade_in = 0.0f) override;
    void StopMusic() override;
    std::string CurrentMusic() const override;
    void SetMusicVolume(float volume) override;
    void SetEffectVolume(float volume) override;

private:
    // Holds the audio thread off the mixer for the life of the object.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
        ~Lock() { SDL_UnlockAudioDevice(d_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID d_;
    };

    static void Callback(void* self, Uint8* stream, int bytes);
    void TuneReady(const std::string& name);
    void StartWantedMusic();  // needs music_mutex_

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<SoundLibrary> library_;
    Mixer mixer_;

    mutable std::mutex music_mutex_;  // guards the two below
    std::string wanted_music_;
    float wanted_fade_ = 0.0f;

    std::atomic<bool> quitting_{false};
    std::thread renderer_;
};

// The real device when one opens, else a silent one (and one line on
// stderr). A broken recipe file also ends in the silent device, with its error.
std::unique_ptr<eng::AudioDevice> OpenAudio(const std::string& sound_dir = DefaultSoundDir());

}  // namespace plat
