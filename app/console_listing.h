#pragma once
// What a script can aim at without knowing the scene: the objects a finger
// can press now, and every operation the message dispatch would run.
#include <nlohmann/json.hpp>

namespace eng {
class Scene;
}

// Active objects that take touches, in tree order: path, screen point
// (design pixels, top-left origin) and what a press sends.
nlohmann::json ListPressables(eng::Scene* scene);

// Class-wide operations, then those on the scene's nodes (hidden ones too:
// a message is not a touch), as [target, operation] pairs.
nlohmann::json ListOperations(eng::Scene* scene);
