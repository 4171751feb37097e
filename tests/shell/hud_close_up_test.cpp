#include "tests/shell/hud_fixture.h"

namespace {

// The HUD scene with a recording parts manager.
class HudCloseUp : public HudFixture {
protected:
    void BuildScene() override {
        HudFixture::BuildScene();
        eng::Node* parts = Add(scene->world(), "BupumManager");
        parts->tag = "bupum_manager";
        for (const char* op : {"call_tugu_setting", "call_mask_setting", "call_sinbal_setting",
                               "call_health_setting", "call_ox_tong_equip", "call_kok_setting", "SetPart"})
            eng::Messages::Register(parts, op, [this, op](const std::string& a) -> std::optional<std::string> {
                calls.push_back(std::string(op) + "(" + a + ")");
                return std::nullopt;
            });
        // A height other than zero, so that the camera's return to its old place can be told from
        // a return to the origin.
        scene->camera.pos = {0, 300};
    }
    std::vector<std::string> calls;
};

TEST_F(HudCloseUp, EquipmentGoesOnHalfASecondIntoTheCloseUp) {
    struct Case {
        std::string name;
        std::string call;
    };
    for (const Case& c : std::vector<Case>{{"투구_2", "call_tugu_setting(투구_2,1)"},
                                           {"마스크_1", "call_mask_setting(마스크_1,1)"},
                                           {"신발_3", "call_sinbal_setting(신발_3,1)"}}) {
        calls.clear();
        ui->scene_start_equip(c.name, true);
        EXPECT_TRUE(GameVar::KIM_STOP);
        // Still before the half second: the camera has arrived but nothing is fitted. The part
        // goes on by 0.55 s, KIM_STOP is released and the collection is open by 1.55 s, and the
        // camera is back by 2.05 s.
        Wait(0.45);
        EXPECT_TRUE(calls.empty()) << c.name;
        EXPECT_NEAR(scene->camera.pos.x, 114, 0.01);
        // A view 1.8 times closer: the height shrinks from 960 to about 533.
        EXPECT_NEAR(scene->camera.height, 960 / 1.8f, 0.01);
        Wait(0.1);
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
        EXPECT_EQ(Played("part"), 1);
        Wait(1.0);
        EXPECT_FALSE(GameVar::KIM_STOP);
        EXPECT_TRUE(Shown("Pop_Dogam")) << "the collection opens again";
        Wait(0.5);
        EXPECT_NEAR(scene->camera.pos.y, 300, 0.01);
        EXPECT_NEAR(scene->camera.height, 960, 0.01);
        // Closes the collection and empties the sound list, so the next case starts as the first
        // one did and again counts a single "part".
        ui->Btn_Yumul_Icon_x();
        Wait(0.2);
        audio.Clear();
    }
}

TEST_F(HudCloseUp, OutfitAndTankHaveTheirOwnSetters) {
    ui->scene_start_health("근돼세트_레드");
    ui->scene_start_ox_tong_equip(true);
    Wait(0.6);
    // Both close-ups were started together, and the calls arrive in the order of their starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"call_health_setting(근돼세트_레드)", "call_ox_tong_equip(1)"}));
    Wait(1.0);
    EXPECT_FALSE(GameVar::KIM_STOP);
    EXPECT_FALSE(Shown("Pop_Dogam"));
}

TEST_F(HudCloseUp, ChoosingAPickaxeFromTheCollection) {
    GameVar::BISUK_1_DESTROY = true;
    // Five pickaxes are owned, which makes "6" the first one out of reach in the loop below.
    GameVar::kok_index = 5;
    ui->Btn_Yumul_Icon();
    ui->show_kok_pop_other(5);
    EXPECT_TRUE(Shown("KokPop"));
    ui->kok_dogam_equip("5");
    EXPECT_EQ(GameVar::cur_kok_index, 5);
    // The operation carries no argument; the choice is passed on through cur_kok_index.
    EXPECT_EQ(calls, std::vector<std::string>{"call_kok_setting()"});
    EXPECT_FALSE(Shown("KokPop"));
    EXPECT_FALSE(Shown("Pop_Dogam"));
    EXPECT_EQ(Said("message1", "곡괭이 장착"), 1);
    for (const char* bad : {"다섯", "6", "0", "-1"}) {  // not a number, or a pickaxe not owned
        ui->kok_dogam_equip(bad);
        EXPECT_EQ(GameVar::cur_kok_index, 5) << bad;
    }
}

TEST_F(HudCloseUp, NewPickaxeCardShowsASecondLater) {
    ui->show_kok_pop();
    // 0.9 s and then 1.1 s lie on either side of the one-second delay.
    Wait(0.9);
    EXPECT_FALSE(Shown("KokPop"));
    Wait(0.2);
    EXPECT_TRUE(Shown("KokPop"));
    EXPECT_EQ(Played("gang_up"), 1);
}

}  // namespace
