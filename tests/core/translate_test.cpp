// The display language: the text files of every language against the Korean
// keys, the fallback for a missing key, the templates, and the glyphs the
// fonts can draw.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "core/game_var.h"
#include "core/scene_builders.h"
#include "core/translate.h"
#include "engine/shown_text.h"
#include "platform/font.h"

namespace {

class Translate : public ::testing::Test {
protected:
    void SetUp() override { InstallTextLookup(); }
    void TearDown() override { GameVar::lan = "kor"; }
};

bool HasHangul(const std::string& s) {
    // U+AC00..U+D7A3 are three bytes from EA B0 80 to ED 9E A3.
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char a = s[i], b = s[i + 1];
        if ((a == 0xEA && b >= 0xB0) || a == 0xEB || a == 0xEC || (a == 0xED && b <= 0x9E)) return true;
    }
    return false;
}

// The marks a template fills, in any order: "{0}", "{water_km}".
std::multiset<std::string> Holes(const std::string& s) {
    std::multiset<std::string> out;
    static const std::regex hole(R"(\{[0-9a-z_]+\})");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), hole); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// Every key in every language, written, with the same holes, and in the
// language's own script: a missing key is listed here, never shown as a key.
TEST_F(Translate, EveryLanguageHasEveryKey) {
    const std::vector<std::string>& keys = TextKeys();
    ASSERT_GT(keys.size(), 500u);
    for (const std::string& lan : Languages()) {
        const TextTable* table = LanguageTable(lan);
        ASSERT_NE(table, nullptr) << lan;
        EXPECT_FALSE(table->name.empty()) << lan;
        std::string missing;
        for (const std::string& key : keys) {
            const auto it = table->texts.find(key);
            if (it == table->texts.end()) {
                missing += "\n  " + key;
                continue;
            }
            EXPECT_EQ(Holes(it->second), Holes(key)) << lan << ": " << key << " -> " << it->second;
            // The language buttons read in their own language everywhere.
            if (lan != "kor" && key != "한국어") EXPECT_FALSE(HasHangul(it->second)) << lan << ": " << it->second;
        }
        EXPECT_TRUE(missing.empty()) << lan << " lacks:" << missing;
        for (const auto& [key, text] : table->texts)
            EXPECT_TRUE(std::find(keys.begin(), keys.end(), key) != keys.end()) << lan << " has a key Korean lacks: " << key;
    }
}

TEST_F(Translate, AMissingKeyShowsTheKoreanAndAnUnknownLanguageShowsKorean) {
    const std::string unknown = "어느 파일에도 없는 글";
    for (const char* lan : {"kor", "eng", "jap", "fra", ""}) {
        GameVar::lan = lan;
        EXPECT_EQ(eng::ShownText(unknown), unknown) << lan;
        EXPECT_EQ(GameVar::Translate(unknown), unknown) << lan;
        EXPECT_EQ(Tr("{0}개 없는 글", {"3"}), "3개 없는 글") << lan;
    }
    EXPECT_EQ(LanguageTable("../kor"), nullptr) << "only the offered languages name a file";
}

// The table asked for last is answered first: every switch of the language,
// back and forth and through unknown codes, reaches the new language's table.
TEST_F(Translate, EverySwitchOfTheLanguageReachesItsTable) {
    const std::map<std::string, std::string> rubies = {{"kor", "루비 5개!"}, {"eng", "5 rubies!"}, {"jap", "ルビー5個!"}};
    for (const char* lan : {"eng", "eng", "kor", "fra", "jap", "", "jap", "eng", "../eng", "kor", "jap"}) {
        GameVar::lan = lan;
        const TextTable* table = LanguageTable(lan);
        const auto want = rubies.find(lan);
        if (want == rubies.end()) {
            EXPECT_EQ(table, nullptr) << lan;
            EXPECT_EQ(Tr("루비 {0}개!", {"5"}), "루비 5개!") << lan;
            continue;
        }
        ASSERT_NE(table, nullptr) << lan;
        EXPECT_EQ(table->language, lan);
        EXPECT_EQ(Tr("루비 {0}개!", {"5"}), want->second) << lan;
    }
}

TEST_F(Translate, TheSonsCallReadsAsTheGameHasAlwaysWrittenIt) {
    GameVar::lan = "eng";
    EXPECT_EQ(GameVar::Translate("아들!! 아들!!\n어디있어!"), "sun!\nwhere are you?");
}

TEST_F(Translate, TemplatesAreFilledAfterTranslating) {
    struct Case {
        const char* lan;
        std::string want;
    };
    for (const Case& c : {Case{"kor", "루비 5개!"}, Case{"eng", "5 rubies!"}, Case{"jap", "ルビー5個!"}}) {
        GameVar::lan = c.lan;
        EXPECT_EQ(Tr("루비 {0}개!", {"5"}), c.want) << c.lan;
    }
    GameVar::lan = "eng";
    // A value that looks like a mark is not filled again.
    EXPECT_EQ(Tr("{0}\n{1}%증가", {"{1}", "30"}), "{1}\n+30%");
    // Marks at the ends, side by side, beyond the values given, or unclosed.
    GameVar::lan = "kor";
    const struct {
        const char* korean;
        std::string want;
    } marks[] = {
        {"{0}", "a"}, {"{0}{1}", "ab"}, {"x{1}y{0}z", "xbyaz"}, {"{2}개", "{2}개"},
        {"{0", "{0"}, {"끝{", "끝{"}, {"{a}{0}", "{a}a"}, {"", ""},
    };
    for (const auto& m : marks) EXPECT_EQ(Tr(m.korean, {"a", "b"}), m.want) << m.korean;
}

// Every Korean text the scene fragments and the story file write is a key, so
// none of them can reach an English or Japanese screen untranslated.
TEST_F(Translate, EveryKoreanTextOfTheAssetsIsAKey) {
    const std::vector<std::string>& keys = TextKeys();
    const std::set<std::string> known(keys.begin(), keys.end());
    std::vector<std::string> texts;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (const auto& [k, v] : j.items()) {
                if ((k == "text" || k == "button" || k == "family_join_message") && v.is_string() &&
                    HasHangul(v.get<std::string>()))
                    texts.push_back(v.get<std::string>());
                walk(v);
            }
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    namespace fs = std::filesystem;
    for (const auto& f : fs::directory_iterator(AssetDir() / "scene" / "game")) {
        if (f.path().extension() != ".json") continue;  // the fragments' index lies beside them
        std::ifstream in(f.path());
        walk(nlohmann::json::parse(in));
    }
    std::ifstream story(AssetDir() / "dialogue" / "dialogues.json");
    const nlohmann::json book = nlohmann::json::parse(story);
    walk(book["scenes"]);
    for (const auto& [code, s] : book["speakers"].items()) texts.push_back(s["name"]);
    texts.push_back(book["button"]);
    texts.push_back(book["family_join_message"]);
    ASSERT_GT(texts.size(), 300u);
    for (const std::string& t : texts) EXPECT_TRUE(known.count(t)) << "not a key: " << t;
}

// UTF-8 to code points; the tables are ours, so they are well formed.
std::vector<Uint32> CodePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        Uint32 cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// A character the font lacks is drawn as an empty box: each text is checked
// against the face the drawing picks for it, read as the game reads it.
TEST_F(Translate, TheFontOfEveryTextDrawsEveryCharacter) {
    plat::FontLibrary fonts;  // the faces the build copied into the asset folder
    for (plat::FontFace base : {plat::FontFace::Bold, plat::FontFace::Regular}) {
        for (const std::string& lan : Languages()) {
            for (const auto& [key, text] : LanguageTable(lan)->texts) {
                TTF_Font* font = fonts.Get(plat::FaceForText(base, text), 24);
                for (Uint32 cp : CodePoints(text))
                    if (cp != '\n')
                        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                            << lan << ": no U+" << std::hex << cp << " in \"" << text << "\"";
            }
        }
    }
}

}  // namespace
