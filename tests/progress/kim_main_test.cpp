// The digging figure's look, tired face and the family relay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_var.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "progress/kim_main.h"
#include "shell/message_log.h"
#include "shell/ui_manager.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

// Index i here and in kTired is the same person, in the order Kim, wife, son, daughter. The
// strings are node names used for lookup, so they must match the names kim_main searches for
// exactly.
const char* const kFaces[] = {"얼굴라인", "얼굴라인_부인", "아들모자라인", "얼굴라인_딸"};
const char* const kTired[] = {"얼굴라인_김만석_피곤", "얼굴라인_부인_피곤", "아들모자라인_피곤",
                              "얼굴라인_딸_피곤"};

// The figure with its parts, the three standing family figures under the
// front scene, and the HUD's warning strip.
class KimFixture : public ::testing::Test {
protected:
    // Also called by hand from the relay test between cases, so it has to clear whatever outlives
    // a scene: game values, timers and logged messages.
    void SetUp() override {
        GV::ResetToDefaults();
        eng::Timers().Clear();
        MessageLog::Clear();
        auto owned = std::make_unique<eng::Scene>("GameScene");
        scene = owned.get();
        eng::Node& w = scene->world();

        figure = Add(w, "kim");
        // Kim's own face is the only one shown at the start, which makes him the digger until a
        // test calls SetDigger.
        for (const char* f : kFaces) Add(*figure, f)->SetActive(std::string(f) == "얼굴라인");
        for (const char* f : kTired) Add(*figure, f)->SetActive(false);
        // These plain parts stay visible, as on a figure wearing nothing. The equipment and muscle
        // parts below start hidden, so a test that finds one shown knows the code under test
        // turned it on.
        for (const char* p : {"헬멧", "몸통", "팔_1", "팔_2"}) Add(*figure, p);
        for (const char* p : {"투구_1", "투구_2", "투구_3", "투구_4", "투구_5", "마스크_1", "마스크_2",
                              "마스크_3", "마스크_4", "마스크_5", "신발_1_1", "신발_1_2", "신발_2_1",
                              "신발_2_2", "신발_3_1", "신발_3_2", "파워통", "몸통근육", "몸통셔츠",
                              "몸통셔츠_1", "팔근육", "팔근육_1"})
            Add(*figure, p)->SetActive(false);
        eng::Node* hand = Add(*figure, "hand");  // pickaxes may sit deeper in the figure
        for (int n = 1; n <= 47; ++n) Add(*hand, std::to_string(n))->SetActive(false);
        // Added once all the parts exist and before the scene starts, unlike the two managers
        // further down.
        look = figure->Add<kim_main>();

        eng::Node* front = Add(w, "FrontManager");
        front->tag = "front_manager";
        for (const char* who : {"WIFE", "SUN", "DDAL"}) {
            eng::Node* fig = Add(*front, who);
            // All faces start hidden, so a standing figure that the relay leaves alone reads as ""
            // in StandingFace.
            for (const char* f : kFaces) Add(*fig, f)->SetActive(false);
        }
        eng::Node* ui = Add(scene->canvas(), "UIManager");
        ui->tag = "ui_manager";

        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        // The managers join the started scene without their own start-up, so
        // only the calls under test reach them.
        look->aFrontManager = front->Add<FrontManager>();
        look->aUIManager = ui->Add<UIManager>();
    }

    void TearDown() override {
        eng::Timers().Clear();
        eng::Scenes::Unload();
    }

    // The parent owns the new node; the returned pointer is only borrowed and goes with the
    // parent.
    static eng::Node* Add(eng::Node& parent, const std::string& name) {
        return parent.AddChild(std::make_unique<eng::Node>(name));
    }

    bool Shown(const std::string& part) const { return look->IsPartShown(part); }

    // The face a standing figure shows, "" for none.
    std::string StandingFace(const std::string& who) const {
        // A figure that cannot be found also gives "", the same answer as one with no face shown.
        eng::Node* fig = scene->Find("FrontManager/" + who);
        for (const char* f : kFaces)
            if (fig && fig->Find(f) && fig->Find(f)->active_self()) return f;
        return {};
    }

    // Changes the four normal faces only; tired faces keep their state. A name outside kFaces
    // hides all four.
    void SetDigger(const std::string& face) {
        for (const char* f : kFaces) figure->Find(f)->SetActive(face == f);
    }

    // Filters by kind and keeps the logged order, so tests can compare the whole list and catch a
    // notice that is repeated or extra.
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const auto& m : MessageLog::Take())
            if (m.kind == "warn") out.push_back(m.text);
        return out;
    }

    eng::Scene* scene = nullptr;
    eng::Node* figure = nullptr;
    kim_main* look = nullptr;
};

// ------------------------------------------------------------ relay

struct RelayCase {
    // The flags say who has joined and kok_man_num is the family size. They are set separately, so
    // a case can make them disagree.
    bool wife, sun, ddal;
    int kok_man_num;
    const char* digging;
    const char* next;
    const char* notice;  // "" for none
    const char* wife_fig;  // faces of the standing figures afterwards; "" untouched
    const char* sun_fig;
    const char* ddal_fig;
};

TEST_F(KimFixture, FamilyTakesTurnsAfterEachRunOut) {
    const char* K = "얼굴라인";
    const char* W = "얼굴라인_부인";
    const char* S = "아들모자라인";
    const char* D = "얼굴라인_딸";
    // The turn goes K, W, S, D and round again, skipping those who have not joined. The standing
    // figures show the others in that same order, starting after the new digger: with four, K
    // handing over to W leaves S, D, K standing. Handing back to Kim is announced only in the
    // family of four.
    const std::vector<RelayCase> cases{
        {false, false, false, 1, K, K, "", "", "", ""},
        {true, false, false, 2, K, W, "부인으로 교대!", K, "", ""},
        {true, false, false, 2, W, K, "", W, "", ""},
        {true, true, false, 3, W, S, "아들로 교대!", K, W, ""},
        {true, true, false, 3, S, K, "", W, S, ""},
        {true, true, true, 4, S, D, "딸로 교대!", K, W, S},
        {true, true, true, 4, D, K, "만석이로 교대!", W, S, D},
        {true, true, true, 4, K, W, "부인으로 교대!", S, D, K},
        {true, true, true, 4, W, S, "아들로 교대!", D, K, W},
        // a line-up the family size does not know leaves the standing figures alone
        {true, true, false, 2, W, S, "아들로 교대!", "", "", ""},
    };
    for (const auto& c : cases) {
        // Rebuilds the scene for each case so that no face, flag or message carries over. The
        // calls stay paired, because the framework's own TearDown closes the last SetUp.
        TearDown();
        SetUp();
        GV::WIFE_OUT = c.wife;
        GV::SUN_OUT = c.sun;
        GV::DDAL_OUT = c.ddal;
        GV::KOK_MAN_NUM = c.kok_man_num;
        // The shown face is all the test sets to say who is digging, so ChangeMan has to work it
        // out from the figure itself.
        SetDigger(c.digging);
        look->ChangeMan();
        const std::string label = std::string(c.digging) + " with " + std::to_string(c.kok_man_num);
        EXPECT_EQ(look->CurrentFace(), c.next) << label;
        // CurrentFace names a single face, so the others are checked too, in case the old digger's
        // face was left on.
        for (const char* f : kFaces)
            if (std::string(f) != c.next) { EXPECT_FALSE(Shown(f)) << label << ": " << f; }
        const auto said = Warnings();
        // An empty notice string means silence is expected, not a message with empty text.
        if (*c.notice)
            EXPECT_EQ(said, std::vector<std::string>{c.notice}) << label;
        else
            EXPECT_TRUE(said.empty()) << label;
        EXPECT_EQ(StandingFace("WIFE"), c.wife_fig) << label;
        EXPECT_EQ(StandingFace("SUN"), c.sun_fig) << label;
        EXPECT_EQ(StandingFace("DDAL"), c.ddal_fig) << label;
    }
}

TEST_F(KimFixture, WifeAndKimAlternateWhenOnlySheHasJoined) {
    GV::WIFE_OUT = true;
    GV::KOK_MAN_NUM = 2;
    look->ChangeMan();
    look->ChangeMan();
    look->ChangeMan();
    // Three changes from Kim go to the wife, back to Kim and to the wife again. The return to Kim
    // is silent, which is why only two notices follow.
    EXPECT_EQ(look->CurrentFace(), "얼굴라인_부인");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"부인으로 교대!", "부인으로 교대!"}));
    EXPECT_EQ(StandingFace("WIFE"), "얼굴라인");
}

TEST_F(KimFixture, NoRelayWhileTheDiggerLooksTired) {
    GV::WIFE_OUT = true;
    look->TiredFaceStart();
    look->ChangeMan();
    // While the tired face is up none of the four normal faces is shown, so CurrentFace is empty
    // and ChangeMan has nobody to relieve. Ending the tired face must bring back Kim, not the next
    // in turn.
    EXPECT_EQ(look->CurrentFace(), "");
    EXPECT_TRUE(Warnings().empty());
    look->TiredFaceEnd();
    EXPECT_EQ(look->CurrentFace(), "얼굴라인");
}

// ------------------------------------------------------------ faces and look

TEST_F(KimFixture, TiredFaceSwapsTheShownFaceAndBack) {
    for (int i = 0; i < 4; ++i) {
        SetDigger(kFaces[i]);
        look->TiredFaceStart();
        EXPECT_TRUE(Shown(kTired[i])) << kFaces[i];
        EXPECT_FALSE(Shown(kFaces[i])) << kFaces[i];
        // The animation parameter is checked along with the faces at both ends, since the pose and
        // the face have to change together.
        EXPECT_NE(figure->anim_params["tired"], 0.0f);
        look->TiredFaceEnd();
        EXPECT_TRUE(Shown(kFaces[i])) << kFaces[i];
        EXPECT_FALSE(Shown(kTired[i])) << kFaces[i];
        EXPECT_EQ(figure->anim_params["tired"], 0.0f);
    }
}

TEST_F(KimFixture, OnlyThePickaxeInHandShows) {
    // 0 is an empty hand; 1 and 47 are the ends of the range. The figure is not reset between
    // values, so each call must also hide the previous pickaxe.
    for (int held : {0, 1, 20, 47}) {
        GV::cur_kok_index = held;
        look->kok_setting();
        int shown = 0;
        // Counts over all 47 instead of checking only the held one, which would miss a second
        // pickaxe left showing.
        for (int n = 1; n <= 47; ++n) shown += Shown(std::to_string(n)) ? 1 : 0;
        EXPECT_EQ(shown, held == 0 ? 0 : 1) << held;
        if (held) { EXPECT_TRUE(Shown(std::to_string(held))); }
    }
}

TEST_F(KimFixture, LookIsRebuiltFromTheSavedStateWhenShown) {
    GV::OX_TONG = true;
    // The three slots share one running number: 3 is helmet 3, 7 is mask 2 after five helmets, and
    // 12 is shoe pair 2 after five helmets and five masks.
    GV::cur_armed_index_tugu = 3;
    GV::cur_armed_index_mask = 7;
    GV::cur_armed_index_sinbal = 12;
    GV::HEALTH = true;
    GV::HEALTH_GRAY = true;
    // The state above was set behind the figure's back. Hiding and showing it is what triggers the
    // rebuild, with no setting method called.
    figure->SetActive(false);
    figure->SetActive(true);
    for (const char* on : {"파워통", "투구_3", "마스크_2", "신발_2_1", "신발_2_2", "몸통근육", "몸통셔츠",
                           "팔근육", "팔근육_1"})
        EXPECT_TRUE(Shown(on)) << on;
    for (const char* off : {"헬멧", "투구_1", "마스크_1", "신발_1_1", "몸통", "몸통셔츠_1", "팔_1", "팔_2"})
        EXPECT_FALSE(Shown(off)) << off;
}

TEST_F(KimFixture, ShoesComeOffPairByPair) {
    look->sinbal_setting("신발_1", 1);
    // The second argument is 1 to put on and 0 to take off. Putting on pair 2 removes pair 1 by
    // itself, and each pair is two nodes that must change together.
    look->sinbal_setting("신발_2", 1);
    EXPECT_FALSE(Shown("신발_1_1"));
    look->sinbal_setting("신발_1", 0);  // not worn: the pair on his feet stays
    EXPECT_TRUE(Shown("신발_2_1"));
    EXPECT_TRUE(Shown("신발_2_2"));
    look->sinbal_setting("신발_2", 0);
    EXPECT_FALSE(Shown("신발_2_1"));
}

TEST_F(KimFixture, HelmetsAndMasksReplaceEachOther) {
    look->tugu_setting("투구_2", 1);
    EXPECT_FALSE(Shown("헬멧"));
    look->tugu_setting("투구_4", 1);
    EXPECT_FALSE(Shown("투구_2"));
    EXPECT_TRUE(Shown("투구_4"));
    look->tugu_setting("투구_4", 0);
    // Taking off the worn helmet brings back the plain one. Masks have no such default, so
    // removing the last leaves the face bare.
    EXPECT_TRUE(Shown("헬멧"));
    look->mask_setting("마스크_1", 1);
    look->mask_setting("마스크_5", 1);
    EXPECT_FALSE(Shown("마스크_1"));
    look->mask_setting("마스크_5", 0);
    EXPECT_FALSE(Shown("마스크_5"));
}

TEST_F(KimFixture, OutfitsBuildOnTheMuscles) {
    // The outfits are applied one after another without a reset, so each call must also remove the
    // shirt the previous one added.
    look->health_setting("근돼세트_레드");
    EXPECT_TRUE(Shown("몸통셔츠_1"));
    look->health_setting("근돼세트_그레이");
    EXPECT_FALSE(Shown("몸통셔츠_1"));
    EXPECT_TRUE(Shown("몸통셔츠"));
    look->health_setting("근돼세트");
    for (const char* off : {"몸통", "몸통셔츠", "몸통셔츠_1", "팔_1", "팔_2"}) EXPECT_FALSE(Shown(off)) << off;
    // A name that matches no outfit still leaves the muscles showing.
    look->health_setting("아무거나");
    EXPECT_TRUE(Shown("몸통근육"));
}

// ------------------------------------------------------------ lightning strikes

TEST_F(KimFixture, StrikePictureFollowsTheShaftWidthForAThirdOfASecond) {
    eng::Node* narrow = Add(scene->world(), "thun_obj");
    eng::Node* wide = Add(scene->world(), "thun_big_obj");
    narrow->SetActive(false);
    wide->SetActive(false);
    look->thun_obj = narrow;
    look->thun_big_obj = wide;
    // With this value the wide picture is used and the narrow one must stay hidden.
    GV::GUL_SORT = 2;
    look->Skill_Atack();
    EXPECT_TRUE(wide->active_self());
    EXPECT_FALSE(narrow->active_self());
    eng::Timers().Advance(0.2);
    // The picture lasts about 0.33 s from the first strike. At 0.35 s it must be gone; had this
    // second call restarted it, only 0.15 s would have passed and it would still show.
    look->Skill_Atack();  // already on: the picture is not restarted
    eng::Timers().Advance(0.15);
    EXPECT_FALSE(wide->active_self());
}

}  // namespace
