/*
 * Sends named operations to targets and checks who answers, what comes back, and whether the
 * target or the operation was missing. The fixture loads a scene whose builder registers handlers
 * on two nodes; they write to a shared string, which shows the tests which one ran. Some tests
 * change names or handlers between sends, or during one. Splitting command text is checked on its
 * own, without the fixture.
 */
#include "engine/messages.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/scenes.h"
#include "fresh_engine.h"

namespace {

using eng::Messages;
using eng::Node;

class Dispatch : public FreshEngine {
protected:
    // ui and hidden are set inside the scene's builder, so they are valid only after LoadNow has
    // run it.
    void SetUp() override {
        FreshEngine::SetUp();
        eng::Scenes::Register("s", [this](eng::Scene& s) {
            ui = s.canvas().AddChild(std::make_unique<Node>("UIManager"));
            // The tag differs from the name, so "ui_manager" reaches this node only through its
            // tag, and only while no node has that name.
            ui->tag = "ui_manager";
            Messages::Register(ui, "ShowWarn", [this](const std::string& a) {
                last = "warn " + a;
                return std::nullopt;
            });
            hidden = s.canvas().AddChild(std::make_unique<Node>("Pop_kok"));
            Messages::Register(hidden, "SetInit", [this](const std::string& a) {
                last = "init " + a;
                return std::optional<std::string>("page " + a);
            });
            hidden->SetActive(false);
        });
        eng::Scenes::LoadNow("s");
    }
    Node* ui = nullptr;
    Node* hidden = nullptr;
    std::string last;
};

TEST_F(Dispatch, ReachesNodesByNameTagPointerAndCommandText) {
    EXPECT_TRUE(Messages::Send("UIManager", "ShowWarn", "a").ok());
    EXPECT_EQ(last, "warn a");
    EXPECT_TRUE(Messages::Send("ui_manager", "ShowWarn", "b").ok());
    EXPECT_EQ(last, "warn b");
    EXPECT_TRUE(Messages::Send(ui, "ShowWarn", "c").ok());
    EXPECT_EQ(last, "warn c");
    auto r = Messages::SendCommand("Pop_kok.SetInit:2");  // hidden objects answer messages
    EXPECT_TRUE(r.ok());
    // The argument 2 is the text after the colon, and the handler's return value comes back in the
    // result.
    EXPECT_EQ(r.value, std::optional<std::string>("page 2"));
    EXPECT_EQ(last, "init 2");
}

TEST_F(Dispatch, TellsAMissingTargetFromAMissingOperation) {
    struct Case {
        std::string target, op;
        bool found_target, found_op;
    };
    const std::vector<Case> cases = {
        {"UIManager", "ShowWarn", true, true},
        {"UIManager", "NoSuchOp", true, false},
        {"ui_manager", "NoSuchOp", true, false},
        {"Nobody", "ShowWarn", false, false},
        {"GameVar", "GetGoldText", true, true},
        {"GameVar", "Nope", true, false},
    };
    // GameVar is no node: the operation is registered under a bare name, and such a target must
    // still tell a missing operation apart.
    Messages::Register("GameVar", "GetGoldText", [](const std::string& a) { return a + "A"; });
    for (const auto& c : cases) {
        const auto r = Messages::Send(c.target, c.op, "1");
        EXPECT_EQ(r.found_target, c.found_target) << c.target << "." << c.op;
        EXPECT_EQ(r.found_op, c.found_op) << c.target << "." << c.op;
    }
    // The cast picks the Node* overload. A null node counts as a missing target.
    EXPECT_FALSE(Messages::Send(static_cast<Node*>(nullptr), "ShowWarn").found_target);
}

// A name comes before a tag, whenever the node got it: built with it,
// renamed to it, or given another node's; renamed away or freed, the tag
// answers again.
TEST_F(Dispatch, ANameBeatsATagHoweverTheNodeGotIt) {
    eng::Scene& scene = *eng::Scenes::Current();
    auto twin_of = [&](std::string name) {
        Node* n = scene.canvas().AddChild(std::make_unique<Node>(std::move(name)));
        Messages::Register(n, "ShowWarn", [this](const std::string& a) {
            last = "twin " + a;
            return std::nullopt;
        });
        return n;
    };
    Node* twin = twin_of("spare");
    struct Step {
        std::function<void()> change;
        std::string want;
    };
    // The steps share state and depend on their order. The owner Detach() returns is dropped, so
    // twin dangles until the next step assigns a new node. In the last step hidden and twin both
    // carry the name, but only twin has ShowWarn, so twin must answer.
    const std::vector<Step> steps = {
        {[] {}, "warn 0"},
        {[&] { twin->name = "ui_manager"; }, "twin 1"},
        {[&] { twin->name = "spare"; }, "warn 2"},
        {[&] { twin->name = ui->tag.str(); }, "twin 3"},
        {[&] { twin->Detach(); }, "warn 4"},  // freed with its name
        {[&] { twin = twin_of("ui_manager"); }, "twin 5"},
        {[&] { twin->name = hidden->name; }, "warn 6"},
        {[&] { hidden->name = twin->name = ui->tag.str(); }, "twin 7"},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        EXPECT_TRUE(Messages::Send("ui_manager", "ShowWarn", std::to_string(i)).ok());
        EXPECT_EQ(last, steps[i].want) << "step " << i;
    }
}

// An operation may replace itself, by the same name, while it runs: it runs
// to its end with what it holds, and the next send reaches its successor.
TEST_F(Dispatch, AnOperationThatReplacesItselfRunsToItsEnd) {
    const std::string held(64, 'x');  // past any small-buffer storage
    Messages::Register(ui, "Once", [this, held](const std::string&) -> std::optional<std::string> {
        Messages::Register(ui, "Once", [](const std::string&) { return std::optional<std::string>("second"); });
        // Read after the handler stored under this name was replaced. The running one must stay
        // alive until it returns, or held would already be destroyed.
        return held;
    });
    EXPECT_EQ(Messages::Send(ui, "Once").value, std::optional<std::string>(held));
    EXPECT_EQ(Messages::Send("UIManager", "Once").value, std::optional<std::string>("second"));
}

TEST(ParseCommand, SplitsTargetOperationAndArgument) {
    struct Case {
        std::string text;
        bool ok;
        std::string target, op, arg;
    };
    // The target ends at the first dot and the operation at the first colon after it; the rest is
    // the argument as it stands. So "UI.ShowWarn:a.b:c" gives UI, ShowWarn and "a.b:c". No dot, an
    // empty target or an empty operation gives no result.
    const std::vector<Case> cases = {
        {"UIManager.in_egg", true, "UIManager", "in_egg", ""},
        {"TouchGather.kim_up:1", true, "TouchGather", "kim_up", "1"},
        {"UI.ShowWarn:a.b:c", true, "UI", "ShowWarn", "a.b:c"},
        {"a/b.Op:x", true, "a/b", "Op", "x"},
        {"NoDot", false, "", "", ""},
        {".Op", false, "", "", ""},
        {"Target.", false, "", "", ""},
    };
    for (const auto& c : cases) {
        const auto p = eng::ParseCommand(c.text);
        ASSERT_EQ(p.has_value(), c.ok) << c.text;
        if (!p) continue;
        EXPECT_EQ(p->target, c.target) << c.text;
        EXPECT_EQ(p->op, c.op) << c.text;
        EXPECT_EQ(p->arg, c.arg) << c.text;
    }
}

}  // namespace
