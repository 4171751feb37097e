// The video request against services the platform installs: which service is
// asked, what a finished showing pays, and that nothing starts while a video
// is on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game_var.h"
#include "engine/behaviour_registry.h"
#include "engine/game_loop.h"
#include "engine/layout.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/video_service.h"
#include "rewards/ads_manager.h"
#include "rewards/register.h"

namespace {

// A service that shows until the test ends the showing.
class FakeVideo : public eng::VideoService {
public:
    explicit FakeVideo(bool loaded) : loaded_(loaded) {}
    // Answers within the call itself, with the result fixed at construction, so no test has to
    // wait for a load to finish.
    void Load(std::function<void(bool)> done) override {
        ++loads;
        if (done) done(loaded_);
    }
    bool IsLoaded() const override { return loaded_ && !done_; }
    // The stored callback doubles as the showing state: it is set by Show and emptied by End.
    // IsLoaded uses it too, so a loaded service reports not ready during a showing and ready again
    // afterwards without another Load.
    bool IsShowing() const override { return bool(done_); }
    void Show(std::function<void(eng::VideoEnd)> done) override {
        ++shows;
        done_ = std::move(done);
    }
    // The callback is moved out and cleared before it is called, so code that asks for a new video
    // from inside it finds this service free. With nothing on show this does nothing, which the
    // "none" case below relies on.
    void End(eng::VideoEnd e) {
        auto d = std::move(done_);
        done_ = nullptr;
        if (d) d(e);
    }
    int loads = 0, shows = 0;

private:
    bool loaded_;
    std::function<void(eng::VideoEnd)> done_;
};

const char* kLayout = R"({"nodes": [
  {"name": "AdsManager", "tag": "ads_manager", "behaviours": ["AdsManager"], "space": "world"},
  {"name": "VideoAdReward", "tag": "video_ad_reward", "behaviours": ["VideoAdReward"], "space": "world"}
]})";

class VideoRequest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, because the services' load results differ by
    // case. The services are installed before the scene starts, so its behaviours find them from
    // their first step.
    void Start(bool first_loaded, bool second_loaded) {
        static bool registered = false;
        if (!registered) RegisterRewardsBehaviours();
        registered = true;
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        first = std::make_unique<FakeVideo>(first_loaded);
        second = std::make_unique<FakeVideo>(second_loaded);
        eng::InstallVideoService(1, first.get());
        eng::InstallVideoService(2, second.get());
        auto s = std::make_unique<eng::Scene>("GameScene");
        eng::Layout::FromText(kLayout)->BuildInto(*s);
        // Scenes takes ownership in the next statement; this bare pointer stays valid until
        // TearDown clears the current scene.
        scene = s.get();
        eng::Scenes::SetCurrent(std::move(s));
        scene->Start();
        // 130 steps of 1/60 s make about 2.17 s, just past the delay.
        for (int i = 0; i < 130; ++i) loop.Step(1.0f / 60);  // the second service loads after 2 s
        from = scene->Find("AdsManager");
    }
    // Also called by hand between table cases, so it runs twice after the last one. Each step can
    // be repeated harmlessly. The scene is dropped before the services its behaviours use.
    void TearDown() override {
        eng::Scenes::SetCurrent(nullptr);
        eng::InstallVideoService(1, nullptr);
        eng::InstallVideoService(2, nullptr);
        eng::Timers().Clear();
        eng::Routines().Clear();
        GameVar::ResetToDefaults();
    }
    eng::GameLoop loop;
    eng::Scene* scene = nullptr;
    eng::Node* from = nullptr;
    std::unique_ptr<FakeVideo> first, second;
};

TEST_F(VideoRequest, AsksTheSecondServiceFirstAndPaysOnlyAShowingWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool first_loaded, second_loaded;
        eng::VideoEnd end;
        int first_shows, second_shows;
        int gold;
    };
    const Case cases[] = {
        {"both loaded, watched", true, true, eng::VideoEnd::Completed, 0, 1, 30},
        {"both loaded, skipped", true, true, eng::VideoEnd::Skipped, 0, 1, 0},
        {"first only, watched", true, false, eng::VideoEnd::Completed, 1, 0, 30},
        {"first only, failed", true, false, eng::VideoEnd::Failed, 1, 0, 0},
        {"none", false, false, eng::VideoEnd::Completed, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.first_loaded, c.second_loaded);
        // 4 differs from the requested 9, so the check below can tell a number that was written
        // from one left alone.
        GameVar::ads_sort = 4;
        const bool started = AdsManager::RequestVideo(from, 9);
        EXPECT_EQ(started, c.first_shows + c.second_shows == 1);
        EXPECT_EQ(GameVar::ads_sort, started ? 9 : 4) << "no number is set when nothing shows";
        EXPECT_EQ(first->shows, c.first_shows);
        EXPECT_EQ(second->shows, c.second_shows);
        (c.second_shows ? *second : *first).End(c.end);
        EXPECT_EQ(GameVar::GOLD.ToString(), std::to_string(10 + c.gold)) << "a new game starts with 10";
        TearDown();
    }
}

TEST_F(VideoRequest, ASecondRequestWhileAVideoShowsStartsNothing) {
    Start(true, true);
    ASSERT_TRUE(AdsManager::RequestVideo(from, 9));
    GameVar::ads_sort = 9;
    EXPECT_FALSE(AdsManager::RequestVideo(from, 5));
    EXPECT_EQ(GameVar::ads_sort, 9) << "the reward of the video on show stays";
    EXPECT_EQ(first->shows + second->shows, 1);
    // The second service is the one showing, since it is asked first. Its reward of 30 on the
    // starting 10 gives 40, so the refused request added nothing.
    second->End(eng::VideoEnd::Completed);
    EXPECT_EQ(GameVar::GOLD.ToString(), "40");
    EXPECT_TRUE(AdsManager::RequestVideo(from, 9)) << "after it ends a new one may start";
}

TEST_F(VideoRequest, ARewardNumberWithoutARewardPaysNothing) {
    Start(true, true);
    // PayReward is called directly, with no video involved. Values below and above the paying
    // numbers must return false and leave the gold at 10.
    for (int sort : {0, -1, 11, 42}) {
        EXPECT_FALSE(AdsManager::PayReward(from, sort)) << sort;
        EXPECT_EQ(GameVar::GOLD.ToString(), "10");
    }
}

}  // namespace
