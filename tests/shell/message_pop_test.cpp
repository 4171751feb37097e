/*
 * Tests two canvas pop-ups that live by their own clock: a message that hides its node when its
 * time is up, and a warning strip that fades in, holds and fades out before hiding. The fixture
 * builds a hidden node with a txt child; a test adds the behaviour, starts the scene and then
 * activates the node, which begins the showing. No game loop runs here, so time passes only
 * through Run, which calls Update in steps of 0.05 s.
 */
#include "shell/message_pop.h"

#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/scene.h"

namespace {

class MessagePopTest : public ::testing::Test {
protected:
    eng::Node* Pop(const std::string& name) {
        auto n = std::make_unique<eng::Node>(name);
        n->SetActive(false);
        eng::Node* raw = scene.canvas().AddChild(std::move(n));
        auto t = std::make_unique<eng::Node>("txt");
        t->color = {255, 255, 255, 200};
        t->outline = {10, 10, 10, 255};
        raw->AddChild(std::move(t));
        return raw;
    }
    // The active check is repeated before every Update, so a node that hides itself halfway gets
    // no further time.
    void Run(eng::Node* n, float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            for (auto& b : n->behaviours())
                if (n->active_in_hierarchy()) b->Update(0.05f);
    }
    eng::Scene scene{"GameScene"};
};

TEST_F(MessagePopTest, MessageHidesItselfAfterItsTimeAndRestartsWhenShownAgain) {
    eng::Node* pop = Pop("MessageObj");
    pop->Add<CtrMomentMessagePop>();
    scene.Start();
    pop->SetActive(true);
    eng::Messages::Send(pop, "SetText", "곡괭이 장착");
    EXPECT_EQ(pop->Find("txt")->text, "곡괭이 장착");
    Run(pop, 2.0f);
    EXPECT_TRUE(pop->active_self());
    pop->SetActive(false);  // what ShowMessage does for a new line
    pop->SetActive(true);
    // 2.0 s before and 2.0 s after the restart add up to 4.0 s, yet 0.4 s more is enough to hide
    // it: the life lies between 2.0 and about 2.4 s and counts from the latest showing.
    Run(pop, 2.0f);
    EXPECT_TRUE(pop->active_self()) << "a new line gets its full time";
    Run(pop, 0.4f);
    EXPECT_FALSE(pop->active_self());
}

TEST_F(MessagePopTest, WarningFadesInHoldsAndFadesOut) {
    // Half opacity at 0.1 s and full at 0.2 s give the fade in; half at 2.25 s and none at 2.5 s
    // give the fade out. Past the end it stays at 0.
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 0.0f}, {0.1f, 0.5f}, {0.2f, 1.0f}, {1.5f, 1.0f}, {2.25f, 0.5f}, {2.5f, 0.0f}, {9.0f, 0.0f}};
    for (const auto& [t, k] : cases) EXPECT_NEAR(CtrWarnStrip::Opacity(t), k, 1e-4) << t;
}

TEST_F(MessagePopTest, WarningGivesBackItsColoursWhenItHides) {
    eng::Node* strip = Pop("WarnObj");
    strip->color = {255, 255, 255, 230};
    strip->Add<CtrWarnStrip>();
    scene.Start();
    strip->SetActive(true);
    EXPECT_EQ(strip->color.a, 0);
    Run(strip, 1.0f);
    // At 1.0 s the opacity is 1, so the strip shows its own alpha of 230, not 255.
    EXPECT_EQ(strip->color.a, 230);
    EXPECT_EQ(strip->Find("txt")->color.a, 200);
    Run(strip, 2.0f);
    EXPECT_FALSE(strip->active_self());
    EXPECT_EQ(strip->color.a, 230);
    EXPECT_EQ(strip->Find("txt")->outline.a, 255);
}

}  // namespace
