#pragma once
// Everything the audio devices play. Loading only reads the recipes; a clip
// is rendered the first time it is needed (or earlier, by RenderAll on a
// worker thread) and then kept. Safe to use from several threads.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/audio_mixer.h"
#include "platform/synth_music.h"

namespace plat {

class SoundLibrary {
public:
    SoundLibrary() = default;
    SoundLibrary(std::vector<SoundRecipe> effects, std::vector<MusicRecipe> tunes);

    // Reads sounds.json and music.json from `dir`; throws RecipeError.
    static std::unique_ptr<SoundLibrary> Load(const std::string& dir);

    const std::vector<eng::SoundInfo>& Catalog() const { return catalog_; }
    const std::vector<MusicRecipe>& Tunes() const { return tunes_; }
    bool HasEffect(const std::string& name) const { return effects_.count(name) > 0; }
    bool HasTune(const std::string& name) const;

    // Renders on first use, on the calling thread. Null for unknown names.
    Clip Effect(const std::string& name);
    Clip Tune(const std::string& name);
    // Null while not yet rendered: for callers that must not wait.
    Clip TuneIfReady(const std::string& name) const;

    // Renders every effect, then every tune, telling `tune_ready` of each
    // tune as it is done; returns early once `stop` is set.
    void RenderAll(const std::atomic<bool>& stop,
                   const std::function<void(const std::string&)>& tune_ready = {});

private:
    Clip Cached(const std::string& name) const;
    Clip Keep(const std::string& name, Clip clip);

    std::vector<eng::SoundInfo> catalog_;  // effects first, then tunes
    std::map<std::string, SoundRecipe> effects_;
    std::vector<MusicRecipe> tunes_;

    mutable std::mutex mutex_;  // guards clips_ only; rendering runs unlocked
    std::map<std::string, Clip> clips_;
};

// The catalog alone, for a device that plays nothing; renders nothing.
std::vector<eng::SoundInfo> LoadSoundCatalog(const std::string& dir);

// Where the sound recipes are: $TOSEONG_ASSETS/sound, else the source tree's.
std::string DefaultSoundDir();

}  // namespace plat
