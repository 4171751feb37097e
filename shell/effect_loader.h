#pragma once
// Named visual effects made at a place on request. The effects are layout
// templates; the loader's node lists which ones it offers by its children's
// names, and each copy removes itself once its `life` (anim param) is over.
#include <string>
#include <vector>

#include "engine/node.h"

class EffectLoader : public eng::Behaviour {
public:
    static EffectLoader* GetInstance();

    void Attached() override;
    void Created() override;
    ~EffectLoader() override;

    // A copy of the effect at a world position, with the identity rotation
    // or the one given; nullptr (and a line on stderr) when it is unknown.
    eng::Node* SpawnEffect(const std::string& name, eng::Vec3 position);
    eng::Node* SpawnEffect(const std::string& name, eng::Vec3 position, float rotation);
    // Keeps the template's own rotation and only sets the position.
    eng::Node* SpawnEffect(const std::string& name, eng::Vec3 position, bool ingnoreRot);

    std::vector<std::string> EffectContainer;

    // Seconds a copy lives when its template sets no "life" parameter.
    static constexpr float kDefaultLife = 1.0f;

private:
    eng::Node* Spawn(const std::string& name, eng::Vec3 position, const float* rotation);
    static inline EffectLoader* instance = nullptr;
};
