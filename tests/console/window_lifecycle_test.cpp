// A phone sends the game to the background, short of memory or to its end:
// the window loop hears it through SDL's event queue and the game saves.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "app/game_app.h"
#include "app/window_loop.h"
#include "core/game_var.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "platform/window.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class WindowLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            window_ = std::make_unique<plat::Window>(plat::WindowOptions{360, 640, "Toseong", false});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no window: " << e.what();
        }
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;  // a returning game: no opening story
        app_ = std::make_unique<GameApp>(AppServices{&store_, &audio_, &eng::CurrentClock(), 7, nullptr});
        GameVar::Save();  // a returning player's store
        app_->Boot();
        Steps(180);  // the logo, then the game scene with its manager
    }
    void TearDown() override { app_.reset(); }

    bool Steps(int n) {
        for (int i = 0; i < n; ++i)
            if (!WindowStep(*app_, *window_, kFrame)) return false;
        return true;
    }
    bool Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        return WindowStep(*app_, *window_, kFrame);
    }
    // What a fresh start would load.
    BigInt SavedCoins() {
        const BigInt now = GameVar::COIN;
        GameVar::Load();
        const BigInt saved = GameVar::COIN;
        GameVar::COIN = now;
        return saved;
    }

    eng::MemoryPrefStore store_;
    plat::NullAudio silent_{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio_{&silent_};
    std::unique_ptr<plat::Window> window_;
    std::unique_ptr<GameApp> app_;
};

TEST_F(WindowLifecycle, EachWayOfLeavingSaves) {
    struct Case {
        const char* what;
        Uint32 event;
        bool runs_on;
    } cases[] = {
        {"will enter background", SDL_APP_WILLENTERBACKGROUND, true},
        {"low memory", SDL_APP_LOWMEMORY, true},
        {"terminating", SDL_APP_TERMINATING, false},
    };
    int64_t coins = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameVar::COIN = BigInt(++coins);
        ASSERT_NE(SavedCoins(), BigInt(coins));
        EXPECT_EQ(Push(c.event), c.runs_on);
        EXPECT_EQ(SavedCoins(), BigInt(coins));
        if (c.runs_on) Push(SDL_APP_DIDENTERFOREGROUND);
    }
}

TEST_F(WindowLifecycle, ComingBackDoesNotSaveAndTheGameStandsStillAway) {
    GameVar::COIN = BigInt(5000);
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    // Away: frames do not run, so an automatic dig earns nothing.
    GameVar::COIN = BigInt(7000);
    Steps(30);
    EXPECT_EQ(GameVar::COIN, BigInt(7000));
    Push(SDL_APP_WILLENTERFOREGROUND);
    Push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(SavedCoins(), BigInt(5000));
}

}  // namespace
