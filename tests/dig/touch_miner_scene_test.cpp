// The miner fragment of the game scene: its parts, and swings that land as blows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_var.h"
#include "dig/kim_animator.h"
#include "dig/kim_miner.h"
#include "dig/register.h"
#include "dig/touch_gather.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "progress/kim_main.h"
#include "progress/register_kim.h"

namespace {

// Runs the miner on the layout file of the real scene instead of nodes built by hand, so a part or
// behaviour lost from the layout shows up here. SetUp registers the behaviours, builds the scene,
// makes it current and starts it, in that order; the tests then drive time themselves.
class MinerScene : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        eng::Timers().Clear();
        RegisterDigBehaviours();
        RegisterKimBehaviours();
        auto owned = std::make_unique<eng::Scene>("GameScene");
        // Kept as a plain pointer because ownership moves to Scenes below; it is valid until
        // Unload.
        scene = owned.get();
        eng::Layout::FromFile(std::string(TOSEONG_ASSET_DIR) + "/scene/game/miner.json")->BuildInto(*scene);
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        tg = scene->FindWithTag("touch_gather")->Get<TouchGather>();
        figure = scene->Find("kim_ojb/kim");
    }
    void TearDown() override {
        // Timers go before the scene, so none is left pointing at nodes that are gone.
        eng::Timers().Clear();
        eng::Scenes::Unload();
    }
    // Frames of 1/60 s through the figure's animator.
    void Frames(int n) {
        // Moves just the animation; the timers stand still, so no rhythm check can change the
        // swing meanwhile.
        auto* anim = figure->Get<KimAnimator>();
        for (int i = 0; i < n; ++i) anim->Update(1.0f / 60);
    }
    eng::Scene* scene = nullptr;
    TouchGather* tg = nullptr;
    eng::Node* figure = nullptr;
};

TEST_F(MinerScene, FigureCarriesEveryNamedPart) {
    ASSERT_NE(figure, nullptr);
    // 18 names are listed here, and the loops add 10 for helmets and masks, 6 for shoes and 47
    // plain numbers, 81 in all.
    std::vector<std::string> parts{"얼굴라인", "얼굴라인_부인", "아들모자라인", "얼굴라인_딸",
                                   "얼굴라인_김만석_피곤", "얼굴라인_부인_피곤", "아들모자라인_피곤",
                                   "얼굴라인_딸_피곤", "헬멧", "파워통", "몸통", "몸통근육", "몸통셔츠",
                                   "몸통셔츠_1", "팔_1", "팔_2", "팔근육", "팔근육_1"};
    for (int i = 1; i <= 5; ++i) {
        parts.push_back("투구_" + std::to_string(i));
        parts.push_back("마스크_" + std::to_string(i));
    }
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 2; ++j) parts.push_back("신발_" + std::to_string(k) + "_" + std::to_string(j));
    for (int n = 1; n <= 47; ++n) parts.push_back(std::to_string(n));
    // EXPECT rather than ASSERT, so one run reports all missing parts by name.
    for (const auto& p : parts) EXPECT_NE(figure->FindDescendant(p), nullptr) << p;
    EXPECT_NE(figure->Get<kim_main>(), nullptr);
    EXPECT_NE(scene->Find("kim_ojb")->Get<kim_miner>(), nullptr);
    EXPECT_TRUE(scene->layout->HasTemplate("Earn_w"));
    EXPECT_TRUE(scene->layout->HasTemplate("Earn_r"));
}

struct SwingCase {
    void (kim_miner::*speed)();
    int blows_per_second;
};

TEST_F(MinerScene, EachSwingLandsOneBlowAtItsSpeed) {
    const std::vector<SwingCase> cases{{&kim_miner::kok_1, 2}, {&kim_miner::kok_2, 3}, {&kim_miner::kok_3, 5}};
    auto* miner = scene->Find("kim_ojb")->Get<kim_miner>();
    GameVar::cur_meter = 3;
    // With power 1 the damage sum is also the number of blows landed. Depth 3 keeps him off the
    // surface, where blows deal nothing until the oxygen is full.
    GameVar::TOTAL_POWER_KIM = 1;
    for (const auto& c : cases) {
        // Puts the damage sum back to zero; otherwise the second speed would read 2 + 3 = 5.
        tg->SetBlockEnergy();
        // Idle for one frame makes the next swing begin from its start instead of going on in the
        // middle of the last one.
        miner->idle();
        Frames(1);
        (miner->*c.speed)();
        // 60 frames of 1/60 s are one second, so the sum can be compared with blows per second.
        Frames(60);
        EXPECT_EQ(tg->my_nujuk_damage, c.blows_per_second) << c.blows_per_second;
        EXPECT_TRUE(miner->isAniIsPlaying("swing"));
    }
    miner->idle();
    Frames(1);
    EXPECT_TRUE(miner->isAniIsPlaying("idle"));
}

// The taps that tired him were counted before the rest began; the rhythm
// check that follows must not send the tired figure back into its swing.
TEST_F(MinerScene, ATiredMinerLandsNoBlowUntilTheRestIsOver) {
    auto* anim = figure->Get<KimAnimator>();
    // Moves timers and animation together, frame by frame, since the rest and rhythm check run on
    // timers while blows come from the animation.
    auto frames = [&](double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            eng::Timers().Advance(1.0 / 60);
            anim->Update(1.0f / 60);
        }
    };
    GameVar::cur_meter = 3;
    GameVar::TOTAL_POWER_KIM = 1;
    tg->SetBlockEnergy();
    for (int i = 0; i < 3; ++i) tg->TouchHand();
    frames(0.3);  // the rhythm check has him swinging at speed 3
    ASSERT_TRUE(anim->IsPlaying("swing"));
    GameVar::current_hp = 1;
    for (int i = 0; i < 4; ++i) tg->TouchHand();  // the second earning tap tires him
    ASSERT_TRUE(tg->TIRED);
    // The sum at the moment the rest begins. With power 1 it stays far below a full block, so no
    // break resets it during the test.
    const BigInt dealt = tg->my_nujuk_damage;
    for (int step = 1; step <= 17; ++step) {  // 3.4 s in steps of 0.2 s
        // Checking after every 12 frames catches a swing that starts and stops again within the
        // rest, and tells when it did.
        frames(0.2);
        ASSERT_TRUE(tg->TIRED);
        ASSERT_TRUE(figure->FindDescendant("얼굴라인_김만석_피곤")->active_self());
        ASSERT_EQ(tg->my_nujuk_damage, dealt) << "a blow landed " << step * 0.2 << " s into the rest";
        ASSERT_FALSE(anim->IsPlaying("swing")) << step * 0.2 << " s into the rest";
    }
    // Brings the time to 3.6 s, past the 3.5 s rest.
    frames(0.2);
    EXPECT_FALSE(tg->TIRED);
    for (int i = 0; i < 3; ++i) tg->TouchHand();
    // Long enough for a rhythm check, at most half a second away, to read the three taps and for a
    // blow to follow.
    frames(1.0);
    EXPECT_GT(tg->my_nujuk_damage, dealt) << "after the rest he swings and digs again";
}

TEST_F(MinerScene, EarningShowsARisingFadingCoinText) {
    tg->EarnCoin();
    eng::Node* canvas = scene->Find("kim_ojb/Canvas");
    eng::Node* text = canvas->Find("Earn_w");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "+" + GameVar::GetGoldText(GameVar::TOTAL_EARN_KIM));
    const float y0 = text->pos.y;
    // The text was added after the scene started, so its behaviour has to be started before it is
    // updated.
    scene->StartPending();
    for (int i = 0; i < 30; ++i)
        for (eng::Behaviour* b : scene->ActiveBehaviours())
            if (b->node == text) b->Update(1.0f / 60);
    EXPECT_GT(text->pos.y, y0);
    EXPECT_LT(text->color.a, 255);
}

// A coin text that rose and faded waits on the scene's shelf and is the
// next one shown: with the new amount, from the start, as a new one would be.
TEST_F(MinerScene, ALaterCoinTextIsAnEarlierOneAgainAsNew) {
    eng::Node* canvas = scene->Find("kim_ojb/Canvas");
    auto rise = [&](eng::Node* text, int frames) {
        for (int i = 0; i < frames; ++i)
            for (eng::Behaviour* b : scene->ActiveBehaviours())
                if (b->node == text) b->Update(1.0f / 60);
    };
    // What a player sees of a coin text. Comparing the three values together makes a leftover from
    // the earlier showing fail the test.
    struct Look {
        std::string text;
        float y;
        uint8_t alpha;
        bool operator==(const Look&) const = default;
    };
    auto look = [](const eng::Node* n) { return Look{n->text, n->pos.y, n->color.a}; };

    tg->EarnCoin();
    eng::Node* first = canvas->Find("Earn_w");
    ASSERT_NE(first, nullptr);
    const Look start = look(first);
    rise(first, 20);
    const Look risen = look(first);
    // 80 frames in all, about 1.33 s, which is past the end of the fade.
    rise(first, 60);
    ASSERT_TRUE(first->destroyed());
    // Until this call the text is just marked destroyed; here it leaves the canvas and goes to the
    // shelf.
    scene->FlushDestroyed();
    EXPECT_EQ(canvas->Find("Earn_w"), nullptr);
    EXPECT_EQ(scene->Shelf("Earn_w").size(), 1u);

    // A different amount, so that an old text left on the node would be noticed.
    GameVar::TOTAL_EARN_KIM = GameVar::TOTAL_EARN_KIM * 10;
    tg->EarnCoin();
    eng::Node* again = canvas->Find("Earn_w");
    ASSERT_EQ(again, first) << "the same node, back from the shelf";
    EXPECT_EQ(scene->Shelf("Earn_w").size(), 0u);
    // Text from the new amount, height and opacity from before the first rise.
    EXPECT_EQ(look(again), (Look{"+" + GameVar::GetGoldText(GameVar::TOTAL_EARN_KIM), start.y, start.alpha}));
    rise(again, 20);
    // After the same 20 frames it must be as high and as faded as the first time, so its elapsed
    // time was restarted too and not just its looks. The text is compared with itself, as it was
    // checked above.
    EXPECT_EQ(look(again), (Look{again->text, risen.y, risen.alpha}));
}

}  // namespace
