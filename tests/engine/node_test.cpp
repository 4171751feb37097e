#include "engine/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/scheduler.h"
#include "fresh_engine.h"

namespace {

using eng::Node;
using eng::Scene;

// Writes every hook it receives into a shared log as "name:Hook".
struct Probe : eng::Behaviour {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void Created() override { log->push_back(node->name + ":Created"); }
    void Shown() override { log->push_back(node->name + ":Shown"); }
    void Hidden() override { log->push_back(node->name + ":Hidden"); }
};

// The parent owns the new node and the returned pointer only borrows it. Without a log the node
// gets no behaviour, so it adds nothing to the expected logs. The behaviour is added after the
// node has joined its parent, which matters when the scene is already live.
Node* Child(Node& parent, const std::string& name, std::vector<std::string>* log = nullptr) {
    Node* n = parent.AddChild(std::make_unique<Node>(name));
    if (log) n->Add<Probe>(log);
    return n;
}

class Tree : public FreshEngine {
protected:
    Scene scene{"test"};
    std::vector<std::string> log;
};

TEST_F(Tree, StartCreatesActiveBehavioursBeforeShowingAny) {
    Node* a = Child(scene.world(), "a", &log);
    Child(*a, "b", &log);
    Node* off = Child(scene.canvas(), "off", &log);
    off->SetActive(false);
    EXPECT_TRUE(log.empty());  // nothing is told while the scene is being built
    scene.Start();
    // Creation is a full pass over the active tree, parent before child, before the first Shown().
    // A Shown() can thus count on the other active behaviours having been created. "off" is in
    // neither pass.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Created", "b:Created", "a:Shown", "b:Shown"}));
    log.clear();
    // Starting twice must not repeat the notices.
    scene.Start();
    EXPECT_TRUE(log.empty());
    off->SetActive(true);  // first activation creates it
    EXPECT_EQ(log, (std::vector<std::string>{"off:Created", "off:Shown"}));
}

TEST_F(Tree, ActivityChangesReachDescendantsButNotThoseSwitchedOffThemselves) {
    Node* panel = Child(scene.canvas(), "panel", &log);
    Node* button = Child(*panel, "button", &log);
    Node* hidden = Child(*panel, "hidden", &log);
    hidden->SetActive(false);
    scene.Start();
    log.clear();

    panel->SetActive(false);
    // "hidden" is silent because its own switch was already off, so it was neither created nor
    // shown.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:Hidden", "button:Hidden"}));
    // The node's own switch and its effective state are separate: button is still on itself but
    // inactive through its parent.
    EXPECT_FALSE(button->active_in_hierarchy());
    EXPECT_TRUE(button->active_self());
    log.clear();

    hidden->SetActive(true);  // still under an inactive parent: no change in hierarchy
    EXPECT_TRUE(log.empty());
    // button was already told Hidden() when panel went off, so turning its own switch off now
    // changes nothing it can see.
    button->SetActive(false);
    EXPECT_TRUE(log.empty());
    panel->SetActive(true);
    // "hidden" was never created before, so its Created() comes first, ahead of any Shown().
    // button stays out because its own switch is now off.
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:Created", "panel:Shown", "hidden:Shown"}));
    log.clear();
    panel->SetActive(true);  // no change, no notice
    EXPECT_TRUE(log.empty());
}

// The answer is kept in each node: every way a node's parents' flags can
// change for it moves it.
TEST_F(Tree, ActiveInHierarchyFollowsFlagsAndParents) {
    Node* panel = Child(scene.canvas(), "panel");
    Node* row = Child(*panel, "row");
    Node* off = Child(*row, "off");
    Node* leaf = Child(*row, "leaf");
    off->SetActive(false);
    Node* under_off = Child(*off, "under_off");
    EXPECT_FALSE(under_off->active_in_hierarchy());

    panel->SetActive(false);
    EXPECT_FALSE(leaf->active_in_hierarchy());
    off->SetActive(true);  // on itself, still under a switched-off parent
    EXPECT_FALSE(under_off->active_in_hierarchy());
    panel->SetActive(true);
    EXPECT_TRUE(under_off->active_in_hierarchy());

    row->SetActive(false);
    std::unique_ptr<Node> away = leaf->Detach();  // out of the hidden row: shown on its own
    EXPECT_TRUE(away->active_in_hierarchy());
    Node* back = row->AddChild(std::move(away));  // under it again: hidden
    EXPECT_FALSE(back->active_in_hierarchy());
    Node* moved = panel->AddChild(off->Detach());  // a subtree moved to a shown parent
    EXPECT_TRUE(moved->active_in_hierarchy());
    EXPECT_TRUE(under_off->active_in_hierarchy());

    // A leaf parked from under a hidden parent comes back as a new one.
    eng::NodeShelf& shelf = scene.Shelf("chip");
    Node* chip = Child(*row, "chip");
    chip->shelf = &shelf;
    chip->Destroy();
    scene.FlushDestroyed();
    std::unique_ptr<Node> again = shelf.Take();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->active_in_hierarchy());
}

TEST_F(Tree, DestroyWaitsForTheEndOfTheFrameAndCancelsTimers) {
    Node* box = Child(scene.world(), "box", &log);
    Child(*box, "inner", &log);
    scene.Start();
    log.clear();
    // Fetched before the flush, because box must not be used once it has left the tree. The
    // address is still needed afterwards as the key for looking up the timer.
    auto* owner = box->Get<Probe>();
    bool fired = false;
    eng::Timers().Invoke(owner, "later", 0.1f, [&] { fired = true; });

    box->Destroy();
    EXPECT_EQ(scene.Find("box"), nullptr);  // no longer found
    // Destroy() only marks the node. Hidden() waits for the flush, and one mark on box takes its
    // child along.
    EXPECT_TRUE(log.empty());
    scene.FlushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"box:Hidden", "inner:Hidden"}));
    EXPECT_TRUE(scene.world().children().empty());
    EXPECT_FALSE(eng::Timers().IsPending(owner, "later"));
    // One second is well past the 0.1 s delay, so a timer that had survived would fire here.
    eng::Timers().Advance(1);
    EXPECT_FALSE(fired);
}

// Marks for removal that come by a side road still get removed: one made in
// a detached subtree before it joins the scene, one made by a Hidden() while
// the end of a frame is already removing others.
TEST_F(Tree, EveryDestroyedNodeLeavesByTheNextFlush) {
    struct DestroysOnHide : eng::Behaviour {
        Node* victim = nullptr;
        void Hidden() override {
            if (victim) victim->Destroy();
        }
    };
    Node* keep = Child(scene.world(), "keep");
    Node* first = Child(scene.world(), "first");
    Node* second = Child(scene.world(), "second");
    first->Add<DestroysOnHide>()->victim = second;
    scene.Start();
    scene.FlushDestroyed();  // nothing marked: nothing goes
    ASSERT_EQ(scene.world().children().size(), 3u);

    auto loose = std::make_unique<Node>("loose");
    loose->AddChild(std::make_unique<Node>("gone"))->Destroy();
    scene.FlushDestroyed();
    Node* joined = scene.world().AddChild(std::move(loose));
    scene.FlushDestroyed();
    EXPECT_TRUE(joined->children().empty());

    first->Destroy();
    scene.FlushDestroyed();
    ASSERT_EQ(scene.world().children().size(), 3u);  // "second" was marked during that flush
    EXPECT_TRUE(second->destroyed());
    scene.FlushDestroyed();
    ASSERT_EQ(scene.world().children().size(), 2u);
    EXPECT_EQ(scene.world().children()[0].get(), keep);
    EXPECT_EQ(scene.world().children()[1].get(), joined);

    // Marked deep down, then its branch moved under another parent before
    // the flush: the walk follows the branch to its new place.
    Node* branch = Child(*keep, "branch");
    Node* leaf = Child(*branch, "leaf");
    Child(*branch, "stays");
    scene.FlushDestroyed();
    leaf->Destroy();
    joined->AddChild(branch->Detach());
    scene.FlushDestroyed();
    ASSERT_EQ(joined->children().size(), 1u);
    ASSERT_EQ(joined->children()[0]->children().size(), 1u);
    EXPECT_EQ(joined->children()[0]->children()[0]->name, "stays");
}

TEST_F(Tree, FindByNamePathAndTag) {
    Node* ui = Child(scene.canvas(), "ui");
    Node* pop = Child(*ui, "Pop_store");
    Node* grid = Child(*pop, "grid_t");
    Node* row = Child(*grid, "1");
    Node* other = Child(scene.world(), "grid_t");
    other->tag = "front_manager";
    pop->tag = "UI";

    EXPECT_EQ(scene.Find("Pop_store"), pop);
    // The first part of a path may lie at any depth, here below "ui"; the parts after it must be
    // direct children in turn.
    EXPECT_EQ(scene.Find("Pop_store/grid_t/1"), row);
    EXPECT_EQ(scene.Find("grid_t/1"), row);  // the first grid_t without a "1" is skipped
    EXPECT_EQ(scene.Find("Pop_store/nothing"), nullptr);
    EXPECT_EQ(pop->Find("grid_t/1"), row);
    EXPECT_EQ(pop->Find("1"), nullptr);  // relative paths go through children only
    EXPECT_EQ(pop->FindDescendant("1"), row);
    EXPECT_EQ(scene.FindWithTag("front_manager"), other);
    EXPECT_EQ(scene.FindWithTag("nobody"), nullptr);
    // The path starts below the layer's root, so the canvas node itself is not named.
    EXPECT_EQ(row->Path(), "ui/Pop_store/grid_t/1");
}

// The lookups by name look only at the nodes so called: each way a node can
// stop or start being the answer must show at once.
TEST_F(Tree, LookupsByNameFollowEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Node& pop, Node& row, Node& other)> change;
        const char* finds;  // the tag of the "row" then found under pop, "" for none
    };
    Scene elsewhere{"elsewhere"};
    std::vector<std::unique_ptr<Node>> held;
    const std::vector<Case> cases = {
        {"as built", [](Node&, Node&, Node&) {}, "first"},
        {"renamed away", [](Node&, Node& row, Node&) { row.name = "gone"; }, "second"},
        {"renamed to", [](Node& pop, Node& row, Node&) { row.name = "gone"; Child(pop, "z")->name = "row"; }, "second"},
        {"moved out", [](Node&, Node& row, Node& other) { other.AddChild(row.Detach()); }, "second"},
        {"taken out and held", [&](Node&, Node& row, Node&) { held.push_back(row.Detach()); }, "second"},
        {"destroyed", [](Node&, Node& row, Node&) { row.Destroy(); }, "second"},
        {"its parent destroyed", [](Node&, Node& row, Node&) { row.parent()->Destroy(); }, "second"},
        {"freed", [&](Node&, Node& row, Node&) { row.parent()->Destroy(); scene.FlushDestroyed(); }, "second"},
        {"moved in ahead",
         [](Node&, Node& row, Node& other) {
             Node* box = row.parent();
             box->AddChild(other.Detach());
             box->AddChild(row.Detach());
         },
         "other"},
        {"into another scene", [&](Node&, Node& row, Node&) { elsewhere.canvas().AddChild(row.Detach()); }, "second"},
        {"many namesakes after it",
         [](Node&, Node&, Node& other) {
             for (int i = 0; i < 100; ++i) Child(*other.parent(), "row");
         },
         "first"},
        {"many namesakes, it gone",
         [](Node&, Node& row, Node& other) {
             for (int i = 0; i < 100; ++i) Child(*other.parent(), "row");
             row.Destroy();
         },
         "second"},
    };
    for (const Case& c : cases) {
        Node* pop = Child(scene.canvas(), "pop");
        Node* box = Child(*pop, "box");
        Node* row = Child(*box, "row");
        row->tag = "first";
        Child(*pop, "second_box");
        Node* second = Child(*pop->children().back(), "row");
        second->tag = "second";
        Node* other = Child(scene.world(), "row");  // outside pop
        other->tag = "other";
        c.change(*pop, *row, *other);
        Node* found = pop->FindDescendant("row");
        EXPECT_EQ(found ? found->tag.str() : "", c.finds) << c.what;
        std::vector<Node*> all;
        pop->FindAllNamed("row", all);
        EXPECT_EQ(all.empty() ? "" : all.front()->tag.str(), c.finds) << c.what;
        EXPECT_EQ(scene.Find("pop/box/row"), found && found->parent()->name == "box" ? found : nullptr) << c.what;
        for (auto& k : scene.canvas().children()) k->Destroy();
        for (auto& k : scene.world().children()) k->Destroy();
        scene.FlushDestroyed();
        held.clear();
    }
}

TEST_F(Tree, WorldPosAppliesParentPositionScaleAndRotation) {
    Node* p = Child(scene.world(), "p");
    p->pos = {100, 50, 1};
    p->scale = {2, 3};
    Node* c = Child(*p, "c");
    c->pos = {10, 10, 2};
    // The child's offset is scaled by the parent and then added: 100 + 10 * 2 = 120 and 50 + 10 *
    // 3 = 80. Depth is added without scaling, 1 + 2 = 3.
    EXPECT_FLOAT_EQ(c->WorldPos().x, 120);
    EXPECT_FLOAT_EQ(c->WorldPos().y, 80);
    EXPECT_FLOAT_EQ(c->WorldPos().z, 3);
    p->rotation = 90;
    // Scaling comes before rotation: the offset (10, 10) becomes (20, 30), and a quarter turn
    // anticlockwise makes it (-30, 20). The result is (70, 70); rotating first would give a
    // different point.
    EXPECT_NEAR(c->WorldPos().x, 100 - 30, 1e-3);
    EXPECT_NEAR(c->WorldPos().y, 50 + 20, 1e-3);
    // Setting a world position has to undo the parent's move, rotation and scale to find the local
    // one, here about (-25, 33.3).
    c->SetWorldPos({0, 0, 0});
    EXPECT_NEAR(c->WorldPos().x, 0, 1e-3);
    EXPECT_NEAR(c->WorldPos().y, 0, 1e-3);
    // A node takes its space from the layer it hangs under.
    EXPECT_EQ(c->space(), eng::Space::World);
    EXPECT_EQ(Child(scene.canvas(), "k")->space(), eng::Space::Canvas);
}

// The transform taken in one climb (and handed down a walk) skips the
// scales of 1 and rotations of 0 it meets: to the bit what the climb of each
// part finds, in trees deeper than the climb keeps at hand too.
TEST_F(Tree, WorldTransformIsWhatEachPartFinds) {
    const std::vector<eng::Vec2> scales = {{1, 1}, {0.7f, 1.3f}, {1, -1}, {2, 2}, {0.1f, 1}, {1, 1}};
    const std::vector<float> turns = {0, -0.0f, 15, 0, -7.5f, 0.3f, 0};
    uint32_t seed = 11;
    auto next = [&seed](size_t n) {
        seed = seed * 1103515245u + 12345u;
        return size_t((seed >> 16) % n);
    };
    std::vector<Node*> nodes{&scene.world()};
    for (int i = 0; i < 300; ++i) {
        // Mostly onto the newest nodes, so some chains run 40 deep and more.
        Node* parent = nodes[nodes.size() - 1 - next(std::min<size_t>(nodes.size(), 3))];
        Node* n = Child(*parent, "n" + std::to_string(i));
        n->pos = {float(next(200)) - 100.5f, float(next(200)) - 99.25f, float(next(5))};
        n->scale = scales[next(scales.size())];
        n->rotation = turns[next(turns.size())];
        nodes.push_back(n);
    }
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    size_t deepest = 0;
    for (Node* n : nodes) {
        size_t depth = 0;
        for (const Node* a = n; a; a = a->parent()) ++depth;
        deepest = std::max(deepest, depth);
        const Node::World w = n->WorldTransform();
        const eng::Vec2 s = n->WorldScale();
        EXPECT_EQ(bits(w.scale.x), bits(s.x)) << n->name.str();
        EXPECT_EQ(bits(w.scale.y), bits(s.y)) << n->name.str();
        EXPECT_EQ(bits(w.rotation), bits(n->WorldRotation())) << n->name.str();
        if (const Node* p = n->parent()) {
            // One level from the parent's, as the ray cast walks, and the
            // parent's parts applied by hand.
            const Node::World step = n->WorldTransform(p->WorldTransform());
            EXPECT_EQ(bits(step.pos.x), bits(w.pos.x)) << n->name.str();
            EXPECT_EQ(bits(step.pos.y), bits(w.pos.y)) << n->name.str();
            EXPECT_EQ(bits(step.scale.x), bits(w.scale.x)) << n->name.str();
            EXPECT_EQ(bits(step.rotation), bits(w.rotation)) << n->name.str();
            const eng::Vec3 pp = p->WorldPos();
            const eng::Vec2 ps = p->WorldScale();
            const float r = p->WorldRotation() * 3.14159265358979f / 180.0f;
            const float x = n->pos.x * ps.x, y = n->pos.y * ps.y;
            EXPECT_NEAR(w.pos.x, pp.x + x * std::cos(r) - y * std::sin(r), 1e-3f * (1 + std::fabs(w.pos.x)));
            EXPECT_NEAR(w.pos.y, pp.y + x * std::sin(r) + y * std::cos(r), 1e-3f * (1 + std::fabs(w.pos.y)));
            EXPECT_EQ(w.pos.z, pp.z + n->pos.z);
        }
    }
    EXPECT_GT(deepest, 40u);
}

TEST_F(Tree, SubtreeAddedToALiveSceneIsCreatedAtOnce) {
    scene.Start();
    auto made = std::make_unique<Node>("made");
    // The behaviour is attached while the node is still loose, so both notices come from joining
    // the live scene, with no StartPending() needed.
    made->Add<Probe>(&log);
    scene.world().AddChild(std::move(made));
    EXPECT_EQ(log, (std::vector<std::string>{"made:Created", "made:Shown"}));
}

TEST_F(Tree, BehaviourAddedToALiveNodeIsCreatedWithTheNextFrame) {
    Node* n = Child(scene.world(), "late");
    scene.Start();
    // Here the node is live before the behaviour arrives, so its notices are held back until
    // StartPending().
    n->Add<Probe>(&log);
    EXPECT_TRUE(log.empty());
    scene.StartPending();
    EXPECT_EQ(log, (std::vector<std::string>{"late:Created", "late:Shown"}));
}

TEST_F(Tree, ScreenPointsMapToBothLayers) {
    scene.camera.pos = {1000, 2000};
    scene.camera.height = 1920;  // two world units per design pixel
    const eng::Vec2 centre = scene.ScreenToWorld({320, 480});
    EXPECT_FLOAT_EQ(centre.x, 1000);
    EXPECT_FLOAT_EQ(centre.y, 2000);
    const eng::Vec2 top_left = scene.ScreenToWorld({0, 0});
    // The point is 320 pixels left of the centre and 480 above it. At two units per pixel that is
    // 640 and 960 units, with y flipped because screen y grows downward.
    EXPECT_FLOAT_EQ(top_left.x, 1000 - 640);
    EXPECT_FLOAT_EQ(top_left.y, 2000 + 960);
    // Canvas points ignore the camera: 0 - 320 = -320 and 480 - 960 = -480.
    const eng::Vec2 c = scene.ScreenToCanvas({0, 960});
    EXPECT_FLOAT_EQ(c.x, -320);
    EXPECT_FLOAT_EQ(c.y, -480);
    const eng::Vec2 back = scene.WorldToScreen(top_left);
    EXPECT_FLOAT_EQ(back.x, 0);
    EXPECT_FLOAT_EQ(back.y, 0);
}

}  // namespace

namespace {

// The loop asks for the active behaviours several times a frame and the
// answer is kept while nothing changed: every kind of change must show in
// the next answer.
TEST_F(Tree, ActiveBehavioursSeeEveryChangeOfTheTree) {
    Node* a = Child(scene.world(), "a", &log);
    Node* b = Child(*a, "b", &log);
    scene.Start();
    // Asks the scene afresh on each call, so a stale kept answer would show up as a wrong list.
    auto names = [&] {
        std::vector<std::string> out;
        for (eng::Behaviour* x : scene.ActiveBehaviours()) out.push_back(x->node->name);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(), (V{"a", "b"}));
    EXPECT_EQ(names(), (V{"a", "b"}));  // unchanged
    b->Add<Probe>(&log);
    // The list holds behaviours, not nodes, so b appears once for each of its two. The new one
    // counts at once, without waiting for StartPending().
    EXPECT_EQ(names(), (V{"a", "b", "b"}));
    Node* c = Child(scene.canvas(), "c", &log);
    // World behaviours come before canvas ones.
    EXPECT_EQ(names(), (V{"a", "b", "b", "c"}));
    a->SetActive(false);
    EXPECT_EQ(names(), (V{"c"}));
    a->SetActive(true);
    c->Destroy();
    // c drops out as soon as it is marked, before any flush, while a and b return to their old
    // places.
    EXPECT_EQ(names(), (V{"a", "b", "b"}));
    // Detach() hands over ownership; holding the result keeps b alive while the list is checked
    // without it.
    std::unique_ptr<Node> gone = b->Detach();
    EXPECT_EQ(names(), (V{"a"}));
}

struct Ticker : eng::Behaviour {
    void Update(float) override {}
    void FixedUpdate(float) override {}
};
struct Late : eng::Behaviour {
    void LateUpdate(float) override {}
};

// The scene's kept active behaviours, all and by hook, against a walk of
// the whole tree.
void ExpectActiveListsMatchAWalk(Scene& scene, const std::string& where) {
    std::function<void(Node&, std::vector<eng::Behaviour*>&)> active = [&](Node& n, std::vector<eng::Behaviour*>& out) {
        if (n.destroyed() || !n.active_self()) return;
        for (auto& b : n.behaviours()) out.push_back(b.get());
        for (auto& c : n.children()) active(*c, out);
    };
    std::vector<eng::Behaviour*> want;
    active(scene.root(), want);
    ASSERT_EQ(scene.ActiveBehaviours(), want) << where;
    for (eng::FrameHook hook : {eng::FrameHook::Update, eng::FrameHook::LateUpdate, eng::FrameHook::FixedUpdate}) {
        std::vector<eng::Behaviour*> using_it;
        for (eng::Behaviour* b : want)
            if (b->Uses(hook)) using_it.push_back(b);
        ASSERT_EQ(scene.ActiveUsing(hook), using_it) << where << ", hook " << int(hook);
    }
}

// A change inside one child's subtree puts right only that child's part of
// its parents' lists. Every way that part can move, grow, shrink, empty,
// lose the behaviour it is found by or be joined by a change elsewhere must
// leave the lists as a walk finds them, right after the change and after
// the end of the frame.
TEST_F(Tree, APartPutRightAloneLeavesTheListsAsAWalkFindsThem) {
    struct Nodes {
        Node *a, *a0, *a2, *b, *b0, *deep, *deep0, *c, *leaf, *empty;
        Scene* scene;
        void Look() { scene->ActiveBehaviours(); }  // the lists stand again
    };
    struct Case {
        const char* what;
        std::function<void(Nodes&)> change;
    };
    auto ticker = [](Node& parent, const std::string& name) {
        Node* n = Child(parent, name);
        n->Add<Ticker>();
        return n;
    };
    const Case cases[] = {
        {"a leaf joins a child in the middle", [&](Nodes& n) { ticker(*n.a, "new"); }},
        {"its first leaf leaves", [](Nodes& n) { n.a0->Destroy(); }},
        {"a middle leaf leaves", [](Nodes& n) { n.a2->Destroy(); }},
        {"its last leaf gains a behaviour", [](Nodes& n) { n.b0->Add<Late>(); }},
        {"every leaf of it leaves", [](Nodes& n) {
             for (auto& k : n.a->children()) k->Destroy();
         }},
        {"a part empty of a hook gains one", [](Nodes& n) { Child(*n.empty, "late")->Add<Late>(); }},
        {"a change three levels down", [&](Nodes& n) { ticker(*n.deep, "new"); }},
        {"the deepest leaf leaves", [](Nodes& n) { n.deep0->Destroy(); }},
        {"two children change", [&](Nodes& n) {
             ticker(*n.a, "new");
             n.b0->Destroy();
         }},
        {"the same child changes twice", [&](Nodes& n) {
             ticker(*n.a, "new");
             n.a0->Destroy();
         }},
        {"a child changes, then its parent's own children", [&](Nodes& n) {
             ticker(*n.a, "new");
             ticker(*n.a->parent(), "sibling");
         }},
        {"a child changes, then is switched off", [&](Nodes& n) {
             ticker(*n.b, "new");
             n.b->SetActive(false);
         }},
        {"a child changes, then leaves", [&](Nodes& n) {
             ticker(*n.b, "new");
             n.b->Destroy();
         }},
        {"a leaf child gains a child, then a grandchild", [&](Nodes& n) {
             ticker(*n.leaf, "first");
             ticker(*n.leaf, "second");
         }},
        // what its old parent held of it says nothing of its new one
        {"a child emptied, moved as a leaf, then given a child", [&](Nodes& n) {
             Node* mover = Child(*n.a->parent(), "mover");
             mover->Add<Late>();
             Child(*mover, "m0")->Add<Late>();
             n.Look();
             std::unique_ptr<Node> m0 = mover->children().front()->Detach();
             std::unique_ptr<Node> moved = mover->Detach();
             n.Look();
             n.c->AddChild(std::move(moved));
             Node* after = Child(*n.c, "after");
             after->Add<Late>();
             after->Add<Ticker>();
             Child(*mover, "bare");
         }},
        {"a bare leaf switched off gains a behaviour, then comes back", [&](Nodes& n) {
             Node* bare = Child(*n.a, "bare");
             n.Look();
             bare->SetActive(false);
             n.Look();
             bare->Add<Ticker>();
             n.Look();
             bare->SetActive(true);
         }},
        {"a bare leaf switched off gains a child, then comes back", [&](Nodes& n) {
             Node* bare = Child(*n.b0, "bare");
             n.Look();
             bare->SetActive(false);
             ticker(*bare, "below");
             n.Look();
             bare->SetActive(true);
         }},
        {"a child changes in the other layer", [&](Nodes& n) { ticker(*n.c, "new"); }},
        {"a switched off child changes and comes back", [&](Nodes& n) {
             n.a->SetActive(false);
             n.Look();
             ticker(*n.a, "new");
             n.Look();
             n.a0->Destroy();
             n.a->SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        ResetEngine();
        Scene tree("test");
        Nodes n;
        n.scene = &tree;
        Node& w = tree.world();
        ticker(w, "first");
        n.a = Child(w, "a");
        n.a->Add<Late>();
        n.a0 = ticker(*n.a, "a0");
        Child(*n.a, "a1")->Add<Late>();
        n.a2 = ticker(*n.a, "a2");
        ticker(*n.a, "a3");
        n.b = Child(w, "b");
        n.deep = Child(*n.b, "deep");
        n.deep0 = ticker(*Child(*n.deep, "mid"), "deep0");
        ticker(*n.deep, "deep1");
        n.b0 = ticker(*n.b, "b0");
        n.empty = Child(w, "empty");
        ticker(*n.empty, "e0");
        n.leaf = ticker(w, "leaf");
        ticker(w, "last");
        n.c = Child(tree.canvas(), "c");
        ticker(*n.c, "c0");
        tree.Start();
        ExpectActiveListsMatchAWalk(tree, std::string(c.what) + ", before");
        c.change(n);
        ExpectActiveListsMatchAWalk(tree, c.what);
        tree.FlushDestroyed();
        ExpectActiveListsMatchAWalk(tree, std::string(c.what) + ", flushed");
        // what was put right stands for the next change
        ticker(*n.a, "after");
        n.c->Add<Late>();
        ExpectActiveListsMatchAWalk(tree, std::string(c.what) + ", then more");
    }
}

// The scene keeps its answers (active behaviours, by hook, by tag) between
// changes and redoes only what changed: after every change of a long random
// run of them, each answer must be what a walk over the whole tree finds.
TEST_F(Tree, KeptAnswersAlwaysMatchAWalkOfTheWholeTree) {
    uint32_t seed = 11;
    auto next = [&seed](size_t n) {
        seed = seed * 1103515245u + 12345u;
        return size_t((seed >> 16) % uint32_t(n));
    };
    std::function<void(Node&, std::vector<Node*>&)> live = [&](Node& n, std::vector<Node*>& out) {
        if (n.destroyed()) return;
        out.push_back(&n);
        for (auto& c : n.children()) live(*c, out);
    };
    // What the lookups must find: the first namesake in a walk, all of them, all of a tag.
    std::function<Node*(Node&, const std::string&)> descendant = [&](Node& n, const std::string& name) -> Node* {
        for (auto& c : n.children()) {
            if (c->destroyed()) continue;
            if (c->name == name) return c.get();
            if (Node* deep = descendant(*c, name)) return deep;
        }
        return nullptr;
    };
    std::function<void(Node&, const std::string&, std::vector<Node*>&)> named = [&](Node& n, const std::string& name,
                                                                                   std::vector<Node*>& out) {
        if (n.destroyed()) return;
        if (n.name == name) out.push_back(&n);
        for (auto& c : n.children()) named(*c, name, out);
    };
    std::function<void(Node&, const std::string&, std::vector<Node*>&)> tagged = [&](Node& n, const std::string& tag,
                                                                                    std::vector<Node*>& out) {
        if (n.destroyed()) return;
        if (n.tag == tag) out.push_back(&n);
        for (auto& c : n.children()) tagged(*c, tag, out);
    };
    const char* tags[] = {"", "x", "y"};
    const char* names[] = {"a", "b", "c"};
    std::function<bool(const Node&)> none_destroyed = [&](const Node& n) {
        if (n.destroyed()) return false;
        for (auto& c : n.children())
            if (!none_destroyed(*c)) return false;
        return true;
    };
    eng::NodeShelf& shelf = scene.Shelf("k");
    scene.Start();
    for (int step = 0; step < 3000; ++step) {
        for (size_t op = 0, ops = 1 + next(3); op < ops; ++op) {  // a few changes between looks
            std::vector<Node*> nodes;
            live(scene.root(), nodes);
            Node* n = nodes[next(nodes.size())];
            const bool layer = n == &scene.root() || n == &scene.world() || n == &scene.canvas();
            switch (next(11)) {
                case 0: Child(*n, "k" + std::to_string(step), &log); break;
                case 1: Child(*n, names[next(3)], &log); break;
                case 2: n->Add<Ticker>(); break;
                case 3:
                    if (!layer) n->Destroy();
                    break;
                case 4:
                    if (!layer) n->SetActive(!n->active_self());
                    break;
                case 5: {  // moved under a node outside its own subtree
                    Node* to = nodes[next(nodes.size())];
                    if (!layer && !n->IsAncestorOf(to)) to->AddChild(n->Detach());
                    break;
                }
                case 6: n->tag = tags[next(3)]; break;
                case 7:
                    if (!layer) n->name = names[next(3)];
                    break;
                case 8: Child(*n, "k" + std::to_string(step), &log)->shelf = &shelf; break;  // parked when removed
                case 9:
                    if (std::unique_ptr<Node> back = shelf.Take()) n->AddChild(std::move(back));
                    break;
                default:
                    scene.FlushDestroyed();
                    ASSERT_TRUE(none_destroyed(scene.root())) << "step " << step;
                    break;
            }
        }
        std::vector<Node*> nodes;
        live(scene.root(), nodes);
        Node* from = nodes[next(nodes.size())];
        for (const char* name : names)
            for (Node* at : {&scene.root(), from}) {
                ASSERT_EQ(at->FindDescendant(name), descendant(*at, name)) << "step " << step << ", " << name;
                std::vector<Node*> want, got;
                named(*at, name, want);
                at->FindAllNamed(name, got);
                ASSERT_EQ(got, want) << "step " << step << ", " << name;
            }
        ExpectActiveListsMatchAWalk(scene, "step " + std::to_string(step));
        if (HasFatalFailure()) return;
        for (Node* n : nodes) {  // the kept answer against a climb to the root
            bool on = true;
            for (const Node* p = n; p; p = p->parent()) on = on && p->active_self();
            ASSERT_EQ(n->active_in_hierarchy(), on) << "step " << step << ", " << n->Path();
        }
        for (const char* t : {"x", "y"}) {
            std::vector<Node*> want, got;
            tagged(scene.root(), t, want);
            scene.root().FindAllWithTag(t, got);
            ASSERT_EQ(got, want) << "step " << step << ", tag " << t;
            ASSERT_EQ(scene.FindAllWithTag(t), want) << "step " << step << ", tag " << t;
            want.clear();
            got.clear();
            tagged(*from, t, want);
            from->FindAllWithTag(t, got);
            ASSERT_EQ(got, want) << "step " << step << ", tag " << t;
        }
    }
}

}  // namespace

namespace {

// Many siblings leave in one frame: each is told Hidden(), in tree order, and
// the others keep their places.
TEST_F(Tree, SiblingsLeavingTogetherLeaveTheRestInOrder) {
    std::vector<Node*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(Child(scene.world(), "k" + std::to_string(i), &log));
    scene.Start();
    log.clear();
    // Marked out of tree order on purpose, so the expected log shows that the order of Hidden()
    // follows the tree and not the calls. Nodes 3 and 4 are neighbours, which would expose a
    // removal that skips the one after a gap.
    for (int i : {4, 1, 3}) kids[size_t(i)]->Destroy();
    scene.FlushDestroyed();
    std::vector<std::string> left;
    for (auto& c : scene.world().children()) left.push_back(c->name);
    EXPECT_EQ(left, (std::vector<std::string>{"k0", "k2", "k5"}));
    EXPECT_EQ(log, (std::vector<std::string>{"k1:Hidden", "k3:Hidden", "k4:Hidden"}));
}

// A removed leaf of the scene's shelf is parked there: gone from the tree
// as a destroyed node is, with a new node's fields, its timers and routines
// stopped, and its behaviours kept (created once, not created again when
// it is added back).
TEST_F(Tree, ShelvedLeafIsParkedOutOfSightAndComesBackAsNew) {
    eng::NodeShelf& shelf = scene.Shelf("chip");
    Node* chip = Child(scene.world(), "chip", &log);
    eng::Behaviour* probe = chip->behaviours()[0].get();
    chip->shelf = &shelf;
    chip->tag = "t";
    chip->pos = {1, 2, 3};
    chip->scale = {2, 2};
    chip->rotation = 30;
    chip->sprite = "fx/chip";
    chip->size = {4, 4};
    chip->color = {1, 2, 3, 4};
    chip->order = 40;
    chip->lift = 2;
    chip->text = "x";
    chip->font_size = 12;
    chip->touch = true;
    chip->on_press = "a.B";
    chip->anim_params["p"] = 1;
    chip->drawn.frame = 7;
    chip->set_space(eng::Space::Canvas);
    scene.Start();
    bool fired = false;
    eng::Timers().Invoke(probe, "later", 0.1f, [&] { fired = true; });
    eng::Timers().Invoke(chip, "later", 0.1f, [&] { fired = true; });
    log.clear();

    chip->Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"chip:Hidden"}));
    EXPECT_TRUE(scene.world().children().empty());
    EXPECT_EQ(scene.Find("chip"), nullptr);
    EXPECT_TRUE(scene.FindAllWithTag("t").empty());
    EXPECT_TRUE(eng::NodeLift::Lifted().empty());
    EXPECT_TRUE(scene.ActiveBehaviours().empty());
    eng::Timers().Advance(1);
    EXPECT_FALSE(fired);
    ASSERT_EQ(shelf.size(), 1u);

    std::unique_ptr<Node> back = shelf.Take();
    ASSERT_EQ(back.get(), chip);
    EXPECT_EQ(shelf.Take(), nullptr);
    const Node fresh;
    EXPECT_EQ(back->name, "chip");
    EXPECT_EQ(back->shelf, &shelf);
    EXPECT_TRUE(back->tag.empty());
    EXPECT_EQ(back->pos.x, fresh.pos.x);
    EXPECT_EQ(back->pos.z, fresh.pos.z);
    EXPECT_EQ(back->scale.x, fresh.scale.x);
    EXPECT_EQ(back->rotation, fresh.rotation);
    EXPECT_EQ(back->sprite, fresh.sprite);
    EXPECT_EQ(back->size.x, fresh.size.x);
    EXPECT_EQ(back->color, fresh.color);
    EXPECT_EQ(back->order, fresh.order);
    EXPECT_EQ(int(back->lift), 0);
    EXPECT_EQ(back->text, fresh.text);
    EXPECT_EQ(back->font_size, fresh.font_size);
    EXPECT_EQ(back->touch, fresh.touch);
    EXPECT_EQ(back->on_press, fresh.on_press);
    EXPECT_TRUE(back->anim_params.empty());
    EXPECT_EQ(back->drawn.frame, fresh.drawn.frame);
    EXPECT_EQ(back->space(), eng::Space::World);
    EXPECT_FALSE(back->destroyed());
    EXPECT_TRUE(back->active_self());
    ASSERT_EQ(back->behaviours().size(), 1u);
    EXPECT_EQ(back->behaviours()[0].get(), probe);

    back->sprite = "fx/again";
    Node* again = scene.world().AddChild(std::move(back));
    EXPECT_EQ(log, (std::vector<std::string>{"chip:Hidden"})) << "added back, it is not created or shown again";
    EXPECT_EQ(scene.Find("chip"), again);
    EXPECT_EQ(scene.ActiveBehaviours(), (std::vector<eng::Behaviour*>{probe}));
    again->Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(shelf.size(), 1u) << "it parks again";
}

// Only a leaf of this scene's own shelves is parked; everything else that
// is removed is freed as before.
TEST_F(Tree, OnlyLeavesOfTheScenesOwnShelvesAreParked) {
    Scene other("other");
    struct Case {
        const char* what;
        eng::NodeShelf* shelf;
        bool with_child;
        bool parked;
    };
    const std::vector<Case> cases = {
        {"a leaf of the scene's shelf", &scene.Shelf("k"), false, true},
        {"a node with a child", &scene.Shelf("k"), true, false},
        {"a leaf of another scene's shelf", &other.Shelf("k"), false, false},
        {"a leaf of no shelf", nullptr, false, false},
    };
    scene.Start();
    for (const Case& c : cases) {
        struct Freed : eng::Behaviour {
            bool* freed;
            explicit Freed(bool* f) : freed(f) {}
            ~Freed() override { *freed = true; }
        };
        bool freed = false;
        Node* n = Child(scene.world(), "n");
        n->Add<Freed>(&freed);
        n->shelf = c.shelf;
        if (c.with_child) Child(*n, "kid");
        n->Destroy();
        scene.FlushDestroyed();
        EXPECT_TRUE(scene.world().children().empty()) << c.what;
        EXPECT_EQ(freed, !c.parked) << c.what;
        if (c.shelf) EXPECT_EQ(c.shelf->size(), c.parked ? 1u : 0u) << c.what;
        if (c.shelf) c.shelf->Take();
    }
}

}  // namespace
