#pragma once
// The tombstone message popup: the texts of the tombstones and the warnings
// that refuse the egg dungeon or the lightning skill.
#include <string>

#include "engine/node.h"

class bisuk_message : public eng::Behaviour {
public:
    void Attached() override;  // "SetSort", "SetSort_Girum"
    void Created() override;
    void Shown() override;
    void Hidden() override;
    void SetSort(const std::string& s);
    void SetSort_Girum();
    // The text for a sort; nullopt-like "" when the sort is unknown.
    static bool TextFor(const std::string& s, std::string& out);
    static bool IsWarning(const std::string& s);

    eng::Node* message_txt = nullptr;
    std::string sort;
private:
    void FindParts();
    void ShowButtons(bool confirm);
    eng::Node* enter_b = nullptr;
    eng::Node* close = nullptr;
};
