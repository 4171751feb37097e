#pragma once
// Sums the playing voices and the music into one mono float buffer. Plain
// data and no locks: the device serialises calls with its audio thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "platform/synth.h"

namespace plat {

using Clip = std::shared_ptr<const Samples>;

class Mixer {
public:
    explicit Mixer(size_t max_voices = 24) : max_voices_(max_voices) {}

    // The oldest voice makes room when all are busy.
    eng::VoiceId Play(Clip clip, float pitch, bool loop);
    void Stop(eng::VoiceId voice);
    void StopAll();
    bool IsPlaying(eng::VoiceId voice) const;
    size_t VoiceCount() const { return voices_.size(); }

    void PlayMusic(Clip clip, float fade_in_seconds);
    void StopMusic();
    bool MusicPlaying() const { return music_ != nullptr; }

    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    // Overwrites `out` with the next `frames` samples; finished voices go.
    void Mix(float* out, size_t frames);

private:
    struct Voice {
        eng::VoiceId id;
        Clip clip;
        double pos;
        float pitch;
        bool loop;
    };

    static float SampleAt(const Samples& s, double pos, bool loop);
    // Adds one voice into `out`; false once the voice has run out.
    static bool AddVoice(Voice& v, float* out, size_t frames, float gain);
    void AddMusic(float* out, size_t frames);

    size_t max_voices_;
    std::vector<Voice> voices_;  // oldest first
    eng::VoiceId next_id_ = 1;
    Clip music_;
    size_t music_pos_ = 0;
    size_t music_fade_frames_ = 0;  // 0: no fade
    size_t music_played_ = 0;       // frames since the tune started, up to the fade's end
    float music_volume_ = 1.0f;
    float effect_volume_ = 1.0f;
};

}  // namespace plat
