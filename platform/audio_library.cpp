/*
 * Turns sound and tune recipes into clips on demand and keeps each clip for later callers. The
 * constructor fills the catalog and both recipe tables; no method changes them afterwards, so they
 * are read without a lock. Effect and Tune find the recipe first, then ask Cached, and on a miss
 * render and hand the result to Keep.
 */
#include "platform/audio_library.h"

#include <cstdlib>

namespace plat {

SoundLibrary::SoundLibrary(std::vector<SoundRecipe> effects, std::vector<MusicRecipe> tunes)
    : tunes_(std::move(tunes)) {
    for (auto& recipe : effects) {
        catalog_.push_back({recipe.name, recipe.pitched, recipe.pitch, recipe.Length(), false});
        // The key is copied out first because the recipe that holds the name is moved away in the
        // same call.
        std::string name = recipe.name;
        effects_.emplace(std::move(name), std::move(recipe));
    }
    for (const auto& tune : tunes_) {
        // clips_ keeps both kinds under their bare names, so with a shared name Tune could hand
        // out the effect's clip, or Effect the tune's.
        if (effects_.count(tune.name)) throw RecipeError("music \"" + tune.name + "\": also the name of a sound");
        catalog_.push_back({tune.name, false, 1.0f, tune.Length(), true});
    }
}

std::unique_ptr<SoundLibrary> SoundLibrary::Load(const std::string& dir) {
    auto effects = LoadSoundRecipes(dir + "/sounds.json");
    auto tunes = LoadMusicRecipes(dir + "/music.json");
    return std::make_unique<SoundLibrary>(std::move(effects), std::move(tunes));
}

bool SoundLibrary::HasTune(const std::string& name) const {
    for (const auto& t : tunes_)
        if (t.name == name) return true;
    return false;
}

Clip SoundLibrary::Cached(const std::string& name) const {
    std::lock_guard guard(mutex_);
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

// Two threads may render the same clip at once; the first one kept wins.
Clip SoundLibrary::Keep(const std::string& name, Clip clip) {
    std::lock_guard guard(mutex_);
    // emplace leaves an existing entry alone, so the later thread's clip is dropped and both
    // callers share the first.
    return clips_.emplace(name, std::move(clip)).first->second;
}

Clip SoundLibrary::Effect(const std::string& name) {
    auto recipe = effects_.find(name);
    // Tested ahead of the cache, so a tune's name gives null here even when its clip is already
    // kept.
    if (recipe == effects_.end()) return nullptr;
    if (Clip clip = Cached(name)) return clip;
    return Keep(name, std::make_shared<const Samples>(Render(recipe->second)));
}

Clip SoundLibrary::Tune(const std::string& name) {
    for (const auto& tune : tunes_) {
        if (tune.name != name) continue;
        if (Clip clip = Cached(name)) return clip;
        return Keep(name, std::make_shared<const Samples>(RenderMusic(tune)));
    }
    return nullptr;
}

Clip SoundLibrary::TuneIfReady(const std::string& name) const {
    return HasTune(name) ? Cached(name) : nullptr;
}

void SoundLibrary::RenderAll(const std::atomic<bool>& stop,
                             const std::function<void(const std::string&)>& tune_ready) {
    for (const auto& [name, recipe] : effects_) {
        // Looked at only between clips: one already being rendered is finished first.
        if (stop) return;
        Effect(name);
    }
    for (const auto& tune : tunes_) {
        if (stop) return;
        Tune(tune.name);
        // Called after the clip is kept and with mutex_ free, so the callback can fetch the tune
        // through TuneIfReady.
        if (tune_ready) tune_ready(tune.name);
    }
}

std::vector<eng::SoundInfo> LoadSoundCatalog(const std::string& dir) {
    // The library is a temporary; its catalog is copied into the result before it goes.
    return SoundLibrary::Load(dir)->Catalog();
}

std::string DefaultSoundDir() {
    if (const char* dir = std::getenv("TOSEONG_ASSETS"); dir && *dir) return std::string(dir) + "/sound";
    return std::string(TOSEONG_ASSET_DIR) + "/sound";
}

}  // namespace plat
