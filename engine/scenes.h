#pragma once
// Scenes by name: a registry of builders and the one current scene.
//
// Load(name) takes effect at the end of the frame (GameLoop calls
// ApplyPending): the old scene is deleted, the builder fills a fresh Scene,
// Start() runs, and the new scene becomes current. LoadNow does it at once
// (boot and tests).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace eng {

class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();

    // Returns false (and changes nothing) for an unknown name.
    static bool Load(const std::string& name);
    static bool LoadNow(const std::string& name);
    static bool HasPending();
    static std::string PendingName();
    // Loads the pending scene, if any; returns whether it did.
    static bool ApplyPending();

    static Scene* Current();
    // Installs a scene made elsewhere (tests), replacing the current one.
    static void SetCurrent(std::unique_ptr<Scene> scene);
    // The window's shape, given to the current scene and every one loaded later.
    static void SetScreen(const Screen& screen);
    static const Screen& screen();
    static void Unload();    // deletes the current scene
    static void Reset();     // forgets the builders too
};

}  // namespace eng
