// The game scene's tune: it starts with the scene, fading in, survives a
// second start, replaces another tune, and waits while the music is off.
#include <vector>

#include "tests/shell/hud_scene_fixture.h"

namespace {

using SceneMusicTest = HudSceneFixture;

// CurrentMusic gives the same name for a tune that kept playing and one that was restarted, so the
// tests count the play requests instead.
int MusicRequests(const eng::RecordingAudio& audio) {
    int c = 0;
    for (const auto& r : audio.Requests()) c += r.kind == eng::AudioRequest::Kind::Music;
    return c;
}

TEST_F(SceneMusicTest, TheDigTunePlaysFromTheSceneStart) {
    EXPECT_EQ(audio.CurrentMusic(), "bgm_1");
    EXPECT_EQ(MusicRequests(audio), 1);
    EXPECT_EQ(SoundManager::GetInstance()->BGM_Name, "bgm_1");
}

TEST_F(SceneMusicTest, ShowingTheTuneAgainKeepsItAndReplacesAnyOther) {
    eng::Node* bgm = N("bgm_1");
    bgm->SetActive(false);
    bgm->SetActive(true);
    EXPECT_EQ(MusicRequests(audio), 1);  // not restarted

    SoundManager::GetInstance()->StopBGM();
    // Played straight on the device, past the SoundManager, so another tune is running when the
    // node is shown again.
    audio.PlayMusic("bgm_2");
    bgm->SetActive(false);
    bgm->SetActive(true);
    EXPECT_EQ(audio.CurrentMusic(), "bgm_1");
}

TEST_F(SceneMusicTest, WithTheMusicOffTheTuneWaitsForTheSwitch) {
    SoundManager* sm = SoundManager::GetInstance();
    // OnSound with "0" switches the music off; without an argument, as further down, it only
    // reports the state.
    ASSERT_TRUE(eng::Messages::Send(scene, "bgm_1", "OnSound", "0").ok());
    EXPECT_EQ(audio.CurrentMusic(), "");
    N("bgm_1")->SetActive(false);
    N("bgm_1")->SetActive(true);
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_EQ(eng::Messages::Send(scene, "bgm_1", "OnSound").value, "false");

    // The tune starts from the switch alone: the node was shown while the music was off and is not
    // shown again.
    sm->SetOnSound(true);
    EXPECT_EQ(audio.CurrentMusic(), "bgm_1");
    EXPECT_EQ(eng::Messages::Send(scene, "bgm_1", "CurrentBGM").value, "bgm_1");
}

}  // namespace
