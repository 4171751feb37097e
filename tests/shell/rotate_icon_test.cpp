/*
 * Tests an icon that switches automatic tapping on and off and spins while it is on. Each accepted
 * auto_start flips GameVar::AUTO, plays a sound and sends a start or stop message, which a node
 * tagged touch_gather records in calls. Open popups and certain game flags make it refuse, and
 * hiding the top bar switches it off as well.
 */
#include "shell/rotate_icon.h"

#include "tests/shell/hud_fixture.h"

namespace {

// The HUD scene with an automatic-pickaxe icon and a recording work loop.
class RotateIconTest : public HudFixture {
protected:
    void BuildScene() override {
        GameVar::AUTO_KOK = true;  // the icon is shown
        HudFixture::BuildScene();
        eng::Node* tg = Add(scene->world(), "TouchGather");
        tg->tag = "touch_gather";
        // The handler outlives this loop, so it captures op by value; the pointer it copies leads
        // to a string literal and stays valid.
        for (const char* op : {"auto_touch_start", "auto_touch_stop"})
            eng::Messages::Register(tg, op, [this, op](const std::string&) -> std::optional<std::string> {
                calls.push_back(op);
                return std::nullopt;
            });
        icon_node = N("auto");
        icon = icon_node->Add<RotateIcon>();
        // The icon joins after the base class has built the scene, so its start is run here,
        // before a test uses it.
        scene->StartPending();
    }

    eng::Node* icon_node = nullptr;
    RotateIcon* icon = nullptr;
    std::vector<std::string> calls;
};

TEST_F(RotateIconTest, RefusedSilentlyWhileAPopupOrTheMinerHoldsIt) {
    struct Case {
        const char* why;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"POP_UP", [] { GameVar::POP_UP = true; }},
        {"KIM_STOP", [] { GameVar::KIM_STOP = true; }},
        {"a big popup", [this] { N("Pop_Upgrade")->SetActive(true); }},
        {"the dialogue", [this] { con_pop->SetActive(true); }},
    };
    for (const Case& c : cases) {
        // All four obstacles are cleared before one is set, so each refusal has a single cause.
        GameVar::POP_UP = GameVar::KIM_STOP = false;
        N("Pop_Upgrade")->SetActive(false);
        con_pop->SetActive(false);
        c.set();
        audio.Clear();
        icon->auto_start();
        EXPECT_FALSE(GameVar::AUTO) << c.why;
        EXPECT_TRUE(calls.empty()) << c.why;
        EXPECT_TRUE(audio.PlayedNames().empty()) << c.why;
    }
}

TEST_F(RotateIconTest, TogglesTheAutomaticTapsWithTheirSounds) {
    icon->auto_start();
    EXPECT_TRUE(GameVar::AUTO);
    EXPECT_EQ(Played("auto"), 1);
    icon->auto_start();
    EXPECT_FALSE(GameVar::AUTO);
    EXPECT_EQ(Played("button"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"auto_touch_start", "auto_touch_stop"}));
}

TEST_F(RotateIconTest, SpinsOnlyWhileAuto) {
    icon->Update(0.5f);
    EXPECT_FLOAT_EQ(icon->angle, 0);
    icon->auto_start();
    icon->Update(0.5f);
    icon->Update(0.5f);
    // The half second before auto_start adds nothing. The two after it bring angle to 300, while
    // the node's rotation stands at -150: the sign is opposite and the two values must not be
    // taken as equal.
    EXPECT_FLOAT_EQ(icon->angle, 300);
    EXPECT_FLOAT_EQ(icon_node->rotation, -150);
}

TEST_F(RotateIconTest, HidingTheTopBarSwitchesItOff) {
    icon->auto_start();
    calls.clear();
    ui->Set_sangdan_btn_ground(false);
    EXPECT_FALSE(GameVar::AUTO);
    EXPECT_EQ(calls, std::vector<std::string>{"auto_touch_stop"});
    // The bar comes back with AUTO still false, so hiding it again has nothing to stop and calls
    // keeps its one entry.
    ui->Set_sangdan_btn_ground(true);
    ui->Set_sangdan_btn_ground(false);
    EXPECT_EQ(calls.size(), 1u) << "nothing to stop the second time";
}

TEST_F(RotateIconTest, ReachableByItsName) {
    EXPECT_TRUE(eng::Messages::Send(*scene, "auto", "auto_start").ok());
    EXPECT_TRUE(GameVar::AUTO);
}

}  // namespace
