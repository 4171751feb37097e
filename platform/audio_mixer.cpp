/*
 * Mixes by adding: Mix clears the buffer, lets AddVoice and AddMusic add their samples on top,
 * then clamps the sum. Each voice carries its own fractional read position, which moves on by its
 * pitch per output frame, while music steps one whole sample at a time and loops. Play and
 * PlayMusic refuse empty clips, and the sample reads further down rely on that.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace plat {

eng::VoiceId Mixer::Play(Clip clip, float pitch, bool loop) {
    // Written as a negation so that a NaN pitch is refused too. The max_voices_ test keeps the
    // erase below from running on an empty list.
    if (!clip || clip->empty() || !(pitch > 0.0f) || max_voices_ == 0) return eng::kNoVoice;
    if (voices_.size() >= max_voices_) voices_.erase(voices_.begin());
    const eng::VoiceId id = next_id_++;
    if (next_id_ == eng::kNoVoice) next_id_ = 1;
    voices_.push_back({id, std::move(clip), 0.0, pitch, loop});
    return id;
}

void Mixer::Stop(eng::VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void Mixer::StopAll() { voices_.clear(); }

bool Mixer::IsPlaying(eng::VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void Mixer::PlayMusic(Clip clip, float fade_in_seconds) {
    if (!clip || clip->empty()) return StopMusic();
    music_ = std::move(clip);
    music_pos_ = 0;
    music_played_ = 0;
    // With a fade of 4 frames the gains are 0, 0.25, 0.5, 0.75 and then 1.
    music_fade_frames_ =
        fade_in_seconds > 0.0f ? static_cast<size_t>(fade_in_seconds * kSampleRate) : 0;
}

void Mixer::StopMusic() {
    music_.reset();
    music_pos_ = 0;
}

void Mixer::SetMusicVolume(float volume) { music_volume_ = std::clamp(volume, 0.0f, 1.0f); }
void Mixer::SetEffectVolume(float volume) { effect_volume_ = std::clamp(volume, 0.0f, 1.0f); }

// Blends the two neighbouring samples: at pos 2.25 with s[2] = 0.4 and s[3] = 0.8 the result is
// 0.5. Past the last sample it blends towards the first when looping, else towards silence.
float Mixer::SampleAt(const Samples& s, double pos, bool loop) {
    const size_t i = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    const float a = s[i];
    const size_t j = i + 1;
    const float b = j < s.size() ? s[j] : (loop ? s[0] : 0.0f);
    return a + (b - a) * frac;
}

bool Mixer::AddVoice(Voice& v, float* out, size_t frames, float gain) {
    const Samples& s = *v.clip;
    const double size = static_cast<double>(s.size());
    for (size_t n = 0; n < frames; ++n) {
        if (v.pos >= size) {
            if (!v.loop) return false;
            // Keeps the fraction over the seam: position 100.5 in a clip of 100 samples becomes
            // 0.5.
            v.pos = std::fmod(v.pos, size);
        }
        out[n] += SampleAt(s, v.pos, v.loop) * gain;
        v.pos += v.pitch;
    }
    // A voice that ends exactly with the buffer is dropped now, not one Mix later.
    return v.loop || v.pos < size;
}

void Mixer::AddMusic(float* out, size_t frames) {
    const Samples& s = *music_;
    for (size_t n = 0; n < frames; ++n) {
        float fade = 1.0f;
        if (music_played_ < music_fade_frames_)
            fade = static_cast<float>(music_played_++) / static_cast<float>(music_fade_frames_);
        out[n] += s[music_pos_] * music_volume_ * fade;
        // music_played_ is not reset here, so the fade-in is not repeated on later rounds.
        if (++music_pos_ == s.size()) music_pos_ = 0;
    }
}

void Mixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    std::erase_if(voices_, [&](Voice& v) { return !AddVoice(v, out, frames, effect_volume_); });
    if (music_) AddMusic(out, frames);
    // Many loud voices at once must not wrap around in the device.
    for (size_t n = 0; n < frames; ++n) out[n] = std::clamp(out[n], -1.0f, 1.0f);
}

}  // namespace plat

