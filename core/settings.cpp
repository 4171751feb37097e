#include "core/settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#ifndef TOSEONG_ASSET_DIR
#define TOSEONG_ASSET_DIR "assets"
#endif

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw SettingsError(origin + ": " + what);
}

std::string Text(const json& j, const char* name, const std::string& origin) {
    const auto it = j.find(name);
    if (it == j.end()) Fail(origin, std::string("missing \"") + name + "\"");
    if (!it->is_string()) Fail(origin, std::string("\"") + name + "\" must be a string");
    return it->get<std::string>();
}

bool AllOf(const std::string& s, bool (*ok)(char)) { return std::all_of(s.begin(), s.end(), ok); }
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

const json& Object(const json& j, const char* name, const std::string& origin) {
    const auto it = j.find(name);
    if (it == j.end() || !it->is_object()) Fail(origin, std::string("\"") + name + "\" must be an object");
    return *it;
}

}  // namespace

std::filesystem::path DefaultSettingsPath() {
    const char* dir = std::getenv("TOSEONG_ASSETS");
    return std::filesystem::path(dir && *dir ? dir : TOSEONG_ASSET_DIR) / "settings.json";
}

Settings ParseSettings(const std::string& json_text, const std::string& origin) {
    const json j = json::parse(json_text, nullptr, false);
    if (j.is_discarded()) Fail(origin, "not valid JSON");
    if (!j.is_object()) Fail(origin, "top level must be an object");
    Settings s;
    s.private_key = Text(j, "private_key", origin);
    if (s.private_key.size() != 21 || !AllOf(s.private_key, Letter))
        Fail(origin, "\"private_key\" must be 21 ASCII letters");
    s.keys = HashKeys(j, origin);
    s.date_server_url = Text(j, "date_server_url", origin);
    const json& video = Object(j, "video_ids", origin);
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
    return s;
}

Settings LoadSettings(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path.string(), "cannot be opened (missing or unreadable)");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSettings(text.str(), path.string());
}
