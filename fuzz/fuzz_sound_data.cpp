// The sound and music recipe files (assets/sound/sounds.json, music.json):
// a mistake is a RecipeError, nothing else. Short recipes that load are also
// rendered, where a value the checks let through would first do harm.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/synth.h"
#include "platform/synth_music.h"
#include "platform/synth_recipe.h"

namespace {

// Rendering is slow next to parsing: only sounds short enough to keep the
// fuzzer quick are played.
constexpr float kRenderSeconds = 0.25f;

void CheckSamples(const plat::Samples& s) {
    for (float x : s)
        if (!std::isfinite(x)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(data, data + size);
    } catch (const nlohmann::json::parse_error&) {
        return 0;  // ReadJsonFile refuses these before any recipe is read
    }
    try {
        for (const auto& recipe : plat::ParseSoundRecipes(doc))
            if (recipe.Length() <= kRenderSeconds) CheckSamples(plat::Render(recipe));
    } catch (const plat::RecipeError&) {
    }
    try {
        for (const auto& music : plat::ParseMusicRecipes(doc))
            if (music.Length() <= kRenderSeconds) CheckSamples(plat::RenderMusic(music));
    } catch (const plat::RecipeError&) {
    }
    return 0;
}
