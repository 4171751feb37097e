// A list under the finger, on a small scene of ten 100-unit rows in a
// 300-unit frame, as a column and as a line side by side: the rows follow
// the finger exactly while it drags, glide on after a quick release and
// always come to rest on a whole row; a drag never
// presses the button it began on, a tap and a resting hold still do; the
// arrows step one row; the frame cuts the touches of what it hides; a popup
// over the list and a list that fits its frame take no drags.
#include "engine/scroll_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/game_loop.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/raycast.h"
#include "engine/scenes.h"
#include "fresh_engine.h"

namespace {

using eng::Node;
using eng::Vec2;

constexpr int kRows = 10;
constexpr float kRow = 100, kView = 300;

class ListTest : public FreshEngine {
protected:
    eng::GameLoop loop;
    eng::Scene* scene = nullptr;
    Node *frame = nullptr, *rows = nullptr;
    eng::ScrollList* list = nullptr;
    std::vector<std::string> said;  // what the buttons sent

    bool across = false;  // the rows side by side, left to right

    // A size or place given along the list and beside it, as (x, y).
    Vec2 Place(float along, float beside) const {
        return across ? Vec2{along, beside} : Vec2{beside, along};
    }
    void Build(int row_count = kRows) {
        eng::Scenes::Register("list", [this, row_count](eng::Scene& s) {
            Node* log = s.canvas().AddChild(std::make_unique<Node>("log"));
            for (const char* op : {"Press", "Hold", "Let"})
                eng::Messages::RegisterActionWithText(log, op, [this, op](const std::string& a) {
                    said.push_back(std::string(op) + ":" + a);
                });
            frame = s.canvas().AddChild(std::make_unique<Node>("frame"));
            const Vec2 frame_size = Place(kView, 200), row_size = Place(kRow, 200);
            frame->size = frame_size;
            for (const char* arrow : {"scroll_up", "scroll_down"}) {
                Node* a = frame->AddChild(std::make_unique<Node>(arrow));
                a->pos = {150, 0, 0};
            }
            rows = frame->AddChild(std::make_unique<Node>("rows"));
            for (int i = 0; i < row_count; ++i) {
                Node* r = rows->AddChild(std::make_unique<Node>(std::to_string(i)));
                // A column runs down (y falls), a line rightwards (x grows).
                const float along = kView / 2 - kRow / 2 - kRow * float(i);
                const Vec2 at = across ? Place(-along, 0) : Place(along, 0);
                r->pos = {at.x, at.y, 0};
                r->size = row_size;
                Node* b = r->AddChild(std::make_unique<Node>("btn"));
                b->size = Place(80, 120);
                b->touch = true;
                b->on_press = "log.Press:" + std::to_string(i);
                Node* h = r->AddChild(std::make_unique<Node>("hold"));  // acts while held, like an upgrade button
                const Vec2 hp = Place(0, 80);
                h->pos = {hp.x, hp.y, 0};
                h->size = Place(80, 30);
                h->touch = true;
                h->on_press = "log.Hold:" + std::to_string(i);
                h->on_release = "log.Let:" + std::to_string(i);
            }
            list = eng::ScrollList::Join(*rows);
        });
        eng::Scenes::LoadNow("list");
        scene = eng::Scenes::Current();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0f / 60);
    }
    // The screen point of a canvas point.
    Vec2 At(float x, float y) const { return scene->CanvasToScreen({x, y}); }
    Vec2 ButtonOf(int row) const {
        const eng::Vec3 p = rows->Find(std::to_string(row))->WorldPos();
        return At(p.x, p.y);
    }
    Vec2 HoldOf(int row) const {
        const eng::Vec3 p = rows->Find(std::to_string(row) + "/hold")->WorldPos();
        return At(p.x, p.y);
    }
    // A screen point `travel` units on from p the way that brings later rows
    // in: up a column, leftwards along a line.
    Vec2 On(Vec2 p, float travel) const { return across ? Vec2{p.x - travel, p.y} : Vec2{p.x, p.y - travel}; }
    void Touch(Vec2 p, eng::TouchPhase phase) {
        eng::Input::Feed(eng::Touch{0, p, phase});
        Frames(1);
    }
    // A finger down at `from`, moved evenly to `to` over `frames` frames,
    // resting `rest` frames there, then up.
    void Drag(Vec2 from, Vec2 to, int frames, int rest = 0) {
        Touch(from, eng::TouchPhase::Began);
        for (int i = 1; i <= frames; ++i) {
            const float k = float(i) / float(frames);
            Touch({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}, eng::TouchPhase::Moved);
        }
        for (int i = 0; i < rest; ++i) Frames(1);
        Touch(to, eng::TouchPhase::Ended);
    }
    void Settle() {
        for (int i = 0; i < 600 && !list->resting(); ++i) Frames(1);
    }
    bool OnARow() const { return std::fabs(std::remainder(list->offset(), kRow)) < 0.01f; }
};

struct DragCase {
    const char* name;
    float travel;  // screen units the finger moves up (negative: down)
    int frames, rest;
    int min_row, max_row;  // where it comes to rest
};

class ListDrag : public ListTest, public ::testing::WithParamInterface<std::tuple<DragCase, bool>> {};

TEST_P(ListDrag, ComesToRestOnAWholeRowAndPressesNothing) {
    const DragCase& c = std::get<0>(GetParam());
    across = std::get<1>(GetParam());
    Build();
    EXPECT_EQ(list->across(), across);
    Drag(ButtonOf(0), On(ButtonOf(0), c.travel), c.frames, c.rest);
    Settle();
    EXPECT_TRUE(list->resting());
    EXPECT_TRUE(OnARow()) << list->offset();
    EXPECT_GE(list->first_row(), c.min_row);
    EXPECT_LE(list->first_row(), c.max_row);
    EXPECT_NEAR(list->offset(), kRow * float(list->first_row()), 0.01f);
    EXPECT_TRUE(said.empty()) << said.front();
}

const DragCase kDrags[] = {
    // let go still: the nearest row, whichever way the finger went
    {"short_of_half_a_row", 140, 20, 5, 1, 1},
    {"past_half_a_row", 160, 20, 5, 2, 2},
    // let go moving: it runs on past where the finger stopped
    {"flick", 150, 3, 0, 3, 7},
    // past either end it stretches and springs back to the end
    {"back_at_the_start", -120, 10, 0, 0, 0},
    {"far_past_the_end", 3000, 30, 5, 7, 7},
};

std::string AxisName(bool across) { return across ? "line" : "column"; }

INSTANTIATE_TEST_SUITE_P(Drags, ListDrag, ::testing::Combine(::testing::ValuesIn(kDrags), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + AxisName(std::get<1>(info.param));
                         });

class ListFollow : public ListTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ListFollow, TheRowsFollowTheFingerUnitForUnitWhileItDrags) {
    across = GetParam();
    Build();
    const Vec2 from = ButtonOf(1);
    Touch(from, eng::TouchPhase::Began);
    for (float on : {5.0f, 20.0f, 57.0f, 133.0f, 90.0f}) {
        Touch(On(from, on), eng::TouchPhase::Moved);
        // Under the slop it is still a press; from there on the rows are
        // where the finger put them, stretch-free inside the ends.
        EXPECT_NEAR(list->offset(), on < eng::DragArea::kSlop ? 0.0f : on, 0.01f) << on;
    }
    // Moving across the list does not move it.
    const Vec2 aside = across ? Vec2{On(from, 90).x, from.y - 40} : Vec2{from.x + 40, On(from, 90).y};
    Touch(aside, eng::TouchPhase::Moved);
    EXPECT_NEAR(list->offset(), 90, 0.01f);
    Touch(aside, eng::TouchPhase::Ended);
    EXPECT_TRUE(said.empty());
}

INSTANTIATE_TEST_SUITE_P(Axes, ListFollow, ::testing::Bool(),
                         [](const auto& info) { return AxisName(info.param); });

TEST_F(ListTest, ATapPressesAndAHoldActsWhileHeldButADragOnEitherDoesNot) {
    Build();
    Drag(ButtonOf(1), {ButtonOf(1).x + 4, ButtonOf(1).y - 5}, 3);  // a wobbly tap
    EXPECT_EQ(said, (std::vector<std::string>{"Press:1"}));
    said.clear();
    const Vec2 hold = HoldOf(2);
    Touch(hold, eng::TouchPhase::Began);
    Frames(int(eng::PressDispatcher::kHoldFrames) - 2);
    EXPECT_TRUE(said.empty()) << "it waits to see whether the finger drags";
    Frames(4);
    EXPECT_EQ(said, (std::vector<std::string>{"Hold:2"}));
    Touch({hold.x, hold.y - 80}, eng::TouchPhase::Moved);  // held, the finger no longer drags the list
    EXPECT_EQ(list->offset(), 0);
    Touch({hold.x, hold.y - 80}, eng::TouchPhase::Ended);
    EXPECT_EQ(said, (std::vector<std::string>{"Hold:2", "Let:2"}));
    said.clear();
    Drag(hold, {hold.x, hold.y - 150}, 5);
    EXPECT_TRUE(said.empty()) << said.front();
}

// The row under a resting finger may go (the list is built again): the
// finger then holds nothing, and its node is never looked at again.
TEST_F(ListTest, AHoldButtonThatGoesUnderTheFingerActsNever) {
    Build();
    const Vec2 hold = HoldOf(2);
    Touch(hold, eng::TouchPhase::Began);
    rows->Find("2/hold")->Destroy();
    Frames(int(eng::PressDispatcher::kHoldFrames) + 2);
    Touch(hold, eng::TouchPhase::Ended);
    EXPECT_TRUE(said.empty()) << said.front();
}

TEST_F(ListTest, TheArrowsStepARowAndShowOnlyWhereThereIsMore) {
    Build();
    Node* up = frame->Find("scroll_up");
    Node* down = frame->Find("scroll_down");
    EXPECT_FALSE(up->active_self());
    EXPECT_TRUE(down->active_self());
    eng::Messages::SendCommand(*scene, "rows.scroll_down");
    EXPECT_EQ(list->first_row(), 1);
    EXPECT_NEAR(list->offset(), kRow, 0.01f);
    EXPECT_TRUE(up->active_self());
    for (int i = 0; i < 20; ++i) eng::Messages::SendCommand(*scene, "rows.scroll_down");
    EXPECT_EQ(list->first_row(), kRows - 3) << "the last page shows the last three rows";
    EXPECT_FALSE(down->active_self());
    eng::Messages::SendCommand(*scene, "rows.scroll_up");
    EXPECT_EQ(list->first_row(), kRows - 4);
    eng::Messages::SendCommand(*scene, "rows.ScrollTo:0");
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListTest, TheFrameCutsWhatItHides) {
    Build();
    Node* third = rows->Find("3/btn");  // below the frame at rest
    const Vec2 p = ButtonOf(3);
    EXPECT_NE(eng::Raycast(*scene, p).node, third);
    EXPECT_FALSE(eng::InsideClips(*third, {third->WorldPos().x, third->WorldPos().y}));
    Drag(ButtonOf(1), {ButtonOf(1).x, ButtonOf(1).y - 150}, 20, 5);
    Settle();  // rows 2 to 4 show now
    EXPECT_EQ(eng::Raycast(*scene, ButtonOf(3)).node, third);
    EXPECT_NE(eng::Raycast(*scene, ButtonOf(0)).node, rows->Find("0/btn")) << "row 1 went up out of sight";
}

TEST_F(ListTest, APopupOverTheListAndAListThatFitsTakeNoDrags) {
    Build();
    Node* cover = scene->canvas().AddChild(std::make_unique<Node>("cover"));  // drawn after the list, over it
    cover->size = {640, 960};
    cover->touch = true;
    Drag(ButtonOf(1), {ButtonOf(1).x, ButtonOf(1).y - 150}, 10);
    Settle();
    EXPECT_EQ(list->offset(), 0) << "the list under the popup stayed";
    cover->Destroy();
    Frames(1);

    ResetEngine();
    Build(3);  // exactly its frame
    EXPECT_EQ(list->DragBox(), nullptr);
    const Vec2 hold = HoldOf(1);
    Touch(hold, eng::TouchPhase::Began);
    EXPECT_EQ(said, (std::vector<std::string>{"Hold:1"})) << "pressed at once, as outside any list";
    Touch({hold.x, hold.y - 150}, eng::TouchPhase::Ended);
    EXPECT_EQ(list->offset(), 0);
}

}  // namespace
