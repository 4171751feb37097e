// The equipment close-up in the game scene as it is laid out: the camera
// closes in on the miner, not on the sky beside him.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/world/whole_scene_fixture.h"
#include "platform/renderer.h"
#include "shell/close_up_frame.h"
#include "shell/ui_manager.h"

namespace {

using GV = GameVar;

struct ScreenBox {
    float left, top, right, bottom;  // design pixels, y down
};

class CloseUpScene : public WholeSceneFixture {
protected:
    void SetUp() override {
        RegisterAllBehaviours();
        Prepare();
        GV::kok_index = GV::cur_kok_index = 1;
        BuildScene();
        ui = scene->FindWithTag("ui_manager")->Get<UIManager>();
        Seconds(0.5);
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) loop.Step(1.0f / 60);
    }
    // The miner as drawn, in screen pixels.
    ScreenBox Miner() {
        const eng::Node* figure = scene->Find("kim_ojb/kim");
        EXPECT_NE(figure, nullptr);
        const auto box = figure ? hud::DrawnBounds(*figure) : std::nullopt;
        EXPECT_TRUE(box.has_value());
        if (!box) return {};
        const eng::Vec2 a = scene->WorldToScreen({box->left, box->top});
        const eng::Vec2 b = scene->WorldToScreen({box->right, box->bottom});
        return {a.x, a.y, b.x, b.y};
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("TOSEONG_SHELL_SHOTS"))
            EXPECT_TRUE(plat::RenderToPng(*scene, std::string(dir) + "/" + name + ".png"));
    }
    UIManager* ui = nullptr;
};

struct CloseUpCase {
    const char* what;
    void (*begin)(UIManager&);
};

TEST_F(CloseUpScene, TheMinerFillsThePlayingFieldWhileAPieceGoesOn) {
    const std::vector<CloseUpCase> cases{
        {"helmet", [](UIManager& u) { u.scene_start_equip("투구_1", true); }},
        {"muscle set", [](UIManager& u) { u.scene_start_health("근돼세트"); }},
        {"oxygen tank", [](UIManager& u) { u.scene_start_ox_tong_equip(true); }},
    };
    const ScreenBox home = Miner();
    for (const CloseUpCase& c : cases) {
        c.begin(*ui);
        Seconds(0.45);  // the camera has arrived; the piece goes on at 0.5 s
        Shot(std::string("close_up_") + c.what);
        const ScreenBox m = Miner();
        // Inside the picture, clear of the top bars and the bottom bar.
        EXPECT_GE(m.left, 0) << c.what;
        EXPECT_LE(m.right, eng::kDesignWidth) << c.what;
        EXPECT_GE(m.top, eng::kDesignHeight * 0.25f) << c.what;
        EXPECT_LE(m.bottom, eng::kDesignHeight * 0.87f) << c.what;
        // Closer than at the dig, by the close-up's zoom (he breathes meanwhile).
        EXPECT_NEAR((m.bottom - m.top) / (home.bottom - home.top), 1.8f, 0.05f) << c.what;
        Seconds(1.6);  // the piece is on and the camera is home again
        const ScreenBox back = Miner();
        EXPECT_NEAR(back.top, home.top, 4) << c.what;
        EXPECT_NEAR(back.left, home.left, 4) << c.what;
        ui->Btn_Yumul_Icon_x();
        Seconds(0.3);
    }
}

}  // namespace
