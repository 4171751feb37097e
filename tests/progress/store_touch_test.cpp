// The store's touch rules where the finger lands: the open popup keeps every
// press from the digging field, locked and sold-out buttons take no press
// anywhere on them, rows scrolled away are not there, a quick double tap
// buys once, and every text stays on its plate at its longest value.
#include <gtest/gtest.h>

#include <fstream>

#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/scene_builders.h"
#include "dig/touch_gather.h"
#include "engine/behaviour_registry.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/memory_prefs.h"
#include "engine/press_dispatch.h"
#include "engine/raycast.h"
#include "engine/recording_audio.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"
#include "progress/register_store.h"
#include "progress/store_popup.h"
#include "progress/store_text.h"
#include "tests/economy_scope.h"
#include "shell/register.h"
#include "shell/sound_manager.h"

using GV = GameVar;

namespace {

// Builds the HUD and the store from their real layout files in one scene, then checks where
// presses land, what a tap buys and whether the texts fit. Points start as canvas positions taken
// from the nodes, are turned into screen points, and go either to a raycast or through the input
// queue to the digging field or the press dispatcher. Game variables, timers, input, frame times,
// the preference store and the sound output are global, so the fixture resets them around each
// test. Tests open the popup before they probe it, and scroll the row they want into view.
nlohmann::json Read(const std::string& name) {
    std::ifstream in(AssetDir() / "scene" / "game" / name);
    return nlohmann::json::parse(in);
}

class StoreTouch : public ::testing::Test {
protected:
    // Globals are cleared and the stores installed first, then behaviours are registered, and only
    // then is the layout built and the scene started, so nodes find their behaviours and a clean
    // state when they come up.
    void SetUp() override {
        GV::ResetToDefaults();
        GV::TEST = true;
        eng::Timers().Clear();
        eng::Routines().Clear();
        eng::Input::Reset();
        eng::SetFrameTimes({});
        ProtectedPrefs::SetStore(&prefs);
        for (const char* s : {"button", "alam", "present", "auto"}) audio.AddSound({s});
        SoundManager::Install(&audio);
        RegisterShellBehaviours();
        RegisterStoreBehaviours();
        // These names get a plain behaviour that does nothing of its own, but only when no real
        // one is registered under the name.
        for (const char* name : {"Title", "StoryStart", "WhereGage"})
            if (!eng::BehaviourRegistry::Has(name)) eng::BehaviourRegistry::Register<eng::Behaviour>(name);
        nlohmann::json doc = Read("hud.json"), store = Read("store.json");
        // The store's nodes go after the HUD's in the same document, so one build makes both. A
        // store template replaces a HUD template of the same name.
        for (auto& n : store["nodes"]) doc["nodes"].push_back(n);
        for (auto& [k, t] : store["templates"].items()) doc["templates"][k] = t;
        eng::Layout::FromJson(doc)->BuildInto(scene);
        // Added by hand before Start, so the digging field comes up with the rest of the scene and
        // can be watched for stray digs.
        eng::Node* tg_node = scene.world().AddChild(std::make_unique<eng::Node>("TouchGather"));
        tg_node->tag = "touch_gather";
        tg = tg_node->Add<TouchGather>();
        scene.Start();
        pop_node = scene.Find("Pop_Store");
        ASSERT_NE(pop_node, nullptr);
        pop = pop_node->Get<Pop_store>();
        ASSERT_NE(pop, nullptr);
        scene.Find("TitleObj")->SetActive(false);
        GV::STORY_SEE = true;
    }

    // The global sound and preference pointers refer to members of this fixture, so they are
    // cleared before those members are destroyed.
    void TearDown() override {
        eng::Input::Reset();
        eng::Timers().Clear();
        eng::Routines().Clear();
        eng::SetFrameTimes({});
        SoundManager::Install(nullptr);
        ProtectedPrefs::SetStore(nullptr);
        GV::ResetToDefaults();
    }

    // Opened and scaled in, as a few frames after the press.
    void Open() {
        pop_node->SetActive(true);
        // Set straight to full size, since a popup still scaling in would put its buttons' world
        // positions elsewhere than the tests compute.
        pop_node->scale = {1, 1};
        GV::POP_UP = true;
    }

    // Raycasts and touches take screen points while node positions are in canvas units, so each
    // probe passes through here.
    eng::Vec2 Screen(eng::Vec2 canvas) { return scene.CanvasToScreen(canvas); }
    eng::Vec2 Centre(const eng::Node& n) {
        const eng::Vec3 p = n.WorldPos();
        return {p.x, p.y};
    }
    // The four corners of a node's box, one unit inside.
    std::vector<eng::Vec2> Corners(const eng::Node& n) {
        const eng::Vec2 c = Centre(n);
        // The inset keeps a probe off the very edge: a 100 by 40 box is probed at 49 and 19 units
        // from its centre.
        const float hx = n.size.x / 2 - 1, hy = n.size.y / 2 - 1;
        return {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x - hx, c.y + hy}, {c.x + hx, c.y + hy}};
    }
    eng::Node* HitAt(eng::Vec2 canvas) {
        eng::RayHit h = eng::Raycast(scene, Screen(canvas));
        return h.node;
    }
    // Only the frame number moves on; the other frame times stay as they were.
    void NextFrame() {
        eng::FrameTimes t = eng::CurrentFrameTimes();
        t.frame += 1;
        eng::SetFrameTimes(t);
    }

    eng::MemoryPrefStore prefs;
    eng::RecordingAudio audio;
    eng::Scene scene{"GameScene"};
    TouchGather* tg = nullptr;
    eng::Node* pop_node = nullptr;
    Pop_store* pop = nullptr;
};

TEST_F(StoreTouch, EveryPressOnTheOpenStoreStaysInTheStore) {
    Open();
    GV::POP_UP = false;  // even with the gate open the popup keeps its touches
    const eng::Node* frame = pop_node->Find("frame");
    const eng::Vec2 c = Centre(*frame);
    struct View {
        int page, first_row;
    };
    // The first page is probed at its top, in the middle and at its end, where 99 lies past the
    // last row and relies on ScrollTo stopping there; then the second page.
    for (View v : {View{0, 0}, View{0, 6}, View{0, 99}, View{1, 0}}) {
        pop->SetInit(v.page);
        pop->ScrollTo(v.first_row);
        // The grid starts 4 units inside the edge and steps by 12: a frame 100 wide is probed at
        // -46, -34 and so on up to 38.
        for (float x = -frame->size.x / 2 + 4; x < frame->size.x / 2; x += 12)
            for (float y = -frame->size.y / 2 + 4; y < frame->size.y / 2; y += 12) {
                const eng::Vec2 at{c.x + x, c.y + y};
                eng::Node* hit = HitAt(at);
                ASSERT_NE(hit, nullptr) << at.x << "," << at.y;
                EXPECT_TRUE(pop_node->IsAncestorOf(hit)) << hit->Path() << " at " << at.x << "," << at.y;
                // INC is compared around a single Update, so a change can only come from this one
                // touch. Update is called directly, and EndFrame closes the frame before the next
                // point uses touch id 1 again.
                const int before = tg->INC;
                eng::Input::Feed(eng::Touch{1, Screen(at), eng::TouchPhase::Began});
                tg->Update(0);
                eng::Input::EndFrame();
                ASSERT_EQ(tg->INC, before) << "a press on the store dug at " << at.x << "," << at.y;
            }
    }
}

TEST_F(StoreTouch, LockedSwitchesAndSoldButtonsTakeNoPressAnywhere) {
    GV::HEALTH = GV::BED = GV::GABAGE = true;
    Open();
    pop->ScrollTo(0);
    for (int i = 0; i < 4; ++i) {
        // The four switches are btn (5) to btn (8) and their covers lock_1 to lock_4, so i = 2
        // pairs btn (7) with lock_3.
        eng::Node* btn = pop->grid_t->Find("1/bg/btn (" + std::to_string(5 + i) + ")");
        ASSERT_NE(btn, nullptr);
        for (eng::Vec2 at : Corners(*btn)) {
            eng::Node* hit = HitAt(at);
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name, "lock_" + std::to_string(i + 1)) << btn->Path();
        }
    }
    struct Sold {
        const char* row;
        int first_row;
    };
    // Each row comes with the first row to scroll to so that it is in view; 99 stands for the very
    // end, where row 18 is.
    for (Sold s : {Sold{"3", 0}, Sold{"8", 6}, Sold{"18", 99}}) {
        pop->ScrollTo(s.first_row);
        eng::Node* btn = pop->grid_t->Find(std::string(s.row) + "/bg/btn (5)");
        ASSERT_NE(btn, nullptr);
        // Without this check a row out of view would let the test pass for the wrong reason, as
        // the corners would hit something else that sends nothing.
        ASSERT_TRUE(btn->parent()->active_in_hierarchy()) << "row " << s.row << " is in view";
        for (eng::Vec2 at : Corners(*btn)) {
            eng::Node* hit = HitAt(at);
            ASSERT_NE(hit, nullptr);
            // Which node takes the touch does not matter, only that it carries no command.
            EXPECT_TRUE(hit->on_press.empty()) << "row " << s.row << ": " << hit->Path() << " sends " << hit->on_press;
        }
    }
}

TEST_F(StoreTouch, RowsScrolledAwayAreNotThere) {
    GV::COIN = BigInt(1'000'000'000'000LL);
    Open();
    pop->ScrollTo(0);
    // Row 4 reaches past the bottom of the view: the frame cuts it, so the
    // part of its button that shows takes a press and the part below the
    // frame does not (nothing buys through the popup's edge).
    eng::Node* tank = pop->grid_t->Find("4/bg/btn (5)");
    ASSERT_NE(tank, nullptr);
    // Canvas y grows upwards, so the bottom edge is the centre minus half the height.
    const float view_bottom = Centre(*pop->Scroll_0).y - pop->Scroll_0->size.y / 2;
    // Both probes sit 2 units inside the button, at its top and bottom, and the two asserts below
    // prove that the view's edge runs between them.
    const eng::Vec2 top_edge{Centre(*tank).x, Centre(*tank).y + tank->size.y / 2 - 2};
    const eng::Vec2 bottom_edge{Centre(*tank).x, Centre(*tank).y - tank->size.y / 2 + 2};
    ASSERT_GT(top_edge.y, view_bottom) << "inside the view";
    ASSERT_LT(bottom_edge.y, view_bottom) << "below the view";
    EXPECT_EQ(HitAt(top_edge), tank);
    eng::Node* hit = HitAt(bottom_edge);
    ASSERT_NE(hit, nullptr) << "the popup keeps the touch from the field";
    EXPECT_NE(hit, tank);
    EXPECT_TRUE(hit->on_press.empty()) << hit->Path();
    // Scrolled up by three rows, the same button has its centre inside the view and takes the
    // press there.
    pop->ScrollTo(3);
    EXPECT_EQ(HitAt(Centre(*tank)), tank);
    // The arrows step a row at a time and stop at either end.
    pop->ScrollTo(0);
    EXPECT_FALSE(pop_node->FindDescendant("scroll_up")->active_self());
    // Already at the top, so a step back must leave the first row at 0 and not go negative.
    pop->ScrollBy(-1);
    EXPECT_EQ(pop->first_row(), 0);
    // Forty steps are more than the list has rows, so the loop is sure to run into the end and
    // must stay there.
    for (int i = 0; i < 40; ++i) pop->ScrollBy(1);
    EXPECT_EQ(pop->first_row(), pop->last_first_row());
    EXPECT_EQ(HitAt(Centre(*pop->grid_t->Find("18/bg/btn (5)"))), pop->grid_t->Find("18/bg/btn (5)"))
        << "the last row is reachable";
    EXPECT_FALSE(pop_node->FindDescendant("scroll_down")->active_self());
}

TEST_F(StoreTouch, AQuickDoubleTapInOneFrameBuysOnce) {
    GV::GOLD = BigInt(1000);
    Open();
    eng::Node* btn = pop->grid_t->Find("2/bg/btn (5)");
    ASSERT_NE(btn, nullptr);
    const eng::Vec2 at = Screen(Centre(*btn));
    eng::PressDispatcher presses;
    // All touches are fed before the single Dispatch, so Tap(2) puts down, up, down, up into one
    // frame. NextFrame then gives the following Tap a new frame number, which makes it a separate
    // press.
    auto Tap = [&](int times) {
        for (int i = 0; i < times; ++i) {
            eng::Input::Feed(eng::Touch{0, at, eng::TouchPhase::Began});
            eng::Input::Feed(eng::Touch{0, at, eng::TouchPhase::Ended});
        }
        presses.Dispatch(scene);
        eng::Input::EndFrame();
        NextFrame();
    };
    Tap(2);
    // One pill costs 40: two taps in one frame take 1000 to 960, not 920.
    EXPECT_EQ(GV::PILL_NUM, 1);
    EXPECT_EQ(GV::GOLD, BigInt(960));
    Tap(1);  // the next frame's tap is a purchase of its own
    EXPECT_EQ(GV::PILL_NUM, 2);
    EXPECT_EQ(GV::GOLD, BigInt(920));
}

// A row that states a rule says the number of the table in use.
TEST_F(StoreTouch, TheRowsStateTheTablesNumbers) {
    // Held in a named variable so the changed table lasts to the end of the test; a temporary
    // would be gone before the store opens.
    const EconomyScope table([](EconomyTable& t) {
        t.egg.muscle_from = {12, 26, 33};
        t.stats.board = 25;
        t.stats.gabage = 20;
        t.store.red_balls_per_black_ball = 7;
        t.videos.auto_pickaxe_seconds = 90;
    });
    Open();
    pop->refreshInfo();
    // The multipliers are kept in tenths, so 25 reads as 2.5 and 20 as a bare 2, and 90 seconds
    // reads as 1.5 minutes. Of muscle_from the first and third entries, 12 and 33, are looked for;
    // the ×1.8 row uses a value not changed above.
    const std::pair<const char*, const char*> rows[] = {
        {"grid_t/3/bg/desc_txt", "12번 곡괭이부터 필요한 근육"}, {"grid_t/5/bg/desc_txt", "33번 곡괭이부터 필요"},
        {"grid_t/11/bg/desc_txt", "버는돈 ×2.5"},              {"grid_t/18/bg/desc_txt", "회복력 ×2"},
        {"grid_t/13/bg/desc_txt", "버는돈 ×1.8"},              {"grid_t_1/4/bg/desc_txt", "레드볼 7개 → 블랙볼 1개"},
        {"grid_t_1/ads_1/bg/name_txt", "자동곡괭이 1.5분"},
    };
    for (const auto& [path, text] : rows) {
        const std::string at(path);
        // The part before the first slash names the grid, found at whatever depth, and the
        // remainder is a path inside it: grid_t/3/bg/desc_txt looks up 3/bg/desc_txt under grid_t.
        eng::Node* grid = pop_node->FindDescendant(at.substr(0, at.find('/')));
        eng::Node* n = grid ? grid->Find(at.substr(at.find('/') + 1)) : nullptr;
        ASSERT_NE(n, nullptr) << path;
        EXPECT_EQ(n->text, text) << path;
    }
}

TEST_F(StoreTouch, EveryTextFitsItsPlateAtItsLongestValue) {
    GV::PILL_NUM = INT32_MAX;
    GV::RED_BALL = INT32_MAX;
    GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    GV::YUMUL_RATE = GV::STAR_RATE_1 = GV::STAR_RATE_2 = GV::STAR_RATE_3 = true;
    GV::COIN = *BigInt::Parse(std::string(44, '9'));
    Open();
    // The walk does not ask whether a node is active, so rows scrolled away and the page not shown
    // are measured too.
    std::vector<eng::Node*> stack{pop_node->FindDescendant("store_pages")};
    int texts = 0;
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        // Children are pushed before the text test below, so a node without text still leads on to
        // those beneath it.
        for (auto& c : n->children()) stack.push_back(c.get());
        if (n->text.empty() || n->font_size <= 0) continue;
        ++texts;
        ASSERT_GT(n->size.x, 0) << n->Path() << " has no plate";
        // Width is counted in ems times the font size: 5 ems at size 20 make 100 units and need a
        // plate at least 99.5 wide.
        EXPECT_LE(store_text::Ems(n->text) * n->font_size, n->size.x + 0.5f) << n->Path() << ": " << n->text;
        EXPECT_LE(n->font_size, n->size.y + 0.5f) << n->Path();
        // and the plate lies inside its row
        for (eng::Node* row = n->parent(); row; row = row->parent())
            if (row->name == "bg") {
                // Only the nearest ancestor named bg counts as the row. A text 100 wide whose
                // centre is 30 off the row's reaches 80, so the row must be at least 159 wide.
                const eng::Vec2 c = Centre(*n), r = Centre(*row);
                EXPECT_LE(std::abs(c.x - r.x) + n->size.x / 2, row->size.x / 2 + 0.5f) << n->Path();
                EXPECT_LE(std::abs(c.y - r.y) + n->size.y / 2, row->size.y / 2 + 0.5f) << n->Path();
                break;
            }
    }
    // Guards against a walk that met no text and so checked nothing.
    EXPECT_GT(texts, 0);
}

}  // namespace
