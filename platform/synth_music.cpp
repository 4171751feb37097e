/*
 * Turns lines of note and drum tokens into events timed in beats, then mixes those events into one
 * loop of samples. Parsing checks what rendering relies on: a positive step, a pattern that is not
 * empty, and a pattern length that divides the tune. AddPart converts beats to seconds and lets
 * sounds ring past the loop's end. RenderMusic folds that overhang back to the start and only then
 * scales the mix.
 */
#include "platform/synth_music.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace plat {
namespace {

using nlohmann::json;

// Soft drum hits keep this share of a full hit's loudness; the share rides in
// an event's `beats`, which a drum does not otherwise use.
constexpr float kSoftHit = 0.45f;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RecipeError(where + ": " + what);
}

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// The range test is written as a negation so that NaN, which fails every comparison, is refused
// too.
float RequireNumber(const json& j, const char* key, float lo, float hi, const std::string& where) {
    if (!j.contains(key) || !j.at(key).is_number())
        Fail(where, std::string("needs a number \"") + key + "\"");
    const float x = j.at(key).get<float>();
    if (!(x >= lo && x <= hi)) Fail(where, std::string("\"") + key + "\" is out of range");
    return x;
}

std::string RequireString(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j.at(key).is_string())
        Fail(where, std::string("needs a text \"") + key + "\"");
    return j.at(key).get<std::string>();
}

MusicPart ParsePart(const json& j, float track_beats, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
    for (const auto& [key, v] : j.items())
        if (key != "name" && key != "instrument" && key != "hit" && key != "volume" &&
            key != "step" && key != "notes" && key != "pattern")
            Fail(where, "unknown field \"" + key + "\"");
    MusicPart p;
    p.name = j.value("name", std::string("part"));
    const std::string here = where + " (" + p.name + ")";
    const float step = RequireNumber(j, "step", 0.0625f, 16.0f, here);
    p.volume = j.contains("volume") ? RequireNumber(j, "volume", 0.0f, 4.0f, here) : 1.0f;
    p.drum = j.contains("hit");
    std::string line;
    if (p.drum) {
        // A drum hit is a full sound recipe named after the part, and that name seeds its noise in
        // Render.
        p.hit = ParseSoundRecipe(p.name, j.at("hit"));
        line = RequireString(j, "pattern", here);
        p.events = ParseDrumLine(line, step, here);
    } else {
        if (!j.contains("instrument")) Fail(here, "needs an \"instrument\" or a drum \"hit\"");
        p.instrument = ParseLayer(j.at("instrument"), here + ": instrument");
        line = RequireString(j, "notes", here);
        p.events = ParseNoteLine(line, step, here);
    }
    // Rests and holds take a step as well: 16 tokens of 0.5 beats make 8. The line parsers refuse
    // an empty line, so this is above 0 when it divides below.
    p.pattern_beats = step * static_cast<float>(Tokens(line).size());
    const float repeats = track_beats / p.pattern_beats;
    // A tune of 32 beats takes a pattern of 8 four times; one of 12 gives 2.67 and is refused. The
    // second test catches a pattern so long that the quotient rounds to 0.
    if (std::fabs(repeats - std::round(repeats)) > 1e-3f || repeats < 0.999f)
        Fail(here, "its pattern of " + std::to_string(p.pattern_beats) +
                       " beats does not fit the tune's beats a whole number of times");
    return p;
}

void AddPart(const MusicRecipe& tune, const MusicPart& part, Samples& out) {
    const float spb = tune.SecondsPerBeat();
    // A drum sound is rendered once and copied for each hit, while notes are synthesised one by
    // one.
    const Samples hit = part.drum ? Render(part.hit) : Samples{};
    // Counts on through the repeats, so a noise instrument varies between them but comes out the
    // same on each render.
    uint32_t seed = 7;
    // The margin stops rounding from starting one repeat too many, as with a base of 31.9998 in a
    // tune of 32 beats.
    for (float base = 0.0f; base < tune.beats - 1e-3f; base += part.pattern_beats) {
        for (const auto& e : part.events) {
            const size_t at = static_cast<size_t>((base + e.beat) * spb * kSampleRate);
            if (!part.drum) {
                // Works on a copy; scaling the part's own instrument would compound the volume
                // with each note.
                Layer l = part.instrument;
                l.volume *= part.volume;
                AddTone(l, e.freq, e.beats * spb, seed++, out, at);
                continue;
            }
            // The last hits may end past the loop, so the buffer grows here and RenderMusic deals
            // with the extra.
            if (out.size() < at + hit.size()) out.resize(at + hit.size(), 0.0f);
            for (size_t i = 0; i < hit.size(); ++i) out[at + i] += hit[i] * part.volume * e.beats;
        }
    }
}

}  // namespace

// With a step of 0.5, "C4 - . E4" gives C4 at beat 0 for 1 beat and E4 at beat 1.5 for 0.5.
std::vector<MusicEvent> ParseNoteLine(const std::string& line, float step, const std::string& where) {
    std::vector<MusicEvent> events;
    // Set only after an event is pushed, so events.back() exists whenever a hold is accepted.
    bool open = false;  // the last note may still be held by "-"
    float beat = 0.0f;
    for (const auto& t : Tokens(line)) {
        if (t == "-") {
            if (!open) Fail(where, "\"-\" holds nothing at beat " + std::to_string(beat));
            events.back().beats += step;
        } else if (t == ".") {
            open = false;
        } else {
            float freq;
            try {
                freq = NoteFrequency(t);
            } catch (const std::invalid_argument& e) {
                Fail(where, e.what());
            }
            events.push_back({beat, step, freq});
            open = true;
        }
        beat += step;
    }
    // Beat moves on for rests too, so a line of rests alone is accepted and only a line without
    // tokens fails.
    if (beat <= 0.0f) Fail(where, "has no notes");
    return events;
}

std::vector<MusicEvent> ParseDrumLine(const std::string& line, float step, const std::string& where) {
    std::vector<MusicEvent> events;
    float beat = 0.0f;
    for (const auto& t : Tokens(line)) {
        // With a step of 0.5, "x . o ." gives a hit of strength 1 at beat 0 and one of 0.45 at
        // beat 1.
        if (t == "x" || t == "o") events.push_back({beat, t == "x" ? 1.0f : kSoftHit, 0.0f});
        else if (t != ".") Fail(where, "unknown drum step \"" + t + "\" (x, o or .)");
        beat += step;
    }
    if (beat <= 0.0f) Fail(where, "has no steps");
    return events;
}

MusicRecipe ParseMusicRecipe(const std::string& name, const json& j) {
    const std::string where = "music \"" + name + "\"";
    if (!j.is_object()) Fail(where, "must be an object");
    for (const auto& [key, v] : j.items())
        if (key != "bpm" && key != "beats" && key != "peak" && key != "parts")
            Fail(where, "unknown field \"" + key + "\"");
    MusicRecipe r;
    r.name = name;
    r.bpm = RequireNumber(j, "bpm", 30.0f, 300.0f, where);
    // Read before the parts, because ParsePart checks each pattern against it.
    r.beats = RequireNumber(j, "beats", 1.0f, 512.0f, where);
    if (j.contains("peak")) r.peak = RequireNumber(j, "peak", 0.01f, 1.0f, where);
    if (!j.contains("parts") || !j.at("parts").is_array() || j.at("parts").empty())
        Fail(where, "needs a non-empty \"parts\" list");
    for (const auto& part : j.at("parts"))
        r.parts.push_back(ParsePart(part, r.beats, where + ": part " + std::to_string(r.parts.size() + 1)));
    return r;
}

std::vector<MusicRecipe> ParseMusicRecipes(const json& j) {
    if (!j.is_object() || !j.contains("tracks") || !j.at("tracks").is_object())
        throw RecipeError("music: needs a \"tracks\" object");
    std::vector<MusicRecipe> tunes;
    // A json object keeps its keys sorted, so tunes come out in name order, not file order.
    for (const auto& [name, tune] : j.at("tracks").items()) tunes.push_back(ParseMusicRecipe(name, tune));
    return tunes;
}

std::vector<MusicRecipe> LoadMusicRecipes(const std::string& path) {
    return ParseMusicRecipes(ReadJsonFile(path));
}

Samples RenderMusic(const MusicRecipe& recipe) {
    // 32 beats at 120 bpm last 16 s, or 705600 samples. The ranges for bpm and beats keep this
    // above 0 for the modulo below.
    const size_t loop = static_cast<size_t>(recipe.Length() * kSampleRate);
    Samples out(loop, 0.0f);
    for (const auto& part : recipe.parts) AddPart(recipe, part, out);
    // Sample loop + 5 is added to sample 5. The modulo also covers a tail longer than the whole
    // loop.
    for (size_t i = loop; i < out.size(); ++i) out[i % loop] += out[i];
    out.resize(loop);
    // Scaling comes after the fold, since the overlap can raise the peak.
    ScaleToPeak(out, recipe.peak);
    return out;
}

}  // namespace plat
