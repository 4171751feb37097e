#pragma once
// Reads sound recipes (assets/sound/sounds.json) into synth recipes. Every
// mistake is refused with a message that names the sound and the field.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/synth.h"

namespace plat {

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One sound from its JSON object; `name` is used in error messages.
SoundRecipe ParseSoundRecipe(const std::string& name, const nlohmann::json& j);
// The layer fields shared with the music's instruments.
Layer ParseLayer(const nlohmann::json& j, const std::string& where);
Envelope ParseEnvelope(const nlohmann::json& j, const std::string& where);

// The whole recipe file: {"sounds": {name: recipe, ...}}.
std::vector<SoundRecipe> ParseSoundRecipes(const nlohmann::json& j);
std::vector<SoundRecipe> LoadSoundRecipes(const std::string& path);

// Reads a JSON file or throws RecipeError naming it.
nlohmann::json ReadJsonFile(const std::string& path);

}  // namespace plat
