#pragma once
// Small helpers shared by the world room's files.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"

namespace world {

void PlaySound(const std::string& name);
void Show(eng::Node* n, bool on);
bool IsShown(const eng::Node* n);
void SetText(eng::Node* n, const std::string& text);
// A picture by its short name: the game's names without folders.
std::string ArtPath(const std::string& short_name);
void SetSprite(eng::Node* n, const std::string& short_name);
// Sets the picture on a node that draws one, or on each drawing child of a
// group node.
void SetSpriteDeep(eng::Node* n, const std::string& short_name, float width);
void SetColorDeep(eng::Node* n, eng::Color c);


// A behaviour on the node with that tag, else on the node of that name.
template <class T>
T* FindBehaviour(eng::Scene* scene, const std::string& tag_or_name) {
    if (!scene) return nullptr;
    eng::Node* n = scene->FindWithTag(tag_or_name);
    if (!n) n = scene->Find(tag_or_name);
    return n ? n->Get<T>() : nullptr;
}

}  // namespace world
