#pragma once
// One loaded scene: the node tree with its two layers, the camera, and the
// per-scene services (timers, routines, message dispatch, input, bodies).
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

struct Camera {
    Vec2 pos;             // world point at the centre of the screen
    float height = 960;   // world units from the bottom to the top of the screen
};

class Layout;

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

    // Lookup over the whole tree; "a/b" paths start at a uniquely named node.
    Node* Find(const std::string& name_or_path);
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

    // Every behaviour of active nodes, in tree order (parents first, children
    // in sibling order, world before canvas). A snapshot: safe to change the
    // tree while walking it, but check node->destroyed() if that matters.
    std::vector<Behaviour*> ActiveBehaviours();
    std::vector<Behaviour*> AllBehaviours();

    // The templates that Instantiate (engine/layout.h) builds from; set by
    // the layout loader.
    std::shared_ptr<const Layout> layout;

    // Screen (design-space pixels, origin top-left, y down) to layer points.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

private:
    static void CollectMarked(Node& n, std::vector<Node*>& out);
    std::string name_;
    bool started_ = false;
    uint64_t flushed_marks_ = ~uint64_t(0);  // Node::TreeMarks() at the last walk
    // The loop asks for the active behaviours several times a frame; while
    // no tree changed, the last walk's answer stands.
    std::vector<Behaviour*> active_;
    uint64_t active_version_ = ~uint64_t(0);
    std::unique_ptr<Node> root_;
    Node* world_;
    Node* canvas_;
};

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

}  // namespace eng
