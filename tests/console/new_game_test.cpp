// A game that ended through the exit popup leaves nothing behind for the next
// game in the same process (the fuzzing of console lines boots one after another).
#include <gtest/gtest.h>

#include <memory>

#include "app/console.h"
#include "app/game_app.h"
#include "core/game_var.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"

namespace {

struct Game {
    eng::MemoryPrefStore store;
    plat::NullAudio silent{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio{&silent};
    GameApp app{AppServices{&store, &audio, &eng::CurrentClock(), 3, &audio}};
    Console console{app};

    bool Ok(const std::string& line) { return console.Execute(line).value("ok", false); }
};

TEST(NewGame, StartsPlayingAfterAnEarlierGameQuitThroughTheExitPopup) {
    GameVar::ResetToDefaults();
    {
        Game first;
        ASSERT_TRUE(first.Ok("set STORY_SEE true"));
        ASSERT_TRUE(first.Ok("wait 2"));
        ASSERT_TRUE(first.Ok("send GameManager Exit"));
        ASSERT_TRUE(first.Ok("wait 0.5"));
        ASSERT_TRUE(first.app.quit_requested());
    }
    GameVar::ResetToDefaults();
    Game second;
    ASSERT_TRUE(second.Ok("set STORY_SEE true"));
    ASSERT_TRUE(second.Ok("wait 2"));
    EXPECT_FALSE(second.app.quit_requested());
    // The logo ran its course: the title is there to be tapped.
    EXPECT_EQ(second.console.Execute("press title_bg")["hit"], "title_bg");
    EXPECT_TRUE(second.Ok("wait 1"));
    EXPECT_FALSE(second.app.quit_requested());
}

}  // namespace
