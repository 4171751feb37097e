/*
 * Turns the settings JSON into a Settings value, checking fields as they are copied and throwing
 * SettingsError, prefixed with the origin, at the first fault. Overrides wait in one process-wide
 * list, and ParseSettings writes them into the parsed document before it reads any field, so an
 * overridden value passes the same checks as one from the file. They must therefore be installed
 * before the load they are meant to affect; a Settings already returned does not change.
 * LoadSettings adds only the reading of the file.
 */
#include "core/settings.h"

#include "core/translate.h"
#include "engine/files.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#ifndef TOSEONG_ASSET_DIR
// Used when the build defines no folder; being relative, it is resolved against the working
// directory.
#define TOSEONG_ASSET_DIR "assets"
#endif

namespace {

using nlohmann::json;

// Being noreturn matters to the readers below: they use the iterator right after the check, with
// no else branch.
[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw SettingsError(origin + ": " + what);
}

std::string Text(const json& j, const char* name, const std::string& origin) {
    const auto it = j.find(name);
    if (it == j.end()) Fail(origin, std::string("missing \"") + name + "\"");
    if (!it->is_string()) Fail(origin, std::string("\"") + name + "\" must be a string");
    return it->get<std::string>();
}

// True for an empty text, so callers test the length as well.
bool AllOf(const std::string& s, bool (*ok)(char)) { return std::all_of(s.begin(), s.end(), ok); }
// Plain ranges instead of std::isalpha keep the answer independent of the locale, and bytes
// outside ASCII are simply not letters.
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool LowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::vector<std::string> HashKeys(const json& j, const std::string& origin) {
    const auto it = j.find("keys");
    if (it == j.end() || !it->is_array() || it->size() != 5)
        Fail(origin, "\"keys\" must be a list of five texts");
    std::vector<std::string> keys;
    for (const auto& k : *it) {
        if (!k.is_string()) Fail(origin, "\"keys\" must hold texts");
        const auto s = k.get<std::string>();
        if (s.size() != 8 || !AllOf(s, LowerOrDigit))
            Fail(origin, "each of \"keys\" must be 8 characters of a-z and 0-9, got \"" + s + "\"");
        keys.push_back(s);
    }
    return keys;
}

// The result refers into j, so the document must outlive it.
const json& Object(const json& j, const char* name, const std::string& origin) {
    const auto it = j.find(name);
    if (it == j.end() || !it->is_object()) Fail(origin, std::string("\"") + name + "\" must be an object");
    return *it;
}

bool Switch(const json& j, const char* name, bool fallback, const std::string& origin) {
    const auto it = j.find(name);
    // Only an absent field takes the fallback; one that is present with another kind, null
    // included, is an error.
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Fail(origin, std::string("\"") + name + "\" must be true or false");
    return it->get<bool>();
}

struct Override {
    std::string key, value;
};

std::vector<Override>& Overrides() {
    static std::vector<Override> o;
    return o;
}

// Fields a file may leave out but an override may still set.
const char* const kOptionalSwitches[] = {"video_ready_1", "video_ready_2", "offline_earnings"};
// A new optional top-level field belongs in the list of its kind, or overriding it fails whenever
// the file leaves it out.
const char* const kOptionalCounts[] = {"offerwall_points", "safe_inset_top", "safe_inset_bottom"};
const char* const kOptionalTexts[] = {"language", "economy"};

template <size_t N>
bool Among(const char* const (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// More would leave no room between the bars.
constexpr int kMaxSafeInset = 200;

// A whole number of at least 0 that fits an int.
int Count(const json& j, const char* name, const std::string& origin) {
    const auto it = j.find(name);
    if (it == j.end()) return 0;
    // The kind is tested first, so 3.0, which the parser holds as floating point, is refused
    // although it is whole. The range is checked in 64 bits, before the cast to int could cut the
    // number short.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > INT32_MAX)
        Fail(origin, std::string("\"") + name + "\" must be a whole number from 0");
    return int(it->get<int64_t>());
}

// Writes one override into the file's values, keeping the field's kind.
void Apply(json& doc, const Override& o, const std::string& origin) {
    const std::string where = origin + ": --setting " + o.key;
    json* at = &doc;
    std::string rest = o.key;
    // Walks one object down per dot: "video_ids.service_1" enters "video_ids" and leaves
    // "service_1" in rest. Objects are only entered, never created, so each one on the way must be
    // in the file.
    for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1)) {
        const auto it = at->find(rest.substr(0, dot));
        if (it == at->end() || !it->is_object()) throw SettingsError(where + ": unknown setting");
        at = &*it;
    }
    auto it = at->find(rest);
    if (it == at->end()) {
        const bool top = at == &doc;
        // The value stored here only fixes the kind for the branches below, which then overwrite
        // it. Inside a nested object nothing is added, so an override there needs a field the file
        // already has.
        if (top && Among(kOptionalSwitches, rest)) (*at)[rest] = false;
        else if (top && Among(kOptionalCounts, rest)) (*at)[rest] = 0;
        else if (top && Among(kOptionalTexts, rest)) (*at)[rest] = "";
        else throw SettingsError(where + ": unknown setting");
        it = at->find(rest);
    }
    json& field = *it;
    // The kind comes from the value in the document, not from Settings: a count the file wrongly
    // writes as a text stays a text here and is refused later by Count.
    if (field.is_boolean()) {
        if (o.value != "true" && o.value != "false")
            throw SettingsError(where + ": needs true or false, got \"" + o.value + "\"");
        field = o.value == "true";
    } else if (field.is_string()) {
        field = o.value;
    } else if (field.is_number_integer()) {
        size_t used = 0;
        long long n = -1;
        try {
            n = std::stoll(o.value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stoll stops at the first character it cannot use, so "12ab" gives used = 2 against
        // a size of 4 and is refused. No digits, or a number too large for long long, throws and
        // leaves used at 0.
        if (used == 0 || used != o.value.size() || n < 0 || n > INT32_MAX)
            throw SettingsError(where + ": needs a whole number from 0, got \"" + o.value + "\"");
        field = n;
    } else if (field.is_array()) {
        // Pieces are neither trimmed nor counted here: "a, b" gives "a" and " b". For "keys",
        // HashKeys then checks the number and form of the texts.
        json list = json::array();
        std::stringstream parts(o.value);
        for (std::string part; std::getline(parts, part, ',');) list.push_back(part);
        field = list;
    } else {
        // Reached by objects, nulls and numbers with a fraction.
        throw SettingsError(where + ": cannot be set from the command line");
    }
}

}  // namespace

void SetSettingOverrides(const std::vector<std::string>& key_values) {
    // Collected aside and installed only at the end, so a malformed entry leaves the earlier list
    // in place. Only the KEY=VALUE shape is checked here; Apply judges names and values at the
    // next parse.
    std::vector<Override> parsed;
    for (const std::string& kv : key_values) {
        // Splits at the first '=', so a value may contain more of them: "store_link=a=b" sets
        // store_link to "a=b". An empty value is allowed, an empty key is not.
        const size_t eq = kv.find('=');
        if (eq == std::string::npos || eq == 0) throw SettingsError("--setting needs KEY=VALUE, got \"" + kv + "\"");
        parsed.push_back({kv.substr(0, eq), kv.substr(eq + 1)});
    }
    // Replaces the whole list, so passing no entries clears the overrides.
    Overrides() = std::move(parsed);
}

std::filesystem::path DefaultSettingsPath() {
    const char* dir = std::getenv("TOSEONG_ASSETS");
    return std::filesystem::path(dir && *dir ? dir : TOSEONG_ASSET_DIR) / "settings.json";
}

Settings ParseSettings(const std::string& json_text, const std::string& origin) {
    // The false turns off the parser's exceptions; bad syntax comes back as a discarded value
    // instead.
    json j = json::parse(json_text, nullptr, false);
    if (j.is_discarded()) Fail(origin, "not valid JSON");
    if (!j.is_object()) Fail(origin, "top level must be an object");
    // Applied in the order given, so the last override of a key wins. Apply searches by field
    // name, which is why the object check comes first.
    for (const Override& o : Overrides()) Apply(j, o, origin);
    Settings s;
    s.private_key = Text(j, "private_key", origin);
    if (s.private_key.size() != 21 || !AllOf(s.private_key, Letter))
        Fail(origin, "\"private_key\" must be 21 ASCII letters");
    s.keys = HashKeys(j, origin);
    s.date_server_url = Text(j, "date_server_url", origin);
    const json& video = Object(j, "video_ids", origin);
    // The longer origin tells the two "service_1" fields apart: the error reads "settings
    // video_ids: missing ..." for this one.
    s.video_id_1 = Text(video, "service_1", origin + " video_ids");
    s.video_id_2 = Text(video, "service_2", origin + " video_ids");
    s.banner_id = Text(j, "banner_id", origin);
    const json& wall = Object(j, "offerwall_ids", origin);
    s.offerwall_id_1 = Text(wall, "service_1", origin + " offerwall_ids");
    s.offerwall_id_2 = Text(wall, "service_2", origin + " offerwall_ids");
    s.store_link = Text(j, "store_link", origin);
    s.fan_page_link = Text(j, "fan_page_link", origin);
    s.other_games_link = Text(j, "other_games_link", origin);
    s.video_channel_link = Text(j, "video_channel_link", origin);
    if (j.contains("exit_links")) {
        const json& links = Object(j, "exit_links", origin);
        for (size_t i = 0; i < s.exit_links.size(); ++i) {
            // Index 0 reads "link01" and index 4 "link05"; the name holds a single digit, so this
            // pattern suits at most nine links. An absent link keeps its empty text.
            const std::string name = "link0" + std::to_string(i + 1);
            if (links.contains(name)) s.exit_links[i] = Text(links, name.c_str(), origin + " exit_links");
        }
    }
    s.video_ready_1 = Switch(j, "video_ready_1", true, origin);
    s.video_ready_2 = Switch(j, "video_ready_2", true, origin);
    s.offline_earnings = Switch(j, "offline_earnings", true, origin);
    s.offerwall_points = Count(j, "offerwall_points", origin);
    s.safe_inset_top = Count(j, "safe_inset_top", origin);
    s.safe_inset_bottom = Count(j, "safe_inset_bottom", origin);
    for (const char* name : {"safe_inset_top", "safe_inset_bottom"})
        if (Count(j, name, origin) > kMaxSafeInset)
            Fail(origin, std::string("\"") + name + "\" must be at most " + std::to_string(kMaxSafeInset));
    if (j.contains("language")) {
        s.language = Text(j, "language", origin);
        // An empty text is let through, so the override "language=" can cancel a language set in
        // the file.
        if (!s.language.empty() && !IsLanguage(s.language)) Fail(origin, "\"language\" must be kor, eng or jap");
    }
    if (const auto e = j.find("economy"); e != j.end()) {
        // Unlike "language", an empty text is refused here; leaving the field out is the way to
        // keep the default.
        if (!e->is_string() || e->get<std::string>().empty())
            Fail(origin, "\"economy\" must name a table of assets/economy");
        s.economy = e->get<std::string>();
    }
    // Looks at the override's key, not its value: "economy=standard" forces the table although it
    // matches the default, while an economy written in the file does not.
    s.economy_forced = std::any_of(Overrides().begin(), Overrides().end(),
                                   [](const Override& o) { return o.key == "economy"; });
    return s;
}

Settings LoadSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = eng::files::Read(path.string());
    if (!text) Fail(path.string(), "cannot be opened (missing or unreadable)");
    // The path serves as the origin, so errors in the content name the file.
    return ParseSettings(*text, path.string());
}
