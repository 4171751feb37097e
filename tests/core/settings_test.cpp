/*
 * Checks that the settings JSON becomes a Settings value or a SettingsError whose message names
 * the cause. The shipped file serves as the good example, and the bad ones are made by changing
 * one piece of its text. The tests therefore depend on its exact spacing and order as well as its
 * content: reformatting it can break them while it still loads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/settings.h"
#include "test_support.h"

namespace {

TEST(Settings, ShippedFileLoads) {
    const Settings s = LoadSettings(DefaultSettingsPath());
    EXPECT_EQ(s.private_key.size(), 21u);
    ASSERT_EQ(s.keys.size(), 5u);
    EXPECT_EQ(s.date_server_url, "https://www.google.com");
    EXPECT_FALSE(s.video_id_1.empty());
    EXPECT_FALSE(s.offerwall_id_2.empty());
    EXPECT_FALSE(s.video_channel_link.empty());
}

TEST(Settings, OfferwallPointsAreOptionalAndTakenFromTheFile) {
    std::ifstream in(DefaultSettingsPath());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The search starts at the comma before the entry, so cutting there and adding a brace gives
    // valid JSON again. This works because the points are the last entry; anything after them
    // would be cut too. Without the entry the value is 0, and 42 shows that it is really read.
    const auto at = text.find(",\n  \"offerwall_points\": 0");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(ParseSettings(text.substr(0, at) + "\n}\n").offerwall_points, 0);
    EXPECT_EQ(ParseSettings(text.substr(0, at) + ",\n  \"offerwall_points\": 42\n}\n").offerwall_points, 42);
}

TEST(Settings, MissingFileNamesThePath) {
    try {
        LoadSettings("/nonexistent/settings.json");
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/settings.json"), std::string::npos);
    }
}

TEST(Settings, MalformedContentIsRejectedWithTheReason) {
    std::ifstream in(DefaultSettingsPath());
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    // Changes the first match in a fresh copy, so each case differs from the good text in one
    // place. The check reports a case whose search text is no longer in the file.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // Parsed first so that the cases can find the real key texts without repeating them here.
    const Settings shipped = ParseSettings(good);
    struct Case { std::string json, reason; };
    // The "five" case appends a sixth key. Renaming service_2 leaves that entry missing.
    // 3000000000 is whole but above the 32-bit limit of 2147483647, so it is refused like -1, 2.5
    // and the quoted "5".
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "top level"},
        {with("\"private_key\"", "\"private_kee\""), "private_key"},
        {with(shipped.private_key, "Short"), "21 ASCII letters"},
        {with(shipped.keys[2], "UPPER123"), "8 characters"},
        {with("\"" + shipped.keys[4] + "\"", "\"" + shipped.keys[4] + "\", \"abcdefgh\""), "five"},
        {with("\"banner_id\"", "\"banner\""), "banner_id"},
        {with("\"service_2\": \"video", "\"service_3\": \"video"), "service_2"},
        {with("\"offerwall_points\": 0", "\"offerwall_points\": -1"), "whole number"},
        {with("\"offerwall_points\": 0", "\"offerwall_points\": 2.5"), "whole number"},
        {with("\"offerwall_points\": 0", "\"offerwall_points\": \"5\""), "whole number"},
        {with("\"offerwall_points\": 0", "\"offerwall_points\": 3000000000"), "whole number"},
    };
    for (const auto& c : cases) {
        try {
            ParseSettings(c.json, "test.json");
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
