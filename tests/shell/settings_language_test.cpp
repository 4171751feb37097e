// The language buttons of the settings: every text that follows the language
// changes at once, shown or hidden, and comes back; the choices outlive a
// restart; a language the game does not have changes nothing.
#include <vector>

#include "core/game_settings.h"
#include "core/player_choices.h"
#include "core/translate.h"
#include "engine/shown_text.h"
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
    // What the player reads: the node's text as the drawing shows it.
    std::string Text(const char* path) { return eng::ShownText(N(path)->text); }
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
        const char* lan;
        const char* coins;
    };
    for (const Step& s : {Step{"lan_eng", "eng", "12.345M"}, Step{"lan_jap", "jap", "1234万5678"},
                          Step{"lan_kor", "kor", "1234만5678"}}) {
        ASSERT_TRUE(Press(s.button).ok()) << s.button;
        const TextTable* table = LanguageTable(s.lan);
        ASSERT_NE(table, nullptr) << s.lan;
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto row = table->texts.find(korean[i]);
            ASSERT_NE(row, table->texts.end()) << s.lan << " " << texts[i]->node->Path() << ": \"" << korean[i]
                                               << "\" has no translation";
            EXPECT_EQ(eng::ShownText(texts[i]->node->text), row->second) << s.button << " " << texts[i]->node->Path();
        }
        EXPECT_EQ(Text("coin_txt"), s.coins) << s.button << ": the coin counter follows too";
    }
}

TEST_F(LanguageSwitch, TheChosenButtonIsMarkedAndTheExitPopupSpeaksTheLanguage) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("lan_jap").ok());
    for (const char* lan : {"kor", "eng", "jap"})
        EXPECT_EQ(N(std::string("lan_") + lan + "_mark")->active_self(), std::string(lan) == "jap") << lan;
    ASSERT_TRUE(Press("exit_btn").ok());
    ASSERT_TRUE(N("ExitPop")->active_in_hierarchy());
    EXPECT_EQ(Text("ExitPop/title_txt"), "ひと休みして、また掘りに来ますか?");
    EXPECT_EQ(Text("btn_txt_1"), "もうやめる");
    EXPECT_EQ(Text("btn_txt_2"), "まだ掘る");
    EXPECT_EQ(Text("ribbon_txt"), "ゲーム終了");
}

// The language and the two sound switches are the player's preferences: plain
// entries beside the save, read again at the next start.
TEST_F(LanguageSwitch, TheChoicesOutliveARestart) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("lan_eng").ok());
    ASSERT_TRUE(eng::Messages::Send(scene, "Env", "Effect_Sound", "0").ok());
    ASSERT_TRUE(eng::Messages::Send(scene, "Slide", "SetLevel_1", "0.3").ok());
    eng::PrefStore* store = ProtectedPrefs::Store();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(kLanguageKey), "eng");
    EXPECT_EQ(store->GetInt(kEffectSoundKey, -1), 0);
    EXPECT_FLOAT_EQ(store->GetFloat(kMusicVolumeKey, -1), 0.3f);
    EXPECT_FALSE(store->HasKey(std::string(kLanguageKey) + "_hash")) << "a preference, not a protected key";

    GameVar::ResetToDefaults();  // a new start
    ASSERT_EQ(GameVar::lan, "kor");
    ASSERT_TRUE(GameVar::EFFECT_SOUND);
    LoadPlayerChoices();
    EXPECT_EQ(GameVar::lan, "eng");
    EXPECT_FALSE(GameVar::EFFECT_SOUND);
    EXPECT_EQ(StoredMusicVolume(), 0.3f);

    // An entry written behind the game's back keeps the default.
    GameVar::ResetToDefaults();
    store->SetString(kLanguageKey, "../../etc/passwd");
    store->SetInt(kEffectSoundKey, 7);
    LoadPlayerChoices();
    EXPECT_EQ(GameVar::lan, "kor");
    EXPECT_TRUE(GameVar::EFFECT_SOUND);

    // A language given at start wins for that run.
    SetSettingOverrides({"language=jap"});
    InstallGameSettings(LoadSettings(DefaultSettingsPath()));
    LoadPlayerChoices();
    EXPECT_EQ(GameVar::lan, "jap");
    SetSettingOverrides({});
    InstallGameSettings(LoadSettings(DefaultSettingsPath()));
}

TEST_F(LanguageSwitch, ALanguageTheGameDoesNotHaveChangesNothing) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("lan_eng").ok());
    for (const char* bad : {"fra", "", "ENG", "kor "}) {
        ASSERT_TRUE(eng::Messages::Send(scene, "Env", "Language", bad).ok());
        EXPECT_EQ(GameVar::lan, "eng") << '"' << bad << '"';
        EXPECT_EQ(Text("Env/title_txt"), "Settings") << '"' << bad << '"';
    }
    SetSettingOverrides({"language=fra"});
    EXPECT_THROW(LoadSettings(DefaultSettingsPath()), SettingsError);
}

}  // namespace
