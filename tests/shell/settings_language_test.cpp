// The language buttons of the settings: every text that follows the language
// changes at once, shown or hidden, and comes back; the choice outlives a
// save and a load; a language the game does not have changes nothing.
#include <vector>

#include "core/translate.h"
#include "shell/settings_translate.h"
#include "tests/shell/settings_scene_fixture.h"

namespace {

class LanguageSwitch : public SettingsSceneFixture {
protected:
    // Every text in the scene that follows the language.
    std::vector<TranslatedText*> Followers() {
        std::vector<TranslatedText*> out;
        Collect(scene.root(), out);
        return out;
    }
    static void Collect(eng::Node& n, std::vector<TranslatedText*>& out) {
        if (auto* t = n.Get<TranslatedText>()) out.push_back(t);
        for (auto& c : n.children()) Collect(*c, out);
    }
    static const Translation* RowOf(const std::string& korean) {
        for (const Translation& t : TranslationTable())
            if (t.kor == korean) return &t;
        return nullptr;
    }
    std::string Text(const char* path) { return N(path)->text; }
};

TEST_F(LanguageSwitch, EveryTranslatedTextFollowsAtOnceAndComesBack) {
    N("Env")->SetActive(true);
    GameVar::COIN = BigInt(12345678);
    const std::vector<TranslatedText*> texts = Followers();
    ASSERT_FALSE(texts.empty());
    // Taken from the layout before any switch: the Korean of each.
    std::vector<std::string> korean;
    for (TranslatedText* t : texts) {
        t->Refresh();
        korean.push_back(t->source());
    }

    struct Step {
        const char* button;
        std::string Translation::*column;
    };
    for (const Step& s : {Step{"lan_eng", &Translation::eng}, Step{"lan_jap", &Translation::jap},
                          Step{"lan_kor", &Translation::kor}}) {
        ASSERT_TRUE(Press(s.button).ok()) << s.button;
        for (size_t i = 0; i < texts.size(); ++i) {
            const Translation* row = RowOf(korean[i]);
            ASSERT_NE(row, nullptr) << texts[i]->node->Path() << ": \"" << korean[i] << "\" has no translation";
            EXPECT_EQ(texts[i]->node->text, (*row).*s.column) << s.button << " " << texts[i]->node->Path();
        }
        const bool korean_units = std::string(s.button) == "lan_kor";
        EXPECT_EQ(Text("coin_txt").find("<color=") == std::string::npos, korean_units)
            << s.button << ": the coin counter's units follow too: " << Text("coin_txt");
    }
    EXPECT_EQ(Text("coin_txt"), "1234만5678");
}

TEST_F(LanguageSwitch, TheChosenButtonIsMarkedAndTheExitPopupSpeaksTheLanguage) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("lan_jap").ok());
    for (const char* lan : {"kor", "eng", "jap"})
        EXPECT_EQ(N(std::string("lan_") + lan + "_mark")->active_self(), std::string(lan) == "jap") << lan;
    ASSERT_TRUE(Press("exit_btn").ok());
    ASSERT_TRUE(N("ExitPop")->active_in_hierarchy());
    EXPECT_EQ(Text("ExitPop/title_txt"), "ひとやすみ してから また ほりますか?");
    EXPECT_EQ(Text("btn_txt_1"), "やめます");
    EXPECT_EQ(Text("btn_txt_2"), "もっと ほります");
    EXPECT_EQ(Text("ribbon_txt"), "おわる");
}

TEST_F(LanguageSwitch, TheChoiceOutlivesASaveAndALoad) {
    N("Env")->SetActive(true);
    GameVar::TEST = false;  // a real save into the memory store
    ASSERT_TRUE(Press("lan_eng").ok());
    ASSERT_TRUE(GameVar::Save());
    ASSERT_TRUE(GameVar::Load());
    EXPECT_EQ(GameVar::lan, "eng");
    N("Env")->SetActive(false);
    N("Env")->SetActive(true);
    EXPECT_EQ(Text("Env/title_txt"), "Settings");
    EXPECT_EQ(Text("effect_txt"), "Effects");
    // A new start of the game speaks Korean again.
    GameVar::ResetToDefaults();
    EXPECT_EQ(GameVar::lan, "kor");
}

TEST_F(LanguageSwitch, ALanguageTheGameDoesNotHaveChangesNothing) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("lan_eng").ok());
    for (const char* bad : {"fra", "", "ENG", "kor "}) {
        ASSERT_TRUE(eng::Messages::Send(scene, "Env", "Language", bad).ok());
        EXPECT_EQ(GameVar::lan, "eng") << '"' << bad << '"';
        EXPECT_EQ(Text("Env/title_txt"), "Settings") << '"' << bad << '"';
    }
}

}  // namespace
