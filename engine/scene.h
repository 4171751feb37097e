#pragma once
// One loaded scene: the node tree with its two layers, the camera, and the
// per-scene services (timers, routines, message dispatch, input, bodies).
#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

struct Camera {
    Vec2 pos;             // world point at the centre of the screen
    float height = 960;   // world units from the bottom to the top of the screen
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    Node& root() { return *root_; }
    Node& world() { return *world_; }    // moves with the camera
    Node& canvas() { return *canvas_; }  // 640x960 design space, on top
    Camera camera;

    // Lookup over the whole tree; "a/b" paths start at a uniquely named node.
    Node* Find(const std::string& name_or_path);
    Node* FindWithTag(const std::string& tag);

    // Screen (design-space pixels, origin top-left, y down) to layer points.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

private:
    std::string name_;
    std::unique_ptr<Node> root_;
    Node* world_;
    Node* canvas_;
};

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

}  // namespace eng
