/*
 * Makes copies of layout templates by name and lets a timer destroy them. Created takes the list
 * of offered names from the node's children, and the SpawnEffect overloads all end in Spawn, which
 * needs the name both in that list and among the layout's templates. Before Created has run the
 * list is empty and each request is refused.
 */
#include "shell/effect_loader.h"

#include <iostream>

#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"

EffectLoader* EffectLoader::GetInstance() {
    if (instance) return instance;
    // Reached when no loader has attached yet or the last one is gone; the loader found by node
    // name is returned but not remembered.
    if (eng::Scene* s = eng::Scenes::Current())
        if (eng::Node* n = s->Find("EffectLoader"))
            if (auto* e = n->Get<EffectLoader>()) return e;
    std::cerr << "EffectLoader Instance Failed\n";
    return nullptr;
}

void EffectLoader::Attached() {
    instance = this;
    eng::Messages::RegisterActionWithText(node, "SpawnEffect", [this](const std::string& name) {
        SpawnEffect(name, node->WorldPos());
    });
}

void EffectLoader::Created() {
    EffectContainer.clear();
    for (const auto& c : node->children()) EffectContainer.push_back(c->name);
}

EffectLoader::~EffectLoader() {
    // A newer loader may have taken over the pointer, so only the current one clears it.
    if (instance == this) instance = nullptr;
}

eng::Node* EffectLoader::SpawnEffect(const std::string& name, eng::Vec3 position) {
    const float identity = 0;
    return Spawn(name, position, &identity);
}

eng::Node* EffectLoader::SpawnEffect(const std::string& name, eng::Vec3 position, float rotation) {
    return Spawn(name, position, &rotation);
}

// The bool's value is not read; its type alone picks this overload. Pass angles as float (90.0f),
// since an int or double is ambiguous between the two.
eng::Node* EffectLoader::SpawnEffect(const std::string& name, eng::Vec3 position, bool) {
    return Spawn(name, position, nullptr);
}

eng::Node* EffectLoader::Spawn(const std::string& name, eng::Vec3 position, const float* rotation) {
    bool listed = false;
    for (const std::string& e : EffectContainer) listed = listed || e == name;
    if (!listed) {
        std::cerr << "Effect Not in List: " << name << '\n';
        return nullptr;
    }
    eng::Scene* s = node->scene();
    if (!s || !s->layout || !s->layout->HasTemplate(name)) {
        std::cerr << "Can't Find Effect: " << name << '\n';
        return nullptr;
    }
    eng::Node* copy = s->layout->Instantiate(name, s->world());
    copy->SetWorldPos(position);
    // Null means keep the template's rotation, which a plain 0 could not express, as 0 is the
    // identity.
    if (rotation) copy->rotation = *rotation;
    auto it = copy->anim_params.find("life");
    const float life = it != copy->anim_params.end() ? it->second : kDefaultLife;
    eng::Timers().Invoke(copy, "auto_destruct", life, [copy] { copy->Destroy(); });
    return copy;
}
