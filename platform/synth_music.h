#pragma once
// Looping tunes written as note data (assets/sound/music.json) and rendered
// by the synth into one seamless loop each.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/synth.h"
#include "platform/synth_recipe.h"

namespace plat {

// A note or a drum hit, in beats from the start of the part's pattern.
struct MusicEvent {
    float beat = 0.0f;
    float beats = 0.0f;  // how long the note is held
    float freq = 0.0f;   // 0 for a drum hit
};

// A melody or bass line played by `instrument`, or a drum line of `hit`s;
// the pattern repeats until the tune ends.
struct MusicPart {
    std::string name;
    bool drum = false;
    Layer instrument;
    SoundRecipe hit;
    float volume = 1.0f;
    float pattern_beats = 0.0f;
    std::vector<MusicEvent> events;
};

struct MusicRecipe {
    std::string name;
    float bpm = 90.0f;
    float beats = 32.0f;
    float peak = 0.3f;  // kept low: the music sits under the effects
    std::vector<MusicPart> parts;

    float SecondsPerBeat() const { return 60.0f / bpm; }
    float Length() const { return beats * SecondsPerBeat(); }
};

// Notes: tokens `step` beats apart; a note name starts a note, "-" holds the
// one before, "." rests. Drums: "x" hits, "o" hits softly, "." rests.
std::vector<MusicEvent> ParseNoteLine(const std::string& line, float step, const std::string& where);
std::vector<MusicEvent> ParseDrumLine(const std::string& line, float step, const std::string& where);

MusicRecipe ParseMusicRecipe(const std::string& name, const nlohmann::json& j);
std::vector<MusicRecipe> ParseMusicRecipes(const nlohmann::json& j);
std::vector<MusicRecipe> LoadMusicRecipes(const std::string& path);

// Exactly Length() long; notes that ring past the end wrap to the start.
Samples RenderMusic(const MusicRecipe& recipe);

}  // namespace plat
