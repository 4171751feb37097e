#pragma once
// One loaded scene: the node tree with its two layers, the camera, and the
// per-scene services (timers, routines, message dispatch, input, bodies).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

namespace eng {

struct Camera {
    Vec2 pos;             // world point at the centre of the screen
    float height = 960;   // world units from the bottom to the top of the screen
};

class Layout;

// The parked nodes of one kind (Node::shelf): what the scene's end of frame
// removed, out of every tree, with fresh fields (Node::Park) and their
// behaviours kept, waiting to be set up again and added anew (as for a node
// moved to another parent, its behaviours are not created again). Made by
// its scene (Scene::Shelf), which frees what it holds with it.
class NodeShelf {
public:
    // The latest parked, or null.
    std::unique_ptr<Node> Take();
    size_t size() const { return nodes_.size(); }

private:
    friend class Scene;
    NodeShelf() = default;
    std::vector<std::unique_ptr<Node>> nodes_;
};

// The window the scene is shown in, in design units: the 640x960 design
// fitted whole into it, with what is left over on one axis added to that
// axis (a 9:20 phone is 640 x 1422, a landscape window 1707 x 960). Screen
// points are in these units with the origin at the window's top-left; the
// canvas origin stays at the window's centre.
struct Screen {
    float w = 640, h = 960;
    float inset_top = 0, inset_bottom = 0;  // kept clear for a notch or a gesture bar
    // What the top edge (Anchor::Top) and the bottom edge move by from the design's.
    float TopShift() const { return (h - 960) / 2 - inset_top; }
    float BottomShift() const { return (h - 960) / 2 - inset_bottom; }
    bool operator==(const Screen&) const = default;
};
// The design units of a w x h pixel output, and its pixels per design unit.
Screen FitScreen(int out_w, int out_h, float* scale = nullptr);

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Node& root() { return *root_; }
    Node& world() { return *world_; }    // moves with the camera
    Node& canvas() { return *canvas_; }  // 640x960 design space, on top
    Camera camera;
    Screen screen;

    // Lookup over the whole tree; "a/b" paths start at a uniquely named node.
    Node* Find(const std::string& name_or_path);
    // The nodes with a tag, in tree order, destroyed ones left out. Rooms ask
    // for their managers by tag every frame: the answer is kept until a
    // node with that tag joins a tree or is freed (Node::TagChanges), less those
    // destroyed or taken out since.
    Node* FindWithTag(const std::string& tag);
    std::vector<Node*> FindAllWithTag(const std::string& tag);

    // Calls Created() then Shown() on every behaviour of the active tree
    // (all Created() first, then all Shown()). Once; later calls do nothing.
    void Start();
    bool started() const { return started_; }
    // Behaviours added since, on active nodes, get Created() and Shown().
    // The game loop calls this at the start of every frame.
    void StartPending();
    // Removes the nodes marked with Destroy(); the loop calls this at the end
    // of every frame. Active ones are told Hidden() first. A frame in which
    // nothing was destroyed or added costs no walk of the tree.
    void FlushDestroyed();
    // The shelf of this kind, made at the first ask; it lasts as long as the scene.
    NodeShelf& Shelf(const std::string& kind);

    // Every behaviour of active nodes, in tree order (parents first, children
    // in sibling order, world before canvas). The list stands until the next
    // call, whatever changes in the tree meanwhile (check node->destroyed()
    // if that matters). The loop asks several times a frame: the answer is
    // kept in the nodes and looked at again only where a tree changed.
    const std::vector<Behaviour*>& ActiveBehaviours();
    // Those of them whose class uses the hook (Behaviour::Uses), same order.
    const std::vector<Behaviour*>& ActiveUsing(FrameHook hook);
    std::vector<Behaviour*> AllBehaviours();

    // The templates that Instantiate (engine/layout.h) builds from; set by
    // the layout loader.
    std::shared_ptr<const Layout> layout;

    // Screen (design units of the window, origin top-left, y down) to layer points.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

private:
    static void CollectMarked(Node& n, std::vector<Node*>& out);
    bool OwnsShelf(const NodeShelf* shelf) const;  // one of this scene's, looked at by address only
    // Still in this scene's tree, neither it nor a parent destroyed.
    bool Holds(const Node* n) const;
    const std::vector<Node*>& Tagged(const std::string& tag);
    // n's active_below_, looked at again only down the stale paths.
    static const std::vector<Behaviour*>& ActiveBelow(Node& n);
    static void Rebuild(Node& n);
    // n's lists put right where only child c's part is off; false when
    // that part cannot be found (then n is rebuilt).
    static bool Splice(Node& n, Node& c);
    // n's active_below_ (k = 0) and using_below_ by hook (k = 1 + hook).
    static std::vector<Behaviour*>& List(Node& n, unsigned k);
    std::string name_;
    bool started_ = false;
    uint64_t flushed_marks_ = ~uint64_t(0);  // Node::TreeMarks() at the last walk
    struct TagAnswer {
        std::vector<Node*> nodes;
        const uint64_t* changes_now = nullptr;  // Node::TagChanges(tag)
        uint64_t changes = 0;                   // what it was when they were found
    };
    std::unordered_map<std::string, TagAnswer> tagged_;
    uint64_t started_additions_ = ~uint64_t(0);  // Node::Additions() at the last look for new behaviours
    std::unordered_map<std::string, std::unique_ptr<NodeShelf>> shelves_;
    std::unique_ptr<Node> root_;
    Node* world_;
    Node* canvas_;
};

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

}  // namespace eng
