// The real game drawn with the renderer's savings and without them: the
// popups over the surface and the shaft with its flying debris must look the
// same. Only small turned pieces may differ (they are drawn from a picture
// turned in steps, smoothly, where SDL turns the pixels themselves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "core/game_var.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "platform/renderer.h"
#include "tests/platform/render_fixture.h"

namespace {

using render_test::Compare;
using render_test::PictureDiff;

constexpr float kFrame = 1.0f / 60;

class RenderSavings : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        GameVar::kok_index = GameVar::cur_kok_index = 47;
        for (int i = 1; i <= 13; ++i) GameVar::COSTUME[size_t(i)] = true;
        for (int k = 1; k <= 6; ++k) GameVar::BOMUL[size_t(k)] = std::numeric_limits<int32_t>::max();
        GameVar::BISUK_1_DESTROY = GameVar::BISUK_2_DESTROY = GameVar::BISUK_3_DESTROY = true;
        GameVar::ALL_BISUK_CLEAR = true;
        GameVar::FIRST_BISUK_READ = true;
        app_ = std::make_unique<GameApp>(AppServices{&store_, &audio_, &eng::CurrentClock(), 7, nullptr});
        GameVar::Save();  // a returning player's store
        app_->Boot();
        Run(3.0f);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0f);
        fast_.renderer().set_shortcuts(true);
        whole_.renderer().set_shortcuts(false);
    }
    void TearDown() override { app_.reset(); }

    void Run(float seconds, bool tap = false) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            FrameInput in;
            if (tap) {  // a whole tap on the dig field every frame
                in.touches.push_back(eng::Touch{1, GameApp::DigFieldPoint(), eng::TouchPhase::Began});
                in.touches.push_back(eng::Touch{1, GameApp::DigFieldPoint(), eng::TouchPhase::Ended});
            }
            app_->Frame(kFrame, in);
        }
    }
    void Draw() {
        fast_.Draw(*app_->scene());
        whole_.Draw(*app_->scene());
    }

    eng::MemoryPrefStore store_;
    plat::NullAudio silent_{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio_{&silent_};
    std::unique_ptr<GameApp> app_;
    plat::OffscreenTarget fast_{640, 960}, whole_{640, 960};
};

TEST_F(RenderSavings, PopupsOverTheSurfaceLookTheSame) {
    struct Popup {
        const char* open;
        const char* close;
    };
    for (const Popup& p : {Popup{"Btn_Yumul_Icon", "Btn_Yumul_Icon_x"}, Popup{"Btn_Store_Icon", "Btn_Store_Icon_x"},
                           Popup{"Btn_Info_Icon", "Btn_Info_Icon_x"}}) {
        eng::Messages::Send("ui_manager", p.open);
        Run(0.5f);
        Draw();
        // The popup's frame covers the middle of the screen; nothing turns in it.
        const PictureDiff inside = Compare(fast_, whole_, 40, 200, 600, 820);
        EXPECT_LE(inside.max, 2) << p.open << ": " << inside.over << " pixels differ by more";
        EXPECT_GT(fast_.renderer().last_stats().hidden, 0) << p.open << ": the world behind is drawn for nothing";
        eng::Messages::Send("ui_manager", p.close);
        Run(0.5f);
    }
}

TEST_F(RenderSavings, DiggingWithDebrisInTheAirLooksTheSame) {
    Run(1.0f, true);  // taps break blocks: debris flies, turning
    Draw();
    const PictureDiff d = Compare(fast_, whole_);
    // Away from the turned pieces every pixel matches; they cover a small part of the screen.
    EXPECT_LT(d.over, 640 * 960 / 20) << "max " << d.max;
    const PictureDiff top = Compare(fast_, whole_, 0, 0, 640, 150);  // the top bar never turns
    EXPECT_LE(top.max, 2);
}

}  // namespace
