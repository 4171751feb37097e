#pragma once
// The layer banner: fades in the name of the ground layer just reached, holds
// it for two seconds and fades out.
#include <string>

#include "engine/node.h"

class which : public eng::Behaviour {
public:
    void Attached() override;
    void Shown() override;
    void show_whick();
    void ready();
    void hide_whick();
    // The banner text for the layer flags now set; "" keeps the old text.
    static std::string TextForLayers();
    eng::Node* text = nullptr;  // the child "txt", else the node itself
private:
    eng::Node* Text();
};
