/*
 * Answers the audio calls from the catalog alone, without a thread or an output. Play and
 * PlayMusic still look names up, so a caller gets kNoVoice or an empty CurrentMusic for names that
 * do not fit.
 */
#pragma once
// The device of a machine without speakers: knows every sound, plays none.
// A voice is over as soon as it starts, so nothing waits on it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace plat {

class NullAudio : public eng::AudioDevice {
public:
    explicit NullAudio(std::vector<eng::SoundInfo> catalog = {}) : catalog_(std::move(catalog)) {}

    const std::vector<eng::SoundInfo>& Catalog() const override { return catalog_; }
    eng::VoiceId Play(const std::string& name, float pitch = 1.0f, bool loop = false) override {
        const eng::SoundInfo* s = Find(name);
        // A known effect gets a fresh id, though IsPlaying denies it at once; a tune's name or a
        // pitch that is not above zero gets kNoVoice.
        return s && !s->music && pitch > 0.0f ? next_id_++ : eng::kNoVoice;
    }
    void Stop(eng::VoiceId) override {}
    void StopAll() override {}
    bool IsPlaying(eng::VoiceId) const override { return false; }
    void PlayMusic(const std::string& name, float = 0.0f) override {
        const eng::SoundInfo* s = Find(name);
        // An unknown name or an effect's name clears the current music, as SdlAudio::PlayMusic
        // does.
        music_ = s && s->music ? name : std::string();
    }
    void StopMusic() override { music_.clear(); }
    std::string CurrentMusic() const override { return music_; }
    void SetMusicVolume(float) override {}
    void SetEffectVolume(float) override {}

private:
    const eng::SoundInfo* Find(const std::string& name) const {
        auto it = std::find_if(catalog_.begin(), catalog_.end(),
                               [&](const eng::SoundInfo& s) { return s.name == name; });
        // Points into catalog_, which no method changes after construction.
        return it == catalog_.end() ? nullptr : &*it;
    }

    std::vector<eng::SoundInfo> catalog_;
    eng::VoiceId next_id_ = 1;
    std::string music_;
};

}  // namespace plat
