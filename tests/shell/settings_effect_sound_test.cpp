// The effect-sound switch of the settings popup, pressed as the layout wires
// it: the sound it plays, the flag, the marks, and what plays afterwards.
#include <vector>

#include "tests/shell/hud_scene_fixture.h"

namespace {

class EffectSwitch : public HudSceneFixture {
protected:
    int Buttons() const {
        int c = 0;
        for (const auto& n : audio.PlayedNames()) c += n == "button";
        return c;
    }
    bool Shown(const char* name) { return N(name)->active_in_hierarchy(); }
};

TEST_F(EffectSwitch, EachPressSetsTheFlagTheMarksAndTheClickHeard) {
    struct Case {
        bool sound_before;
        const char* pressed;
        bool sound_after;
        int clicks;  // "button" sounds that reached the speakers
    };
    const std::vector<Case> cases = {
        {true, "effect_off", false, 1},  // heard before it goes quiet
        {true, "effect_on", true, 1},
        {false, "effect_on", true, 1},   // switching back on answers with the click
        {false, "effect_off", false, 0},
    };
    eng::Node* env = N("Env");
    env->SetActive(true);
    for (const Case& c : cases) {
        GameVar::EFFECT_SOUND = c.sound_before;
        audio.Clear();
        ASSERT_TRUE(Press(c.pressed).ok()) << c.pressed;
        EXPECT_EQ(GameVar::EFFECT_SOUND, c.sound_after) << c.pressed;
        EXPECT_EQ(Buttons(), c.clicks) << c.pressed << " from " << c.sound_before;
        EXPECT_EQ(Shown("check_1"), c.sound_after);
        EXPECT_EQ(Shown("check_2"), !c.sound_after);
    }
}

TEST_F(EffectSwitch, SwitchedOffNoEffectReachesTheDeviceTheMusicPlaysOn) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("effect_off").ok());
    audio.Clear();
    SoundManager* sm = SoundManager::GetInstance();
    for (const char* name : {"button", "present", "alam"}) EXPECT_EQ(sm->PlaySound(name, false), eng::kNoVoice);
    EXPECT_TRUE(audio.PlayedNames().empty());
    EXPECT_EQ(audio.CurrentMusic(), "bgm_1");

    ASSERT_TRUE(Press("effect_on").ok());
    EXPECT_NE(sm->PlaySound("present", false), eng::kNoVoice);
}

TEST_F(EffectSwitch, MarksFollowTheFlagWhenThePopupOpens) {
    for (bool on : {false, true}) {
        GameVar::EFFECT_SOUND = on;
        N("Env")->SetActive(true);
        EXPECT_EQ(Shown("check_1"), on);
        EXPECT_EQ(Shown("check_2"), !on);
        N("Env")->SetActive(false);
    }
}

}  // namespace
