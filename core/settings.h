#pragma once
// The game's configuration: hash texts of the saved game and the identifiers of
// outside services. Loaded from assets/settings.json.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct Settings {
    std::string private_key;        // 21 ASCII letters
    std::vector<std::string> keys;  // five texts of 8 characters [a-z0-9]
    std::string date_server_url;
    std::string video_id_1, video_id_2;
    std::string banner_id;
    std::string offerwall_id_1, offerwall_id_2;
    std::string store_link;
    std::string fan_page_link;
    std::string other_games_link;
    std::string video_channel_link;
    // the exit popup's five links: the maker's page of games, then four games
    // (optional "exit_links": {"link01": ..., "link05": ...}; a missing one opens nothing)
    std::vector<std::string> exit_links = std::vector<std::string>(5);
    // whether each rewarded-video service has a video to show (optional, default true)
    bool video_ready_1 = true, video_ready_2 = true;
    // whether a returning player is paid for the time away (optional, default true)
    bool offline_earnings = true;
    // points waiting at the stand-in offerwalls (optional, default 0, at least 0)
    int offerwall_points = 0;
    // design units kept clear at the screen's top and bottom edge for a notch
    // or a gesture bar, until a phone reports its own (optional, 0 to 200)
    int safe_inset_top = 0, safe_inset_bottom = 0;
    // the text language for this run: "kor", "eng" or "jap"; empty keeps the player's choice
    std::string language;
    // the economy table, assets/economy/NAME.json (optional, default "standard")
    std::string economy = "standard";
    // set when --setting economy=... named the table: it then wins over the
    // player's own choice of pace for this run
    bool economy_forced = false;
};

// KEY=VALUE overrides of the file's values (`toseong --setting`), applied by
// every later LoadSettings and ParseSettings. A key is a field of the file, "a.b" inside an
// object; the value must suit the field (true/false for a switch, a
// comma-separated list for "keys"). Throws SettingsError for an unknown key or
// a bad value, and installs nothing then.
void SetSettingOverrides(const std::vector<std::string>& key_values);

// What went wrong and in which file: missing, not JSON, or a field missing or malformed.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// $TOSEONG_ASSETS/settings.json when that is set, else the build's asset folder.
std::filesystem::path DefaultSettingsPath();

// Throws SettingsError.
Settings LoadSettings(const std::filesystem::path& path);
Settings ParseSettings(const std::string& json_text, const std::string& origin = "settings");
