// KEY=VALUE overrides of the settings file, as given on the command line.
#include <gtest/gtest.h>

#include <functional>

#include "core/settings.h"

namespace {

struct Overridden : ::testing::Test {
    // The overrides are kept outside the fixture and would change the settings every later test
    // loads.
    void TearDown() override { SetSettingOverrides({}); }
};

TEST_F(Overridden, EachKindOfFieldTakesItsValue) {
    struct Case {
        const char* kv;
        std::function<bool(const Settings&)> holds;
    };
    // Several cases also check a neighbouring switch, so an override that lands on the wrong field
    // is noticed. The value begins after the first equals sign, so "abc=def" stays whole; a dot in
    // the key leads into a nested object, and the keys are split at commas.
    const Case cases[] = {
        {"video_ready_1=false", [](const Settings& s) { return !s.video_ready_1 && s.video_ready_2; }},
        {"video_ready_2=false", [](const Settings& s) { return s.video_ready_1 && !s.video_ready_2; }},
        {"offline_earnings=false", [](const Settings& s) { return !s.offline_earnings && s.video_ready_1; }},
        {"date_server_url=http://localhost:8080", [](const Settings& s) { return s.date_server_url == "http://localhost:8080"; }},
        {"video_ids.service_2=abc=def", [](const Settings& s) { return s.video_id_2 == "abc=def"; }},
        {"keys=aaaaaaaa,bbbbbbbb,cccccccc,dddddddd,eeeeeeee",
         [](const Settings& s) { return s.keys.size() == 5 && s.keys[4] == "eeeeeeee"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kv);
        // Each call replaces the earlier overrides: the second case expects video_ready_1 to be
        // true again after the first set it to false.
        SetSettingOverrides({c.kv});
        EXPECT_TRUE(c.holds(LoadSettings(DefaultSettingsPath())));
    }
}

TEST_F(Overridden, AFileWithoutTheVideoSwitchesHasBothVideosAndTakesAnOverride) {
    const std::string bare = R"({"private_key": "QmTrvHobLsaKewZnyDcUx",
      "keys": ["k7d2m9qa", "x3n8v1pe", "r5t0w6zc", "h2j9b4ly", "u8f1s7go"], "date_server_url": "x",
      "video_ids": {"service_1": "a", "service_2": "b"}, "banner_id": "c",
      "offerwall_ids": {"service_1": "d", "service_2": "e"}, "store_link": "f", "fan_page_link": "g",
      "other_games_link": "h", "video_channel_link": "i"})";
    EXPECT_TRUE(ParseSettings(bare).video_ready_1);
    // An override may set a known switch that the file leaves out; only keys the settings don't
    // know are errors.
    SetSettingOverrides({"video_ready_2=false"});
    EXPECT_FALSE(ParseSettings(bare).video_ready_2);
}

TEST_F(Overridden, UnknownKeysAndBadValuesAreErrorsThatSayWhich) {
    struct Case {
        const char* kv;
        const char* says;
    };
    const Case cases[] = {
        {"volume=3", "--setting volume: unknown setting"},
        {"video_ids.service_9=x", "unknown setting"},
        {"banner_id.inner=x", "unknown setting"},
        {"video_ready_1=yes", "true or false"},
        {"video_ready_1=", "true or false"},
        {"keys=abc", "five"},
        {"private_key=Short", "21 ASCII letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kv);
        // Outside the try on purpose: a well-formed pair is accepted here, and its key and value
        // are judged only when the settings are loaded.
        SetSettingOverrides({c.kv});
        try {
            LoadSettings(DefaultSettingsPath());
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Without an equals sign, or without a name before it, the text is no pair at all and is
    // refused at once, before any file is read.
    for (const char* malformed : {"video_ready_1", "=true"})
        EXPECT_THROW(SetSettingOverrides({malformed}), SettingsError) << malformed;
}

}  // namespace
