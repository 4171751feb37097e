/*
 * Builds sound recipes from JSON and checks fields as they are read, so the synth receives values
 * within known ranges. Parsing goes from the file to a sound, its layers, and their envelope,
 * filter and notes; each level passes down a longer "where" text that places the error. Missing
 * optional fields take defaults. ParseLayer also serves the music's instruments, so rules that
 * hold only for a sound effect, such as its total length, are checked in ParseSoundRecipe.
 */
#include "platform/synth_recipe.h"
#include "engine/files.h"

#include <fstream>
#include <initializer_list>

#include <nlohmann/json.hpp>

namespace plat {
namespace {

using nlohmann::json;

// Limits each single time field and also the length of a whole sound.
constexpr float kMaxSeconds = 10.0f;
// Half the sample rate, the highest frequency the samples can carry.
constexpr float kNyquist = kSampleRate / 2.0f;

// Being noreturn, it lets ParseWave and ParseNote end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RecipeError(where + ": " + what);
}

void RequireObject(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
}

// A misspelt field would otherwise be skipped without a word.
void CheckKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where) {
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) Fail(where, "unknown field \"" + key + "\"");
    }
}

// The fallback is returned without a range check, so it may lie outside lo..hi; ParseFilter relies
// on this.
float Number(const json& j, const char* key, float fallback, float lo, float hi,
             const std::string& where) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    const float x = v.get<float>();
    // Negated so that NaN is refused as well.
    if (!(x >= lo && x <= hi))
        Fail(where, std::string("\"") + key + "\" = " + v.dump() + " is outside " +
                        json(lo).dump() + ".." + json(hi).dump());
    return x;
}

Wave ParseWave(const json& j, const std::string& where) {
    if (!j.is_string()) Fail(where, "\"wave\" must be a string");
    const std::string w = j.get<std::string>();
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    Fail(where, "unknown wave \"" + w + "\" (sine, square, triangle, saw, noise)");
}

Filter ParseFilter(const json& j, const std::string& where) {
    RequireObject(j, where);
    CheckKeys(j, {"lowpass", "lowpass_end", "highpass", "highpass_end"}, where);
    Filter f;
    // Leaving the field out gives 0, which switches the filter off. A written 0 is below the range
    // of 1 and is refused.
    f.lowpass = Number(j, "lowpass", 0.0f, 1.0f, kNyquist, where);
    f.lowpass_end = Number(j, "lowpass_end", 0.0f, 1.0f, kNyquist, where);
    f.highpass = Number(j, "highpass", 0.0f, 1.0f, kNyquist, where);
    f.highpass_end = Number(j, "highpass_end", 0.0f, 1.0f, kNyquist, where);
    return f;
}

// Takes a number as Hz or a string as a note name. Both ends of the range are excluded, so 0 Hz is
// not a note, although a layer's "freq" may be 0.
float ParseNote(const json& j, const std::string& where) {
    if (j.is_number()) {
        const float hz = j.get<float>();
        if (hz > 0.0f && hz < kNyquist) return hz;
        Fail(where, "note " + j.dump() + " Hz is outside 0..22050");
    }
    if (!j.is_string()) Fail(where, "a note must be a name like \"C5\" or a frequency");
    try {
        return NoteFrequency(j.get<std::string>());
    } catch (const std::invalid_argument& e) {
        // Turns the synth's exception into a RecipeError that also says where the note stands.
        Fail(where, e.what());
    }
}

std::vector<float> ParseNotes(const json& j, const std::string& where) {
    // An empty list would look to Render like a layer without notes, and it would play "freq"
    // instead.
    if (!j.is_array() || j.empty()) Fail(where, "\"notes\" must be a non-empty list");
    std::vector<float> notes;
    for (const auto& n : j) notes.push_back(ParseNote(n, where));
    return notes;
}

}  // namespace

Envelope ParseEnvelope(const json& j, const std::string& where) {
    const std::string here = where + ": envelope";
    RequireObject(j, here);
    CheckKeys(j, {"attack", "decay", "sustain", "hold", "release"}, here);
    Envelope e;
    // The fallbacks are read from the fresh Envelope, so its defaults are kept in one place. The
    // lower bound is above 0, so a parsed tone ramps up from silence.
    e.attack = Number(j, "attack", e.attack, 0.0005f, kMaxSeconds, here);
    e.decay = Number(j, "decay", e.decay, 0.0f, kMaxSeconds, here);
    e.sustain = Number(j, "sustain", e.sustain, 0.0f, 1.0f, here);
    e.hold = Number(j, "hold", e.hold, 0.0f, kMaxSeconds, here);
    e.release = Number(j, "release", e.release, 0.0f, kMaxSeconds, here);
    return e;
}

Layer ParseLayer(const json& j, const std::string& where) {
    RequireObject(j, where);
    CheckKeys(j, {"wave", "freq", "sweep", "sweep_time", "duty", "envelope", "volume", "filter",
                  "delay", "notes", "step"},
              where);
    Layer l;
    if (!j.contains("wave")) Fail(where, "missing \"wave\"");
    l.wave = ParseWave(j.at("wave"), where);
    // 0 is let through because noise uses it for white noise and an instrument gets its pitches
    // from the tune.
    l.freq = Number(j, "freq", 0.0f, 0.0f, kNyquist, where);
    // A ratio of end to start pitch, up to six octaves either way since 2^6 = 64. It has to stay
    // positive for the power in AddTone.
    l.sweep = Number(j, "sweep", 1.0f, 1.0f / 64, 64.0f, where);
    l.sweep_time = Number(j, "sweep_time", 0.0f, 0.0f, kMaxSeconds, where);
    // The limits keep both halves of the square wave; at 0 or 1 it would be a constant level.
    l.duty = Number(j, "duty", 0.5f, 0.05f, 0.95f, where);
    if (j.contains("envelope")) l.env = ParseEnvelope(j.at("envelope"), where);
    l.volume = Number(j, "volume", 1.0f, 0.001f, 4.0f, where);
    if (j.contains("filter")) l.filter = ParseFilter(j.at("filter"), where + ": filter");
    l.delay = Number(j, "delay", 0.0f, 0.0f, kMaxSeconds, where);
    if (j.contains("notes")) l.notes = ParseNotes(j.at("notes"), where);
    l.step = Number(j, "step", 0.1f, 0.001f, kMaxSeconds, where);
    return l;
}

SoundRecipe ParseSoundRecipe(const std::string& name, const json& j) {
    const std::string where = "sound \"" + name + "\"";
    RequireObject(j, where);
    CheckKeys(j, {"layers", "peak", "pitched", "pitch"}, where);
    SoundRecipe r;
    r.name = name;
    r.peak = Number(j, "peak", r.peak, 0.01f, 1.0f, where);
    r.pitch = Number(j, "pitch", r.pitch, 0.1f, 3.0f, where);
    if (j.contains("pitched")) {
        if (!j.at("pitched").is_boolean()) Fail(where, "\"pitched\" must be true or false");
        r.pitched = j.at("pitched").get<bool>();
    }
    if (!j.contains("layers") || !j.at("layers").is_array() || j.at("layers").empty())
        Fail(where, "needs a non-empty \"layers\" list");
    for (const auto& layer : j.at("layers")) {
        // Built before the layer is added, so the first one is called layer 1.
        const std::string here = where + ": layer " + std::to_string(r.layers.size() + 1);
        r.layers.push_back(ParseLayer(layer, here));
        const Layer& l = r.layers.back();
        // Checked here and not in ParseLayer, which would then refuse instruments without a pitch
        // of their own.
        if (l.wave != Wave::Noise && l.notes.empty() && l.freq <= 0.0f)
            Fail(here, "a tone needs \"freq\" or \"notes\"");
        // An attack of 0.0005 with decay and release at 0 passes the field checks but lasts only
        // 0.5 ms.
        if (l.env.Length() <= 0.001f) Fail(here, "the envelope is too short to be heard");
    }
    // Fields that are each in range can add up to too much: a delay of 6 s and a decay of 5 s are
    // refused here.
    if (r.Length() > kMaxSeconds) Fail(where, "longer than 10 s");
    return r;
}

std::vector<SoundRecipe> ParseSoundRecipes(const json& j) {
    if (!j.is_object() || !j.contains("sounds") || !j.at("sounds").is_object())
        throw RecipeError("sound recipes: needs a \"sounds\" object");
    std::vector<SoundRecipe> recipes;
    // Recipes come out sorted by name, the order in which a json object keeps its keys.
    for (const auto& [name, recipe] : j.at("sounds").items())
        recipes.push_back(ParseSoundRecipe(name, recipe));
    return recipes;
}

// Only reading and syntax are handled here; whether the content has the right shape is left to the
// Parse functions.
json ReadJsonFile(const std::string& path) {
    const std::optional<std::string> text = eng::files::Read(path);
    if (!text) throw RecipeError(path + ": cannot be opened");
    try {
        return json::parse(*text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
        throw RecipeError(path + ": " + e.what());
    }
}

std::vector<SoundRecipe> LoadSoundRecipes(const std::string& path) {
    return ParseSoundRecipes(ReadJsonFile(path));
}

}  // namespace plat
