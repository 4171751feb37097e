/*
 * Null-tolerant edits to scene nodes, alone or down a whole subtree, with short picture names
 * resolved to a folder.
 */
#include "world/world_util.h"

#include "core/hud_services.h"
#include "engine/messages.h"

namespace world {

void PlaySound(const std::string& name) {
    HudServices::PlaySound(name);
}

void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

bool IsShown(const eng::Node* n) { return n && n->active_in_hierarchy(); }

void SetText(eng::Node* n, const std::string& text) {
    if (n) n->text = text;
}

std::string ArtPath(const std::string& short_name) {
    // rfind from position 0 matches only a prefix: "gum_big_2" goes to "fx/", "my_gum_big" to
    // "world/".
    const bool fx = short_name == "none_ui" || short_name.rfind("gum_big", 0) == 0 ||
                    short_name.rfind("ground_gum_", 0) == 0;
    return (fx ? "fx/" : "world/") + short_name;
}

void SetSprite(eng::Node* n, const std::string& short_name) {
    if (n) n->sprite = ArtPath(short_name);
}

void SetSpriteDeep(eng::Node* n, const std::string& short_name, float width) {
    if (!n) return;
    // A node without a picture stays without one, but its children are still visited.
    if (!n->sprite.empty()) {
        n->sprite = ArtPath(short_name);
        // Zero or a negative width keeps each node's own width.
        if (width > 0) n->size.x = width;
    }
    for (auto& c : n->children()) SetSpriteDeep(c.get(), short_name, width);
}

void SetColorDeep(eng::Node* n, eng::Color c) {
    if (!n) return;
    if (!n->sprite.empty()) n->color = c;
    for (auto& ch : n->children()) SetColorDeep(ch.get(), c);
}


}  // namespace world
