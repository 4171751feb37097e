// The HUD layout file: it builds, carries every node the game looks up by
// name, and wires each popup's close button to a closer the HUD answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/behaviour_registry.h"
#include "engine/draw_order.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "shell/popup_frames.h"
#include "shell/register.h"

namespace {

class HudLayout : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        RegisterShellBehaviours();
        // The title's own code belongs to the boot room; plain stand-ins do here.
        for (const char* name : {"Title", "StoryStart", "WhereGage"})
            if (!eng::BehaviourRegistry::Has(name)) eng::BehaviourRegistry::Register<eng::Behaviour>(name);
        layout = eng::Layout::FromFile((AssetDir() / "scene" / "game" / "hud.json").string());
        layout->BuildInto(scene);
    }
    void TearDown() override {
        eng::Timers().Clear();
        GameVar::ResetToDefaults();
    }
    std::shared_ptr<eng::Layout> layout;
    eng::Scene scene{"GameScene"};
};

TEST_F(HudLayout, CarriesEveryNodeTheGameFindsByName) {
    const std::vector<std::string> names = {
        // counters and bars
        "coin_txt", "gold_txt", "star_txt", "sangdan_btn_ground", "hadan_btn_ground", "obj_1", "obj_2", "obj_3",
        // unlockable top-bar objects
        "egg", "egg_txt", "arti_on", "arti_show_txt", "StarGage", "kok_bg", "kok_cooldownImg", "kok_icon_txt",
        "kok_icon_ani", "drill_gage", "drillfill_image", "skill_gage", "skillfill_image", "skill_on",
        "skill_show_txt", "auto", "auto_txt", "gacha", "gacha_time_txt", "redball", "redball_txt", "blackball",
        "blackball_txt", "env", "up",
        // gauges and depth owned by the work loop and the depth meter
        "health_cooldownImg", "hp_energy_txt", "ox_cooldownImg", "ox_energy_txt", "deep_ox_somo_txt",
        "cur_meter_txt", "target_meter_txt", "WhereGage", "chukbok_alarm_txt",
        // messages, alarms, title
        "MessageObj", "WarnObj", "u_a", "mission_fill_obj", "plus_rubi_txt_obj", "TitleObj",
        "title_obj", "story_obj", "title_bg", "StoryStartObj", "LinkPop",
        // ball countdowns and the lightning banner, written by the front scene and the work loop
        "red_time_txt", "black_time_txt", "ThunNotice",
        // settings: the effect switch's marks and the music slider; the scene's tune
        "check_1", "check_2", "Slide", "bgm_1"};
    for (const std::string& n : names) EXPECT_NE(scene.Find(n), nullptr) << n;
    // Shown only while a boost or the lightning runs.
    for (const char* n : {"red_time_txt", "black_time_txt", "ThunNotice"})
        if (eng::Node* node = scene.Find(n)) { EXPECT_FALSE(node->active_self()) << n; }
    for (const PopupFrameInfo& p : PopupFrames()) EXPECT_NE(scene.Find(p.name), nullptr) << p.name;
}

TEST_F(HudLayout, EveryPopupIsATitledFrameWhoseCloseButtonReachesItsCloser) {
    scene.Start();
    eng::Node* hud = scene.FindWithTag("ui_manager");
    ASSERT_NE(hud, nullptr);
    for (const PopupFrameInfo& p : PopupFrames()) {
        eng::Node* pop = scene.Find(p.name);
        ASSERT_NE(pop, nullptr) << p.name;
        EXPECT_FALSE(pop->active_self()) << p.name << " starts hidden";
        ASSERT_NE(pop->Find("title_txt"), nullptr) << p.name;
        EXPECT_EQ(pop->Find("title_txt")->text, p.title);
        eng::Node* close = pop->Find("close_btn");
        ASSERT_NE(close, nullptr) << p.name;
        EXPECT_TRUE(close->touch);
        EXPECT_GE(close->size.x, 72);
        EXPECT_GE(close->size.y, 72);
        EXPECT_EQ(close->on_press, "ui_manager." + p.closer);
        EXPECT_NE(hud->FindOperation(p.closer), nullptr) << p.closer;
        EXPECT_NE(pop->Find("content"), nullptr) << p.name;
    }
}

// Every press in the HUD names an operation the HUD itself answers, and every
// touch target is at least 72 units square.
TEST_F(HudLayout, HudPressesReachHudOperationsOnBigEnoughTargets) {
    eng::Node* hud = scene.FindWithTag("ui_manager");
    std::vector<eng::Node*> stack{hud};
    int presses = 0;
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->children()) stack.push_back(c.get());
        if (!n->touch || n->on_press.empty()) continue;
        EXPECT_GE(n->size.x, 72) << n->Path();
        EXPECT_GE(n->size.y, 72) << n->Path();
        auto cmd = eng::ParseCommand(n->on_press);
        ASSERT_TRUE(cmd.has_value()) << n->Path();
        if (cmd->target != "ui_manager") continue;  // other rooms' managers
        EXPECT_NE(hud->FindOperation(cmd->op), nullptr) << n->Path() << " -> " << n->on_press;
        ++presses;
    }
    EXPECT_GT(presses, 0);
}

// A refusal or a reward told while a popup is open must be seen over it.
TEST_F(HudLayout, TheMessagePopIsDrawnOverEveryPopup) {
    eng::Node* message = scene.Find("MessageObj");
    ASSERT_NE(message, nullptr);
    message->SetActive(true);
    for (const PopupFrameInfo& p : PopupFrames()) {
        SCOPED_TRACE(p.name);
        eng::Node* pop = scene.Find(p.name);
        ASSERT_NE(pop, nullptr);
        pop->SetActive(true);
        const auto order = eng::DrawOrder(scene);
        const auto at = [&](const eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
        EXPECT_GT(at(message), at(pop->Find("frame")));
        pop->SetActive(false);
    }
}

}  // namespace
