// A touch on the HUD (its bars, buttons, counters and popups) is no digging
// tap; a touch on the field between the bars still is.
#include <vector>

#include "tests/shell/hud_scene_fixture.h"

namespace {

class HudTouch : public HudSceneFixture {
protected:
    void BeforeStart() override {
        eng::Node* tg_node = scene.world().AddChild(std::make_unique<eng::Node>("TouchGather"));
        tg_node->tag = "touch_gather";
        tg = tg_node->Add<TouchGather>();
    }

    // The HUD of a game under way, every unlockable button shown.
    void ShowPlayingHud() {
        N("TitleObj")->SetActive(false);
        for (const char* n : {"obj_1", "obj_2", "obj_3", "StarGage", "egg", "egg_txt", "arti_on", "auto",
                              "auto_txt", "skill_on", "drill_gage", "skill_gage"})
            N(n)->SetActive(true);
        GameVar::STORY_SEE = true;
        GameVar::POP_UP = false;
        GameVar::KIM_STOP = false;
        GameVar::AUTO = false;
    }

    // Taps TouchGather counted for one finger landing at the screen point.
    int TapsAt(eng::Vec2 screen) {
        const int before = tg->INC;
        eng::Input::Feed(eng::Touch{1, screen, eng::TouchPhase::Began});
        tg->Update(0);
        eng::Input::EndFrame();
        return tg->INC - before;
    }

    // Every drawn or touchable node of the bars, with its name for messages.
    std::vector<eng::Node*> BarNodes() {
        std::vector<eng::Node*> out, stack;
        for (const char* g : {"obj_1", "obj_2", "obj_3"}) stack.push_back(N(g));
        while (!stack.empty()) {
            eng::Node* n = stack.back();
            stack.pop_back();
            for (auto& c : n->children()) stack.push_back(c.get());
            if (n->active_in_hierarchy() && (n->touch || (!n->sprite.empty() && n->size.x > 0))) out.push_back(n);
        }
        return out;
    }

    TouchGather* tg = nullptr;
};

TEST_F(HudTouch, TheEmptyFieldBetweenTheBarsDigs) {
    ShowPlayingHud();
    // The field's middle, its left and right sides between the button columns, low and high.
    for (eng::Vec2 canvas : {eng::Vec2{0, -48}, eng::Vec2{-150, 120}, eng::Vec2{150, -200}, eng::Vec2{0, 180}})
        EXPECT_EQ(TapsAt(scene.CanvasToScreen(canvas)), 1) << canvas.x << "," << canvas.y;
}

TEST_F(HudTouch, BarsButtonsAndCountersAreNoTaps) {
    ShowPlayingHud();
    const std::vector<eng::Node*> nodes = BarNodes();
    ASSERT_GT(nodes.size(), 30u);
    for (eng::Node* n : nodes) EXPECT_EQ(TapsAt(ScreenPointOf(*n)), 0) << n->Path();
    // The labels under the side buttons belong to them.
    for (const char* label : {"redball_txt", "blackball_txt", "gacha_time_txt", "egg_txt", "auto_txt",
                              "arti_show_txt", "skill_show_txt", "menu_upgrade_txt"})
        EXPECT_EQ(TapsAt(ScreenPointOf(*N(label))), 0) << label;
}

// The free lucky draw opens without the popup gate, so only the touch test
// keeps a press on it from digging.
TEST_F(HudTouch, PopupsTakeTheirTouchesEvenWithTheGateOpen) {
    ShowPlayingHud();
    struct Case {
        const char* popup;
        const char* touched;
    };
    const std::vector<Case> cases = {
        {"FreeGachaPop", "FreeGachaPop"},  // the frame's middle
        {"Env", "effect_off"},
        {"Env", "knob"},
        {"Env", "sound_panel"},
        {"Pop_Upgrade", "menu_upgrade"},  // beneath the popup, under its backdrop
    };
    for (const Case& c : cases) {
        N(c.popup)->SetActive(true);
        GameVar::POP_UP = false;
        EXPECT_EQ(TapsAt(ScreenPointOf(*N(c.touched))), 0) << c.popup << " / " << c.touched;
        N(c.popup)->SetActive(false);
    }
}

TEST_F(HudTouch, APressOnTheUpgradeButtonOpensThePopupAndCountsNoTap) {
    ShowPlayingHud();
    eng::Node* button = N("menu_upgrade");
    const int taps = TapsAt(ScreenPointOf(*button));
    EXPECT_TRUE(Press("menu_upgrade").ok());
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(N("Pop_Upgrade")->active_in_hierarchy());
    EXPECT_EQ(GameVar::COIN, BigInt(0));
}

}  // namespace
