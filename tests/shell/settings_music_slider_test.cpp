// The music volume slider: the gain its value gives the music channel, the
// "-"/"+" steps, dragging the knob, and showing the volume set earlier.
#include <cmath>
#include <limits>
#include <vector>

#include "shell/settings_slide.h"
#include "tests/shell/hud_scene_fixture.h"

namespace {

class MusicSlider : public HudSceneFixture {
protected:
    void SetUp() override {
        HudSceneFixture::SetUp();
        N("TitleObj")->SetActive(false);  // the title covers everything while it shows
        N("Env")->SetActive(true);
        slide = N("Slide")->Get<Slide>();
        ASSERT_NE(slide, nullptr);
    }

    // A canvas point on the bar at share s of its length (0 left end, 1 right end).
    // The popup may still be scaling in, so lengths are measured as drawn.
    float BarLength() { return N("fill")->size.x * N("fill")->WorldScale().x; }
    eng::Vec2 OnBar(float s) {
        const eng::Vec3 c = N("fill")->WorldPos();
        return scene.CanvasToScreen({c.x + (s - 0.5f) * BarLength(), c.y});
    }
    void Finger(eng::Vec2 screen, eng::TouchPhase phase) {
        eng::Input::Feed(eng::Touch{1, screen, phase});
        slide->Update(0);
        eng::Input::EndFrame();
    }

    Slide* slide = nullptr;
};

TEST_F(MusicSlider, ValueBecomesTwentyLogTenDecibelsOnTheMusicChannel) {
    struct Case {
        float value;
        float gain;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {1.0f, 1.0f, "100%"},       // 0 dB
        {0.5f, 0.5f, "50%"},        // about -6 dB
        {0.1f, 0.1f, "10%"},        // -20 dB
        {0.01f, 0.01f, "1%"},       // -40 dB
        {0.0f, 0.0f, "0%"},         // silence, not log10(0)
        {-0.5f, 0.0f, "0%"},
        {1.7f, 1.0f, "100%"},
        {nan, 0.0f, "0%"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(eng::Messages::Send(scene, "Slide", "SetLevel_1", std::to_string(c.value)).ok());
        EXPECT_NEAR(audio.MusicVolume(), c.gain, 1e-4f) << c.value;
        EXPECT_EQ(N("value_txt")->text, c.text) << c.value;
        EXPECT_NEAR(N("fill")->fill, c.gain, 1e-4f);
    }
}

TEST_F(MusicSlider, StepsLandOnTheNextTenthAndStopAtTheEnds) {
    struct Case {
        float from;
        const char* pressed;
        float to;
    };
    const std::vector<Case> cases = {
        {1.0f, "level_down", 0.9f}, {0.7f, "level_down", 0.6f}, {0.65f, "level_down", 0.6f},
        {0.65f, "level_up", 0.7f},  {0.7f, "level_up", 0.8f},   {0.95f, "level_up", 1.0f},
        {1.0f, "level_up", 1.0f},   {0.0f, "level_down", 0.0f}, {0.05f, "level_down", 0.0f},
    };
    for (const Case& c : cases) {
        slide->SetLevel_1(c.from);
        audio.Clear();
        ASSERT_TRUE(Press(c.pressed).ok());
        EXPECT_NEAR(slide->sliderVal, c.to, 1e-4f) << c.from << " " << c.pressed;
        EXPECT_NEAR(audio.MusicVolume(), c.to, 1e-4f);
        EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"button"});
    }
}

TEST_F(MusicSlider, DraggingTheKnobFollowsTheFingerUntilItLifts) {
    Finger(OnBar(1.0f), eng::TouchPhase::Began);   // on the knob at the right end
    Finger(OnBar(0.25f), eng::TouchPhase::Moved);
    EXPECT_NEAR(audio.MusicVolume(), 0.25f, 0.01f);
    EXPECT_NEAR(N("knob")->WorldPos().x, N("fill")->WorldPos().x - 0.25f * BarLength(), 0.5f);
    Finger(OnBar(-0.4f), eng::TouchPhase::Moved);  // past the left end
    EXPECT_EQ(audio.MusicVolume(), 0.0f);
    Finger(OnBar(0.6f), eng::TouchPhase::Ended);
    EXPECT_NEAR(audio.MusicVolume(), 0.6f, 0.01f);
    // Lifted: later moves of that finger leave the volume alone.
    Finger(OnBar(0.9f), eng::TouchPhase::Moved);
    EXPECT_NEAR(audio.MusicVolume(), 0.6f, 0.01f);
}

TEST_F(MusicSlider, AFingerLandingBesideTheBarMovesNothing) {
    slide->SetLevel_1(0.8f);
    for (const char* elsewhere : {"effect_on", "music_txt", "close_btn"}) {
        Finger(ScreenPointOf(*N(elsewhere)), eng::TouchPhase::Began);
        Finger(OnBar(0.1f), eng::TouchPhase::Moved);
        Finger(OnBar(0.1f), eng::TouchPhase::Ended);
        EXPECT_NEAR(audio.MusicVolume(), 0.8f, 1e-4f) << elsewhere;
    }
}

TEST_F(MusicSlider, ReopeningThePopupShowsTheVolumeSetBefore) {
    slide->SetLevel_1(0.3f);
    N("Env")->SetActive(false);
    SoundManager::GetInstance()->SetMusicSlider(0.4f);  // changed while the popup was shut
    N("Env")->SetActive(true);
    EXPECT_EQ(N("value_txt")->text, "40%");
    EXPECT_NEAR(N("knob")->pos.x, N("fill")->pos.x + (0.4f - 0.5f) * N("fill")->size.x, 1e-3f);
}

}  // namespace
