#pragma once
// What the story popup shows, for the console's `dialog` command:
// {"shown":true,"sort":"first_kim_1","speaker":"김만석","line":"...","advance":true}
// or {"shown":false}.
#include <nlohmann/json.hpp>

namespace eng {
class Scene;
}

nlohmann::json DescribeDialogue(eng::Scene* scene);
