#pragma once
// An audio device that writes down what it was asked to play. Tests use it
// alone (voices then run on a clock the test advances); the console wraps the
// real device in it so that `sounds` can tell what was heard.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace eng {

struct AudioRequest {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    std::string name;
    float pitch = 1.0f;
    bool loop = false;
    VoiceId voice = kNoVoice;  // kNoVoice: the device did not know the name
};

class RecordingAudio : public AudioDevice {
public:
    // With a device to forward to, every call also reaches it and the
    // catalog and voice states are its own.
    explicit RecordingAudio(AudioDevice* forward = nullptr) : forward_(forward) {}

    // The catalog used when nothing is forwarded to.
    void AddSound(SoundInfo info) { catalog_.push_back(std::move(info)); }

    const std::vector<AudioRequest>& Requests() const { return requests_; }
    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> names;
        for (const auto& r : requests_)
            if (r.kind == AudioRequest::Kind::Effect) names.push_back(r.name);
        return names;
    }
    void Clear() { requests_.clear(); }

    // Moves the stand-in clock: one-shot voices end after length / pitch.
    void Advance(float seconds) {
        now_ += seconds;
        for (auto it = voices_.begin(); it != voices_.end();) {
            const Voice& v = it->second;
            bool over = !v.loop && now_ >= v.start + v.length / v.pitch;
            it = over ? voices_.erase(it) : std::next(it);
        }
    }

    float MusicVolume() const { return music_volume_; }
    float EffectVolume() const { return effect_volume_; }

    const std::vector<SoundInfo>& Catalog() const override {
        return forward_ ? forward_->Catalog() : catalog_;
    }

    VoiceId Play(const std::string& name, float pitch = 1.0f, bool loop = false) override {
        VoiceId id = forward_ ? forward_->Play(name, pitch, loop) : StartOwn(name, pitch, loop);
        requests_.push_back({AudioRequest::Kind::Effect, name, pitch, loop, id});
        return id;
    }
    void Stop(VoiceId voice) override {
        if (forward_) forward_->Stop(voice);
        voices_.erase(voice);
    }
    void StopAll() override {
        if (forward_) forward_->StopAll();
        voices_.clear();
    }
    bool IsPlaying(VoiceId voice) const override {
        return forward_ ? forward_->IsPlaying(voice) : voices_.count(voice) > 0;
    }

    void PlayMusic(const std::string& name, float fade_in = 0.0f) override {
        if (forward_) forward_->PlayMusic(name, fade_in);
        const SoundInfo* own = forward_ ? nullptr : Find(name);
        const bool known = forward_ ? forward_->CurrentMusic() == name : own && own->music;
        music_ = known ? name : std::string();
        requests_.push_back({AudioRequest::Kind::Music, name, 1.0f, true, known ? 1u : kNoVoice});
    }
    void StopMusic() override {
        if (forward_) forward_->StopMusic();
        music_.clear();
    }
    std::string CurrentMusic() const override {
        return forward_ ? forward_->CurrentMusic() : music_;
    }

    void SetMusicVolume(float volume) override {
        music_volume_ = std::clamp(volume, 0.0f, 1.0f);
        if (forward_) forward_->SetMusicVolume(volume);
    }
    void SetEffectVolume(float volume) override {
        effect_volume_ = std::clamp(volume, 0.0f, 1.0f);
        if (forward_) forward_->SetEffectVolume(volume);
    }

private:
    struct Voice {
        double start;
        float length;
        float pitch;
        bool loop;
    };

    const SoundInfo* Find(const std::string& name) const {
        for (const auto& s : catalog_)
            if (s.name == name) return &s;
        return nullptr;
    }
    VoiceId StartOwn(const std::string& name, float pitch, bool loop) {
        const SoundInfo* info = Find(name);
        if (!info || info->music || pitch <= 0.0f) return kNoVoice;
        VoiceId id = next_id_++;
        voices_[id] = {now_, info->length, pitch, loop};
        return id;
    }

    AudioDevice* forward_;
    std::vector<SoundInfo> catalog_;
    std::vector<AudioRequest> requests_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_id_ = 1;
    double now_ = 0.0;
    std::string music_;
    float music_volume_ = 1.0f;
    float effect_volume_ = 1.0f;
};

}  // namespace eng
