// Every room and popup in each language, from the console's list of the texts
// drawn: no text of another script on screen (no Hangul in English or
// Japanese, no kana or kanji in English or Korean), every boxed text inside
// its box and whole, and the room really in that language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::BoxOf;
using play::Played;
using play::Show;

namespace {

enum class Script { Hangul, Japanese };

// Whether `s` holds a character of that script (UTF-8, three-byte forms).
bool Has(const std::string& s, Script script) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c < 0xE0 || c >= 0xF0) continue;
        const unsigned cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
        const bool hangul = cp >= 0xAC00 && cp <= 0xD7A3;
        const bool japanese = (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF);
        if (script == Script::Hangul ? hangul : japanese) return true;
    }
    return false;
}

const char* const kRooms[] = {"title",      "main",     "status", "upgrade",    "collection_pickaxes",
                              "collection_gear", "collection_drill", "collection_treasure", "store", "store_2",
                              "ads",        "missions", "blessings", "daily",     "settings",
                              "exit",       "coupon",   "stars",  "lucky",      "dialogue",
                              "dialogue_filled", "breakthrough", "tombstone", "tombstone_oil"};

class EveryRoom : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryRoom, ShowsOnlyItsLanguageAndEveryTextInsideItsBox) {
    const std::string lan = GetParam();
    // The daily check asks its date server: a closed port here, never the network.
    const Played p = Played::File("every_room_texts.txt", "--setting language=" + lan +
                                                              " --setting date_server_url=http://127.0.0.1:9/");
    p.ExpectAllOk();
    // The language buttons read each language's own name: the one place
    // where another script belongs.
    const std::vector<std::string> own_names = {"한국어", "English", "日本語"};
    for (const char* room : kRooms) {
        SCOPED_TRACE(lan + " " + room);
        const json texts = p.Value(room);
        ASSERT_TRUE(texts.is_array()) << p[room].dump();
        EXPECT_FALSE(texts.empty());
        int in_language = 0;
        for (const json& t : texts) {
            const std::string text = t.value("text", "");
            const std::string path = t.value("path", "");
            if (std::find(own_names.begin(), own_names.end(), text) != own_names.end()) continue;
            if (lan != "kor") EXPECT_FALSE(Has(text, Script::Hangul)) << path << ": " << text;
            if (lan != "jap") EXPECT_FALSE(Has(text, Script::Japanese)) << path << ": " << text;
            in_language += lan == "kor" ? Has(text, Script::Hangul) : lan == "jap" ? Has(text, Script::Japanese) : 1;
            const auto bounds = BoxOf(t["bounds"]);
            const auto box = BoxOf(t["box"]);
            if (box) {
                ASSERT_TRUE(bounds) << path;
                EXPECT_TRUE(box->Contains(*bounds))
                    << path << " drawn " << Show(bounds) << " outside its box " << Show(box) << ": " << text;
                EXPECT_FALSE(t.value("cut", false)) << path << " was cut: " << text;
            }
        }
        EXPECT_GT(in_language, 0) << "nothing in " << lan << " on screen";
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, EveryRoom, ::testing::Values("kor", "eng", "jap"));

}  // namespace
