/*
 * Turns JSON layout text into nodes and checks the built tree, the error messages, and nodes made
 * later from the document's templates. Mistakes in the document itself must surface while the text
 * is parsed, but an unregistered behaviour name is reported only when the layout is built. Once a
 * layout was built into a scene, its templates can be instantiated by name or come back from the
 * scene's shelf. Dress instead puts a template's fields on a node that already exists.
 */
#include "engine/layout.h"

#include <gtest/gtest.h>

#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "fresh_engine.h"

namespace {

using eng::Layout;
using eng::LayoutError;
using eng::Node;
using nlohmann::json;

struct Marker : eng::Behaviour {
    int created = 0;
    void Created() override { ++created; }
};

class Layouts : public FreshEngine {};

// No node here uses Earn_w; it waits to be instantiated by name. d1 adds a child to a template
// that already has one, which makes their order visible. "_note" is no field, yet it must pass,
// while "colr" in the error cases must not.
const char* kDoc = R"({
  "camera": { "pos": [0, 1500], "height": 1920 },
  "templates": {
    "Earn_w": { "text": "+0", "font_size": 28, "color": "#FFFFFFC0", "behaviours": ["Marker"] },
    "debris": { "sprite": "rock", "size": [40, 40], "children": [ { "name": "dust", "sprite": "dust" } ] }
  },
  "nodes": [
    { "name": "front", "pos": [0, 763], "children": [
        { "template": "debris", "name": "d1", "pos": [5, 6, -2], "children": [ { "name": "extra" } ] }
    ] },
    { "name": "hud", "space": "canvas", "active": false, "tag": "UI", "children": [
        { "name": "coin_txt", "text": "0", "align": "right", "outline": [0, 0, 0, 255],
          "fill_method": "horizontal", "fill": 0.5, "scale": 2, "order": 3, "touch": true,
          "on_press": "UIManager.Btn_Store_Icon", "box": [150, 44], "min_font_size": 10, "_note": "skipped" }
    ] }
  ]
})";

TEST_F(Layouts, BuildsNodesTemplatesAndCamera) {
    eng::BehaviourRegistry::Register<Marker>("Marker");
    eng::Scene scene("GameScene");
    // The pointer from FromText is gone after this statement, yet Earn_w is instantiated further
    // down, so the build has to keep the templates reachable.
    Layout::FromText(kDoc)->BuildInto(scene);
    EXPECT_FLOAT_EQ(scene.camera.pos.y, 1500);
    EXPECT_FLOAT_EQ(scene.camera.height, 1920);

    Node* d1 = scene.Find("front/d1");
    ASSERT_NE(d1, nullptr);
    EXPECT_EQ(d1->sprite, "rock");
    EXPECT_FLOAT_EQ(d1->pos.z, -2);
    ASSERT_EQ(d1->children().size(), 2u);  // the template's child, then its own
    EXPECT_EQ(d1->children()[0]->name, "dust");
    EXPECT_EQ(d1->children()[1]->name, "extra");

    Node* coin = scene.Find("hud/coin_txt");
    ASSERT_NE(coin, nullptr);
    // Only the parent hud says "canvas" and "active": false, so this line and the next check what
    // coin_txt takes from it.
    EXPECT_EQ(coin->space(), eng::Space::Canvas);
    EXPECT_FALSE(coin->active_in_hierarchy());
    EXPECT_EQ(coin->align, eng::TextAlign::Right);
    EXPECT_EQ(coin->fill_method, eng::FillMethod::Horizontal);
    // The document gives scale as the single number 2, which has to fill both axes, so y is the
    // one worth checking.
    EXPECT_FLOAT_EQ(coin->scale.y, 2);
    EXPECT_EQ(coin->order, 3);
    EXPECT_EQ(coin->on_press, "UIManager.Btn_Store_Icon");
    EXPECT_EQ(coin->outline, (eng::Color{0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(coin->box.x, 150);
    EXPECT_FLOAT_EQ(coin->box.y, 44);
    EXPECT_FLOAT_EQ(coin->min_font_size, 10);

    scene.Start();
    Node* earn = eng::Instantiate("Earn_w", scene.canvas());
    EXPECT_EQ(earn->name, "Earn_w");
    EXPECT_EQ(earn->color, (eng::Color{255, 255, 255, 0xC0}));
    ASSERT_NE(earn->Get<Marker>(), nullptr);
    EXPECT_EQ(earn->Get<Marker>()->created, 1);  // ready for messages right away
    EXPECT_THROW(eng::Instantiate("nope", scene.canvas()), LayoutError);
}

TEST_F(Layouts, ErrorsNameTheNodeAndTheField) {
    struct Case {
        std::string doc;
        // A fragment of the message. In the first case the escaped quote after arm belongs to it,
        // since the message puts the node's path in quotes.
        std::string must_mention;
    };
    const std::vector<Case> cases = {
        {R"({"nodes": [{"name": "kim", "children": [{"name": "arm", "colr": [1,2,3]}]}]})", "kim/arm\": unknown field \"colr\""},
        {R"({"nodes": [{"name": "a", "pos": [1]}]})", "field \"pos\""},
        {R"({"nodes": [{"name": "a", "color": "#12345"}]})", "field \"color\""},
        {R"({"nodes": [{"name": "a", "color": [300, 0, 0]}]})", "field \"color\""},
        {R"({"nodes": [{"name": "a", "align": "middle"}]})", "field \"align\""},
        {R"({"nodes": [{"name": "a", "children": [{"name": "b", "space": "canvas"}]}]})", "\"space\""},
        {R"({"nodes": [{"name": "a", "template": "ghost"}]})", "unknown template \"ghost\""},
        {R"({"templates": {"t": {"children": [{"template": "t"}]}}})", "uses itself"},
        {R"({"nodes": [], "scenes": []})", "unknown top-level field \"scenes\""},
        {R"({"nodes": [{"name": "a", "order": 1.5}]})", "field \"order\""},
        {R"({"nodes": [ {"name": "a",} ]})", "not valid JSON"},
        {R"({"nodes": [{"name": "a", "scale": 1e999}]})", "not valid JSON"},  // too large to hold
        {R"({"nodes": [{"name": "a", "box": [100]}]})", "field \"box\""},
        {R"({"nodes": [{"name": "a", "box": [100, -20]}]})", "field \"box\" must not be negative"},
    };
    for (const auto& c : cases) {
        try {
            // Parsing alone must throw, with no scene at hand. That includes the template that
            // uses itself, although no node in its document refers to it.
            Layout::FromText(c.doc);
            ADD_FAILURE() << "no error for " << c.doc;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.must_mention), std::string::npos)
                << e.what() << "\n  wanted: " << c.must_mention;
        }
    }
}

TEST_F(Layouts, UnknownBehaviourIsReportedWhenBuilt) {
    // Parsing accepts the unregistered name. The check waits for BuildInto, which must then name
    // both the node and the behaviour.
    auto layout = Layout::FromText(R"({"nodes": [{"name": "gm", "behaviours": ["GameManager"]}]})");
    eng::Scene scene("s");
    try {
        layout->BuildInto(scene);
        ADD_FAILURE() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find("gm\": unknown behaviour \"GameManager\""), std::string::npos) << e.what();
    }
}

// Dressing a node that has a new node's fields gives it what building the
// template gives, in the same order, its base template's first and "active"
// last, but no behaviours: it keeps its own.
TEST_F(Layouts, DressGivesATemplatesFieldsWithoutItsBehaviours) {
    eng::BehaviourRegistry::Register<Marker>("Marker");
    // chip builds on base and both list Marker. The lists add up rather than replace each other,
    // hence the two behaviours on the built node below.
    auto layout = Layout::FromText(R"({"templates": {
        "base": {"sprite": "rock", "size": [40, 40], "order": 2, "behaviours": ["Marker"]},
        "chip": {"template": "base", "color": "#FF000080", "tag": "t", "active": false, "behaviours": ["Marker"]},
        "with_child": {"children": [{"name": "dust"}]},
        "from_with_child": {"template": "with_child", "sprite": "rock"}
    }})");
    const std::unique_ptr<Node> built = layout->BuildTemplate("chip");
    Node dressed;
    ASSERT_TRUE(layout->Dress("chip", dressed));
    EXPECT_EQ(dressed.name.str(), built->name.str());
    EXPECT_EQ(dressed.sprite, built->sprite);
    EXPECT_EQ(dressed.size.x, built->size.x);
    EXPECT_EQ(dressed.order, built->order);
    EXPECT_EQ(dressed.color, built->color);
    EXPECT_EQ(dressed.tag.str(), built->tag.str());
    EXPECT_EQ(dressed.active_self(), built->active_self());
    EXPECT_EQ(built->behaviours().size(), 2u);
    EXPECT_TRUE(dressed.behaviours().empty());

    // Dress must return false for a name that is no template, a template with a child of its own
    // or from its base, and a node already in a tree.
    struct Refused {
        const char* name;
        bool in_a_tree;
    };
    eng::Scene scene("s");
    for (const Refused& r : std::vector<Refused>{{"nope", false}, {"with_child", false}, {"from_with_child", false},
                                                 {"chip", true}}) {
        auto loose = std::make_unique<Node>("n");
        // In a tree, the scene takes ownership and n is the pointer AddChild returns. Otherwise
        // loose still owns the node and frees it at the end of the pass.
        Node* n = r.in_a_tree ? scene.world().AddChild(std::move(loose)) : loose.get();
        EXPECT_FALSE(layout->Dress(r.name, *n)) << r.name;
        // A refusal must leave the node as it was. Had from_with_child or chip been applied
        // halfway, the sprite "rock" could stay behind.
        EXPECT_TRUE(n->sprite.empty()) << r.name;
        EXPECT_EQ(n->name, "n") << r.name;
    }
}

// A template built from the shelf: a node parked there comes back dressed
// when renew takes it; one renew refuses is freed and a new one built.
TEST_F(Layouts, InstantiateShelvedUsesWhatRenewTakes) {
    struct Spark : eng::Behaviour {
        int uses = 0;
    };
    eng::BehaviourRegistry::Register<Spark>("Spark");
    eng::Scene scene("s");
    Layout::FromText(R"({"templates": {"spark": {"sprite": "fx/spark", "order": 3, "behaviours": ["Spark"]}}})")
        ->BuildInto(scene);
    scene.Start();
    bool take = true;
    int asked = 0;
    // Captures by reference, so setting take to false later makes the same callable refuse. It
    // counts a use only when it accepts.
    auto renew = [&](Node& n) {
        ++asked;
        if (!take) return false;
        ++n.Get<Spark>()->uses;
        return true;
    };
    Node* first = eng::InstantiateShelved("spark", scene.world(), renew);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(first->shelf, &scene.Shelf("spark"));
    // Changed on purpose: the sprite must read "fx/spark" again after reuse, which shows that the
    // template's fields were put back.
    first->sprite = "fx/changed";
    first->Destroy();
    scene.FlushDestroyed();
    ASSERT_EQ(scene.Shelf("spark").size(), 1u);

    Node* again = eng::InstantiateShelved("spark", scene.world(), renew);
    EXPECT_EQ(again, first);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(again->sprite, "fx/spark");
    EXPECT_EQ(again->order, 3);
    ASSERT_EQ(again->behaviours().size(), 1u);
    EXPECT_EQ(again->Get<Spark>()->uses, 1);
    EXPECT_EQ(again->parent(), &scene.world());

    again->Destroy();
    scene.FlushDestroyed();
    take = false;
    Node* built = eng::InstantiateShelved("spark", scene.world(), renew);
    // Asked once more, about the parked node, and refused. The zero use count below shows a new
    // node; comparing pointers would not, because a freed address can be handed out again.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(scene.Shelf("spark").size(), 0u) << "the refused one is freed";
    EXPECT_EQ(built->Get<Spark>()->uses, 0);
    EXPECT_EQ(built->sprite, "fx/spark");
}

}  // namespace
