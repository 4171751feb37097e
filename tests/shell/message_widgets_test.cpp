// The small message widgets and the phone bridge: where each writes its
// line, how long each lives, how they rise, fade and appear, and what the
// bridge asks of the activity.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/activity.h"
#include "engine/game_loop.h"
#include "engine/layout.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "shell/android_manager.h"
#include "shell/message_widgets.h"
#include "shell/register.h"
#include "shell/sound_manager.h"
#include "tests/engine/fresh_engine.h"

namespace {

// Builds one scene holding each widget from layout text and steps it with a real game loop, while
// sounds and activity requests go to recorders the tests can read.
class Widgets : public FreshEngine {
protected:
    void SetUp() override {
        FreshEngine::SetUp();
        // The layout below names its behaviours as strings, so their names have to be registered
        // before BuildInto looks them up.
        RegisterShellBehaviours();
        audio.AddSound({"button"});
        SoundManager::Install(&audio);
        eng::InstallActivity(&activity);
        auto owned = std::make_unique<eng::Scene>("widgets");
        // The raw pointer is taken before the scene is moved into eng::Scenes, which owns it from
        // then on; the fixture only borrows it.
        scene = owned.get();
        eng::Layout::FromText(R"({ "nodes": [
          { "name": "message", "space": "canvas", "behaviours": ["CtrMessage"], "children": [ { "name": "txt" } ] },
          { "name": "check", "space": "canvas", "behaviours": ["CtrCheckPop"], "children": [ { "name": "txt" } ] },
          { "name": "expl", "space": "canvas", "behaviours": ["explPop"], "children": [ { "name": "expl_txt" } ] },
          { "name": "up_cri", "space": "world", "behaviours": ["CtrUpText"] },
          { "name": "up", "space": "world", "behaviours": ["UpText"], "children": [ { "name": "txt" } ] },
          { "name": "attack", "space": "world", "behaviours": ["AttackPointText"] },
          { "name": "money", "space": "world", "behaviours": ["CtrMoney"] },
          { "name": "appear", "space": "canvas", "behaviours": ["CtrAppearEffect"] },
          { "name": "plus", "space": "canvas", "behaviours": ["plus_rubi"] },
          { "name": "extra", "space": "canvas", "active": false, "behaviours": ["CtrAddFunction"] },
          { "name": "AndroidManager", "space": "world", "behaviours": ["AndroidManager"] }
        ]})")->BuildInto(*scene);
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
    }
    void TearDown() override {
        // The activity and the audio recorder are members of this fixture, so the global pointers
        // to them are cleared before they are destroyed.
        eng::InstallActivity(nullptr);
        SoundManager::Install(nullptr);
        FreshEngine::TearDown();
    }
    // Rounds to whole frames of 1/60 s: 0.35 s is 21 frames. Plain truncation could lose a frame
    // whenever the float product falls just under a whole number.
    void Run(float seconds) {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) loop.Step(1.0f / 60);
    }
    eng::Node* N(const char* name) { return scene->Find(name); }
    bool Send(const char* target, const char* op, const std::string& arg = {}) {
        return eng::Messages::Send(*scene, target, op, arg).ok();
    }

    eng::Scene* scene = nullptr;
    eng::GameLoop loop;
    eng::RecordingAudio audio;
    eng::StandInActivity activity;
};

TEST_F(Widgets, EachWritesItsLineWhereItIsRead) {
    struct Case {
        const char* widget;
        const char* reads;  // the node whose text shows the line
    };
    // The first four write into a child node, while up_cri and attack show the line on their own
    // node.
    const Case cases[] = {{"message", "message/txt"}, {"check", "check/txt"}, {"expl", "expl/expl_txt"},
                          {"up", "up/txt"},           {"up_cri", "up_cri"},   {"attack", "attack"}};
    for (const Case& c : cases) {
        const std::string line = std::string("line of ") + c.widget;
        ASSERT_TRUE(Send(c.widget, "SetText", line)) << c.widget;
        EXPECT_EQ(N(c.reads)->text, line) << c.widget;
    }
    // The critical variant sets the text like SetText and also leaves the node at 2.5 times its
    // size.
    ASSERT_TRUE(Send("up_cri", "SetText_Cri", "치명타"));
    EXPECT_EQ(N("up_cri")->text, "치명타");
    EXPECT_FLOAT_EQ(N("up_cri")->scale.x, 2.5f);
}

TEST_F(Widgets, TheShortLivedOnesLeaveAtTheEndOfTheirLife) {
    struct Case {
        const char* name;
        float life;
    };
    const Case cases[] = {{"up_cri", 0.7f}, {"up", 1.0f}, {"attack", 1.5f}, {"money", 2.5f}};
    float t = 0;
    for (const Case& c : cases) {  // in order of their lives, on one clock
        // t is the time already run. For up_cri the clock goes to 0.65 and then 0.75 s; for up it
        // runs 1.0 - 0.05 - 0.75 = 0.2 s more, to 0.95, and then to 1.05. Each life is thus
        // checked 0.05 s on either side, and the cases must stay sorted or the wait would turn
        // negative.
        Run(c.life - 0.05f - t);
        EXPECT_NE(N(c.name), nullptr) << c.name << " gone early";
        Run(0.1f);
        EXPECT_EQ(N(c.name), nullptr) << c.name << " still there after " << c.life << " s";
        t = c.life + 0.05f;
    }
}

TEST_F(Widgets, RisingAndFading) {
    const float up_from = N("up")->pos.y, cri_from = N("up_cri")->pos.y;
    Run(0.5f);
    // 125 units in half a second is 250 per second, or about 4.2 per frame, so the tolerance of 3
    // is less than one frame of travel.
    EXPECT_NEAR(N("up")->pos.y - up_from, 125.0f, 3.0f);
    EXPECT_GT(N("up_cri")->pos.y, cri_from) << "without a body it still rises";
    // The clock now stands at 0.75 s, past the 0.7 s life of up_cri, so that node must not be
    // looked at from here on.
    Run(0.25f);
    const eng::Color c = N("attack")->color;
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    // 255 * 0.25 is 63.75: the text loses its opacity over one second, although the node itself
    // lives for 1.5 s.
    EXPECT_NEAR(c.a, 255 * 0.25, 4) << "three quarters of a second take three quarters of its opacity";
}

TEST_F(Widgets, TheAppearingImageWaitsOnceThenFadesInAndStartsOverWhenHidden) {
    eng::Node* appear = N("appear");
    EXPECT_EQ(appear->color.a, 0);
    Run(0.1f);
    EXPECT_LE(appear->color.a, 10) << "nothing before its first 0.1 s";
    // 0.35 s in all, less the 0.1 s wait, leaves 0.25 s of fading. That gives about half of 255,
    // so the whole fade takes 0.5 s.
    Run(0.25f);
    EXPECT_NEAR(appear->color.a, 128, 10);
    Run(0.5f);
    EXPECT_EQ(appear->color.a, 255);
    appear->SetActive(false);
    // Hiding puts the alpha back to 0 at once, so the next showing starts from transparent and not
    // from the full image.
    EXPECT_EQ(appear->color.a, 0);
    appear->SetActive(true);
    Run(0.25f);
    // 0.25 s alone now reaches the half. Had the wait been repeated, only 0.15 s of fading would
    // have passed and the alpha would be near 77, outside the tolerance.
    EXPECT_NEAR(appear->color.a, 128, 10) << "shown again it fades in at once";
}

TEST_F(Widgets, SmallSignsAndPopsGoAwayAsAsked) {
    // The sign counts from the scene's start: still there at 0.35 s, gone at 0.45 s.
    Run(0.35f);
    EXPECT_TRUE(N("plus")->active_self());
    Run(0.1f);
    EXPECT_FALSE(N("plus")->active_self());
    N("plus")->SetActive(true);
    Run(0.45f);
    EXPECT_FALSE(N("plus")->active_self()) << "each showing lasts 0.4 s";

    ASSERT_TRUE(Send("expl", "ok"));
    EXPECT_FALSE(N("expl")->active_self());
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"button"});

    // The layout makes this node inactive, so the message has to reach a hidden node by its name.
    ASSERT_TRUE(Send("extra", "Show"));
    EXPECT_TRUE(N("extra")->active_self());
    ASSERT_TRUE(Send("extra", "Hide"));
    EXPECT_FALSE(N("extra")->active_self());
}

TEST_F(Widgets, TheBridgeAsksTheActivityAndKeepsItsAnswers) {
    using R = eng::StandInActivity::Request;
    ASSERT_TRUE(Send("AndroidManager", "showToast", "저장했습니다"));
    ASSERT_TRUE(Send("AndroidManager", "showDialog", "안녕"));
    ASSERT_TRUE(Send("AndroidManager", "showDialogCustomOneButton", "확인"));
    ASSERT_TRUE(Send("AndroidManager", "OnShare"));
    // Requests are kept in the order they were made, and sharing carries an empty text.
    EXPECT_EQ(activity.asked, (std::vector<R>{{"toast", "저장했습니다"}, {"dialog", "안녕"}, {"dialog_one", "확인"},
                                              {"share", ""}}));

    AndroidManager* bridge = AndroidManager::Instance();
    ASSERT_EQ(bridge, N("AndroidManager")->Get<AndroidManager>()) << "the scene's own bridge, not a second one";
    activity.time_auto = false;
    ASSERT_TRUE(Send("AndroidManager", "isNetWorkTimeAuto"));
    // The answer comes from the activity, whose time_auto was set to false just above, and the
    // bridge keeps it in NetWorkAutoTime.
    EXPECT_FALSE(bridge->NetWorkAutoTime);
    // Only "0" means that the clock is not automatic; an empty or unknown answer counts as
    // automatic. The "1" comes first because the flag is false at that point, so it must really be
    // set back to true.
    for (const auto& [result, automatic] : {std::pair{"1", true}, {"0", false}, {"", true}, {"yes", true}}) {
        bridge->isNetWorkTimeAuto_result(result);
        EXPECT_EQ(bridge->NetWorkAutoTime, automatic) << '"' << result << '"';
    }
    EXPECT_EQ(bridge->androidLog, "No Log");
    ASSERT_TRUE(Send("AndroidManager", "LabelLog", "ready"));
    EXPECT_EQ(bridge->androidLog, "Log : ready");
}

TEST_F(Widgets, ABridgeIsMadeWhenTheSceneHasNone) {
    N("AndroidManager")->Destroy();
    // One frame runs before the lookup, so that Instance() is asked when the scene no longer holds
    // a bridge.
    Run(1.0f / 60);
    ASSERT_EQ(N("AndroidManager"), nullptr);
    AndroidManager* made = AndroidManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->node->name, "AndroidManager");
    // A second call returns the bridge made by the first, so repeated calls do not pile up nodes.
    EXPECT_EQ(AndroidManager::Instance(), made);
    made->showToast("x");
    EXPECT_EQ(activity.asked.size(), 1u);
}

}  // namespace
