// The sound and music recipe files (assets/sound/sounds.json, music.json),
// read from a file as the game reads them: a broken file is a RecipeError,
// nothing else. Short recipes that load are also rendered, where a value the
// checks let through would first do harm.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/synth.h"
#include "platform/synth_music.h"
#include "platform/synth_recipe.h"

namespace {

// Rendering is slow next to parsing: only sounds short enough to keep the
// fuzzer quick are played.
constexpr float kRenderSeconds = 0.1f;

void CheckSamples(const plat::Samples& s) {
    for (float x : s)
        if (!std::isfinite(x)) std::abort();
}

const std::string& FilePath() {
    static const std::string path = [] {
        // In memory where there is a tmpfs: rewriting a file on disk each input is slow.
        const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(dir) + "/toseong-fuzz-sound-" + std::to_string(::getpid()) + ".json";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    try {
        for (const auto& recipe : plat::LoadSoundRecipes(FilePath()))
            if (recipe.Length() <= kRenderSeconds) CheckSamples(plat::Render(recipe));
    } catch (const plat::RecipeError&) {
    }
    try {
        for (const auto& music : plat::LoadMusicRecipes(FilePath()))
            if (music.Length() <= kRenderSeconds) CheckSamples(plat::RenderMusic(music));
    } catch (const plat::RecipeError&) {
    }
    // libFuzzer ends without running exit handlers: leave nothing behind.
    std::remove(FilePath().c_str());
    return 0;
}
