/*
 * Feeds touches to a small scene and checks which messages SceneTouchButton sends. The fixture
 * puts a button in the middle of the canvas and a target node that records each message it gets as
 * text. A test may still change the button's wiring until scene.Start(), where the button takes it
 * over from the node; after that Frame plays one touch phase at a time. Screen point (320, 480)
 * falls on canvas (0, 0), the centre of the button.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/messages.h"
#include "engine/press_dispatch.h"
#include "engine/scene.h"
#include "core/scene_touch_button.h"

namespace {

// Two boxes on the canvas: a button, and (optionally) a box lying over it.
class SceneTouchButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is shared by the whole process, so a touch left by another test must not leak in.
        eng::Input::Reset();
        // The target sits well away from the centre and is small, so it never lies under the
        // touches used here.
        target = Add("front_manager", {200, 300}, {10, 10});
        eng::Messages::Register(target, "RedBall_1", [this](const std::string& a) -> std::optional<std::string> {
            received.push_back("RedBall_1(" + a + ")");
            return std::nullopt;
        });
        eng::Messages::Register(target, "Arti_Touch", [this](const std::string& a) -> std::optional<std::string> {
            received.push_back("Arti_Touch(" + a + ")");
            return std::nullopt;
        });
        button_node = Add("redball", {0, 0}, {100, 100});
        // Set before Start on purpose: the button reads this text there, and tests replace or
        // clear it up to that moment.
        button_node->on_press = "front_manager.RedBall_1";
        button = button_node->Add<SceneTouchButton>();
    }
    void TearDown() override { eng::Input::Reset(); }

    // The canvas owns the node; the pointer returned stays good as long as the scene does. A node
    // added later lies in front of the earlier ones.
    eng::Node* Add(const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
        auto n = std::make_unique<eng::Node>(name);
        n->pos = {pos.x, pos.y, 0};
        n->size = size;
        return scene.canvas().AddChild(std::move(n));
    }

    // One frame: feed the touch, then every button's Update, as the loop does.
    void Frame(eng::TouchPhase phase, eng::Vec2 screen = {320, 480}) {
        eng::Input::Feed(eng::Touch{0, screen, phase});
        for (eng::Behaviour* b : scene.ActiveBehaviours()) b->Update(1.0f / 60);
        eng::Input::EndFrame();
    }

    eng::Scene scene{"GameScene"};
    eng::Node* target = nullptr;
    eng::Node* button_node = nullptr;
    SceneTouchButton* button = nullptr;
    std::vector<std::string> received;
};

TEST_F(SceneTouchButtonTest, TakesItsWiringFromTheLayoutPress) {
    scene.Start();
    // The press text is split at the dot into target and message. With no colon in it the
    // parameter stays empty.
    EXPECT_EQ(button->targetObject, "front_manager");
    EXPECT_EQ(button->messageName, "RedBall_1");
    EXPECT_EQ(button->SendParameter, "");
    EXPECT_TRUE(button_node->on_press.empty()) << "the engine must not send it a second time";
    EXPECT_TRUE(button_node->touch);
    EXPECT_EQ(button->viewCamera, eng::Space::Canvas);
}

TEST_F(SceneTouchButtonTest, HeldFingerSendsOneMessageAndLiftingSendsNothing) {
    scene.Start();
    // The message goes out on this first frame; the seven frames after it, five still, one moving
    // and one lifting, must add nothing.
    Frame(eng::TouchPhase::Began);
    for (int i = 0; i < 5; ++i) Frame(eng::TouchPhase::Stationary);
    Frame(eng::TouchPhase::Moved);
    Frame(eng::TouchPhase::Ended);
    EXPECT_EQ(received, std::vector<std::string>{"RedBall_1()"});
    EXPECT_FALSE(button->buttonDown);
}

TEST_F(SceneTouchButtonTest, PressOutsideTheBoxIsNotOurs) {
    scene.Start();
    // The box is 100 wide and centred, so it ends 50 to the right; 60 is just outside.
    Frame(eng::TouchPhase::Began, {320 + 60, 480});
    EXPECT_TRUE(received.empty());
}

TEST_F(SceneTouchButtonTest, CoveredPressGoesToTheObjectInFront) {
    eng::Node* box = Add("arti", {0, 0}, {40, 40});  // later sibling: drawn on top
    box->on_press = "front_manager.Arti_Touch";
    box->Add<SceneTouchButton>();
    scene.Start();
    Frame(eng::TouchPhase::Began);
    EXPECT_EQ(received, std::vector<std::string>{"Arti_Touch()"});
    received.clear();
    // The front box reaches 20 to each side and the button 50, so 45 to the left hits the button
    // alone.
    Frame(eng::TouchPhase::Began, {320 - 45, 480});  // on the button, beside the box
    EXPECT_EQ(received, std::vector<std::string>{"RedBall_1()"});
}

TEST_F(SceneTouchButtonTest, ArgumentTravelsWithTheMessage) {
    // What follows the colon is handed to the target as the message's argument.
    button_node->on_press = "front_manager.RedBall_1:1";
    scene.Start();
    Frame(eng::TouchPhase::Began);
    EXPECT_EQ(received, std::vector<std::string>{"RedBall_1(1)"});
}

TEST_F(SceneTouchButtonTest, EmptyTargetStillRaisesUpThenPressed) {
    button_node->on_press.clear();
    std::vector<std::string> raised;
    // The Up handlers run while buttonDown is still true, and before the Pressed ones. The Down
    // handler is attached only so that an unexpected call would show up in the list.
    button->ButtonUpEvent.push_back([&](SceneTouchButton& b) {
        EXPECT_TRUE(b.buttonDown);
        raised.push_back("up");
    });
    button->ButtonPressedEvent.push_back([&](SceneTouchButton&) { raised.push_back("pressed"); });
    button->ButtonDownEvent.push_back([&](SceneTouchButton&) { raised.push_back("down"); });
    scene.Start();
    Frame(eng::TouchPhase::Began);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(raised, (std::vector<std::string>{"up", "pressed"}));
}

TEST_F(SceneTouchButtonTest, HiddenButtonTakesNoPress) {
    scene.Start();
    // Hidden after Start, so the button is already wired and only its node's inactive state keeps
    // the press away.
    button_node->SetActive(false);
    Frame(eng::TouchPhase::Began);
    EXPECT_TRUE(received.empty());
}

TEST_F(SceneTouchButtonTest, APressThatClosesThePopupInFrontNeverReachesTheButtonBehind) {
    // The popup, its close box and the button all lie under the same point, so each of them could
    // claim the press.
    eng::Node* popup = Add("popup", {0, 0}, {200, 200});  // later sibling: over the button
    popup->touch = true;
    eng::Node* close = popup->AddChild(std::make_unique<eng::Node>("close"));
    close->size = {60, 60};
    close->touch = true;
    close->on_press = "popup.Close";
    eng::Messages::Register(popup, "Close", [popup](const std::string&) -> std::optional<std::string> {
        popup->SetActive(false);
        return std::nullopt;
    });
    scene.Start();
    eng::PressDispatcher presses;
    // Frame() won't do here, as it leaves out the dispatcher, whose message closes the popup.
    auto frame = [&] {
        eng::Input::Feed(eng::Touch{0, {320, 480}, eng::TouchPhase::Began});
        // By the time the buttons update, the popup is already inactive and nothing covers the
        // button any more. The press must still count as used up.
        presses.Dispatch(scene);  // the buttons' messages go first, as in the loop
        for (eng::Behaviour* b : scene.ActiveBehaviours()) b->Update(1.0f / 60);
        eng::Input::EndFrame();
    };
    frame();
    EXPECT_FALSE(popup->active_self());
    EXPECT_TRUE(received.empty()) << "the close press went on to the button behind";
    // The same touch again, now with effect: it was the popup that kept the first one away, not a
    // broken button.
    frame();  // with the popup gone the button is reached
    EXPECT_EQ(received, std::vector<std::string>{"RedBall_1()"});
}

}  // namespace
