// The display language: every row of the table in each language, texts
// without a row, languages that do not exist, and glyphs the font can draw.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <set>

#include "core/game_var.h"
#include "core/translate.h"
#include "platform/font.h"

namespace {

class Translate : public ::testing::Test {
protected:
    void TearDown() override { GameVar::lan = "kor"; }
};

TEST_F(Translate, EveryRowInEveryLanguageAndBack) {
    for (const Translation& t : TranslationTable()) {
        for (const auto& [lan, want] : {std::pair{"kor", t.kor}, {"eng", t.eng}, {"jap", t.jap}}) {
            GameVar::lan = lan;
            EXPECT_EQ(GameVar::Translate(t.kor), want) << lan << ": " << t.kor;
        }
        GameVar::lan = "kor";
        EXPECT_EQ(GameVar::Translate(t.kor), t.kor);
    }
}

TEST_F(Translate, TheSonsCallReadsAsTheGameHasAlwaysWrittenIt) {
    GameVar::lan = "eng";
    EXPECT_EQ(GameVar::Translate("아들!! 아들!!\n어디있어!"), "sun!\nwhere are you?");
}

TEST_F(Translate, WhatHasNoRowOrNoLanguageStaysKorean) {
    struct Case {
        const char* lan;
        const char* text;
    };
    const Case cases[] = {
        {"eng", "체력소모가 너무 큽니다. 체력안배를 하세요"},  // written without Translate
        {"jap", "코인이 부족합니다 "},                        // a near miss is no match
        {"eng", ""},
        {"fra", "코인이 부족합니다"},  // not a language of the game
        {"", "로딩중입니다"},
    };
    for (const Case& c : cases) {
        GameVar::lan = c.lan;
        EXPECT_EQ(GameVar::Translate(c.text), c.text) << c.lan << ": " << c.text;
    }
}

TEST_F(Translate, EachKoreanTextHasOneRowAndEveryTranslationIsWritten) {
    std::set<std::string> seen;
    for (const Translation& t : TranslationTable()) {
        EXPECT_TRUE(seen.insert(t.kor).second) << "two rows for " << t.kor;
        EXPECT_FALSE(t.eng.empty()) << t.kor;
        EXPECT_FALSE(t.jap.empty()) << t.kor;
        EXPECT_NE(t.eng, t.kor);
        EXPECT_NE(t.jap, t.kor);
    }
}

// UTF-8 to code points; the table is ours, so it is well formed.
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

// A character the font lacks is drawn as an empty box.
TEST_F(Translate, TheGamesFontDrawsEveryTranslatedCharacter) {
    plat::FontLibrary fonts;  // the faces the build copied into the asset folder
    for (plat::FontFace face : {plat::FontFace::Bold, plat::FontFace::Regular}) {
        TTF_Font* font = fonts.Get(face, 24);
        const char* name = face == plat::FontFace::Bold ? "bold" : "regular";
        for (const Translation& t : TranslationTable())
            for (const std::string* s : {&t.eng, &t.jap})
                for (Uint32 cp : CodePoints(*s)) {
                    if (cp == '\n') continue;
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                        << name << " has no U+" << std::hex << cp << " in \"" << *s << "\"";
                }
    }
}

}  // namespace
