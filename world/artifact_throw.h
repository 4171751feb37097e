#pragma once
// The roll at the end of a ground break that may throw an artifact box out
// of the front scene, and the throw itself. The box that lands and opens is
// Artifact (draws/arti_box.h), which carries these names too.
#include "engine/node.h"

class HudServices;
namespace eng {
class Scene;
}

struct ArtifactThrow {
    // Rubies a box costs with the current switches (1 to 16).
    static int BoxCost();
    // Chance in percent that a broken block throws a box.
    static int AppearRate();
    // The roll at the end of a ground break: plays "wood_clear" or "artifact",
    // charges the rubies and throws a box from `at`; `ord` picks the side and
    // flips when a box comes out. Returns the box, or null.
    static eng::Node* AppearanceRoll(eng::Scene& scene, eng::Node* at, int& ord, HudServices* ui);
    // Makes a box at `at` and throws it to the side `ord` names, then flips `ord`.
    static eng::Node* Throw(eng::Scene& scene, eng::Node* at, int& ord);

    // One push sideways and up, in the units of the front scene's bodies.
    static constexpr float kPushX = 14000.0f, kPushY = 49000.0f;
    // A box is light enough that the push lifts it about 110 units and it
    // comes back to about the height it left within its 0.51-0.85 s flight.
    static constexpr float kMass = 70.0f;
    static constexpr float kGravityScale = 1.0f;
};
