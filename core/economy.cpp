#include "core/economy.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/game_settings.h"
#include "core/settings.h"
#include "engine/files.h"

using json = nlohmann::json;

namespace {

std::optional<EconomyTable>& Slot() {
    static std::optional<EconomyTable> t;
    return t;
}

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw EconomyError(origin + ": " + what);
}

const json& Field(const json& j, const char* key, const std::string& origin) {
    const auto it = j.find(key);
    if (it == j.end()) Fail(origin, std::string("\"") + key + "\" is missing");
    return *it;
}

int Percent(const json& v, const std::string& key, const std::string& origin) {
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 100)
        Fail(origin, "\"" + key + "\" must be a whole number from 0 to 100");
    return int(v.get<int64_t>());
}

int Count(const json& v, const std::string& key, const std::string& origin) {
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1000000000)
        Fail(origin, "\"" + key + "\" must be a whole number from 0");
    return int(v.get<int64_t>());
}

// The earnings while away: the share of the automatic pickaxe's coins, the
// cap and the least time away.
void ParseAwayEarnings(const json& away, EconomyTable& t, const std::string& origin) {
    if (!away.is_object()) Fail(origin, "\"away_earnings\" must be an object");
    t.away_percent_of_play =
        Percent(Field(away, "percent_of_play", origin), "away_earnings.percent_of_play", origin);
    t.away_cap_hours = Count(Field(away, "cap_hours", origin), "away_earnings.cap_hours", origin);
    t.away_least_minutes = Count(Field(away, "least_minutes", origin), "away_earnings.least_minutes", origin);
    // A year of hours keeps every time away within a second count's reach.
    if (t.away_cap_hours > 24 * 366) Fail(origin, "\"away_earnings.cap_hours\" must be at most a year of hours");
    if (t.away_least_minutes < 1) Fail(origin, "\"away_earnings.least_minutes\" must be at least 1");
}

}  // namespace

bool EconomyNameValid(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::string EconomyPath(const std::string& name) {
    const char* dir = std::getenv("TOSEONG_ASSETS");
    return (std::filesystem::path(dir && *dir ? dir : TOSEONG_ASSET_DIR) / "economy" / (name + ".json")).string();
}

EconomyTable ParseEconomy(const std::string& text, const std::string& name, const std::string& origin) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) Fail(origin, "not valid JSON");
    if (!j.is_object()) Fail(origin, "top level must be an object");
    for (const auto& [key, v] : j.items())
        if (key.empty() || key[0] != '_')
            if (key != "box_chance_percent" && key != "star_chance_percent" && key != "egg_entry_boxes" &&
                key != "egg_strength" && key != "away_earnings")
                Fail(origin, "unknown key \"" + key + "\"");
    EconomyTable t;
    t.name = name;
    const json& box = Field(j, "box_chance_percent", origin);
    if (!box.is_object()) Fail(origin, "\"box_chance_percent\" must be an object");
    t.box_chance_normal = Percent(Field(box, "normal", origin), "box_chance_percent.normal", origin);
    t.box_chance_raised = Percent(Field(box, "raised", origin), "box_chance_percent.raised", origin);
    const json& star = Field(j, "star_chance_percent", origin);
    if (!star.is_array() || star.size() != 4)
        Fail(origin, "\"star_chance_percent\" must list 4 chances (no raise, then 1, 2, 3 raises)");
    for (size_t i = 0; i < 4; ++i) t.star_chance[i] = Percent(star[i], "star_chance_percent", origin);
    const json& boxes = Field(j, "egg_entry_boxes", origin);
    if (!boxes.is_object()) Fail(origin, "\"egg_entry_boxes\" must be an object");
    t.egg_boxes_from_10 = Count(Field(boxes, "from_pickaxe_10", origin), "egg_entry_boxes.from_pickaxe_10", origin);
    t.egg_boxes_from_20 = Count(Field(boxes, "from_pickaxe_20", origin), "egg_entry_boxes.from_pickaxe_20", origin);
    const json& eggs = Field(j, "egg_strength", origin);
    if (!eggs.is_array() || eggs.size() != t.egg_strength.size())
        Fail(origin, "\"egg_strength\" must list 48 strengths, one for each pickaxe 0 to 47");
    for (size_t k = 0; k < eggs.size(); ++k) {
        const json& e = eggs[k];
        if (!e.is_number_integer() || e.get<int64_t>() < 0 || (k >= 2 && e.get<int64_t>() == 0))
            Fail(origin, "\"egg_strength\" " + std::to_string(k) + " must be a whole number from 1");
        t.egg_strength[k] = BigInt(e.get<int64_t>());
    }
    ParseAwayEarnings(Field(j, "away_earnings", origin), t, origin);
    return t;
}

EconomyTable LoadEconomy(const std::string& name) {
    if (!EconomyNameValid(name))
        throw EconomyError("economy \"" + name + "\": a table's name is a word of a-z, 0-9 and _");
    const std::string path = EconomyPath(name);
    const std::optional<std::string> text = eng::files::Read(path);
    if (!text) throw EconomyError(path + ": no such economy table");
    return ParseEconomy(*text, name, path);
}

const EconomyTable& Economy() {
    if (!Slot()) Slot() = LoadEconomy(GameSettings().economy);
    return *Slot();
}

void InstallEconomy(EconomyTable t) { Slot() = std::move(t); }
void ResetEconomy() { Slot().reset(); }
